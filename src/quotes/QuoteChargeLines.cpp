/*
 * Adds the extra charges to the net freight charge, a row at a time, and keeps the running total
 * in QuoteState.TotalCharges. ShowQuoteSurcharges charges the services first, then the
 * cross-border and island fees, fuel, the guaranteed service and last the Canadian taxes, which
 * are worked out on the total reached by then. ChargeService prices one service for that loop and
 * for AccessorialCharge, which looks the service up by name. The chosen break and the shipment's
 * total weight must be set beforehand, since several charges are worked out from them.
 */
#include "quotes/QuoteChargeLines.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/AppState.h"
#include "engine/CanadianTaxes.h"
#include "engine/Points.h"
#include "engine/RateArithmetic.h"
#include "engine/ServiceAreas.h"
#include "engine/Settings.h"
#include "platform/db/FieldNumber.h"
#include "platform/numtext/NumText.h"
#include "quotes/CanadianTaxLines.h"
#include "quotes/QuoteSheet.h"

namespace tw {
namespace {

using C = QuoteColumn;

// Held as text so that leading zeros count, and matched whole: "02535" is found, a longer form of
// the same ZIP is not.
constexpr std::array<std::string_view, 38> kIslandZips = {
    "02535", "02539", "02554", "02557", "02564", "02568", "02573", "02575", "02584", "04848",
    "04853", "04863", "11964", "11965", "25552", "27960", "29455", "33921", "33924", "33957",
    "36528", "78373", "98070", "98110", "98221", "98222", "98243", "98245", "98250", "98261",
    "98262", "98279", "98280", "98281", "98286", "98297", "98303", "98704"};
constexpr std::array<std::string_view, 7> kIslandRatingCodes = {"C0A", "C0B", "C1A", "C1B",
                                                                "C1C", "C1E", "C1N"};

// From 20,000 lb the fuel surcharge doubles.
constexpr std::int32_t kFuelDoublingWeight = 20000;

// The surcharges in their order, with the running total after each group.
class ChargeLines {
public:
    // The net charge is copied and stays the fixed mark that totals are compared with; the row is
    // a reference, so the caller's counter moves along.
    ChargeLines(QuoteContext& q, float netCharge, std::uint8_t& row)
        : m_q(q), m_s(q.state), m_net(netCharge), m_r(row) {}

    void run(std::uint8_t flag);

private:
    // Writes over the current row without moving on; the caller chooses the row first.
    void line(const std::string& title, float amount, Rgb color = kBlack) {
        m_q.sheet.setText(m_r, C::Rate, title, color);
        m_q.sheet.setText(m_r, C::Charge, FormatFixed(amount, "$0.00"), color);
        m_atTotal = false;
    }
    void totalLine();
    // Without any extra charge the total equals the net charge, and no total row is written.
    void totalIfAboveNet() {
        if (m_s.quote.TotalCharges > m_net) totalLine();
    }
    void fee(const std::string& title, float amount);
    void fuelSurcharge();

    QuoteContext& m_q;
    AppState& m_s;
    const float m_net;
    std::uint8_t& m_r;
    bool m_atTotal = false;  // the current row holds a total line
};

// Offshore, the total covers the land part alone, as the beyond charges are shown after these
// lines.
void ChargeLines::totalLine() {
    ++m_r;
    const bool offshore = IsOffshoreZip(m_s, m_s.rating.Offshore.BeyondZip);
    m_q.sheet.setText(m_r, C::Rate, offshore ? "TOTAL LAND CHARGES" : "TOTAL CHARGES");
    m_q.sheet.setText(m_r, C::Charge, FormatFixed(m_s.quote.TotalCharges, "$##,##0.00"));
    m_atTotal = true;
}

// A fee takes the place of the total line standing in the current row; with
// no total line there it goes on a row of its own, so it never covers the
// net charges or a charged service.
void ChargeLines::fee(const std::string& title, float amount) {
    // With net charges in row 6 and no services, the first fee goes to row 7 and its total to row
    // 8; a second fee then overwrites row 8 and the new total moves to row 9.
    if (!m_atTotal) ++m_r;
    line(title, amount);
    m_s.quote.TotalCharges += amount;
    totalIfAboveNet();
}

void ChargeLines::fuelSurcharge() {
    const double percent = GetConfigNumber(m_s, "FSC_fsc", "00.0", kLargestPercent);
    if (percent <= 0) return;
    // Unlike a fee, fuel starts a new row, so the total above it stays as a subtotal.
    ++m_r;
    const float f = m_s.rating.Totals.TotalWeight < kFuelDoublingWeight
                        ? static_cast<float>(percent / 100)
                        : static_cast<float>(2 * percent / 100);
    // The caption shows the percentage really charged: a setting of 5 reads 5% at 19,999 lb and
    // 10% at 20,000 lb.
    const std::string shown = DefaultText(f * 100.0f);
    // Fuel is charged on the break's net charge, not on the running total, so services and fees do
    // not raise it.
    const float base = m_s.rating.Breaks[m_s.quote.ChosenBreak].NetCharge;
    // The product of the two singles is formed in double, so the addend
    // still counts before the charge is stored as a single.
    const float charge = static_cast<float>(static_cast<double>(f) * base + kAddend);
    line("Fuel Surcharge " + shown + "%", charge);
    m_s.quote.TotalCharges += charge;
    totalIfAboveNet();
}

void ChargeLines::run(std::uint8_t) {
    QuoteState& qs = m_s.quote;
    // Restarts the total, so a second run does not add to the first.
    qs.TotalCharges = m_net;

    // Services in the order of their names (index byname), as held in
    // memory. Charging one service may write its own row (and so read the
    // rows again), so the services are charged from a copy of them as they
    // stood.
    m_s.db().rsAccessorials->setIndex("byname");
    TariffDatabase& db = m_s.db();
    const std::vector<AccessorialRow> rows = db.accessorials.rows(*db.dbTariff);
    for (const AccessorialRow& service : rows) {
        // A row that could not be read raises its error when its turn comes, after the services
        // before it have been charged.
        if (const std::optional<DbError>& fault = service.fault()) throw *fault;
        const std::uint8_t before = m_r;
        m_r = ChargeService(m_q, service.name, service.service, m_net, m_r);
        // An unchanged row means that the service wrote nothing, as when it is not picked or its
        // charge is zero.
        if (m_r != before) m_atTotal = false;
    }
    // When the guaranteed service applies there is no subtotal here, and a following fee takes a
    // row of its own.
    if (qs.TotalCharges > m_net && !qs.GuaranteedApplies) totalLine();

    const ShipmentPoint& o = m_s.rating.Origin;
    const ShipmentPoint& d = m_s.rating.Dest;
    // True when one end has country code 0 and the other 1; two ends with the same code cannot add
    // up to 1.
    if (o.Country + d.Country == 1) {
        qs.HomelandFee = kHomelandSecurityFee;
        fee("Homeland Security Fee", qs.HomelandFee);
    }
    if (IsIslandDestination(d.PostalCode, d.RatingCode)) {
        qs.IslandFee = kIslandDeliveryFee;
        fee("Island Delivery Fee", qs.IslandFee);
    }
    fuelSurcharge();
    // Billed after fuel, from the amount ChargeService stored during the loop above.
    if (qs.GuaranteedApplies) {
        ++m_r;
        line("Halvorn GUARANTEED! Service", qs.GuaranteedCharge, kBlue);
        qs.TotalCharges += qs.GuaranteedCharge;
        totalIfAboveNet();
    }
    m_q.sheet.defaultServiceShown = false;
    // Comes last so that the tax base includes the fees, fuel and the guaranteed service.
    CanadianSalesTax(m_s, qs.TotalCharges);
    ShowCanadianTaxes(m_q);
}

// A service counts as picked when either the main window or the quote window has it ticked.
bool eitherWindow(const AppState& s, bool AccessorialPicks::*flag) {
    return s.mainPicks.*flag || s.quotePicks.*flag;
}

// Offshore destinations take no accessorial line at all while a service the
// island or ocean carrier cannot give is picked.
bool offshoreExcluded(const AppState& s) {
    const OffshoreState& off = s.rating.Offshore;
    if (off.ToHawaii && (eitherWindow(s, &AccessorialPicks::InsideDelivery) ||
                         eitherWindow(s, &AccessorialPicks::Residential)))
        return true;
    return off.ToPuertoRico && eitherWindow(s, &AccessorialPicks::Liftgate);
}

}  // namespace

void ShowQuoteSurcharges(QuoteContext& q, float& netCharge, std::uint8_t& row, std::uint8_t flag) {
    ChargeLines(q, netCharge, row).run(flag);
}

// Either match is enough: the postal code in the ZIP list or the rating code in the other.
bool IsIslandDestination(const std::string& postalCode, const std::string& ratingCode) {
    return std::find(kIslandZips.begin(), kIslandZips.end(), postalCode) != kIslandZips.end() ||
           std::find(kIslandRatingCodes.begin(), kIslandRatingCodes.end(), ratingCode) !=
               kIslandRatingCodes.end();
}

std::uint8_t AccessorialCharge(QuoteContext& q, const std::string& name, float netCharge,
                               std::uint8_t row, std::uint8_t, std::uint8_t) {
    TableCursor& acc = *q.state.db().rsAccessorials;
    if (!acc.seek("byname", {Value{name}})) return row;
    // The figures are copied out before charging, because ChargeService may move and edit this
    // same cursor. An unknown name has already returned the row unchanged.
    const ServiceRow service{acc.single("per cwt"), acc.single("Minimum"), acc.single("maximum"),
                             acc.integer("apply"), acc.integer("temp on")};
    return ChargeService(q, name, service, netCharge, row);
}

// Returns the last row written, or the given row when nothing was; the caller must take over the
// result, as the row is passed by value. The charge is added to the running total here.
std::uint8_t ChargeService(QuoteContext& q, const std::string& name, const ServiceRow& service,
                           float netCharge, std::uint8_t row) {
    AppState& s = q.state;
    QuoteState& qs = s.quote;
    RatingContext& rc = s.rating;
    TableCursor& acc = *s.db().rsAccessorials;
    const float perCwt = static_cast<float>(service.perCwt);
    const float minimum = static_cast<float>(service.minimum);
    const float maximum = static_cast<float>(service.maximum);
    // Not rounded up: 1,250 lb counts as 12.5.
    const float hundredweight = static_cast<float>(rc.Totals.TotalWeight / 100.0);
    (void)netCharge;

    auto writeLine = [&](const std::string& title, float charge) {
        ++row;
        q.sheet.setText(row, QuoteColumn::Rate, title);
        q.sheet.setText(row, QuoteColumn::Charge, FormatFixed(charge, "$0.00"));
        qs.TotalCharges += charge;
    };

    if (service.apply == 1 || service.tempOn == 1) {
        if (name != "C.O.D.") {
            // The base is what the "per cwt" rate multiplies: the hundredweight for ordinary
            // services, the amount to collect for C.O.D.
            qs.AccessorialBase = hundredweight;
        } else if (qs.AskCodAmount) {
            qs.AccessorialBase = q.cod.AskCodAmount(qs.CodAmount);
            qs.CodAmount = qs.AccessorialBase;
            // Clearing the flag keeps a later run from asking again; it takes the stored amount in
            // the branch below.
            qs.AskCodAmount = false;
        } else {
            // A re-rating of the same shipment keeps charging the amount
            // entered for it.
            qs.AccessorialBase = qs.CodAmount ? *qs.CodAmount : hundredweight;
        }

        // A name with this beginning is the guaranteed service. It gets no row here: the flag and
        // the charge are stored for ChargeLines::run, and the ordinary pricing is skipped.
        if (name.compare(0, 7, "Halvorn") == 0) {
            const std::string& beyond = rc.Offshore.BeyondZip;
            const std::string farEnd = IsOffshoreZip(s, beyond) ? beyond : rc.Dest.PostalCode;
            if (NeitherZipInIndPts(s, rc.Origin.PostalCode, farEnd)) {
                qs.GuaranteedApplies = true;
                qs.GuaranteedCharge =
                    s.settings.GuaranteedPct * rc.Breaks[qs.ChosenBreak].NetCharge;
            }
            return row;
        }

        float charge = 0;
        // A maximum of 0 means no cap. With a minimum of 20 and a rate of 3, a base of 12.5 gives
        // 37.50 and a base of 5 gives the minimum, 20; a maximum of 30 would hold the first to 30.
        // With neither rate nor maximum, the minimum is a flat charge.
        if (perCwt > 0 && maximum == 0) {
            charge = MaxSingle(minimum, perCwt * qs.AccessorialBase);
        } else if (perCwt == 0 && maximum == 0) {
            charge = minimum;
            if (name == "Single shipment" && rc.Totals.TotalWeight > 499) {
                q.prompter.ShowMessage(
                    "Single shipment charge does not apply to shipments of more than 500 lbs.",
                    kStyleOk, "Charge Error");
                // The loop works from a copy of the rows, so the cursor need not stand on this
                // service; it is found again before its "temp on" mark is cleared.
                acc.seek("byname", {Value{name}});
                acc.edit();
                acc.set("temp on", Value{std::int64_t{0}});
                acc.update();
                return row;
            }
        } else {
            charge = MinSingle(MaxSingle(minimum, perCwt * qs.AccessorialBase), maximum);
        }
        // Checked only after pricing, so the C.O.D. amount is still asked for when an offshore
        // shipment gets no line.
        if (!offshoreExcluded(s) && charge > 0) writeLine(name + " charge", charge);
    }

    // Depends on the destination ZIP and needs neither mark set. The cap applies even at 0, which
    // leaves no charge and no line.
    if (name == "HCDR" && IsHCDRZip(s, rc.Dest.PostalCode)) {
        qs.AccessorialBase = hundredweight;
        const float charge = MinSingle(MaxSingle(minimum, perCwt * qs.AccessorialBase), maximum);
        if (charge > 0) writeLine("High Cost Delivery Regions Surcharge", charge);
    }
    return row;
}

}  // namespace tw
