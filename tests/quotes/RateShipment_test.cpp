// The rating orchestrator on the sample tariff: the classes it takes, the
// state every run starts from, re-rating into a fresh quote after a pick in
// the quote window, and how each way of closing the quote ends.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <deque>
#include <functional>
#include <memory>

#include "engine/Lanes.h"
#include "engine/Points.h"
#include "platform/numtext/NumText.h"
#include "quotes/AccessorialPicks.h"
#include "quotes/RateShipment.h"
#include "support/AppFolder.h"
#include "support/QuoteFixture.h"
#include "support/SampleTariff.h"

namespace tw {
namespace {

using Rows = std::vector<std::array<std::string, 4>>;

// The quote windows, scripted: each shown sheet is kept and answered by the
// next step.
class ScriptedQuoteWindows : public QuoteWindowHost {
public:
    using Step = std::function<QuoteOutcome(QuoteSheet&)>;
    QuoteOutcome ShowQuoteWindow(QuoteSheet& sheet) override {
        shown.push_back(test::SheetTexts(sheet));
        if (steps.empty()) return QuoteOutcome::Done;
        Step step = std::move(steps.front());
        steps.pop_front();
        return step(sheet);
    }
    float AskCodAmount(std::optional<float>) override { return 0; }
    void ShowDiscountProfiles() override { ++discountProfiles; }

    std::deque<Step> steps;
    std::vector<Rows> shown;
    int discountProfiles = 0;
};

bool hasLine(const Rows& rows, const std::string& title) {
    for (const auto& row : rows)
        if (row[2] == title) return true;
    return false;
}

class RateShipmentTest : public ::testing::Test {
protected:
    // What the Rate command leaves for the orchestrator: both points looked
    // up, the lane's rate base and days, the weights as typed.
    void enter(const std::string& origin, const std::string& dest,
               const std::vector<std::string>& weights) {
        RatingContext& rc = s.rating;
        rc.Origin.PostalCode = origin;
        rc.Dest.PostalCode = dest;
        ASSERT_TRUE(LookupZip(s, origin, 0)) << origin;
        ASSERT_TRUE(LookupZip(s, dest, 1)) << dest;
        rc.Lane.RateBase = static_cast<std::int32_t>(LeadingNumber(
            ReadRateBase(s, LaneRecordNumber(rc.Origin.GridIndex, rc.Dest.GridIndex))));
        rc.Lane.ServiceDays = GetServiceDays(s, origin, dest);
        for (int i = 0; i < 5; ++i)
            rc.Lines[i].Weight = i < static_cast<int>(weights.size()) ? weights[i] : "";
    }

    // Picks the entry of the quote's list, as a click on it does.
    void pickInQuote(const std::string& entry) {
        const auto list = *QuoteListEntries(s, prompter);
        const auto at = std::find(list.begin(), list.end(), entry) - list.begin();
        EXPECT_TRUE(QuoteListPick(s, list, static_cast<std::size_t>(at), prompter)) << entry;
    }

    test::SampleTariff tariff;
    AppState& s = tariff.state();
    ShipmentEntries entries;
    test::ScriptedPrompter prompter;
    ScriptedQuoteWindows windows;
};

TEST_F(RateShipmentTest, TakesEveryClassBoxAndStartsFromClearedTaxesAndFloor) {
    enter("60601", "30301", {"1200"});
    entries.classes = {"70", "100", "92.5", "", "100"};
    s.rating.Taxes = CanadianTaxes{1, 2, 3};
    s.rating.Totals.FloorApplied = true;
    QuoteSheet sheet;
    test::FixedCodAmount cod;
    RateIntoSheet(s, entries, prompter, cod, sheet);
    EXPECT_EQ(s.rating.Lines[0].RatedClass, "70");
    EXPECT_EQ(s.rating.Lines[2].RatedClass, "92.5");
    EXPECT_EQ(s.rating.Lines[3].RatedClass, "0");
    EXPECT_EQ(s.rating.Totals.LineCount, 1);
    EXPECT_EQ(s.rating.Taxes.Gst + s.rating.Taxes.Qst + s.rating.Taxes.Hst, 0);
    EXPECT_EQ(sheet.text(0, QuoteColumn::Weight), "1200 lbs");
    EXPECT_EQ(sheet.originText, "60601 -- " + s.rating.Origin.CityText);
}

TEST_F(RateShipmentTest, WithinCanadaTheDensitiesGiveTheClasses) {
    enter("M5V2T6", "H7N1A1", {"500", "300"});
    entries.densities = {"12", "", "", "", ""};
    s.rating.Lines[1].RatedClass = "55";  // an empty density keeps the line's class
    QuoteSheet sheet;
    test::FixedCodAmount cod;
    RateIntoSheet(s, entries, prompter, cod, sheet);
    EXPECT_EQ(s.rating.Lines[0].RatedClass, "100");
    EXPECT_EQ(s.rating.Lines[1].RatedClass, "55");
    // A quote within Canada ends with its total in Canadian funds.
    bool cnFunds = false;
    for (const auto& row : test::SheetTexts(sheet))
        cnFunds = cnFunds || row[2] == "TOTAL CHARGES IN CN FUNDS";
    EXPECT_TRUE(cnFunds);
}

// A profile that rates class 100 (position 8) at class 70 (position 4) and
// class 70 at class 50 (position 0), so mapping twice shows.
const char* const kHundredAsSeventy = "000102030005060704091011121314151617";

TEST_F(RateShipmentTest, WithinCanadaTheProfileMapsTheClassesOfTheDensities) {
    s.db().dbTariff->execute("UPDATE faktable SET profil = ? WHERE zip = 'ALL' AND region = 254",
                             {std::string(kHundredAsSeventy)});
    enter("M5V2T6", "H7N1A1", {"500"});
    entries.classes = {"250", "", "", "", ""};   // the class boxes play no part within Canada
    entries.densities = {"12", "", "", "", ""};  // 12 lb per cubic foot is class 100
    QuoteSheet sheet;
    test::FixedCodAmount cod;
    RateIntoSheet(s, entries, prompter, cod, sheet);
    EXPECT_EQ(s.rating.Lines[0].EnteredClass, "100");
    EXPECT_EQ(s.rating.Lines[0].RatedClass, "70");
}

TEST_F(RateShipmentTest, AKeptLinesReRatingMapsTheClassesTheLinesWereEnteredWith) {
    s.db().dbTariff->execute("UPDATE faktable SET profil = ? WHERE zip = 'ALL' AND region = 1",
                             {std::string(kHundredAsSeventy)});
    enter("60601", "30301", {"1200"});
    entries.classes = {"100", "", "", "", ""};
    QuoteSheet first;
    test::FixedCodAmount cod;
    RateIntoSheet(s, entries, prompter, cod, first);
    ASSERT_EQ(s.rating.Lines[0].RatedClass, "70");
    // Re-rated from the quote with the lines kept: 100 maps to 70 again,
    // not the already-mapped 70 through the profile a second time (50).
    entries.classes = {"500", "", "", "", ""};
    s.billOfLading.KeepLines = true;
    QuoteSheet again;
    RateIntoSheet(s, entries, prompter, cod, again);
    EXPECT_EQ(s.rating.Lines[0].EnteredClass, "100");
    EXPECT_EQ(s.rating.Lines[0].RatedClass, "70");
}

TEST_F(RateShipmentTest, KeptBillLinesServeOneRunOnly) {
    enter("60601", "30301", {"1200"});
    entries.classes = {"100", "", "", "", ""};
    s.rating.Lines[0].RatedClass = "250";
    s.billOfLading.KeepLines = true;
    RateShipment(s, entries, prompter, windows);
    EXPECT_EQ(s.rating.Lines[0].RatedClass, "250");
    EXPECT_FALSE(s.billOfLading.KeepLines);
}

TEST_F(RateShipmentTest, APickInTheQuoteReRatesIntoAFreshQuoteUntilDone) {
    enter("60601", "30301", {"1200"});
    entries.classes = {"100", "", "", "", ""};
    windows.steps.push_back([this](QuoteSheet&) {
        pickInQuote("Sort and segregate");
        return QuoteOutcome::ReRate;
    });
    windows.steps.push_back([](QuoteSheet&) { return QuoteOutcome::Done; });
    RateShipment(s, entries, prompter, windows);
    ASSERT_EQ(windows.shown.size(), 2u);
    EXPECT_FALSE(hasLine(windows.shown[0], "Sort and segregate charge"));
    EXPECT_TRUE(hasLine(windows.shown[1], "Sort and segregate charge"));

    // Done dropped the quote's pick: the next rating charges the main
    // window's services only.
    RateShipment(s, entries, prompter, windows);
    ASSERT_EQ(windows.shown.size(), 3u);
    EXPECT_FALSE(hasLine(windows.shown[2], "Sort and segregate charge"));
    EXPECT_TRUE(prompter.shown.empty());
}

// Leaving the quote for the discount profiles drops the quote's own picks
// as Done does: a C.O.D. added for this quote only must not reach the next.
TEST_F(RateShipmentTest, DiscountsClosesTheQuoteAndClearsItsPicks) {
    enter("60601", "30301", {"1200"});
    entries.classes = {"100", "", "", "", ""};
    windows.steps.push_back([this](QuoteSheet&) {
        pickInQuote("Sort and segregate");
        return QuoteOutcome::ReRate;
    });
    windows.steps.push_back([](QuoteSheet&) { return QuoteOutcome::Discounts; });
    RateShipment(s, entries, prompter, windows);
    ASSERT_EQ(windows.shown.size(), 2u);
    EXPECT_TRUE(hasLine(windows.shown[1], "Sort and segregate charge"));
    EXPECT_EQ(windows.discountProfiles, 1);
    TableCursor& acc = *s.db().rsAccessorials;
    ASSERT_TRUE(acc.seek("byname", {Value{std::string("Sort and segregate")}}));
    EXPECT_EQ(acc.integer("temp on"), 0);
    EXPECT_FALSE(s.quotePicks.Liftgate || s.quotePicks.Guaranteed || s.quotePicks.Hazardous);

    RateShipment(s, entries, prompter, windows);
    ASSERT_EQ(windows.shown.size(), 3u);
    EXPECT_FALSE(hasLine(windows.shown[2], "Sort and segregate charge"));
}

// A re-rating that meets a data fault also leaves the quote: the picks made
// in it are dropped with it.
TEST_F(RateShipmentTest, AFaultWhileReRatingDropsTheQuotesPicks) {
    enter("60601", "30301", {"1200"});
    entries.classes = {"100", "", "", "", ""};
    windows.steps.push_back([this](QuoteSheet&) {
        pickInQuote("Sort and segregate");
        s.rating.Lane.RateBase = 0;  // no grid row has it: the re-rating fails
        return QuoteOutcome::ReRate;
    });
    RateShipment(s, entries, prompter, windows);
    ASSERT_EQ(windows.shown.size(), 1u);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, "Error");
    TableCursor& acc = *s.db().rsAccessorials;
    ASSERT_TRUE(acc.seek("byname", {Value{std::string("Sort and segregate")}}));
    EXPECT_EQ(acc.integer("temp on"), 0);
}

TEST_F(RateShipmentTest, ADataFaultIsShownAndNoQuoteOpens) {
    enter("60601", "30301", {"1200"});
    s.rating.Lane.RateBase = 0;  // no grid row has it
    RateShipment(s, entries, prompter, windows);
    EXPECT_TRUE(windows.shown.empty());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, "Error");
    EXPECT_FALSE(prompter.shown[0].text.empty());
}

// Another program (a database browser, the SQLite shell) switches the user's
// database to write-ahead logging while this one runs, and discounts and
// the fuel surcharge are changed there afterwards: each next rating prices
// with the changes. 60601 to 75201, 1200 lb of class 100 at its own 1,000 lb
// break: gross 12 cwt x 59.19 = 710.28, the default profile's 1,000 lb
// discount 47.5, fuel 18.5 %.
TEST_F(RateShipmentTest, ChangesAfterASwitchToWriteAheadLoggingPriceTheNextRating) {
    enter("60601", "75201", {"1200"});
    entries.classes = {"100", "", "", "", ""};
    const std::string userDatabase = s.db().dbTariff->path();
    const std::string discountRow = " WHERE zip = 'ALL' AND region = 1 AND IBOB = 0";
    std::unique_ptr<SQLite::Database> browser;
    const char* const kSaves = "Halvorn Freight          % Discount Saves You";
    struct Rating {
        const char* change;
        std::function<void()> make;
        const char* discount;
        Rows lines;  // after the first
    };
    const Rating ratings[] = {
        {"as shipped",
         [] {},
         "47.5",
         {{"", "", kSaves, "$337.38"},                 // 710.28 x 0.475 = 337.383
          {"", "", "Net Charges", "$372.90"},          // 710.28 - 337.38
          {"", "", "Fuel Surcharge 18.5%", "$68.99"},  // 372.90 x 0.185 = 68.9865
          {"", "", "TOTAL CHARGES", "$441.89"}}},      // 372.90 + 68.99
        {"switched, then the discount raised in the browser",
         [&] {
             browser = std::make_unique<SQLite::Database>(userDatabase, SQLite::OPEN_READWRITE);
             ASSERT_EQ(browser->execAndGet("PRAGMA journal_mode = WAL").getString(), "wal");
             browser->exec("UPDATE discounts SET d1m = '55.0'" + discountRow);
         },
         "55.0",
         {{"", "", kSaves, "$390.65"},                 // 710.28 x 0.55 = 390.654
          {"", "", "Net Charges", "$319.63"},          // 710.28 - 390.65
          {"", "", "Fuel Surcharge 18.5%", "$59.13"},  // 319.63 x 0.185 = 59.13155
          {"", "", "TOTAL CHARGES", "$378.76"}}},      // 319.63 + 59.13
        {"fuel surcharge lowered in the browser",
         [&] { browser->exec("UPDATE tblConfig SET valuef = '10.0' WHERE keyf = 'FSC_fsc'"); },
         "55.0",
         {{"", "", kSaves, "$390.65"},
          {"", "", "Net Charges", "$319.63"},
          {"", "", "Fuel Surcharge 10%", "$31.96"},  // 319.63 x 0.10 = 31.963
          {"", "", "TOTAL CHARGES", "$351.59"}}},    // 319.63 + 31.96
        {"discount lowered by another copy, the browser closed",
         [&] {
             browser.reset();
             test::RunSql(userDatabase, {"UPDATE discounts SET d1m = '52.5'" + discountRow});
         },
         "52.5",
         {{"", "", kSaves, "$372.90"},               // 710.28 x 0.525 = 372.897
          {"", "", "Net Charges", "$337.38"},        // 710.28 - 372.90
          {"", "", "Fuel Surcharge 10%", "$33.74"},  // 337.38 x 0.10 = 33.738
          {"", "", "TOTAL CHARGES", "$371.12"}}},    // 337.38 + 33.74
    };
    test::FixedCodAmount cod;
    for (const Rating& rating : ratings) {
        rating.make();
        QuoteSheet sheet;
        RateIntoSheet(s, entries, prompter, cod, sheet);
        Rows expected = {{"100", "1200 lbs", "$59.19", "$710.28"}};
        expected.insert(expected.end(), rating.lines.begin(), rating.lines.end());
        const Rows shown = test::SheetTexts(sheet);
        EXPECT_EQ(sheet.discountText, rating.discount) << rating.change;
        EXPECT_EQ(shown, expected) << rating.change << "\n" << test::DumpRows(shown);
    }
}

}  // namespace
}  // namespace tw
