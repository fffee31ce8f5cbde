#include "QuoteHarness.h"

#include "ThirdPartyRating.h"
#include "engine/AppState.h"
#include "engine/CitySearch.h"
#include "engine/EntryView.h"
#include "engine/OffshorePrompter.h"
#include "engine/OffshoreSetup.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "engine/Prompter.h"
#include "engine/ServiceAreas.h"
#include "engine/Settings.h"
#include "platform/db/ReadTransaction.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"
#include "quotes/AccessorialPicks.h"
#include "quotes/CanadianFunds.h"
#include "quotes/QuoteContext.h"
#include "quotes/QuoteSheet.h"
#include "quotes/RateCommand.h"
#include "quotes/RateShipment.h"

namespace tw {

namespace {

constexpr std::uint8_t kOrigin = 0;
constexpr std::uint8_t kDest = 1;
const char* const kSpecialService =
    "Please contact your Halvorn Service Center about this shipment";

// Ends the request with the message the window would have shown.
struct Refused {
    std::string text;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A city name: neither its first nor its second character is a digit, as
// the point boxes decide.
bool isCityName(const std::string& code) {
    return !(isDigit(code[0]) || (code.size() > 1 && isDigit(code[1])));
}

// The main window as the engine sees it, and its questions, answered from
// the request. Messages are kept in order; the first one that stops a step
// is the request's error.
class HarnessWindow : public EntryView,
                      public Prompter,
                      public OffshorePrompter,
                      public CodAmountSource {
public:
    // The class boxes' saved defaults, kept for the run: the window fills
    // the boxes with them once per new quote.
    using DefaultClasses = std::array<std::optional<std::string>, kEntryLines>;

    HarnessWindow(AppState& state, const QuoteRequest& request, DefaultClasses& runDefaults)
        : m_state(state),
          m_request(request),
          // A request that changes settings may change the defaults too: it
          // reads its own.
          m_defaults(request.settings.empty() ? runDefaults : m_ownDefaults) {}

    std::array<std::string, 2> boxes, labels;
    std::vector<std::string> pickList;
    std::vector<std::string> messages;

    std::string pointBoxText(std::uint8_t flag) const override {
        return boxes[isDestination(flag)];
    }
    void setPointBoxText(std::uint8_t flag, const std::string& text) override {
        std::string& box = boxes[isDestination(flag)];
        if (box == text) return;
        box = text;
        boxChanged(flag);
    }
    void setCityStateLabel(std::uint8_t flag, const std::string& text) override {
        labels[isDestination(flag)] = text;
    }
    void showCityPickList(const std::vector<std::string>& entries) override { pickList = entries; }
    void clearCityPickList() override { pickList.clear(); }
    std::string classBoxText(int box) const override { return classText(box); }
    void focusPointBox(std::uint8_t) override {}
    void focusFirstWeight() override {}
    void setBusy(bool) override {}

    int ShowMessage(const std::string& text, int, const std::string&) override {
        messages.push_back(text);
        return kAnswerYes;
    }
    void SystemMessage(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }

    ExitPort askExitPort(ExitPort) override {
        return m_request.puertoRicoPort == "Jacksonville" ? ExitPort::Jacksonville
                                                          : ExitPort::Elizabeth;
    }
    bool askMilitaryBase() override { return m_request.military; }

    float AskCodAmount() override { return static_cast<float>(LeadingNumber(m_request.codAmount)); }

    // The box's change handling: the point is to be verified again.
    void boxChanged(std::uint8_t flag) {
        if (!isDestination(flag)) {
            m_state.rating.Origin.Country = kCountryNotChosen;
            return;
        }
        m_state.rating.Dest.Country = kCountryNotChosen;
        m_state.rating.Offshore.MilitaryCheckEnabled = true;
        m_state.rating.Offshore.AskPuertoRicoPort = true;
    }

    [[noreturn]] void refuse(const std::string& text) {
        messages.push_back(text);
        throw Refused{text};
    }
    // The step stops when it showed a message.
    void stopOnMessage(std::size_t before) {
        if (messages.size() > before) throw Refused{messages[before]};
    }

    // The class box's text: the request's, else the saved default the box
    // was filled with (read after the request's settings are in place).
    const std::string& classText(int box) const {
        const auto i = static_cast<std::size_t>(box);
        if (const auto& cls = m_request.lines[i].cls) return *cls;
        if (!m_defaults[i])
            m_defaults[i] = GetConfigValue(m_state, "DC_defclass" + std::to_string(box), "100");
        return *m_defaults[i];
    }

private:
    AppState& m_state;
    const QuoteRequest& m_request;
    DefaultClasses m_ownDefaults;
    DefaultClasses& m_defaults;
};

// The pick list's entry the request names: a text with a comma is the entry
// picked after the name before the comma was searched.
std::string pickFromList(HarnessWindow& w, const std::string& typed, const char* point) {
    for (const std::string& entry : w.pickList) {
        if (entry == typed) return entry;
    }
    w.refuse(std::string(point) + " was not verified.  Choose a city.  Please try again.");
}

class PointEntry {
public:
    PointEntry(AppState& state, HarnessWindow& window, Prompter& prompter)
        : m_s(state), m_w(window), m_prompter(prompter) {}

    void origin(const std::string& typedText) {
        ShipmentPoint& origin = m_s.rating.Origin;
        m_w.setPointBoxText(kOrigin, typedText);
        const std::string typed = upperCase(trimBlanks(typedText));
        if (typed.empty()) return;
        const std::string notVerified = "Origin was not verified.  Please try again.";
        const bool withComma = typed.find(',') != std::string::npos;
        const bool city = withComma || isCityName(typed);
        const std::string code =
            city ? typed.substr(0, typed.find(',')) : CanonicalPostalCode(typed);
        origin.PostalCode = code;
        m_w.setPointBoxText(kOrigin, code);
        origin.Country = kCountryNotChosen;
        if (city) {
            if (!ListCityMatches(m_s, m_w, m_prompter, code, kOrigin)) m_w.refuse(notVerified);
            if (m_s.mainWindow.LookupBusy) {
                const std::string entry = pickFromList(m_w, typed, "Origin");
                m_w.setPointBoxText(kOrigin, entry);
                if (!LookupCityPoint(m_s, m_w, entry)) m_w.refuse(notVerified);
                m_s.mainWindow.LookupBusy = false;
            } else if (!LookupZip(m_s, m_w, origin.PostalCode, kOrigin)) {
                return;
            }
        } else if (!LookupZip(m_s, m_w, code, kOrigin)) {
            m_w.refuse(notVerified);
        }
        if (!IsOffshoreZip(m_s, origin.PostalCode)) return;
        const std::string place = origin.State == "AK"   ? "Alaska"
                                  : origin.State == "HI" ? "Hawaii"
                                                         : "Puerto Rico";
        m_w.refuse("Contact your HALVORN representative about outbound service from " + place +
                   ".");
    }

    void dest(const std::string& typedText) {
        ShipmentPoint& dest = m_s.rating.Dest;
        OffshoreState& offshore = m_s.rating.Offshore;
        m_w.setPointBoxText(kDest, typedText);
        offshore.ToHawaii = offshore.ToAlaska = offshore.ToPuertoRico = false;
        const std::string typed = upperCase(trimBlanks(typedText));
        if (typed.empty()) return;
        const std::string notVerified = "Destination was not verified.  Please try again.";
        const bool withComma = typed.find(',') != std::string::npos;
        const bool city = withComma || isCityName(typed);
        const std::string shown = city ? typed : CanonicalPostalCode(typed);
        dest.PostalCode = shown;
        m_w.setPointBoxText(kDest, shown);
        dest.Country = kCountryNotChosen;
        if (city) {
            if (withComma) dest.PostalCode = shown.substr(0, shown.find(','));
            if (!ListCityMatches(m_s, m_w, m_prompter, dest.PostalCode, kDest))
                m_w.refuse(notVerified);
            if (m_s.mainWindow.LookupBusy) return pickedDest(typed);
            if (!LookupZip(m_s, m_w, dest.PostalCode, kDest)) return;
            if (!offshore.ToHawaii || withComma) m_w.labels[kDest] = dest.CityText;
        } else {
            const std::size_t before = m_w.messages.size();
            if (!LookupZip(m_s, m_w, shown, kDest)) {
                m_w.stopOnMessage(before);
                m_w.refuse(notVerified);
            }
            m_w.labels[kDest] = dest.CityText;
        }
        if (!IsOffshoreZip(m_s, dest.PostalCode)) {
            offshore.PlaceName.clear();
            offshore.BeyondZip.clear();
            offshore.StateCode.clear();
            return;
        }
        offshoreDest(city, withComma);
    }

    // Going on to the weight boxes: each point's shipping-location check.
    void weightsReached() {
        ShipmentPoint& origin = m_s.rating.Origin;
        ShipmentPoint& dest = m_s.rating.Dest;
        if (origin.Country + dest.Country >= kCountryNotChosen) return;
        origin.IsShipLoc = IsShipZip(m_s, origin.RatingCode, kOrigin);
        dest.IsShipLoc = IsShipZip(m_s, dest.RatingCode, kDest);
    }

private:
    bool setUp() {
        OffshoreDialogs dialogs{m_w, m_prompter, m_w};
        const std::size_t before = m_w.messages.size();
        if (SetOffshoreDestination(m_s, dialogs, m_s.rating.Dest.State)) return true;
        m_w.stopOnMessage(before);
        m_w.refuse(kSpecialService);
    }

    bool specialService(const std::string& zip) {
        return IsHawaiiSpecialServiceZip(zip) || IsAlaskaSpecialZone(m_s, zip);
    }

    void accept() { LookupZip(m_s, m_w, m_s.rating.Dest.PostalCode, kDest); }

    void offshoreDest(bool typedAsCity, bool withComma) {
        OffshoreState& offshore = m_s.rating.Offshore;
        if (!typedAsCity) {
            if (offshore.StateCode == "HI")
                m_w.refuse("Hawaii can only be rated by city space island");
            if (offshore.StateCode == "AK") {
                if (IsAlaskaSpecialZone(m_s, m_s.rating.Dest.PostalCode))
                    m_w.refuse(kSpecialService);
                m_w.refuse("Alaska can only be rated by city");
            }
            setUp();
            return accept();
        }
        setUp();
        if (specialService(offshore.BeyondZip)) m_w.refuse(kSpecialService);
        if (!withComma && offshore.StateCode == "AK" && !IsNumericCode(m_w.boxes[kDest]))
            m_w.labels[kDest] = m_w.boxes[kDest];
        accept();
    }

    void pickedDest(const std::string& typed) {
        const std::string entry = pickFromList(m_w, typed, "Destination");
        m_w.setPointBoxText(kDest, entry);
        if (!LookupCityPoint(m_s, m_w, entry))
            m_w.refuse("Destination was not verified.  Please try again.");
        m_s.mainWindow.LookupBusy = false;
        OffshoreState& offshore = m_s.rating.Offshore;
        if (!IsOffshoreZip(m_s, m_s.rating.Dest.PostalCode)) {
            offshore.PlaceName.clear();
            offshore.BeyondZip.clear();
            offshore.StateCode.clear();
            return;
        }
        setUp();
        if (specialService(offshore.BeyondZip)) m_w.refuse(kSpecialService);
        accept();
    }

    AppState& m_s;
    HarnessWindow& m_w;
    Prompter& m_prompter;
};

// The main window's list as the request ticks it: every service unticked,
// then each pick ticked in turn with the pick rules run, a refused pick left
// unticked; the picks saved as the Rate command saves them.
void tickPicks(AppState& s, HarnessWindow& w, const std::vector<std::string>& listed,
               const std::vector<std::string>& picks) {
    std::vector<PickEntry> entries;
    for (const std::string& name : listed) entries.push_back({name, false});
    for (const std::string& pick : picks) {
        std::size_t i = 0;
        while (i < entries.size() && entries[i].name != pick) ++i;
        if (i == entries.size()) throw Refused{"No service named \"" + pick + "\""};
        entries[i].checked = true;
        if (const auto refused = MainListClick(s, entries, w)) entries[*refused].checked = false;
        for (const PickEntry& e : entries) {
            if (bool* flag = MainPickFlag(s.mainPicks, e.name)) *flag = e.checked;
        }
    }
    SaveMainPicks(s, entries);
}

ShipmentEntries entriesOf(const QuoteRequest& r, const HarnessWindow& w) {
    ShipmentEntries e;
    for (int i = 0; i < kEntryLines; ++i) {
        e.classes[i] = w.classText(i);
        e.densities[i] = r.lines[i].density;
    }
    e.oceanCube = r.oceanCube;
    e.hawaiiOffshoreOnly = r.hawaiiOffshoreOnly;
    e.hawaiiDockDrop = r.hawaiiDockDrop;
    e.hawaiiBargeService = r.hawaiiBarge;
    e.hawaiiWillCall = r.hawaiiWillCall;
    e.destCityLabel = w.labels[kDest];
    return e;
}

std::string sheetJson(const QuoteRequest& r, const QuoteSheet& sheet) {
    int last = -1;
    for (int row = 0; row < sheet.rowCount(); ++row) {
        for (int c = 0; c < 4; ++c)
            if (!trimBlanks(sheet.text(row, QuoteColumn(c))).empty()) last = row;
    }
    std::string rows;
    for (int row = 0; row <= last; ++row) {
        rows += row ? ",[" : "[";
        for (int c = 0; c < 4; ++c)
            rows += (c ? "," : "") + JsonText(sheet.text(row, QuoteColumn(c)));
        rows += "]";
    }
    std::string offer;
    if (sheet.offerVisible) {
        for (std::size_t i = 0; i < sheet.offerLines.size(); ++i)
            offer += (i ? "," : "") + JsonText(sheet.offerLines[i]);
    }
    return "{\"origin\":" + JsonText(r.origin) + ",\"dest\":" + JsonText(r.dest) + ",\"rows\":[" +
           rows + "],\"discount\":" + JsonText(sheet.discountText) + ",\"offer\":[" + offer +
           "],\"service\":" + JsonText(sheet.serviceText) + "}";
}

// Settings changed for one request, put back afterwards. Each change and
// the settings read again after it take one lock and one commit.
class SettingsOverride {
public:
    SettingsOverride(AppState& s, const std::vector<std::pair<std::string, std::string>>& values)
        : m_s(s) {
        if (values.empty()) return;
        ReadTransaction oneCommit(*s.db().dbTariff);
        for (const auto& [key, value] : values) {
            m_saved.emplace_back(key, GetConfigValue(s, key, ""));
            SetConfigValue(s, key, value);
        }
        LoadSettings(s);
        oneCommit.commit();
    }
    ~SettingsOverride() {
        if (m_saved.empty()) return;
        try {
            ReadTransaction oneCommit(*m_s.db().dbTariff);
            for (const auto& [key, value] : m_saved) SetConfigValue(m_s, key, value);
            LoadSettings(m_s);
        } catch (...) {
            // The next request starts from whatever could be put back.
        }
    }
    SettingsOverride(const SettingsOverride&) = delete;
    SettingsOverride& operator=(const SettingsOverride&) = delete;

private:
    AppState& m_s;
    std::vector<std::pair<std::string, std::string>> m_saved;
};

// A fresh shipment: nothing verified, no picks, the questions armed.
void startFresh(AppState& s) {
    s.rating = RatingContext{};
    s.rating.Origin.Country = kCountryNotChosen;
    s.rating.Dest.Country = kCountryNotChosen;
    s.rating.Offshore.MilitaryCheckEnabled = true;
    s.rating.Offshore.AskPuertoRicoPort = true;
    s.quote = QuoteState{};
    s.mainPicks = AccessorialPicks{};
    s.quotePicks = AccessorialPicks{};
    s.mainWindow = MainWindowState{};
}

// The services the main window lists: read once, as the window fills its
// list once when it opens.
std::vector<std::string> listedServices(AppState& s) {
    TableCursor& list = *s.db().rsAccessorialList;
    std::vector<std::string> names;
    for (list.moveFirst(); !list.eof(); list.moveNext()) {
        std::string name = list.text("Name");
        if (!startsWith(name, "HCDR")) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

QuoteHarness::QuoteHarness(AppState& state) : m_state(state) {}

std::string QuoteHarness::quote(const QuoteRequest& r) {
    AppState& s = m_state;
    startFresh(s);
    HarnessWindow w(s, r, m_defaultClasses);
    try {
        // As in the window, the rows the request writes (its settings, then
        // its picks) are saved before the rating, which reads in a
        // transaction of its own: a transaction that has written gives up
        // the look-ups the database layer remembers, so writing inside the
        // rating's would leave the rating without them. Each step takes the
        // file lock once.
        SettingsOverride settings(s, r.settings);
        {
            // The points, then the picks (read before they are written).
            ReadTransaction entryLock(*s.db().dbTariff);
            PointEntry points(s, w, w);
            points.origin(r.origin);
            points.dest(r.dest);
            points.weightsReached();
            for (int i = 0; i < kEntryLines; ++i) {
                const std::string& cls = w.classText(i);
                if (!IsFreightClass(s.lists, cls))
                    w.refuse("This is an illegal NMFC Class value.  Please correct");
            }
            if (!m_services) m_services = listedServices(s);
            tickPicks(s, w, *m_services, r.picks);
            entryLock.commit();  // picks that could not be saved are no quote
        }
        ReadTransaction ratingLock(*s.db().dbTariff);
        EntryTexts weights, densities;
        for (int i = 0; i < kEntryLines; ++i) {
            weights[i] = r.lines[i].weight;
            densities[i] = r.lines[i].density;
        }
        if (auto refusal = PrepareShipment(s, weights, densities, r.oceanCube))
            throw Refused{refusal->text};
        const ShipmentEntries entries = entriesOf(r, w);
        QuoteSheet sheet;
        RateIntoSheet(s, entries, w, w, sheet);
        if (r.canadianFunds) ShowCanadianFunds(s, sheet, w);
        return sheetJson(r, sheet);
    } catch (const Refused& refused) {
        return ErrorJson({r.origin, r.dest, {}, {}}, refused.text);
    } catch (const std::exception& e) {
        // A data fault: the "Error" message the window shows.
        return ErrorJson({r.origin, r.dest, {}, {}}, e.what());
    }
}

}  // namespace tw
