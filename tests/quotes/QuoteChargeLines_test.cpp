// The charge lines under the net charges: which services are charged, at
// what amount, where the fees and totals stand, and the fuel surcharge.

#include <gtest/gtest.h>

#include <functional>

#include "quotes/QuoteChargeLines.h"
#include "support/QuoteFixture.h"

namespace tw {
namespace {

using test::QuoteFixture;
using Rows = std::vector<std::array<std::string, 4>>;

// One row of the table below. Each case starts from a net charge of 100.00 on a shipment of the
// given weight; setUp then adds picks, fuel or a different destination.
struct ChargeCase {
    const char* name;
    // Pounds. The per-cwt services charge on a hundredth of it, so 1200 lb counts as 12 cwt.
    std::int32_t weight;
    std::function<void(QuoteFixture&)> setUp;
    // Empty when nothing is charged: in that case no total line is written under the net charges
    // either.
    Rows linesAfterNet;  // rows from the one after the net charges (row 2)
    // Holds the net charge itself, 100.00, when no line is added.
    float total;         // QuoteState.TotalCharges afterwards
};

// Net charge 100.00 at break 3, the net charges standing on row 2.
TEST(ShowQuoteSurcharges, ChargesServicesFeesAndFuelInTheirOrder) {
    const std::vector<ChargeCase> cases = {
        {"nothing picked, no fuel", 1200, [](QuoteFixture&) {}, {}, 100.00f},
        {"per cwt under its minimum, then capped by its maximum",
         1200,
         [](QuoteFixture& f) {
             // 2.00 x 12 = 24 raised to 50; Liftgate 3.00 x 12 = 36 -> 55
             f.pick("Sort and segregate");
             f.pick("Liftgate service", "temp on");
             // Picked last but expected first: the lines do not follow the order of the picks. The
             // cap also shows here, as 51 is raised to the minimum of 60.
             f.pick("Inside pickup and delivery");
         },
         // Inside: 4.25 x 12 = 51 -> 60
         {{"", "", "Inside pickup and delivery charge", "$60.00"},
          {"", "", "Liftgate service charge", "$55.00"},
          {"", "", "Sort and segregate charge", "$50.00"},
          {"", "", "TOTAL CHARGES", "$265.00"}},
         265.00f},
        {"maximum below the per-cwt amount",
         9000,
         [](QuoteFixture& f) { f.pick("Inside pickup and delivery"); },
         // 4.25 x 90 = 382.50 lowered to 350
         {{"", "", "Inside pickup and delivery charge", "$350.00"},
          {"", "", "TOTAL CHARGES", "$450.00"}},
         450.00f},
        {"a picked service that computes to nothing writes no line",
         1200,
         [](QuoteFixture& f) {
             f.pick("Halvorn GUARANTEED!");  // carrier's own, to an indirect point
             // With this destination the guaranteed charge comes to nothing, so neither its line
             // nor a total may appear.
             f.state().rating.Dest.PostalCode = "60699";
         },
         {},
         100.00f},
        {"single shipment under 500 lb is charged",
         499,
         [](QuoteFixture& f) { f.pick("Single shipment", "temp on"); },
         {{"", "", "Single shipment charge", "$35.00"}, {"", "", "TOTAL CHARGES", "$135.00"}},
         135.00f},
        {"Hawaii with residential delivery: no service line, the region surcharge stays",
         1200,
         [](QuoteFixture& f) {
             f.pick("Residential delivery");
             f.pick("C.O.D.");
             f.state().mainPicks.Residential = true;
             f.state().rating.Offshore.ToHawaii = true;
             // The final destination is kept here, while Dest stays the gateway where the land
             // part ends.
             f.state().rating.Offshore.BeyondZip = "96813";
             // The region surcharge is still judged by this ZIP, which is why it is the one charge
             // left and the total is titled as land charges.
             f.state().rating.Dest.PostalCode = "94101";  // the gateway, a high-cost prefix
         },
         // HCDR: 1.50 x 12 = 18 raised to 25
         {{"", "", "High Cost Delivery Regions Surcharge", "$25.00"},
          {"", "", "TOTAL LAND CHARGES", "$125.00"}},
         125.00f},
        {"Puerto Rico with liftgate picked in the quote window",
         1200,
         [](QuoteFixture& f) {
             f.pick("Sort and segregate");
             f.state().quotePicks.Liftgate = true;
             // Sort and segregate would cost 50.00 at this weight on a mainland lane; here neither
             // it nor the liftgate writes a line, and the total stays at the net charge.
             f.state().rating.Offshore.ToPuertoRico = true;
         },
         {},
         100.00f},
        {"fuel 15.0 under 20,000 lb",
         19999,
         [](QuoteFixture& f) { f.setConfig("FSC_fsc", "15.0"); },
         {{"", "", "Fuel Surcharge 15%", "$15.00"}, {"", "", "TOTAL CHARGES", "$115.00"}},
         115.00f},
        {"fuel doubles from 20,000 lb",
         20000,
         [](QuoteFixture& f) { f.setConfig("FSC_fsc", "15.0"); },
         {{"", "", "Fuel Surcharge 30%", "$30.00"}, {"", "", "TOTAL CHARGES", "$130.00"}},
         130.00f},
        {"fuel 12.5 shows its fraction; a fee follows the guaranteed line",
         1200,
         [](QuoteFixture& f) {
             f.setConfig("FSC_fsc", "12.5");
             // Its line comes after the fuel surcharge and is taken on the net charge alone: 0.20
             // x 100 = 20.00, not a share of the 205.00 reached by then.
             f.pick("Halvorn GUARANTEED!");
             // The island fee enters the total but not the base for fuel: 0.125 x 100 = 12.50, so
             // the totals run 192.50, 205.00, 225.00.
             f.state().rating.Dest.PostalCode = "98070";
         },
         // guaranteed 0.20 x 100 held back; island fee on its own row
         {{"", "", "Island Delivery Fee", "$92.50"},
          {"", "", "TOTAL CHARGES", "$192.50"},
          {"", "", "Fuel Surcharge 12.5%", "$12.50"},
          {"", "", "TOTAL CHARGES", "$205.00"},
          {"", "", "Halvorn GUARANTEED! Service", "$20.00"},
          {"", "", "TOTAL CHARGES", "$225.00"}},
         225.00f},
    };
    for (const ChargeCase& c : cases) {
        // A new fixture for each case, so picks and fuel settings cannot carry over to the next.
        QuoteFixture f;
        f.usLane();
        f.netChargesOf(c.weight, 100.00f);
        // Runs after the lane and the net charge are set, because several cases replace the
        // destination that usLane gave.
        c.setUp(f);
        const Rows got = f.surchargeLines(100.00f);
        EXPECT_EQ(got, c.linesAfterNet) << c.name;
        EXPECT_FLOAT_EQ(f.state().quote.TotalCharges, c.total) << c.name;
        // The last row used moves down by one for each line written: 2 with no lines, 4 with a
        // charge and its total.
        EXPECT_EQ(f.lastRow, 2 + c.linesAfterNet.size()) << c.name;
    }
}

// The fuel charge is the fraction (a single) x the net charge (a single),
// formed in double, plus 0.00001, stored as a single and not brought to the
// cent; the line shows it to the cent and the total adds the single.
TEST(ShowQuoteSurcharges, FuelChargeKeepsItsAddendOnTheProductInDouble) {
    const struct {
        const char* fsc;
        std::int32_t weight;
        float net;
        const char* title;
        const char* fuel;
        // Not the sum of the two amounts as shown: 6591.00 + 1219.34 would give 7,810.34, but the
        // total adds the unrounded single and is rounded only for display. Totals carry a
        // thousands comma, the fuel line does not.
        const char* total;
        const char* arithmetic;
    } cases[] = {
        {"18.5", 1200, 6591.00f, "Fuel Surcharge 18.5%", "$1219.34", "$7,810.33",
         "0.185 (single 0.185000002) x 6591 = 1219.3350157 + 0.00001, single 1219.33508 -> "
         "1219.34 (the product first made single, 1219.33496, loses the addend: 1219.33); "
         "6591 + 1219.33508 = single 7810.33496"},
        {"18.5", 20000, 6793.77f, "Fuel Surcharge 37%", "$2513.70", "$9,307.46",
         "doubled, 0.37 (single 0.370000005) x 6793.77002 = 2513.6949396 + 0.00001, single "
         "2513.69507 -> 2513.70 (single product: 2513.69) "},
        {"15.0", 1200, 100.00f, "Fuel Surcharge 15%", "$15.00", "$115.00",
         "0.15 (single 0.150000006) x 100 = 15.0000006 + 0.00001"},
    };
    for (const auto& c : cases) {
        QuoteFixture f;
        f.usLane();
        f.setConfig("FSC_fsc", c.fsc);
        f.netChargesOf(c.weight, c.net);
        f.surchargeLines(c.net);
        // The net charges stand on row 2, so fuel is on row 3 and its total on row 4.
        EXPECT_EQ(f.sheet.text(3, QuoteColumn::Rate), c.title) << c.arithmetic;
        EXPECT_EQ(f.sheet.text(3, QuoteColumn::Charge), c.fuel) << c.arithmetic;
        EXPECT_EQ(f.sheet.text(4, QuoteColumn::Charge), c.total) << c.arithmetic;
    }
}

// 500 lb is the lowest weight refused; the table above charges 499 lb.
TEST(AccessorialCharge, SingleShipmentFromFiveHundredPoundsIsRefusedAndUnpicked) {
    QuoteFixture f;
    f.usLane();
    f.state().rating.Totals.TotalWeight = 500;
    f.pick("Single shipment", "temp on");
    QuoteContext q = f.context();
    // The fourth argument is the last row in use, and the result is the last row after the call. A
    // refused service writes nothing, so 4 comes back unchanged.
    EXPECT_EQ(AccessorialCharge(q, "Single shipment", 100.00f, 4, 0, 0), 4);
    // Must stop the test on failure, since the next lines read the first message.
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(f.prompter.shown[0].text,
              "Single shipment charge does not apply to shipments of more than 500 lbs.");
    EXPECT_EQ(f.prompter.shown[0].style, kStyleOk);
    // The refusal clears the same flag that picked the service, so a later run no longer finds it
    // picked.
    EXPECT_EQ(f.flag("Single shipment", "temp on"), 0);
}

TEST(AccessorialCharge, CodAmountIsAskedOnceAndKeptForLaterRatings) {
    QuoteFixture f;
    f.usLane();
    f.state().rating.Totals.TotalWeight = 1200;
    f.pick("C.O.D.");
    f.state().quote.AskCodAmount = true;
    // The answer the fixture's C.O.D. prompt gives; the resulting 60.00 is above the 25.00
    // minimum, so the amount entered decides the charge.
    f.cod.amount = 2000;  // 0.03 x 2000 = 60
    QuoteContext q = f.context();
    EXPECT_EQ(AccessorialCharge(q, "C.O.D.", 100.00f, 2, 0, 0), 3);
    EXPECT_EQ(f.sheet.text(3, QuoteColumn::Charge), "$60.00");
    // Asking turns the request off, which is what keeps the second call from prompting.
    EXPECT_FALSE(f.state().quote.AskCodAmount);
    // A re-rating (say a discount change) charges the same amount unasked.
    f.sheet.resetGrid();
    // The grid has just been cleared, so the 60.00 checked next on row 3 can only come from this
    // call.
    EXPECT_EQ(AccessorialCharge(q, "C.O.D.", 100.00f, 2, 0, 0), 3);
    EXPECT_EQ(f.sheet.text(3, QuoteColumn::Charge), "$60.00");
    // Counts prompts over both calls.
    EXPECT_EQ(f.cod.asked, 1);
}

}  // namespace
}  // namespace tw
