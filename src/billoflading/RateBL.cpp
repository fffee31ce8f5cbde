#include "billoflading/RateBL.h"

#include <stdexcept>

#include "billoflading/BLConfig.h"
#include "billoflading/BillOnFile.h"
#include "engine/AppState.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "engine/Settings.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"
#include "quotes/CodAmount.h"
#include "quotes/QuoteContext.h"
#include "quotes/QuoteSheet.h"
#include "quotes/RateShipment.h"

namespace tw {

namespace {

// A bill the rating cannot take; the message says why.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The bill's lines as the rating takes them: stored weight and commodity
// class, at most the six line slots.
struct BillLineInput {
    std::string weight;
    std::string cls;
};

std::string offshorePlace(const std::string& stateCode) {
    if (stateCode == "AK") return "Alaska";
    if (stateCode == "HI") return "Hawaii";
    return "Puerto Rico";
}

const char* pointName(std::uint8_t flag) {
    return flag == 0 ? "shipper" : "consignee";
}

// A party's ZIP or postal code as the point's code: a ZIP's first five
// digits, a Canadian postal code whole (six characters, no blank), so the
// bill rates exactly as the same code typed on the main window.
std::string pointCode(const std::string& zip) {
    const std::string code = CanonicalPostalCode(zip);
    return IsNumericCode(leftText(code, 1)) ? leftText(code, 5) : code;
}

// Sets the origin (flag 0) or destination from the party's code.
void setPoint(AppState& state, const PartyRecord& party, std::uint8_t flag) {
    ShipmentPoint& point = flag == 0 ? state.rating.Origin : state.rating.Dest;
    const Refused notInTariff("The " + std::string(pointName(flag)) + "'s code " + party.Zip +
                              " is not in the tariff.");
    const std::string code = pointCode(party.Zip);
    std::string ratingCode = leftText(code, 3);
    if (!IsNumericCode(ratingCode)) {
        const auto zone = GetBaseZone(state, code);
        if (!zone) throw notInTariff;
        ratingCode = *zone;
    }
    const auto grid = GetZip3Subscript(state, ratingCode);
    if (!grid) throw notInTariff;
    point.PostalCode = code;
    point.RatingCode = ratingCode;
    point.GridIndex = *grid;
    if (!LookupZip(state, point.PostalCode, flag)) throw notInTariff;
}

std::vector<BillLineInput> billLines(Database& db, const BillRecord& bill) {
    std::vector<BillLineInput> lines;
    for (const BillLine& line : bill.Lines) {
        if (lines.size() == static_cast<std::size_t>(kLineSlots)) break;
        // A line stored without a weight is left out: the rating ends at the
        // first empty slot, and the lines after it are the bill's too.
        if (LeadingNumber(line.Weight) <= 0) continue;
        lines.push_back({line.Weight, RequireCommodity(db, line.CommodityID, bill).Class});
    }
    return lines;
}

// The bill's lines into the line slots; the class is both the class as
// entered (which the FAK profile maps) and, until then, the rated class.
void putLines(AppState& state, const std::vector<BillLineInput>& lines) {
    auto& slots = state.rating.Lines;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool filled = i < lines.size();
        if (!filled && i >= 5) continue;  // slot 5 keeps what it held, as it is never rated
        slots[i].Weight = filled ? lines[i].weight : "";
        slots[i].RatedClass = filled ? lines[i].cls : "";
        slots[i].EnteredClass = slots[i].RatedClass;
    }
}

// Every re-rating from the bill's quote window rates the bill's lines again
// with the bill's own classes, not the main window's.
class BillQuoteHost : public QuoteWindowHost {
public:
    BillQuoteHost(AppState& state, QuoteWindowHost& host, std::vector<BillLineInput> lines)
        : m_state(state), m_host(host), m_lines(std::move(lines)) {}

    QuoteOutcome ShowQuoteWindow(QuoteSheet& sheet) override {
        ++shown;
        const QuoteOutcome outcome = m_host.ShowQuoteWindow(sheet);
        if (outcome == QuoteOutcome::ReRate) {
            putLines(m_state, m_lines);
            m_state.billOfLading.KeepLines = true;
        }
        return outcome;
    }
    float AskCodAmount(std::optional<float> lastAmount) override {
        return m_host.AskCodAmount(lastAmount);
    }
    void ShowDiscountProfiles() override { m_host.ShowDiscountProfiles(); }

    int shown = 0;

private:
    AppState& m_state;
    QuoteWindowHost& m_host;
    std::vector<BillLineInput> m_lines;
};

}  // namespace

bool RateBL(AppState& state, std::uint8_t mode, const std::string& billNumber,
            BillRatingCall& call) {
    const RatingContext before = state.rating;
    std::vector<BillLineInput> lines;
    try {
        Database& db = *state.db().dbTariff;
        const BillRecord bill = RequireBill(db, billNumber);
        const PartyRecord shipper = RequireParty(db, bill.ShipperID, "shipper", bill);
        const PartyRecord consignee = RequireParty(db, bill.ConsigneeID, "consignee", bill);
        lines = billLines(db, bill);
        // A stored bill never carries the main window's offshore answers.
        state.rating.Offshore = OffshoreState{};
        if (IsOffshoreZip(state, pointCode(consignee.Zip))) {
            const std::string place = offshorePlace(state.rating.Offshore.StateCode);
            throw Refused("Bill of lading " + bill.BLNumber + " goes to " + place +
                          ". Shipments to Alaska, Hawaii and Puerto Rico are rated from the "
                          "main window, which asks what their delivery needs.");
        }
        state.rating.Offshore = OffshoreState{};
        setPoint(state, shipper, 0);
        setPoint(state, consignee, 1);
        ShipmentPoint& origin = state.rating.Origin;
        ShipmentPoint& dest = state.rating.Dest;
        origin.IsShipLoc = IsShipZip(state, origin.RatingCode, 0);
        dest.IsShipLoc = IsShipZip(state, dest.RatingCode, 1);
    } catch (const std::exception& e) {
        state.rating = before;
        call.prompter.ShowMessage(e.what(), kStyleOk, "Error");
        return false;
    }

    RatingContext& rc = state.rating;
    try {
        const std::string rateBase =
            ReadRateBase(state, LaneRecordNumber(rc.Origin.GridIndex, rc.Dest.GridIndex));
        rc.Lane.RateBase = static_cast<std::int32_t>(LeadingNumber(rateBase));
        if (rc.Lane.RateBase == kNotServedRateBase) {
            call.prompter.ShowMessage("As of " + state.settings.EffectiveDate + " HALVORN " +
                                          "does not service this lane.  Please contact your "
                                          "Service Center",
                                      kStyleOk, "No Service");
            return false;
        }
        rc.Lane.ServiceDays = GetServiceDays(state, rc.Origin.PostalCode, rc.Dest.PostalCode);
    } catch (const std::exception& e) {
        call.prompter.ShowMessage(e.what(), kStyleOk, "Error");
        return false;
    }
    putLines(state, lines);
    // The bill is a shipment of its own: a C.O.D. amount given for the main
    // window's shipment is not the bill's.
    AskOwnCodAmount(state.quote);

    ShipmentEntries& entries = call.entries;
    entries = ShipmentEntries{};
    for (std::size_t i = 0; i < entries.classes.size(); ++i)
        entries.classes[i] = i < lines.size() ? lines[i].cls : "";
    entries.destCityLabel = rc.Dest.CityText;
    if (state.billOfLading.PrintingBill && call.specialDiscount)
        entries.everyBreakDiscount = GetConfigValue(state, kBLDiscount, "");
    // The orchestrator keeps the lines just set, as it does for a re-rating
    // of kept bill lines, and maps the bill's classes.
    state.billOfLading.KeepLines = true;
    if (mode == kRateOnly) {
        try {
            RateIntoSheet(state, entries, call.prompter, call.host, call.sheet);
        } catch (const std::exception& e) {
            state.billOfLading.KeepLines = false;
            call.prompter.ShowMessage(e.what(), kStyleOk, "Error");
            return false;
        }
        return true;
    }
    BillQuoteHost host(state, call.host, lines);
    RateShipment(state, entries, call.prompter, host);
    state.billOfLading.KeepLines = false;
    return host.shown > 0;
}

}  // namespace tw
