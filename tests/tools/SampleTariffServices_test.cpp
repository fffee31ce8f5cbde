// The sample tariff's services as a quote charges them. The quick reference
// quotes each service's charge; a quote on the shipped `accessorials` rows
// and settings charges exactly that, worked here by hand from the quick
// reference's figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/Settings.h"
#include "platform/db/TableCursor.h"
#include "quotes/QuoteChargeLines.h"
#include "support/QuoteFixture.h"
#include "support/SampleTariff.h"

namespace tw {
namespace {

using Rows = std::vector<std::array<std::string, 4>>;

constexpr float kNet = 500.00f;  // the chosen break's net charges in every case

struct ServiceCase {
    const char* service;  // picked in the main window; "" for none
    std::int32_t weight;  // lb
    float codAmount;      // typed when the C.O.D. amount is asked
    const char* dest;     // destination ZIP (59001 is a high-cost delivery region)
    bool fuel;            // the shipped fuel surcharge stays on
    Rows lines;           // the rows after the net charges
};

Rows line(const char* title, const char* amount, const char* total) {
    return {{"", "", title, amount}, {"", "", "TOTAL CHARGES", total}};
}

// Net 500.00 on a lane from Chicago, a direct point, to a US destination.
TEST(SampleTariffServices, AQuoteChargesTheQuickReferenceFigures) {
    const std::vector<ServiceCase> cases = {
        // Lift Gate $5.50/CWT; $117.00 minimum
        {"Liftgate service", 1200, 0, "30303", false,
         // 12 cwt x $5.50 = $66.00 < $117.00 minimum -> $117.00; 500.00 + 117.00
         line("Liftgate service charge", "$117.00", "$617.00")},
        {"Liftgate service", 3000, 0, "30303", false,
         // 30 cwt x $5.50 = $165.00 > $117.00; 500.00 + 165.00
         line("Liftgate service charge", "$165.00", "$665.00")},
        // Construction Site $98.00 per shipment or $5.50/CWT, whichever is greater
        {"Construction site delivery", 1500, 0, "30303", false,
         // 15 cwt x $5.50 = $82.50 < $98.00 -> $98.00; 500.00 + 98.00
         line("Construction site delivery charge", "$98.00", "$598.00")},
        {"Construction site delivery", 2000, 0, "30303", false,
         // 20 cwt x $5.50 = $110.00 > $98.00; 500.00 + 110.00
         line("Construction site delivery charge", "$110.00", "$610.00")},
        // Inside Pickup and Delivery $7.00/CWT; $41.00 minimum (no maximum)
        {"Inside pickup and delivery", 500, 0, "30303", false,
         // 5 cwt x $7.00 = $35.00 < $41.00 -> $41.00; 500.00 + 41.00
         line("Inside pickup and delivery charge", "$41.00", "$541.00")},
        {"Inside pickup and delivery", 10000, 0, "30303", false,
         // 100 cwt x $7.00 = $700.00; 500.00 + 700.00
         line("Inside pickup and delivery charge", "$700.00", "$1,200.00")},
        // Residential Delivery $7.50/CWT; $73.50 minimum; $387.50 maximum
        {"Residential delivery", 800, 0, "30303", false,
         // 8 cwt x $7.50 = $60.00 < $73.50 -> $73.50; 500.00 + 73.50
         line("Residential delivery charge", "$73.50", "$573.50")},
        {"Residential delivery", 2000, 0, "30303", false,
         // 20 cwt x $7.50 = $150.00, between minimum and maximum; 500.00 + 150.00
         line("Residential delivery charge", "$150.00", "$650.00")},
        {"Residential delivery", 6000, 0, "30303", false,
         // 60 cwt x $7.50 = $450.00 > $387.50 maximum -> $387.50; 500.00 + 387.50
         line("Residential delivery charge", "$387.50", "$887.50")},
        // Sorting or Segregating $1.60/CWT; $53.00 minimum per shipment
        {"Sort and segregate", 2000, 0, "30303", false,
         // 20 cwt x $1.60 = $32.00 < $53.00 -> $53.00; 500.00 + 53.00
         line("Sort and segregate charge", "$53.00", "$553.00")},
        {"Sort and segregate", 4000, 0, "30303", false,
         // 40 cwt x $1.60 = $64.00 > $53.00; 500.00 + 64.00
         line("Sort and segregate charge", "$64.00", "$564.00")},
        // Hazardous Materials $20.00 per shipment, whatever the weight
        {"Hazardous materials", 1000, 0, "30303", false,
         line("Hazardous materials charge", "$20.00", "$520.00")},
        // Notification Prior to Delivery $30.50 per notification
        {"Notify before delivery", 1000, 0, "30303", false,
         line("Notify before delivery charge", "$30.50", "$530.50")},
        // Single Shipments $25.50 per shipment (under 500 lb)
        {"Single shipment", 400, 0, "30303", false,
         line("Single shipment charge", "$25.50", "$525.50")},
        // C.O.D. 3% of COD amount; $55.00 minimum
        {"C.O.D.", 1000, 500, "30303", false,
         // 3% x $500 = $15.00 < $55.00 -> $55.00; 500.00 + 55.00
         line("C.O.D. charge", "$55.00", "$555.00")},
        {"C.O.D.", 1000, 4000, "30303", false,
         // 3% x $4,000 = $120.00 > $55.00; 500.00 + 120.00
         line("C.O.D. charge", "$120.00", "$620.00")},
        // High Cost Delivery Regions $3.50/CWT; $15.50 Min; $64.50 Max, unpicked
        {"", 300, 0, "59001", false,
         // 3 cwt x $3.50 = $10.50 < $15.50 -> $15.50; 500.00 + 15.50
         line("High Cost Delivery Regions Surcharge", "$15.50", "$515.50")},
        {"", 1000, 0, "59001", false,
         // 10 cwt x $3.50 = $35.00; 500.00 + 35.00
         line("High Cost Delivery Regions Surcharge", "$35.00", "$535.00")},
        {"", 2000, 0, "59001", false,
         // 20 cwt x $3.50 = $70.00 > $64.50 -> $64.50; 500.00 + 64.50
         line("High Cost Delivery Regions Surcharge", "$64.50", "$564.50")},
        // Halvorn Guaranteed Service: 20% on the net charges, after the fuel
        {"Halvorn GUARANTEED!", 1000, 0, "30303", false,
         // 20% x $500.00 = $100.00; 500.00 + 100.00
         line("Halvorn GUARANTEED! Service", "$100.00", "$600.00")},
        // The shipped fuel surcharge 18.5%, doubled from 20,000 lb
        {"", 19999, 0, "30303", true,
         // 18.5% x $500.00 = $92.50; 500.00 + 92.50
         line("Fuel Surcharge 18.5%", "$92.50", "$592.50")},
        {"", 20000, 0, "30303", true,
         // 2 x 18.5% = 37% x $500.00 = $185.00; 500.00 + 185.00
         line("Fuel Surcharge 37%", "$185.00", "$685.00")},
    };
    test::SampleTariff sample;
    AppState& state = sample.state();
    const std::string shippedFuel = GetConfigValue(state, "FSC_fsc", "00.0");
    TableCursor& services = *state.db().rsAccessorials;
    auto setApply = [&](const std::string& name, int value) {
        ASSERT_TRUE(services.seek("byname", {Value{name}})) << name;
        services.edit();
        services.set("apply", Value{std::int64_t{value}});
        services.update();
    };
    std::string picked;
    for (const ServiceCase& c : cases) {
        SCOPED_TRACE(std::string(c.service) + " at " + std::to_string(c.weight) + " lb to " +
                     c.dest);
        if (picked != c.service) {
            if (!picked.empty()) setApply(picked, 0);
            picked = c.service;
            if (!picked.empty()) setApply(picked, 1);
        }
        if (GetConfigValue(state, "FSC_fsc", "00.0") != (c.fuel ? shippedFuel : "0"))
            SetConfigValue(state, "FSC_fsc", c.fuel ? shippedFuel : "0");

        RatingContext& rc = state.rating;
        rc.Origin.PostalCode = "60601";
        rc.Origin.Country = kCountryUS;
        rc.Dest.PostalCode = c.dest;
        rc.Dest.RatingCode = std::string(c.dest).substr(0, 3);
        rc.Dest.Country = kCountryUS;
        rc.Totals.TotalWeight = c.weight;
        state.quote = QuoteState{};
        state.quote.AskCodAmount = true;
        state.quote.ChosenBreak = 3;
        rc.Breaks[3].NetCharge = kNet;

        QuoteSheet sheet;
        sheet.setText(2, QuoteColumn::Rate, "Net Charges");
        ShipmentEntries entries;
        test::ScriptedPrompter prompter;
        test::FixedCodAmount cod;
        cod.amount = c.codAmount;
        QuoteContext q{state, sheet, entries, prompter, cod};
        float net = kNet;
        std::uint8_t row = 2;
        ShowQuoteSurcharges(q, net, row, 0);

        Rows got = test::SheetTexts(sheet);
        got.erase(got.begin(), got.begin() + std::min<std::size_t>(3, got.size()));
        EXPECT_EQ(got, c.lines) << test::DumpRows(got);
        EXPECT_TRUE(prompter.shown.empty()) << prompter.shown.front().text;
    }
}

}  // namespace
}  // namespace tw
