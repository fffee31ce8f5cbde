// Rating stored bills on the sample tariff: the points, lines and classes a
// bill puts into the rating state, its refusals, the special bill discount,
// and the quote, held against the same shipment rated as the main window's
// Rate command rates the codes, weights and classes typed there.

#include <gtest/gtest.h>

#include "BLSampleBills.h"
#include "billoflading/RateBL.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/Settings.h"
#include "platform/numtext/NumText.h"
#include "quotes/QuoteContext.h"
#include "quotes/QuoteSheet.h"
#include "support/QuoteFixture.h"

namespace tw::test {
namespace {

struct Typed {
    std::string origin, dest;
    std::vector<std::pair<std::string, std::string>> weightAndClass;
};

// The main window's Rate command on typed entries: each point stored with
// its code and looked up, the lane read, the weights stored, the transit
// days set, then the orchestrator with the class boxes.
QuoteSheet RateFromMainWindow(AppState& s, const Typed& typed) {
    RatingContext& rc = s.rating;
    rc.Origin.PostalCode = typed.origin;
    EXPECT_TRUE(LookupZip(s, typed.origin, 0));
    rc.Origin.IsShipLoc = IsShipZip(s, rc.Origin.RatingCode, 0);
    rc.Dest.PostalCode = typed.dest;
    EXPECT_TRUE(LookupZip(s, typed.dest, 1));
    rc.Dest.IsShipLoc = IsShipZip(s, rc.Dest.RatingCode, 1);
    rc.Lane.RateBase = static_cast<std::int32_t>(
        LeadingNumber(ReadRateBase(s, LaneRecordNumber(rc.Origin.GridIndex, rc.Dest.GridIndex))));
    ShipmentEntries entries;
    for (std::size_t i = 0; i < 5; ++i) {
        const bool filled = i < typed.weightAndClass.size();
        rc.Lines[i].Weight = filled ? typed.weightAndClass[i].first : "";
        entries.classes[i] = filled ? typed.weightAndClass[i].second : "100";
    }
    rc.Lane.ServiceDays = GetServiceDays(s, rc.Origin.PostalCode, rc.Dest.PostalCode);
    entries.destCityLabel = rc.Dest.CityText;
    s.billOfLading.KeepLines = false;
    QuoteSheet sheet;
    ScriptedPrompter prompter;
    FixedCodAmount cod;
    RateIntoSheet(s, entries, prompter, cod, sheet);
    EXPECT_TRUE(prompter.shown.empty());
    return sheet;
}

class RateBLTest : public ::testing::Test {
protected:
    // Rates the bill for printing; the quote lands in `sheet`.
    bool rateOnly(const std::string& number, bool special = false) {
        BillRatingCall call{prompter, host, entries, sheet, special};
        return RateBL(bills.state(), kRateOnly, number, call);
    }
    RatingContext& rc() { return bills.state().rating; }

    SampleBills bills;
    ScriptedPrompter prompter;
    DoneQuoteHost host;
    ShipmentEntries entries;
    QuoteSheet sheet;
};

// The quote of each bill is the quote of its codes, weights and classes
// typed on the main window.
TEST_F(RateBLTest, QuoteEqualsTheSameShipmentRatedFromTheMainWindow) {
    const std::vector<std::pair<std::string, Typed>> cases = {
        {"1001", {"60601", "30301", {{"1200", "85"}, {"300", "55"}}}},  // US lane
        {"1002", {"60601", "M5V2T6", {{"800", "85"}}}},                 // into Canada
        {"1005", {"M5V2T6", "60601", {{"500", "85"}, {"250", "85"}, {"40", "55"}}}},
    };
    for (const auto& [number, typed] : cases) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(rateOnly(number));
        ASSERT_TRUE(prompter.shown.empty()) << prompter.shown[0].text;
        const auto fromBill = SheetTexts(sheet);
        const RatingTotals billTotals = rc().Totals;
        const QuoteSheet typedSheet = RateFromMainWindow(bills.state(), typed);
        EXPECT_EQ(fromBill, SheetTexts(typedSheet)) << DumpRows(fromBill) << "\n---\n"
                                                    << DumpRows(SheetTexts(typedSheet));
        EXPECT_EQ(sheet.originText, typedSheet.originText);
        EXPECT_EQ(sheet.destText, typedSheet.destText);
        EXPECT_EQ(billTotals.TotalWeight, rc().Totals.TotalWeight);
        EXPECT_GT(billTotals.TotalWeight, 0);
    }
}

TEST_F(RateBLTest, BillPointsAndLinesGoIntoTheRatingState) {
    // Stale lines of an earlier rating in every slot.
    for (ShipmentLine& line : rc().Lines) line = {"999", "400", "400"};
    ASSERT_TRUE(rateOnly("1005"));
    // Toronto rates by its base zone; the stored "m5v 2t6" is the point's
    // code in its one form.
    EXPECT_EQ(rc().Origin.PostalCode, "M5V2T6");
    EXPECT_EQ(rc().Origin.GridIndex,
              *GetZip3Subscript(bills.state(), *GetBaseZone(bills.state(), "M5V2T6")));
    EXPECT_EQ(rc().Origin.Country, kCountryCanada);
    EXPECT_EQ(rc().Dest.PostalCode, "60601");
    EXPECT_EQ(rc().Dest.RatingCode, "606");
    // Three lines at their stored weights (20 units x 25 lb would also be
    // 500; the second line's 10 x 25 = 250 is stored as 250), slots 3 and 4
    // emptied.
    const std::array<const char*, 5> weights = {"500", "250", "40", "", ""};
    const std::array<const char*, 5> classes = {"85", "85", "55", "", ""};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rc().Lines[i].Weight, weights[i]) << i;
        EXPECT_EQ(rc().Lines[i].EnteredClass, classes[i]) << i;
    }
    EXPECT_EQ(rc().Totals.TotalWeight, 790);
    EXPECT_EQ(rc().Totals.LineCount, 3);
    EXPECT_FALSE(bills.state().billOfLading.KeepLines);
}

// A bill stored with a line between two others that has no weight: the
// lines on either side are rated, one after the other.
TEST_F(RateBLTest, ALineWithoutAWeightLeavesNoGapInTheRating) {
    BillRecord bill = *LoadBill(*bills.state().db().dbTariff, 5);  // 1005, Toronto -> Chicago
    bill.BLNumber = "1006";
    bill.Lines = {{1, "20", "500"}, {2, "", ""}, {1, "24", "600"}, {2, "1", "0"}, {2, "2", "40"}};
    SaveBill(*bills.state().db().dbTariff, bill, false);
    ASSERT_TRUE(rateOnly("1006"));
    const std::array<const char*, 5> weights = {"500", "600", "40", "", ""};
    const std::array<const char*, 5> classes = {"85", "85", "55", "", ""};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rc().Lines[i].Weight, weights[i]) << i;
        EXPECT_EQ(rc().Lines[i].EnteredClass, classes[i]) << i;
    }
    EXPECT_EQ(rc().Totals.TotalWeight, 1140);  // 500 + 600 + 40
    EXPECT_EQ(rc().Totals.LineCount, 3);
}

TEST_F(RateBLTest, TheWeightRatedIsTheOneStoredOnTheLine) {
    // 1002 stores 4 units of 25 lb as 800 lb.
    ASSERT_TRUE(rateOnly("1002"));
    EXPECT_EQ(rc().Lines[0].Weight, "800");
    EXPECT_EQ(rc().Totals.TotalWeight, 800);
}

// The FAK profile maps the bill's classes, not the main window's boxes.
TEST_F(RateBLTest, FakProfileMapsTheBillsClasses) {
    // The US default profile rates class 85 (index 6) at 70 (index 4).
    bills.state().db().dbTariff->execute(
        "UPDATE faktable SET profil = ? WHERE zip = 'ALL' AND region = 1 AND IBOB = 0",
        {std::string("000102030405040708091011121314151617")});
    ASSERT_TRUE(rateOnly("1001"));
    EXPECT_TRUE(rc().Fak.FakApplied);
    EXPECT_EQ(rc().Lines[0].EnteredClass, "85");
    EXPECT_EQ(rc().Lines[0].RatedClass, "70");
    EXPECT_EQ(rc().Lines[1].EnteredClass, "55");
    EXPECT_EQ(rc().Lines[1].RatedClass, "55");
    const auto fromBill = SheetTexts(sheet);
    EXPECT_EQ(fromBill, SheetTexts(RateFromMainWindow(
                            bills.state(), {"60601", "30301", {{"1200", "85"}, {"300", "55"}}})));
}

// A bill whose shipper is one of the customer's shipping locations gets
// that location's outbound discounts, wherever the main window's origin is.
TEST_F(RateBLTest, AShippingLocationShipperGetsItsOutboundDiscounts) {
    Database& db = *bills.state().db().dbTariff;
    db.execute("INSERT INTO shipzips VALUES ('606')");
    db.execute("INSERT INTO states VALUES ('GA', '606', 2)");
    std::string row = "INSERT INTO discounts VALUES ('606', 2, 0, '00.00'";
    for (int i = 0; i < 11; ++i) row += ", '33.0'";
    db.execute(row + ")");
    for (int ibob : {0, 1}) {
        db.execute(
            "INSERT INTO faktable VALUES ('606', 2, ?, '000102030405060708091011121314151617')",
            {std::int64_t{ibob}});
    }
    rc().Origin.PostalCode = "10001";  // the main window's origin
    rc().Origin.IsShipLoc = false;
    ASSERT_TRUE(rateOnly("1001"));
    EXPECT_TRUE(rc().Origin.IsShipLoc);
    EXPECT_FALSE(rc().Dest.IsShipLoc);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(rc().Breaks[i].RowDiscountPercent, "33.0") << i;
}

TEST_F(RateBLTest, ALaneNobodyServesIsRefusedAndNothingRated) {
    rc().Lines[0].Weight = "777";
    rc().Breaks[1].NetCharge = 12.5f;
    EXPECT_FALSE(rateOnly("1003"));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              "As of " + bills.state().settings.EffectiveDate +
                  " HALVORN does not service this lane.  Please contact your Service Center");
    EXPECT_EQ(prompter.shown[0].title, "No Service");
    EXPECT_EQ(rc().Lane.RateBase, kNotServedRateBase);
    EXPECT_EQ(rc().Lines[0].Weight, "777");
    EXPECT_EQ(rc().Breaks[1].NetCharge, 12.5f);
    EXPECT_EQ(sheet.rowCount(), QuoteSheet().rowCount());
    EXPECT_TRUE(SheetTexts(sheet).empty());
}

TEST_F(RateBLTest, RefusalsLeaveTheRatingStateAsItWas) {
    // A consignee whose ZIP the tariff does not list.
    Database& db = *bills.state().db().dbTariff;
    SaveParty(db, PartyRecord{0, "Nowhere Inc", "1 Road", "Nowhere", "ZZ", "00000", 2}, false);
    BillRecord unknown = *LoadBill(db, FindBLID(db, "1002"));
    unknown.BLNumber = "1006";
    unknown.ConsigneeID = 8;
    SaveBill(db, unknown, false);
    const struct {
        const char* number;
        const char* text;
    } cases[] = {
        {"1004", "Bill of lading 1004 goes to Alaska."},  // needs the main window's questions
        {" 9999 ", "Bill of lading 9999 is not on file."},
        {"", "No bill of lading is chosen."},
        {"1006", "The consignee's code 00000 is not in the tariff."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        prompter.shown.clear();
        rc().Origin.PostalCode = "before";
        rc().Offshore.StateCode = "HI";
        EXPECT_FALSE(rateOnly(c.number));
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.shown[0].text.rfind(c.text, 0), 0u) << prompter.shown[0].text;
        EXPECT_EQ(prompter.shown[0].title, "Error");
        EXPECT_EQ(rc().Origin.PostalCode, "before");
        EXPECT_EQ(rc().Offshore.StateCode, "HI");
    }
}

TEST_F(RateBLTest, AStoredBillIsRatedWithoutTheMainWindowsOffshoreState) {
    rc().Offshore.StateCode = "HI";
    rc().Offshore.ToHawaii = true;
    rc().Offshore.BeyondZip = "96813";
    ASSERT_TRUE(rateOnly("1001"));
    EXPECT_FALSE(rc().Offshore.ToHawaii);
    EXPECT_EQ(rc().Offshore.BeyondZip, "");
    EXPECT_EQ(sheet.destText.find("96813"), std::string::npos);
}

// A bill is a shipment of its own: with C.O.D. a standing pick, its rating
// asks its own amount, offering none, whatever the main window's shipment
// was given; a re-rating from the bill's quote keeps the bill's amount.
TEST_F(RateBLTest, AStoredBillIsAskedItsOwnCodAmount) {
    TableCursor& acc = *bills.state().db().rsAccessorials;
    ASSERT_TRUE(acc.seek("byname", {Value{std::string("C.O.D.")}}));
    acc.edit();
    acc.set("apply", std::int64_t{1});
    acc.update();
    const struct {
        const char* how;
        std::uint8_t mode;
        std::vector<QuoteOutcome> before;  // the quote window's answers before Done
    } cases[] = {
        {"rated for printing", kRateOnly, {}},
        {"rated and shown, re-rated once", kRateAndShow, {QuoteOutcome::ReRate}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The main window's shipment was given 5000 (0.03 x 5000 = $150.00).
        QuoteState& quote = bills.state().quote;
        quote.AskCodAmount = false;
        quote.CodAmount = 5000.0f;
        host = DoneQuoteHost{};
        host.outcomes = c.before;
        host.codAmount = 2000;
        sheet = QuoteSheet{};
        BillRatingCall call{prompter, host, entries, sheet, false};
        ASSERT_TRUE(RateBL(bills.state(), c.mode, "1002", call));
        EXPECT_EQ(host.codAsked, 1);
        EXPECT_FALSE(host.codOffered);
        if (c.mode == kRateOnly) {
            std::string charge;
            for (const auto& row : SheetTexts(sheet))
                if (row[2] == "C.O.D. charge") charge = row[3];
            EXPECT_EQ(charge, "$60.00");  // 0.03 x 2000
        }
    }
}

// Only a bill printed with the special discount switched on is rated at
// BL_Discount, on every break.
TEST_F(RateBLTest, SpecialDiscountOnlyWhilePrinting) {
    SetConfigValue(bills.state(), "BL_Discount", "70.0");
    const struct {
        bool printing;
        bool special;
        bool applies;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.printing << c.special);
        bills.state().billOfLading.PrintingBill = c.printing;
        ASSERT_TRUE(rateOnly("1001", c.special));
        for (int i = 0; i <= 10; ++i) {
            const BreakResult& b = rc().Breaks[i];
            EXPECT_EQ(b.DiscountPercent == "70.0", c.applies) << i << " " << b.DiscountPercent;
        }
        // The US default row of the sample: 45.0 at the lowest breaks.
        EXPECT_EQ(rc().Breaks[1].RowDiscountPercent, "45.0");
    }
    // At 70 % the net charge of the bill's break is 30 % of its gross.
    bills.state().billOfLading.PrintingBill = true;
    ASSERT_TRUE(rateOnly("1001", true));
    const BreakResult& chosen = rc().Breaks[rc().Totals.WeightBreak];
    EXPECT_NEAR(chosen.DiscountAmount, chosen.GrossCharge * 0.7f, 0.011f);
}

TEST_F(RateBLTest, RateAndShowShowsTheQuoteAndKeepsTheBillOnReRating) {
    ShipmentEntries shown;
    QuoteSheet unused;
    host.outcomes = {QuoteOutcome::ReRate};
    bills.state().billOfLading.KeepLines = true;  // as the Rate command sets it
    BillRatingCall call{prompter, host, shown, unused, false};
    ASSERT_TRUE(RateBL(bills.state(), kRateAndShow, "1001", call));
    EXPECT_EQ(host.shown, 2);  // the quote, then its re-rating
    EXPECT_FALSE(bills.state().billOfLading.KeepLines);
    // The re-rating rated the bill's lines and classes again.
    EXPECT_EQ(rc().Lines[0].Weight, "1200");
    EXPECT_EQ(rc().Lines[1].EnteredClass, "55");
    EXPECT_EQ(shown.classes[0], "85");
}

}  // namespace
}  // namespace tw::test
