// The quote sheet a rated shipment gives, cell by cell, over the shapes of
// shipment the builder lays out differently. The rating itself is set by
// hand in each case (break rows as the linehaul would leave them), so the
// expected texts follow from the numbers in the table.

#include <gtest/gtest.h>

#include <functional>

#include "quotes/QuoteBuilder.h"
#include "support/QuoteFixture.h"

namespace tw {
namespace {

using test::QuoteFixture;
using Rows = std::vector<std::array<std::string, 4>>;
const char* const kSaves = "Halvorn Freight          % Discount Saves You";

// One line, class 100, 1200 lb at its own 1,000 lb break: 12 cwt x 20.50 =
// 246.00, 55 % off = 135.30, net 110.70 (the minimum charge nets 95.00).
void oneLineOwnBreak(QuoteFixture& f) {
    f.oneLineAtItsOwnBreak();
}

// One line, 1200 lb, cheaper at the 2,000 lb break: 20 cwt x 10.00 = 200.00,
// 50 % off, net 100.00 (its own break nets 120.00).
void oneLineDeficit(QuoteFixture& f) {
    f.usLane();
    f.lines({{"1200", "100"}}, 3);
    f.breakRow(0).NetCharge = 95.00f;
    f.breakRow(3).NetCharge = 120.00f;
    BreakResult& b = f.breakRow(4);
    b.BreakWeight = 2000;
    b.Rate[0] = 10.00f;
    b.GrossCharge = 200.00f;
    b.DiscountPercent = "50.0";
    b.DiscountAmount = 100.00f;
    b.NetCharge = 100.00f;
}

// Two lines whose rated charge (60.00 at their own break) is below the
// minimum charge, itself raised to the floor 95.00 (gross 80.00).
void twoLinesFloor(QuoteFixture& f) {
    f.usLane();
    f.lines({{"100", "70"}, {"300", "85"}}, 1);
    BreakResult& m = f.breakRow(0);
    m.GrossCharge = 80.00f;
    m.NetCharge = 95.00f;
    m.DiscountPercent = "55.0";
    f.state().rating.Totals.FloorApplied = true;
    f.breakRow(1).NetCharge = 60.00f;
}

// Two lines at their own 1,000 lb break: 6 x 20 = 120, 7 x 30 = 210, gross
// 330.00, 40 % = 132.00, net 198.00.
void twoLinesOwnBreak(QuoteFixture& f) {
    f.usLane();
    f.lines({{"600", "100"}, {"700", "150"}}, 3);
    f.breakRow(0).NetCharge = 95.00f;
    BreakResult& b = f.breakRow(3);
    b.Rate[0] = 20.00f;
    b.Rate[1] = 30.00f;
    b.Charge[0] = 120.00f;
    b.Charge[1] = 210.00f;
    b.GrossCharge = 330.00f;
    b.DiscountPercent = "40.0";
    b.DiscountAmount = 132.00f;
    b.NetCharge = 198.00f;
}

// Two lines, 4,500 lb, rated at 5,000 lb: 20 x 8 = 160, 25 x 8 = 200,
// deficit 500 lb x 8.00 = 40.00, gross 400.00, 50 % off, net 200.00.
void twoLinesDeficit(QuoteFixture& f) {
    f.usLane();
    f.lines({{"2000", "100"}, {"2500", "100"}}, 4);
    f.breakRow(4).NetCharge = 210.00f;
    BreakResult& b = f.breakRow(5);
    b.Rate[0] = b.Rate[1] = 8.00f;
    b.Charge[0] = 160.00f;
    b.Charge[1] = 200.00f;
    b.DeficitWeight = 500;
    b.DeficitRate = 8.00f;
    b.DeficitCharge = 40.00f;
    b.GrossCharge = 400.00f;
    b.DiscountPercent = "50.0";
    b.DiscountAmount = 200.00f;
    b.NetCharge = 200.00f;
}

// Montreal to Laval: 10 cwt x 20.00 = 200.00 at 25 % off. The lines show
// 15.00 and 150.00 net; GST 150 x 0.05 = 7.50, QST (150 + 7.50) x 0.075 =
// 11.8125 -> 11.81; total 169.31.
void withinQuebec(QuoteFixture& f) {
    RatingContext& rc = f.state().rating;
    rc.Origin = ShipmentPoint{"H2X1Y4", "H2X", "QC", "MONTREAL, QC", 1, kCountryCanada, "", false};
    rc.Dest = ShipmentPoint{"H7N1A1", "H7N", "QC", "LAVAL, QC", 2, kCountryCanada, "", false};
    f.lines({{"1000", "100"}}, 3);
    f.breakRow(0).NetCharge = 95.00f;
    BreakResult& b = f.breakRow(3);
    b.Rate[0] = 20.00f;
    b.GrossCharge = 200.00f;
    b.DiscountPercent = "25.0";
    b.DiscountAmount = 50.00f;
    b.NetCharge = 150.00f;
}

// The Quebec shipment's numbers (net 150.00) between two other provinces.
void withinCanada(QuoteFixture& f, ShipmentPoint origin, ShipmentPoint dest) {
    withinQuebec(f);
    f.state().rating.Origin = std::move(origin);
    f.state().rating.Dest = std::move(dest);
}

void torontoToMoncton(QuoteFixture& f) {
    withinCanada(f,
                 ShipmentPoint{"M5V2T6", "M5V", "ON", "TORONTO, ON", 3, kCountryCanada, "", false},
                 ShipmentPoint{"E1C4M3", "E1C", "NB", "MONCTON, NB", 4, kCountryCanada, "", false});
}

void ottawaToToronto(QuoteFixture& f) {
    withinCanada(f,
                 ShipmentPoint{"K1P1J1", "K1P", "ON", "OTTAWA, ON", 5, kCountryCanada, "", false},
                 ShipmentPoint{"M5V2T6", "M5V", "ON", "TORONTO, ON", 3, kCountryCanada, "", false});
    f.setConfig("FSC_fsc", "10.0");
}

void toToronto(QuoteFixture& f) {
    oneLineOwnBreak(f);
    RatingContext& rc = f.state().rating;
    rc.Dest = ShipmentPoint{"M5V2T6", "M5V", "ON", "TORONTO, ON", 3, kCountryCanada, "", false};
}

struct ShapeCase {
    const char* name;
    std::function<void(QuoteFixture&)> setUp;
    Rows rows;
    std::string offerPrice;  // qmrqQPO2, "" when no offer
};

TEST(ShowQuote, LaysOutEveryShapeOfShipment) {
    const std::vector<ShapeCase> cases = {
        {"one line at its own break",
         oneLineOwnBreak,
         {{"100", "1200 lbs", "$20.50", "$246.00"},
          {"", "", kSaves, "$135.30"},
          {"", "", "Net Charges", "$110.70"}},
         // 0.20 x 110.70 = 22.14, + 110.70
         "Guaranteed Rate Quote $132.84"},
        {"one line rated as a heavier break, fuel 15 %",
         [](QuoteFixture& f) {
             oneLineDeficit(f);
             f.setConfig("FSC_fsc", "15.0");
         },
         {{"100", "1200 lbs", "", ""},
          {"Rated as:", "2000 lbs", "$10.00", "$200.00"},
          {"", "", kSaves, "$100.00"},
          {"", "", "Net Charges", "$100.00"},
          // 0.15 x 100.00 + 0.00001
          {"", "", "Fuel Surcharge 15%", "$15.00"},
          {"", "", "TOTAL CHARGES", "$115.00"}},
         // 20.00 + 115.00
         "Guaranteed Rate Quote $135.00"},
        {"two lines on the minimum charge at the floor",
         twoLinesFloor,
         {{"70", "100 lbs", "", ""},
          {"85", "300 lbs", "M", "$95.00"},
          {"TOTALS", "400 lbs", "", "$95.00"},
          {"", "", "", ""},
          {"", "", "Net Charges", "$95.00"}},
         "Guaranteed Rate Quote $114.00"},
        {"two lines at their own break with two services",
         [](QuoteFixture& f) {
             twoLinesOwnBreak(f);
             f.pick("Liftgate service");
             f.state().mainPicks.Liftgate = true;
             f.pick("Sort and segregate", "temp on");
         },
         {{"100", "600 lbs", "$20.00", "$120.00"},
          {"150", "700 lbs", "$30.00", "$210.00"},
          {"", "", "", ""},
          {"TOTALS", "1300 lbs", "", "$330.00"},
          {"", "", kSaves, "$132.00"},
          {"", "", "Net Charges", "$198.00"},
          // 3.00 x 13 = 39 raised to 55; 2.00 x 13 = 26 raised to 50
          {"", "", "Liftgate service charge", "$55.00"},
          {"", "", "Sort and segregate charge", "$50.00"},
          {"", "", "TOTAL CHARGES", "$303.00"}},
         ""},
        {"two lines rated as a heavier break",
         twoLinesDeficit,
         {{"100", "2000 lbs", "$8.00", "$160.00"},
          {"100", "2500 lbs", "$8.00", "$200.00"},
          {"Deficit Amount", "500 lbs", "$8.00", "$40.00"},
          {"Rated as", "", "", ""},
          {"", "5000 lbs", "", "$400.00"},
          {"", "", kSaves, "$200.00"},
          {"", "", "Net Charges", "$200.00"}},
         "Guaranteed Rate Quote $240.00"},
        {"within Quebec, with the taxes",
         withinQuebec,
         {{"", "1000 lbs", "15.00", "150.00"},
          {"", "", "", ""},
          {"", "", "", "Halvorn Canada discount included in above rate "},
          {"", "", "", ""},
          {"", "", "Canadian GST", "$7.50"},
          {"", "", "Quebec QST", "$11.81"},
          {"", "", "TOTAL CHARGES IN CN FUNDS", "$169.31"}},
         // 150 + 30 = 180; GST 9.00, QST 189 x 0.075 = 14.175 -> 14.18
         "Guaranteed Rate Quote $203.18"},
        {"Toronto to Moncton: the harmonised tax alone",
         torontoToMoncton,
         {{"", "1000 lbs", "15.00", "150.00"},
          {"", "", "", ""},
          {"", "", "", "Halvorn Canada discount included in above rate "},
          {"", "", "", ""},
          {"", "", "Maritimes HST", "$19.50"},  // 150 x 0.13
          {"", "", "TOTAL CHARGES IN CN FUNDS", "$169.50"}},
         // 150 + 30 = 180; HST 180 x 0.13 = 23.40
         "Guaranteed Rate Quote $203.40"},
        {"Ottawa to Toronto with fuel: GST under the total line",
         ottawaToToronto,
         {{"", "1000 lbs", "15.00", "150.00"},
          {"", "", "", ""},
          {"", "", "", "Halvorn Canada discount included in above rate "},
          {"", "", "", ""},
          {"", "", "Fuel Surcharge 10%", "$15.00"},  // 0.10 x 150 + 0.00001
          {"", "", "TOTAL CHARGES", "$165.00"},
          {"", "", "Canadian GST", "$8.25"},  // 165 x 0.05 + 0.0001
          {"", "", "TOTAL CHARGES IN CN FUNDS", "$173.25"}},
         // 165 + 30 = 195; GST 9.75
         "Guaranteed Rate Quote $204.75"},
        {"cross-border, no service: the fee on a row of its own",
         toToronto,
         {{"100", "1200 lbs", "$20.50", "$246.00"},
          {"", "", kSaves, "$135.30"},
          {"", "", "Net Charges", "$110.70"},
          {"", "", "Homeland Security Fee", "$12.00"},
          {"", "", "TOTAL CHARGES", "$122.70"}},
         "Guaranteed Rate Quote $144.84"},
        {"cross-border with C.O.D.: the fee where the total stood",
         [](QuoteFixture& f) {
             toToronto(f);
             f.pick("C.O.D.");
             f.state().quote.AskCodAmount = true;
             f.cod.amount = 1000;
         },
         {{"100", "1200 lbs", "$20.50", "$246.00"},
          {"", "", kSaves, "$135.30"},
          {"", "", "Net Charges", "$110.70"},
          // 0.03 x 1000 = 30 over the 25 minimum
          {"", "", "C.O.D. charge", "$30.00"},
          {"", "", "Homeland Security Fee", "$12.00"},
          {"", "", "TOTAL CHARGES", "$152.70"}},
         "Guaranteed Rate Quote $174.84"},
        {"guaranteed service picked on direct points",
         [](QuoteFixture& f) {
             oneLineOwnBreak(f);
             f.pick("Halvorn GUARANTEED!");
             f.state().mainPicks.Guaranteed = true;
         },
         {{"100", "1200 lbs", "$20.50", "$246.00"},
          {"", "", kSaves, "$135.30"},
          {"", "", "Net Charges", "$110.70"},
          {"", "", "Halvorn GUARANTEED! Service", "$22.14"},
          {"", "", "TOTAL CHARGES", "$132.84"}},
         ""},
        {"guaranteed service picked to an indirect point",
         [](QuoteFixture& f) {
             oneLineOwnBreak(f);
             f.state().rating.Dest.PostalCode = "60699";
             f.pick("Halvorn GUARANTEED!");
             f.state().mainPicks.Guaranteed = true;
         },
         {{"100", "1200 lbs", "$20.50", "$246.00"},
          {"", "", kSaves, "$135.30"},
          {"", "", "Net Charges", "$110.70"}},
         ""},
        {"island destination",
         [](QuoteFixture& f) {
             oneLineOwnBreak(f);
             f.state().rating.Dest.PostalCode = "98070";
         },
         {{"100", "1200 lbs", "$20.50", "$246.00"},
          {"", "", kSaves, "$135.30"},
          {"", "", "Net Charges", "$110.70"},
          {"", "", "Island Delivery Fee", "$92.50"},
          {"", "", "TOTAL CHARGES", "$203.20"}},
         "Guaranteed Rate Quote $225.34"},
    };
    for (const ShapeCase& c : cases) {
        QuoteFixture f;
        c.setUp(f);
        QuoteContext q = f.context();
        LoadQuoteSheet(q);
        ShowQuote(q, 0);
        const Rows got = test::SheetTexts(f.sheet);
        EXPECT_EQ(got, c.rows) << c.name << "\nexpected:\n"
                               << test::DumpRows(c.rows) << "got:\n"
                               << test::DumpRows(got);
        EXPECT_EQ(f.sheet.offerLines[1], c.offerPrice) << c.name;
    }
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

TEST(ShowQuote, CellAttributesDiscountBoxAndPointColours) {
    QuoteFixture f;
    oneLineDeficit(f);
    f.pick("Halvorn GUARANTEED!");
    f.state().rating.Fak.FakApplied = true;
    f.state().rating.Lines[0].EnteredClass = "85";  // the class as typed, shown under FAK
    QuoteContext q = f.context();
    ShowQuote(q, 0);
    const QuoteSheet& s = f.sheet;
    EXPECT_EQ(s.text(0, QuoteColumn::Class), "85");
    EXPECT_EQ(s.pointColor, kBlack);
    EXPECT_EQ(s.at(1, QuoteColumn::Class).align, CellAlign::Left);
    EXPECT_EQ(s.discountRow, 2);
    EXPECT_EQ(s.discountText, "50.0");
    EXPECT_EQ(s.at(2, QuoteColumn::Charge).color, kRed);
    // The guaranteed line (0.20 x 100.00) is blue in both cells.
    EXPECT_EQ(s.text(4, QuoteColumn::Rate), "Halvorn GUARANTEED! Service");
    EXPECT_EQ(s.at(4, QuoteColumn::Rate).color, kBlue);
    EXPECT_EQ(s.at(4, QuoteColumn::Charge).color, kBlue);
    EXPECT_EQ(s.at(5, QuoteColumn::Charge).color, kBlack);
    // Row 0 keeps its empty cells, the rows below start blank, not empty.
    EXPECT_EQ(s.text(0, QuoteColumn::Rate), "");
    EXPECT_EQ(s.text(17, QuoteColumn::Weight), " ");
    EXPECT_EQ(s.text(17, QuoteColumn::Class), "");
    EXPECT_FALSE(s.defaultServiceShown);
}

TEST(ShowQuote, ASecondRunOnTheSameSheetLeavesNothingOfTheFirst) {
    QuoteFixture f;
    twoLinesDeficit(f);
    QuoteContext q = f.context();
    ShowQuote(q, 0);
    ASSERT_EQ(f.sheet.at(2, QuoteColumn::Class).leftTwips, 2275);

    // The floor quote has no discount row and no deficit: nothing red, no
    // moved label, no "Rated as", the box back in its own place.
    twoLinesFloor(f);
    ShowQuote(q, 0);
    EXPECT_EQ(f.sheet.text(2, QuoteColumn::Class), "TOTALS");
    EXPECT_EQ(f.sheet.text(3, QuoteColumn::Class), "");
    EXPECT_FALSE(f.sheet.at(2, QuoteColumn::Class).leftTwips.has_value());
    EXPECT_EQ(f.sheet.at(5, QuoteColumn::Charge).color, kBlack);
    EXPECT_FALSE(f.sheet.discountRow.has_value());
    EXPECT_EQ(f.sheet.discountText, " ");
}

TEST(ShowQuote, AQuoteLongerThanTheWindowGrowsInsteadOfLosingLines) {
    // Five lines rated as a heavier break (rows 0-7), the discount and the
    // net (8, 9), six services on 2,500 lb = 25 cwt (10-15), the
    // cross-border fee where their total stood (16), a total, the fuel
    // surcharge and the last total: 20 rows.
    QuoteFixture f;
    f.usLane();
    f.state().rating.Dest =
        ShipmentPoint{"M5V2T6", "M5V", "ON", "TORONTO, ON", 3, kCountryCanada, "", false};
    f.lines({{"500", "100"}, {"500", "100"}, {"500", "100"}, {"500", "100"}, {"500", "100"}}, 5);
    f.breakRow(5).NetCharge = 500.00f;
    BreakResult& b = f.breakRow(6);
    b.DeficitWeight = 7500;
    b.GrossCharge = 800.00f;
    b.DiscountPercent = "50.0";
    b.DiscountAmount = 400.00f;
    b.NetCharge = 400.00f;
    for (const char* name :
         {"C.O.D.", "Hazardous materials", "Inside pickup and delivery", "Liftgate service",
          "Residential delivery", "Single shipment", "Sort and segregate"})
        f.pick(name, "temp on");
    f.setConfig("FSC_fsc", "10.0");
    QuoteContext q = f.context();
    ShowQuote(q, 0);
    const Rows expected = {
        // C.O.D. with no amount asked: 0.03 x 25 cwt = 0.75, the minimum 25
        {"", "", "C.O.D. charge", "$25.00"},
        {"", "", "Hazardous materials charge", "$30.00"},
        {"", "", "Inside pickup and delivery charge", "$106.25"},  // 4.25 x 25
        {"", "", "Liftgate service charge", "$75.00"},             // 3.00 x 25
        {"", "", "Residential delivery charge", "$65.00"},
        {"", "", "Sort and segregate charge", "$50.00"},  // 2.00 x 25, at the minimum
        {"", "", "Homeland Security Fee", "$12.00"},
        {"", "", "TOTAL CHARGES", "$763.25"},  // 400 + 351.25 + 12
        {"", "", "Fuel Surcharge 10%", "$40.00"},
        {"", "", "TOTAL CHARGES", "$803.25"}};
    const Rows got = test::SheetTexts(f.sheet);
    ASSERT_EQ(got.size(), 20u) << test::DumpRows(got);
    EXPECT_EQ(Rows(got.begin() + 10, got.end()), expected) << test::DumpRows(got);
    // Single shipment is refused at 2,500 lb and dropped from this quote.
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(f.prompter.shown[0].text,
              "Single shipment charge does not apply to shipments of more than 500 lbs.");
    EXPECT_EQ(f.prompter.shown[0].title, "Charge Error");
    EXPECT_EQ(f.flag("Single shipment", "temp on"), 0);
}

TEST(ShowServiceStandard, OneDayAndOtherCounts) {
    EXPECT_EQ(ShowServiceStandard(1, 1), "Halvorn Freight Service Standard:\n1 Day");
    EXPECT_EQ(ShowServiceStandard(0, 1), "Halvorn Freight Service Standard:\n0 Days");
    EXPECT_EQ(ShowServiceStandard(3, 0), "Halvorn Freight Service Standard: \u00bb3 Days");
}

}  // namespace
}  // namespace tw
