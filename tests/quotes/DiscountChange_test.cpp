// Trying another discount on the quote shown: which texts are accepted, what
// the breaks receive, when the quote is re-rated and what the box shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/RateArithmetic.h"
#include "quotes/DiscountChange.h"

namespace tw {
namespace {

struct Message {
    std::string text, title;
    int style;
};

class RecordingPrompter : public Prompter {
public:
    int ShowMessage(const std::string& text, int style, const std::string& title) override {
        messages.push_back({text, title, style});
        return kAnswerYes;
    }
    void SystemMessage(const std::string& text, const std::string& title) override {
        messages.push_back({text, title, -1});
    }
    std::vector<Message> messages;
};

struct Case {
    const char* typed;
    bool requested;
    bool atFloor;
    DiscountChangeOutcome outcome;
    const char* boxAfter;     // the discount box once the change is over
    const char* breaksAfter;  // discount of breaks 0-10 afterwards
    bool refusalShown;
};

constexpr auto kApplied = DiscountChangeOutcome::Applied;
constexpr auto kRefused = DiscountChangeOutcome::Refused;
constexpr auto kNotApplied = DiscountChangeOutcome::NotApplied;

// Every break starts at "55.0"; the chosen break is 4.
const Case kCases[] = {
    {"25.0", true, false, kApplied, "25.0", "25.0", false},
    {"99.9", true, false, kApplied, "99.9", "99.9", false},  // upper edge
    {"00.1", true, false, kApplied, "00.1", "00.1", false},  // lower edge
    {"07.5", true, false, kApplied, "07.5", "07.5", false},  // read as 7.5, not 7
    {"00.0", true, false, kRefused, "55.0", "55.0", true},   // nothing typed
    {"", true, false, kRefused, "55.0", "55.0", true},       // empty reads 0
    {"00.09", true, false, kRefused, "55.0", "55.0", true},  // just below 0.1
    {"99.95", true, false, kRefused, "55.0", "55.0", true},  // just above 99.9
    {"-5.0", true, false, kRefused, "55.0", "55.0", true},
    {"25.0", true, true, kNotApplied, "55.0", "55.0", false},    // charged at its floor
    {"25.0", false, false, kNotApplied, "55.0", "55.0", false},  // box not clicked first
};

TEST(DiscountChange, AcceptsOnlyATenthToNinetyNinePointNineAndReRatesEveryBreak) {
    for (const Case& c : kCases) {
        AppState state(AppPaths{"/nonexistent/", "/nonexistent/"});
        for (BreakResult& b : state.rating.Breaks) b.DiscountPercent = "55.0";
        state.rating.Breaks[11].DiscountPercent = "11.1";  // never touched by a change
        state.quote.ChosenBreak = 4;
        state.quote.DiscountChangeRequested = c.requested;
        state.rating.Totals.FloorApplied = c.atFloor;
        RecordingPrompter prompter;
        std::string box = c.typed;
        int reRatings = 0;
        std::vector<std::string> seenByRating;
        const auto outcome = ApplyQuoteDiscount(state, prompter, box, [&] {
            ++reRatings;
            seenByRating.push_back(state.rating.Breaks[4].DiscountPercent);
        });

        SCOPED_TRACE(std::string("typed '") + c.typed + "' requested " +
                     std::to_string(c.requested) + " floor " + std::to_string(c.atFloor));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(box, c.boxAfter);
        for (int b = 0; b <= 10; ++b)
            EXPECT_EQ(state.rating.Breaks[b].DiscountPercent, c.breaksAfter) << "break " << b;
        EXPECT_EQ(state.rating.Breaks[11].DiscountPercent, "11.1");
        // The re-rating runs once, after the breaks hold the new discount.
        EXPECT_EQ(reRatings, c.outcome == kApplied ? 1 : 0);
        if (reRatings == 1) {
            EXPECT_EQ(seenByRating.front(), c.typed);
        }
        if (c.refusalShown) {
            ASSERT_EQ(prompter.messages.size(), 1u);
            EXPECT_EQ(prompter.messages[0].text,
                      "Discount must be between 0.1% and 99.9%.  Please try again.");
            EXPECT_EQ(prompter.messages[0].title, "Data Entry Error");
            EXPECT_EQ(prompter.messages[0].style, 48);
        } else {
            EXPECT_TRUE(prompter.messages.empty());
        }
    }
}

// The re-rating reads the number of the text the box put into the breaks,
// and a refused text leaves the breaks' numbers as they were. Probed with
// the net of $200.00 at break 4: 200 - (percent / 100 x 200 + 0.00001).
TEST(DiscountChange, TheBreaksAreRatedAtTheNumberOfTheTextTheyHold) {
    struct Case {
        const char* typed;
        const char* netSeenByReRating;  // "" when there is no re-rating
        const char* netAfter;
        const char* arithmetic;
    };
    const Case cases[] = {
        {"07.5", "185.00", "185.00", "7.5% of 200 = 15.00; 200 - 15.00001"},
        {"99.9", "0.20", "0.20", "99.9% of 200 = 199.80; 200 - 199.80001"},
        {"00.0", "", "90.00", "refused: 55.0% of 200 = 110.00 stays"},
    };
    for (const Case& c : cases) {
        AppState state(AppPaths{"/nonexistent/", "/nonexistent/"});
        for (BreakResult& b : state.rating.Breaks) b.DiscountPercent = "55.0";
        state.quote.ChosenBreak = 4;
        state.quote.DiscountChangeRequested = true;
        RecordingPrompter prompter;
        std::string box = c.typed;
        std::string seen;
        ApplyQuoteDiscount(state, prompter, box,
                           [&] { seen = NetOfDiscountText(state, 200.0f, 4); });
        EXPECT_EQ(seen, c.netSeenByReRating) << c.typed << ": " << c.arithmetic;
        for (std::uint8_t b = 0; b <= 10; ++b)
            EXPECT_EQ(NetOfDiscountText(state, 200.0f, b), c.netAfter)
                << c.typed << ", break " << int{b} << ": " << c.arithmetic;
    }
}

TEST(DiscountChange, RefusalShowsTheChosenBreaksDiscountNotAnother) {
    AppState state(AppPaths{"/nonexistent/", "/nonexistent/"});
    for (int b = 0; b < kBreakSlots; ++b)
        state.rating.Breaks[b].DiscountPercent = std::to_string(b) + "0.0";
    state.quote.ChosenBreak = 7;
    state.quote.DiscountChangeRequested = true;
    RecordingPrompter prompter;
    std::string box = "00.0";
    ApplyQuoteDiscount(state, prompter, box,
                       [] { FAIL() << "a refused discount must not re-rate"; });
    EXPECT_EQ(box, "70.0");
}

}  // namespace
}  // namespace tw
