/*
 * Writes the charge rows of an offshore shipment below those already on the quote sheet, then a
 * grand total. Each charge goes through row(), which advances the shared NextRow, fills the sheet
 * and adds to the running total, so the order of calls is the order on the sheet. The total starts
 * from the land charges in the state, which must be complete beforehand. Later charges build on
 * earlier ones: the bunker surcharge outside Puerto Rico needs the ocean amount, and a Hawaii
 * hazardous delivery may need the zone charge.
 */
#include "quotes/BeyondCharges.h"

#include <string>

#include "engine/AppState.h"
#include "engine/OffshoreCharges.h"
#include "engine/OffshoreSetting.h"
#include "engine/RateArithmetic.h"
#include "engine/Settings.h"
#include "platform/db/FieldNumber.h"
#include "platform/numtext/NumText.h"
#include "quotes/QuoteSheet.h"

namespace tw {
namespace {

class Beyond {
public:
    // Weight and land total are copied here. TotalCharges is not written back, so the beyond total
    // ends up only on the sheet.
    explicit Beyond(QuoteContext& q)
        : m_q(q),
          m_s(q.state),
          m_off(q.state.rating.Offshore),
          m_weight(q.state.rating.Totals.TotalWeight),
          m_cube(q.entries.oceanCube),
          m_total(q.state.quote.TotalCharges) {}

    void run();

private:
    // A tariff constant; one that is not a number is broken data.
    float setting(const char* key) { return OffshoreSetting(m_s, key); }
    // NextRow names the last row used: it is stepped before the write. The amount is added as
    // passed, not as formatted.
    void row(const char* title, float amount) {
        std::uint8_t& r = m_s.quote.NextRow;
        ++r;
        m_q.sheet.setText(r, QuoteColumn::Rate, title);
        m_q.sheet.setText(r, QuoteColumn::Charge, FormatFixed(amount, "$##,##0.00"));
        m_total += amount;
    }
    // Standing picks alone decide the Alaska and Hawaii hazardous rows; Puerto Rico's also counts
    // the quote window's pick.
    bool mainHazardous() const { return m_s.mainPicks.Hazardous; }
    bool either(bool AccessorialPicks::*flag) const {
        return m_s.mainPicks.*flag || m_s.quotePicks.*flag;
    }
    bool mauiZones() const { return m_off.HawaiiZone1To3 || m_off.HawaiiZone4To8; }
    float alaska(float& air);
    void hawaii(float zoneDelivery);

    QuoteContext& m_q;
    AppState& m_s;
    OffshoreState& m_off;
    const std::int32_t m_weight;
    const std::string& m_cube;
    // The beyond total, from the land total: a sum of charge lines that no
    // stored field holds, so it is added in double and made single once, when
    // it is shown.
    double m_total;
};

// The Alaska rows before the bunker surcharge; returns the ocean amount.
float Beyond::alaska(float& air) {
    float ocean = OceanCharge(m_s, m_cube, m_weight);
    // The discount is a percentage, none by default: at 10, an ocean charge of 500 drops by about
    // 50 to about 450. The reduced amount is returned, so the bunker surcharge is taken on it.
    const double p = GetConfigNumber(m_s, "AK_Discount", "0", kLargestPercent);
    const double discount = Cents(p / 100 * ocean + kAddend);
    ocean = static_cast<float>(Cents(ocean - discount));
    row("BEYOND CHARGES", ocean);

    air = AlaskaAirCharge(m_s, m_off.Zone);
    // A negative result means a message and no row; zero means neither. The caller tests for above
    // zero too, so a negative value is never surcharged.
    if (air < 0)
        m_q.prompter.ShowMessage(
            "Contact your HALVORN representative about outbound service to this point.", kStyleOk,
            "HALVORN Service");
    else if (air > 0)
        row("AIR CHARGES", air);

    if (m_off.MilitaryDelivery) {
        // Weight 1000 takes Lo, 1001 to 2500 Med, and 2501 Hi.
        const char* key = m_weight < 1001    ? "AK_MilitaryBase_Lo"
                          : m_weight <= 2500 ? "AK_MilitaryBase_Med"
                                             : "AK_MilitaryBase_Hi";
        row("MILITARY BASE CHARGE", setting(key));
    }
    if (mainHazardous()) {
        // The rate is per hundred of weight: a rate of 5 at weight 1200 gives 60. The maximum is
        // applied last, so it wins over the minimum.
        float x =
            static_cast<float>(static_cast<double>(setting("AK_HMOcean_CFT")) / 100 * m_weight);
        x = MaxSingle(x, setting("AK_HMOcean_MIN"));
        x = MinSingle(x, setting("AK_HMOcean_MAX"));
        row("HAZARDOUS MATERIALS OCEAN CHARGE", x);
    }
    return ocean;
}

void Beyond::hawaii(float z) {
    if (m_off.MilitaryDelivery)
        row("MILITARY BASE CHARGE",
            setting(mauiZones() ? "HI_MilitaryBase_MAUI" : "HI_WHARFAGE_MilitaryBase"));
    if (mainHazardous()) {
        row("HAZARDOUS MATERIALS OCEAN CHARGE", HawaiiHazmatOceanCharge(m_s, m_cube));
        float h = setting("HI_HMDelivery");
        // In these zones the charge is half the zone delivery, but at least the setting: with z
        // 300 and a setting of 100 it is 150.
        if (m_off.HawaiiZoneOver11) h = MaxSingle(z / 2, h);
        row("HAZARDOUS MATERIALS DELIVERY CHARGE", h);
    }
    if (either(&AccessorialPicks::InsideDelivery)) {
        const bool maui = mauiZones();
        // A rate of 2 at weight 1500 gives 30, raised to the minimum if that is higher.
        const double perCwt = setting(maui ? "HI_DID_CWT_MAUI" : "HI_DID_CWT");
        row("INSIDE PICKUP AND DELIVERY CHARGE",
            MaxSingle(static_cast<float>(perCwt * m_weight / 100),
                      setting(maui ? "HI_DID_MIN_MAUI" : "HI_DID_MIN")));
    }
    if (either(&AccessorialPicks::Residential))
        row("RESIDENTIAL DELIVERY CHARGE", setting(mauiZones() ? "HI_RSD_MAUI" : "HI_RSD"));
}

void Beyond::run() {
    float air = 0;
    float ocean = 0;
    if (m_off.ToAlaska) {
        ocean = alaska(air);
    } else {
        ocean = OceanCharge(m_s, m_cube, m_weight);
        row("OCEAN CHARGES", ocean);
    }

    float bunker = 0;
    // Puerto Rico passes the weight where the others pass the ocean amount.
    if (m_off.ToPuertoRico)
        bunker = OffshoreFuelSurcharge(m_s, static_cast<float>(m_weight), 0);
    else
        bunker = OffshoreFuelSurcharge(m_s, ocean, m_off.ToAlaska && air > 0 ? air : 0);
    row("BUNKER SURCHARGE", bunker);
    // This row reads the offshore state, not the value returned above, and appears just when air
    // was passed to that call.
    if (m_off.ToAlaska && air > 0) row("BUNKER AIR SURCHARGE", m_off.AirFuelSurcharge);

    if (m_off.ToPuertoRico) {
        row("DOCUMENT CHARGE", setting("PR_docs"));
        if (either(&AccessorialPicks::Hazardous))
            row("HAZARDOUS MATERIALS OCEAN CHARGE", setting("PR_HMOcean"));
        if (either(&AccessorialPicks::Liftgate))
            row("DESTINATION LIFTGATE CHARGE", setting("PR_DLG"));
    }
    if (m_off.ToHawaii) {
        row("WHARFAGE CHARGE", HawaiiWharfageCharge(m_s, m_cube));
        row("TERMINAL HANDLING", HawaiiTerminalCharge(m_s, m_cube));
        if (m_q.entries.hawaiiDockDrop) row("DOCK DROP", HawaiiDockDropCharge(m_s, m_cube));
        if (m_q.entries.hawaiiBargeService) {
            row("BARGE SERVICE", HawaiiBargeCharge(m_s, m_cube));
            if (mainHazardous())
                row("HAZARDOUS MATERIALS BARGE SERVICE", HawaiiHazmatBargeCharge(m_s, m_cube));
        }
    }
    float z = 0;
    if (m_off.ToPuertoRico || m_off.ToHawaii) {
        // The will-call entry counts for Hawaii only; it changes both the charge and its title.
        const bool willCall = m_off.ToHawaii && m_q.entries.hawaiiWillCall;
        z = ZoneDeliveryCharge(m_s, m_cube, m_weight, willCall);
        row(willCall ? "WILL CALL CHARGES" : "ZONE DLVY CHARGES", z);
    }
    if (m_off.ToHawaii) hawaii(z);

    std::uint8_t& r = m_s.quote.NextRow;
    // Leaves one empty row: after a last charge in row 20 the total stands in row 22.
    r += 2;
    m_q.sheet.setText(r, QuoteColumn::Rate, "TOTAL CHARGES");
    m_q.sheet.setText(r, QuoteColumn::Charge,
                      FormatFixed(static_cast<float>(m_total), "$##,##0.00"));
}

}  // namespace

// Rows start from the current NextRow, so a second call without resetting it would append them all
// again.
void ShowBeyondCharges(QuoteContext& q) {
    Beyond(q).run();
}

}  // namespace tw
