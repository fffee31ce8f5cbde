// The break rate of one class, an amount less its discount, density and
// class, and the padded amount texts, worked by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/RateArithmetic.h"
#include "platform/db/DbError.h"

namespace tw {
namespace {

// Checks the rate arithmetic with tables of inputs and exact result texts. Tests that need an
// AppState build it with empty paths and open no database; they write into the rating fields the
// function reads and compare the string it returns. The rows of a table share one state, so what
// one pass sets stays there until a later pass overwrites it. Some rows carry their worked
// arithmetic, printed when they fail, so a changed expectation needs its working changed too.
struct BreakRateCase {
    int b;
    std::int32_t grid;  // cents
    float cls;
    // Multiplied in one after the other, with the running rate rounded to four decimals after
    // each: 9.26 x 1.05 gives 9.7230, then x 1.1 gives 10.6953, and only the end result goes to
    // cents, 10.70.
    float f1, f2, f3;
    // Percent as text, the form in which the rating state holds it.
    const char* discount;
    bool apply;
    const char* expected;
    const char* arithmetic;
};

TEST(CalcBreakRate, GridRateAtClassThroughDiscountAndFactors) {
    // Rows that land beside a half cent pin the single-precision steps and their order. 12.10 x
    // 1.15 must end at 13.91; the same sum carried in double precision can come out at 13.92.
    const std::vector<BreakRateCase> cases = {
        {3, 2000, 85, 1, 1, 1, "55.0", false, "17.00",
         "20.00 x 0.85 = 17.0000005 (0.85 as single) + 0.00001 -> 17.00"},
        {3, 2000, 85, 1, 1, 1, "55.0", true, "7.65",
         "20.00 x 0.85 x (1 - 0.55) = 7.6500002 -> 7.65"},
        {0, 9550, 300, 1, 1, 1, "50.0", false, "95.50",
         "minimum: 9550 / 100 = 95.50, class unused"},
        {0, 9550, 300, 1, 1, 1, "50.0", true, "47.75", "95.50 x (1 - 0.50) = 47.75"},
        {3, 1210, 100, 1, 1, 1.15f, "", false, "13.91",
         "12.10; 1.15 x 12.10 (both singles) = 13.9149997 + 0.00001 -> 13.9150; the single "
         "13.915 is 13.9149999618530 at 15 digits -> 13.91"},
        {5, 1001, 92.5f, 1.05f, 1.1f, 1, "", false, "10.70",
         "10.01 x 0.925 = 9.2592501 -> 9.26; x 1.05 = 9.7229998 + 0.00001 -> 9.7230; "
         "x 1.1 = 10.6953002 -> 10.6953; x 1 -> 10.6953 -> 10.70"},
        {1, 2000, 51, 1, 1, 1, "", false, "10.20",
         "20.00 x 0.51 (0.50999999 as single) = 10.1999998 + 0.00001 -> 10.20"},
        {10, 1100, 70.5f, 1, 1, 1, "", false, "7.76",
         "11.00 x 0.705 (0.70499998 as single) = 7.7549998 + 0.00001 = 7.7550098 -> 7.76 "
         "(7.75 without the addend)"},
    };
    AppState state{AppPaths{}};
    for (const BreakRateCase& c : cases) {
        state.rating.Lane.GridRates[c.b] = c.grid;
        // Set even when the row does not apply it: "55.0" with the flag at 0 must still give the
        // full 17.00, and with the flag at 1 gives 7.65.
        state.rating.Breaks[c.b].DiscountPercent = c.discount;
        EXPECT_EQ(CalcBreakRate(state, c.b, c.cls, c.f1, c.f2, c.f3, c.apply ? 1 : 0), c.expected)
            << "b " << c.b << " grid " << c.grid << " class " << c.cls << ": " << c.arithmetic;
    }
}

// Valid breaks run from 0 to 11, so 12 and -1 are the nearest indexes outside. The other arguments
// are ordinary, which leaves the index as the only cause of the error.
TEST(CalcBreakRate, ABreakOutsideTheTwelveSlotsIsRefused) {
    AppState state{AppPaths{}};
    EXPECT_THROW(CalcBreakRate(state, 12, 100, 1, 1, 1, 0), DbError);
    EXPECT_THROW(CalcBreakRate(state, -1, 100, 1, 1, 1, 0), DbError);
}

TEST(MaxMinSingle, EqualValuesGiveThatValue) {
    EXPECT_EQ(MaxSingle(2.5f, 7.25f), 7.25f);
    EXPECT_EQ(MaxSingle(7.25f, 2.5f), 7.25f);
    EXPECT_EQ(MinSingle(2.5f, 7.25f), 2.5f);
    EXPECT_EQ(MinSingle(7.25f, 2.5f), 2.5f);
    // The two zeros compare equal, so a result of either sign satisfies this line.
    EXPECT_EQ(MaxSingle(-0.0f, 0.0f), -0.0f);
    EXPECT_EQ(MinSingle(3.0f, 3.0f), 3.0f);
}

// The discount amount gets 0.00001 added before it is subtracted, so a remainder that would sit on
// a half cent falls below it: 10.02 less 25 percent is 7.51. Discounts that are zero, negative,
// empty or not a number leave the amount whole.
TEST(NetOfDiscountText, AmountLessTheBreaksDiscount) {
    struct Case {
        float amount;
        const char* discount;
        const char* expected;
        const char* arithmetic;
    };
    const std::vector<Case> cases = {
        {100.0f, "25.0", "75.00", "100 - (25.00 + 0.00001) = 74.99999 -> 75.00"},
        {10.02f, "25.0", "7.51",
         "10.0200005 x 0.25 + 0.00001 = 2.5050101; 10.0200005 - 2.5050101 = 7.5149904 -> 7.51 "
         "(7.52 without the addend)"},
        {100.0f, "0.0", "100.00", "a discount of 0 takes nothing"},
        {100.0f, "-5", "100.00", "a negative discount takes nothing"},
        {100.0f, "", "100.00", "empty reads 0"},
        {100.0f, "x", "100.00", "not a number reads 0"},
        {120.5f, "52.0", "57.84",
         "120.5 x 0.52 = 62.66 + 0.00001; 120.5 - 62.66001 = 57.83999 -> 57.84"},
    };
    AppState state{AppPaths{}};
    for (const Case& c : cases) {
        // The slot written here must be the break number passed to both calls below.
        state.rating.Breaks[4].DiscountPercent = c.discount;
        EXPECT_EQ(NetOfDiscountText(state, c.amount, 4), c.expected)
            << c.amount << " at '" << c.discount << "': " << c.arithmetic;
        // The second function is held to the same texts, so the two cannot drift apart on these
        // rows.
        EXPECT_EQ(NetOfDiscountText2(state, c.amount, 4), c.expected) << c.amount;
    }
}

// A band includes its lower end: 22.5 is class 65 while 22.49 is already 100. Text that holds no
// number lands in the lowest band, 400.
TEST(DensityToClass, BandsOutsideQuebecAndOntario) {
    struct Case {
        const char* density;
        const char* expected;
    };
    // Each band's lower end and the value just under it.
    const std::vector<Case> cases = {
        {"50", "50"},    {"49.99", "55"}, {"35", "55"},     {"34.99", "60"}, {"30", "60"},
        {"29.99", "65"}, {"22.5", "65"},  {"22.49", "100"}, {"10", "100"},   {"9.99", "110"},
        {"8", "110"},    {"7.99", "125"}, {"6", "125"},     {"5.99", "150"}, {"4", "150"},
        {"3.99", "250"}, {"2", "250"},    {"1.99", "300"},  {"1", "300"},    {".99", "400"},
        {"0.5", "400"},  {"", "400"},     {"abc", "400"},   {"120", "50"},
    };
    AppState state{AppPaths{}};
    state.rating.Origin.State = "QC";
    state.rating.Dest.State = "NB";  // only one end in Quebec or Ontario
    for (const Case& c : cases) {
        EXPECT_EQ(DensityToClass(state, c.density), c.expected) << "density '" << c.density << "'";
    }
}

// The flat class needs both ends in the two provinces. By the bands 0.5 would give 400 and 60
// would give 50, so those two densities show that the bands are bypassed.
TEST(DensityToClass, QuebecAndOntarioLanesRateEveryDensityAtClass100) {
    AppState state{AppPaths{}};
    for (const auto& [origin, dest] : std::vector<std::pair<const char*, const char*>>{
             {"QC", "ON"}, {"ON", "QC"}, {"ON", "ON"}}) {
        state.rating.Origin.State = origin;
        state.rating.Dest.State = dest;
        for (const char* density : {"0.5", "60", "22.49", ""}) {
            EXPECT_EQ(DensityToClass(state, density), "100")
                << origin << "-" << dest << " " << density;
        }
    }
}

// Each limit is the highest two-decimal density of its band, 5.99 for class 150. Feeding it back
// through DensityToClass keeps the two tables in step: moving a band edge in one means moving it
// in the other.
TEST(ClassToDensityLimit, EachLimitGivesItsClassBack) {
    AppState state{AppPaths{}};
    // A lane within Quebec and Ontario would turn every limit into class 100 and break the round
    // trip.
    state.rating.Origin.State = "AB";
    state.rating.Dest.State = "BC";
    const std::vector<std::pair<const char*, const char*>> limits = {
        {"400", ".99"},  {"300", "1.99"}, {"250", "3.99"},  {"150", "5.99"},
        {"125", "7.99"}, {"110", "9.99"}, {"100", "22.49"}, {"65", "29.99"},
        {"60", "34.99"}, {"55", "49.99"}, {"50", "99.99"}};
    for (const auto& [cls, limit] : limits) {
        EXPECT_EQ(ClassToDensityLimit(cls), limit) << "class " << cls;
        EXPECT_EQ(DensityToClass(state, ClassToDensityLimit(cls)), cls) << "class " << cls;
    }
    // No density band gives these classes, so the answer is empty text and not an error.
    for (const char* cls : {"77.5", "70", "500", "", "abc"}) {
        EXPECT_EQ(ClassToDensityLimit(cls), "") << "class '" << cls << "'";
    }
}

// Blanks are trimmed and decimals completed before the padding is measured: " 12.5" becomes
// "12.50", five characters, and so gets five spaces at width 10. Padding first would make the text
// too long.
TEST(FormatAmountRight, TwoDecimalsPaddedNeverCut) {
    struct Case {
        // A minimum length, not a limit; zero and negative values are accepted and add nothing.
        std::int16_t width;
        const char* amount;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {10, " 12.5", "     12.50"},  // trimmed to 5, one decimal -> 12.50, 5 spaces
        {8, "7", "    7.00"},         // no point -> 7.00, 4 spaces
        {3, "12.5", "12.50"},         // wider than the width: not cut
        {6, "12.", "   12."},         // ends in a point: kept
        {8, "1.234", "   1.234"},     // more than two decimals: kept
        {6, "12.50 ", " 12.50"},      // trailing blank trimmed
        {0, "5", "5.00"},             // no width
        {-3, "5", "5.00"},            // negative width: no padding
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatAmountRight(c.width, c.amount), c.expected)
            << "width " << c.width << " amount '" << c.amount << "'";
    }
}

// The width counts the whole result, so text already that long comes back as it is and empty text
// becomes all blanks.
TEST(PadLeft, PadsToTheWidthNeverCuts) {
    EXPECT_EQ(PadLeft(5, "abc"), "  abc");
    EXPECT_EQ(PadLeft(3, "abc"), "abc");
    EXPECT_EQ(PadLeft(2, "abc"), "abc");
    EXPECT_EQ(PadLeft(4, ""), "    ");
}

}  // namespace
}  // namespace tw
