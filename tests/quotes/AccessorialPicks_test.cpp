// Picking services on the main window (standing picks) and on the quote
// window (this quote only): the exclusions, their exact refusals, the flags
// saved in the table, and Done clearing the quote's own picks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/db/DbError.h"
#include "quotes/AccessorialPicks.h"
#include "support/QuoteFixture.h"

namespace tw {
namespace {

using test::QuoteFixture;

// Gives the whole main-window list, with the named services checked and the others unchecked. A
// click is tested by passing the full list as it stands afterwards, so a service left out counts
// as unchecked.
std::vector<PickEntry> mainList(const std::vector<std::string>& checked) {
    return test::MainListChecking(checked);
}

struct MainCase {
    const char* name;
    std::vector<std::string> before;  // checked by an earlier click
    std::vector<std::string> now;     // checked at this click
    // Position in the main list of the entry that was turned down, or empty when the click is
    // accepted.
    std::optional<std::size_t> refused;
    std::string message;
};

// Each exclusion is tried in both orders, since the message and the refused entry depend on which
// service came second. Guaranteed is entry 1, hazardous 2 and liftgate 4.
TEST(MainListClick, GuaranteedServiceExcludesLiftgateAndHazardous) {
    const std::vector<MainCase> cases = {
        {"guaranteed after liftgate",
         {"Liftgate service"},
         {"Liftgate service", "Halvorn GUARANTEED!"},
         1,
         "Cannot Guarantee a Liftgate shipment.  "},
        {"guaranteed after hazardous",
         {"Hazardous materials"},
         {"Hazardous materials", "Halvorn GUARANTEED!"},
         1,
         "Cannot Guarantee a Hazardous materials shipment.  "},
        {"liftgate after guaranteed",
         {"Halvorn GUARANTEED!"},
         {"Halvorn GUARANTEED!", "Liftgate service"},
         4,
         "Cannot add a Liftgate service to a Guaranteed shipment.  "},
        {"hazardous after guaranteed",
         {"Halvorn GUARANTEED!"},
         {"Halvorn GUARANTEED!", "Hazardous materials"},
         2,
         "Cannot add Hazardous materials to a Guaranteed shipment.  "},
        {"ordinary services together",
         {"C.O.D."},
         {"C.O.D.", "Inside pickup and delivery"},
         std::nullopt,
         ""},
    };
    for (const MainCase& c : cases) {
        // A new fixture for each case, so flags and standing picks from one case cannot cause a
        // refusal in the next.
        QuoteFixture f;
        AppState& s = f.state();
        // The earlier click has to be accepted, because it sets the standing pick that the second
        // click conflicts with.
        ASSERT_FALSE(MainListClick(s, mainList(c.before), f.prompter)) << c.name;
        // Leaves only the second click's messages to be counted.
        f.prompter.shown.clear();
        const auto refused = MainListClick(s, mainList(c.now), f.prompter);
        EXPECT_EQ(refused, c.refused) << c.name;
        if (!c.refused) {
            EXPECT_TRUE(f.prompter.shown.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(f.prompter.shown.size(), 1u) << c.name;
        EXPECT_EQ(f.prompter.shown[0].text, c.message) << c.name;
        EXPECT_EQ(f.prompter.shown[0].title, "Service not Available") << c.name;
        // Turns the returned position back into a service name: for "guaranteed after liftgate", 1
        // gives "Halvorn GUARANTEED!".
        const std::string refusedName = mainList({})[*c.refused].name;
        // The refused service is not saved, while the one picked earlier keeps its flag.
        EXPECT_EQ(f.flag(refusedName, "apply"), 0) << c.name;
        EXPECT_EQ(f.flag(c.before[0], "apply"), 1) << c.name;
    }
}

// A standing pick is held twice, as a member of mainPicks and as the "apply" flag in the table,
// and both have to follow the check mark.
TEST(MainListClick, UncheckingClearsTheFlagAndTheStandingPick) {
    QuoteFixture f;
    AppState& s = f.state();
    MainListClick(s, mainList({"Inside pickup and delivery", "Residential delivery"}), f.prompter);
    EXPECT_TRUE(s.mainPicks.InsideDelivery);
    EXPECT_EQ(f.flag("Residential delivery", "apply"), 1);
    // Inside pickup is missing from this list, which is how unchecking it looks to the click.
    MainListClick(s, mainList({"Residential delivery"}), f.prompter);
    EXPECT_FALSE(s.mainPicks.InsideDelivery);
    EXPECT_TRUE(s.mainPicks.Residential);
    EXPECT_EQ(f.flag("Inside pickup and delivery", "apply"), 0);
}

TEST(MainListClick, CheckingTheFirstEntryAsksForTheCodAmountOnlyWhenNewlyPicked) {
    QuoteFixture f;
    AppState& s = f.state();
    MainListClick(s, mainList({"C.O.D."}), f.prompter);
    EXPECT_TRUE(s.quote.AskCodAmount);
    // Reset by hand, so that the next click would show if it asked for the amount again.
    s.quote.AskCodAmount = false;
    MainListClick(s, mainList({"C.O.D.", "Sort and segregate"}), f.prompter);
    EXPECT_FALSE(s.quote.AskCodAmount);  // already a standing pick
}

// A refused list becomes an empty one, so a test that expects entries fails on its contents
// instead of reading an empty optional.
std::vector<std::string> quoteList(QuoteFixture& f) {
    return QuoteListEntries(f.state(), f.prompter).value_or(std::vector<std::string>{});
}

// Rows written on the connection so far.
std::int64_t rowsWritten(AppState& s) {
    // SQLite's total_changes() counts the rows inserted, updated or deleted since the connection
    // was opened. An update that stores the same value counts too, so an unchanged figure means no
    // row was written at all. Only differences between two readings are useful.
    return valueInteger(s.db().dbTariff->query("SELECT total_changes()", {})[0][0]);
}

TEST(MainListClick, WritesOnlyTheFlagsThatChangeAndFindsNamesInAnyCase) {
    QuoteFixture f;
    AppState& s = f.state();
    MainListClick(s, mainList({"Liftgate service"}), f.prompter);
    const std::int64_t before = rowsWritten(s);
    // the same click again: every flag already stands
    MainListClick(s, mainList({"Liftgate service"}), f.prompter);
    EXPECT_EQ(rowsWritten(s), before);
    // one service more: one row written
    MainListClick(s, mainList({"Liftgate service", "Single shipment"}), f.prompter);
    // Liftgate is still checked and already flagged, so Single shipment accounts for the one row.
    EXPECT_EQ(rowsWritten(s), before + 1);
    EXPECT_EQ(f.flag("Single shipment", "apply"), 1);

    std::vector<PickEntry> otherCase = mainList({});
    // The same service in capitals and unchecked: its flag must be cleared in the row stored as
    // "Liftgate service".
    otherCase[4] = {"LIFTGATE SERVICE", false};
    MainListClick(s, otherCase, f.prompter);
    EXPECT_EQ(f.flag("Liftgate service", "apply"), 0);  // the row the index finds

    std::vector<PickEntry> unknown = mainList({});
    unknown.push_back({"Teleportation", true});
    // A checked name with no row is an error here, unlike in SaveMainPicks, which passes over it.
    EXPECT_THROW(MainListClick(s, unknown, f.prompter), DbError);
}

TEST(SaveMainPicks, SetsApplyToTheCheckMarkClearsTempOnAndPassesOverUnknownNames) {
    QuoteFixture f;
    f.usLane();
    AppState& s = f.state();
    // A standing pick that is absent from the entries saved below, so its "apply" flag has to go
    // from 1 to 0.
    f.pick("Sort and segregate");
    const auto list = quoteList(f);
    ASSERT_TRUE(QuoteListPick(s, list, 5, f.prompter));  // Residential delivery, this quote
    std::vector<PickEntry> entries = mainList({"C.O.D."});
    // Has no row in the table; the save must go on without throwing.
    entries.push_back({"Teleportation", true});
    SaveMainPicks(s, entries);
    EXPECT_EQ(f.flag("C.O.D.", "apply"), 1);
    EXPECT_EQ(f.flag("Sort and segregate", "apply"), 0);
    // The quote's own pick is dropped by the save even though the main list says nothing about it.
    EXPECT_EQ(f.flag("Residential delivery", "temp on"), 0);
    const std::int64_t before = rowsWritten(s);
    SaveMainPicks(s, entries);  // nothing left to change
    // The unknown name, still in the entries, causes no write either.
    EXPECT_EQ(rowsWritten(s), before);
}

TEST(QuoteListEntries, OffersNoRegionSurchargeAndNoCarrierServiceOffshore) {
    QuoteFixture f;
    f.usLane();
    const auto us = quoteList(f);
    // Eight services in this order. The tests below pick by position, with 0 for C.O.D. and 5 for
    // Residential delivery.
    EXPECT_EQ(us, (std::vector<std::string>{"C.O.D.", "Halvorn GUARANTEED!", "Hazardous materials",
                                            "Inside pickup and delivery", "Liftgate service",
                                            "Residential delivery", "Single shipment",
                                            "Sort and segregate"}));
    f.state().rating.Offshore.BeyondZip = "00901";  // Puerto Rico
    // One entry fewer, and Hazardous materials moves up to position 1, so it is the guaranteed
    // service that has gone.
    EXPECT_EQ(quoteList(f).size(), us.size() - 1);
    EXPECT_EQ(quoteList(f)[1], "Hazardous materials");

    f.state().rating.Offshore.ToHawaii = true;
    // For Hawaii there is no list at all: the result is empty and the user is told why.
    EXPECT_FALSE(QuoteListEntries(f.state(), f.prompter));
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(f.prompter.shown[0].text,
              "You must select ACs from the main the main screen for Alaska and Hawaii.");
    EXPECT_EQ(f.prompter.shown[0].title, "Action canceled");
}

struct QuotePickCase {
    const char* name;
    // Run after the fixture's U.S. lane is set, so it changes just the one condition the case is
    // about.
    std::function<void(QuoteFixture&)> setUp;
    const char* picked;
    std::string message;  // "" when the pick is taken
};

TEST(QuoteListPick, RefusesWhatEitherWindowExcludesAndTakesTheRest) {
    // The conflicting pick may come from either window. The liftgate wording differs from the main
    // window's: "a Liftgate" here, "a Liftgate service" there. The two spaces ending each message
    // are part of the exact text.
    const std::vector<QuotePickCase> cases = {
        {"guaranteed with the main window's liftgate",
         [](QuoteFixture& f) { f.state().mainPicks.Liftgate = true; }, "Halvorn GUARANTEED!",
         "Cannot Guarantee a Liftgate shipment.  "},
        {"guaranteed with this window's hazardous",
         [](QuoteFixture& f) { f.state().quotePicks.Hazardous = true; }, "Halvorn GUARANTEED!",
         "Cannot Guarantee a Hazardous materials shipment.  "},
        {"guaranteed to an indirect point",
         [](QuoteFixture& f) { f.state().rating.Dest.PostalCode = "60699"; }, "Halvorn GUARANTEED!",
         "Cannot Guarantee, not direct points  "},
        {"guaranteed from a point with no code",
         [](QuoteFixture& f) { f.state().rating.Origin.PostalCode = "     "; },
         "Halvorn GUARANTEED!", "Cannot Guarantee, not direct points  "},
        {"liftgate with the main window's guaranteed",
         [](QuoteFixture& f) { f.state().mainPicks.Guaranteed = true; }, "Liftgate service",
         "Cannot add a Liftgate to a Guaranteed shipment.  "},
        {"hazardous with the main window's guaranteed",
         [](QuoteFixture& f) { f.state().mainPicks.Guaranteed = true; }, "Hazardous materials",
         "Cannot add Hazardous materials to a Guaranteed shipment.  "},
        {"guaranteed on direct points", [](QuoteFixture&) {}, "Halvorn GUARANTEED!", ""},
        {"residential", [](QuoteFixture&) {}, "Residential delivery", ""},
    };
    for (const QuotePickCase& c : cases) {
        QuoteFixture f;
        f.usLane();
        c.setUp(f);
        const auto list = quoteList(f);
        // The pick is made by position, so the name is first looked up in the list this lane
        // offers.
        const auto at = std::find(list.begin(), list.end(), c.picked) - list.begin();
        const bool taken = QuoteListPick(f.state(), list, static_cast<std::size_t>(at), f.prompter);
        EXPECT_EQ(taken, c.message.empty()) << c.name;
        // A taken pick sets "temp on", the flag for this quote alone; a refused one leaves it at
        // 0.
        EXPECT_EQ(f.flag(c.picked, "temp on"), c.message.empty() ? 1 : 0) << c.name;
        if (c.message.empty()) continue;
        ASSERT_EQ(f.prompter.shown.size(), 1u) << c.name;
        EXPECT_EQ(f.prompter.shown[0].text, c.message) << c.name;
        EXPECT_EQ(f.prompter.shown[0].title, "Service not Available") << c.name;
    }
}

// The two kinds of pick use separate flags, "temp on" for the quote and "apply" for the standing
// ones, which lets Done clear the first and keep the second.
TEST(QuoteDone, ClearsEveryQuotePickButLeavesTheStandingOnes) {
    QuoteFixture f;
    f.usLane();
    AppState& s = f.state();
    f.pick("Sort and segregate");
    const auto list = quoteList(f);
    ASSERT_TRUE(QuoteListPick(s, list, 0, f.prompter));  // C.O.D., newly picked
    // Picking C.O.D. in the quote window asks for the amount, as it does on the main window.
    EXPECT_TRUE(s.quote.AskCodAmount);
    ASSERT_TRUE(QuoteListPick(s, list, 5, f.prompter));  // Residential delivery
    EXPECT_TRUE(s.quotePicks.Residential);
    // Both are set by hand so that Done has something to reset.
    s.billOfLading.KeepLines = true;
    s.quote.GuaranteedApplies = true;

    QuoteDone(s);
    EXPECT_EQ(f.flag("C.O.D.", "temp on"), 0);
    EXPECT_EQ(f.flag("Residential delivery", "temp on"), 0);
    // Picked as a standing service before the quote, so it must outlast it.
    EXPECT_EQ(f.flag("Sort and segregate", "apply"), 1);
    EXPECT_FALSE(s.quotePicks.Residential);
    EXPECT_FALSE(s.billOfLading.KeepLines);
    EXPECT_FALSE(s.quote.GuaranteedApplies);
}

}  // namespace
}  // namespace tw
