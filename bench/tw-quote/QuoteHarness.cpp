#include "QuoteHarness.h"

#include <algorithm>

#include "ThirdPartyRating.h"
#include "engine/AppState.h"
#include "engine/OffshorePrompter.h"
#include "engine/Prompter.h"
#include "engine/Settings.h"
#include "platform/db/OneChangeCheck.h"
#include "platform/db/ReadTransaction.h"
#include "platform/db/WriteTransaction.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"
#include "quotes/AccessorialPicks.h"
#include "quotes/CanadianFunds.h"
#include "quotes/FreshShipment.h"
#include "quotes/PointBoxes.h"
#include "quotes/QuoteContext.h"
#include "quotes/QuoteSheet.h"
#include "quotes/RateCommand.h"
#include "quotes/RateShipment.h"

namespace tw {

namespace {

constexpr std::uint8_t kOrigin = 0;
constexpr std::uint8_t kDest = 1;

// Ends the request with the message the window would have shown.
struct Refused {
    std::string text;
};

// The exit port the request names, by place or by gateway ZIP; none when it
// names none (Done pressed on the port the window preselects).
std::optional<ExitPort> namedExitPort(const std::string& port) {
    if (port.empty()) return std::nullopt;
    if (port == "Jacksonville" || port == "32254") return ExitPort::Jacksonville;
    if (port == "Elizabeth" || port == "07072") return ExitPort::Elizabeth;
    throw Refused{"No exit port named \"" + port + "\""};
}

// The main window as the point boxes' steps see it, and its questions,
// answered from the request. Messages are kept in order: a step that showed
// one stops the request with the last one, as the window's last message.
class HarnessWindow : public UnseenPointBoxes,
                      public Prompter,
                      public OffshorePrompter,
                      public CodAmountSource {
public:
    // The class boxes' saved defaults, kept for the run: the window fills
    // the boxes with them once per new quote.
    using DefaultClasses = std::array<std::optional<std::string>, kEntryLines>;

    HarnessWindow(AppState& state, const QuoteRequest& request, DefaultClasses& runDefaults)
        : UnseenPointBoxes(state),
          m_state(state),
          m_request(request),
          m_exitPort(namedExitPort(request.puertoRicoPort)),
          // A request that changes settings may change the defaults too: it
          // reads its own.
          m_defaults(request.settings.empty() ? runDefaults : m_ownDefaults) {}

    std::vector<std::string> messages;

    std::string classBoxText(int box) const override { return classText(box); }

    int ShowMessage(const std::string& text, int, const std::string&) override {
        messages.push_back(text);
        return kAnswerYes;
    }
    void SystemMessage(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }

    ExitPort askExitPort(ExitPort preselected) override { return m_exitPort.value_or(preselected); }
    bool askMilitaryBase() override { return m_request.military; }

    float AskCodAmount(std::optional<float>) override {
        return static_cast<float>(LeadingNumber(m_request.codAmount));
    }

    // The step stops when it showed a message.
    void stopOnMessage() const {
        if (!messages.empty()) throw Refused{messages.back()};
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
    std::optional<ExitPort> m_exitPort;
    DefaultClasses m_ownDefaults;
    DefaultClasses& m_defaults;
};

// Types a point into its box and leaves it; a text with a comma is the
// city typed, then the entry picked when the pick list offers it (for the
// origin the city alone is typed, as a comma there means a city the list
// already resolved).
void typePoint(const PointBoxes& boxes, HarnessWindow& w, std::uint8_t point,
               const std::string& typedText) {
    const std::string typed = upperCase(trimBlanks(typedText));
    const bool origin = !isDestination(point);
    w.toPick = typed;
    w.setPointBoxText(point, origin ? typedText.substr(0, typedText.find(',')) : typedText);
    if (origin) {
        CheckOriginBox(boxes);
    } else {
        CheckDestinationBox(boxes);
    }
    if (boxes.state.mainWindow.LookupBusy) TakeCityPick(boxes, true);
    w.stopOnMessage();
}

// The main window's list as the request ticks it: the standing picks of the
// run's start (put back in the table unless the table is known to hold them,
// so no request inherits the one before), then each pick ticked in turn, a
// refused pick left unticked; the picks saved as the Rate command saves them.
void tickPicks(AppState& s, HarnessWindow& w, const std::vector<PickEntry>& standing,
               bool& standingSaved, const std::vector<std::string>& picks) {
    std::vector<PickEntry> entries = standing;
    if (!standingSaved) SaveMainPicks(s, entries);
    standingSaved = picks.empty();
    SetMainPickFlags(s.mainPicks, entries);
    for (const std::string& pick : picks) {
        const auto named = [&](const PickEntry& e) { return e.name == pick; };
        const auto it = std::find_if(entries.begin(), entries.end(), named);
        if (it == entries.end()) throw Refused{"No service named \"" + pick + "\""};
        TickMainPick(s, entries, static_cast<std::size_t>(it - entries.begin()), w);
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
            if (!isBlank(sheet.text(row, QuoteColumn(c)))) last = row;
    }
    // Built by appending, as a quote is a few hundred characters.
    std::string out = "{\"origin\":";
    out += JsonText(r.origin);
    out += ",\"dest\":";
    out += JsonText(r.dest);
    out += ",\"rows\":[";
    for (int row = 0; row <= last; ++row) {
        out += row ? ",[" : "[";
        for (int c = 0; c < 4; ++c) {
            if (c) out += ',';
            out += JsonText(sheet.text(row, QuoteColumn(c)));
        }
        out += ']';
    }
    out += "],\"discount\":";
    out += JsonText(sheet.discountText);
    out += ",\"offer\":[";
    if (sheet.offerVisible) {
        for (std::size_t i = 0; i < sheet.offerLines.size(); ++i) {
            if (i) out += ',';
            out += JsonText(sheet.offerLines[i]);
        }
    }
    out += "],\"service\":";
    out += JsonText(sheet.serviceText);
    out += '}';
    return out;
}

}  // namespace

QuoteHarness::QuoteHarness(AppState& state) : m_state(state) {}

std::string QuoteHarness::quote(const QuoteRequest& r) {
    AppState& s = m_state;
    Database& db = *s.db().dbTariff;
    StartFreshShipment(s);
    // The rows the steps read are held in memory and looked at against other
    // copies' commits once for the whole shipment, so no step takes a lock
    // on the file for them.
    OneChangeCheck oneLook(db);
    // The shipment runs in one transaction: the settings and picks it saves
    // and puts back are written under one lock, and the tariff's keys it
    // looks up for the first time are read under that lock, not one each.
    // A shipment that writes nothing takes no write lock, and no lock at all
    // when everything it reads is held in memory.
    const bool standingSavedBefore = m_standingSaved;
    const bool writes = !r.settings.empty() || !r.picks.empty() || !m_standingSaved;
    std::string line;
    try {
        std::optional<ReadTransaction> reading;
        std::optional<WriteTransaction> writing;
        if (writes) {
            writing.emplace(db);
        } else {
            reading.emplace(db);
        }
        line = quoteShipment(r);
        // The picks go back to the run's start within the shipment: the next
        // shipment then finds the file as this one left it. (Should that
        // fail, the next shipment puts them back before it ticks its own.)
        if (m_services && !m_standingSaved) {
            try {
                SaveMainPicks(s, *m_services);
                SetMainPickFlags(s.mainPicks, *m_services);
                m_standingSaved = true;
            } catch (const std::exception&) {
            }
        }
        if (writing) writing->commit();
        if (reading) reading->commit();
    } catch (const std::exception& e) {
        // Nothing the shipment wrote stands: the picks are as it found them.
        m_standingSaved = standingSavedBefore;
        if (line.empty()) line = ErrorJson({r.origin, r.dest, {}, {}}, e.what());
    }
    return line;
}

std::string QuoteHarness::quoteShipment(const QuoteRequest& r) {
    AppState& s = m_state;
    try {
        HarnessWindow w(s, r, m_defaultClasses);
        // As in the window, the rows the request writes (its settings, then
        // its picks) are saved before the rating.
        SettingsOverride settings(s, r.settings);
        {
            // The points, then the picks (read before they are written).
            const PointBoxes boxes{s, w, w, w};
            typePoint(boxes, w, kOrigin, r.origin);
            typePoint(boxes, w, kDest, r.dest);
            WeightBoxLaneStep(boxes);
            for (int i = 0; i < kEntryLines; ++i) {
                if (auto refusal = CheckClassBox(s.lists, w.classText(i)))
                    throw Refused{refusal->text};
            }
            if (!m_services) m_services = MainListServices(s);
            tickPicks(s, w, *m_services, m_standingSaved, r.picks);
        }
        const ShipmentEntries entries = entriesOf(r, w);
        EntryTexts weights;
        for (int i = 0; i < kEntryLines; ++i) weights[i] = r.lines[i].weight;
        if (auto refusal =
                PrepareShipment(s, entries.classes, weights, entries.densities, r.oceanCube))
            throw Refused{refusal->text};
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
