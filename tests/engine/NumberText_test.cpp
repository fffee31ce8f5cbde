// A text held with its number: the number is the one the text begins with,
// however the text is set, and a text set again over an earlier one is read
// again, never left with the earlier number.

#include <gtest/gtest.h>

#include <string>

#include "engine/NumberText.h"

namespace tw {
namespace {

struct Case {
    const char* text;
    double number;  // read by hand: blanks skipped, sign, digits, one point
};

const Case kCases[] = {
    {"1200", 1200},     {"07.5", 7.5},  // a masked box's shape
    {" 92.5", 92.5},    {"55.0", 55},  {".5", 0.5},
    {"-12.25", -12.25}, {"7_.5", 7},  // the number ends at the first other character
    {"0,15", 0},        {"abc", 0},    {"", 0},
};

TEST(NumberText, EveryWayOfSettingHoldsTheTextAndTheNumberItBeginsWith) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        const NumberText made(c.text);
        EXPECT_EQ(made.text(), c.text);
        EXPECT_EQ(made.number(), c.number);

        // Over an earlier text and number of its own, from a std::string.
        NumberText set("99999");
        set = std::string(c.text);
        EXPECT_EQ(set.text(), c.text);
        EXPECT_EQ(set.number(), c.number);

        // A copy carries both.
        NumberText copied("3");
        copied = made;
        EXPECT_EQ(copied.text(), c.text);
        EXPECT_EQ(copied.number(), c.number);
    }
}

// A class box's text is rated as its number written back: the text held is
// that default text (at most 15 significant digits) and the number the one
// that text begins with, also where it is not the typed text's own number.
TEST(NumberText, WrittenBackHoldsTheDefaultTextAndItsOwnNumber) {
    struct Written {
        const char* typed;
        const char* text;
        double number;
    };
    const Written cases[] = {
        {"77.5", "77.5", 77.5},  // already written so
        {"100", "100", 100},
        {"077.50", "77.5", 77.5},
        {" 92.5", "92.5", 92.5},
        {"abc", "0", 0},
        {"", "0", 0},
        // 16 digits: the typed number is 77.5 + 2^-46 (the double nearest
        // 77.50000000000001); written with 15 digits it is "77.5", which reads 77.5.
        {"77.50000000000001", "77.5", 77.5},
    };
    for (const Written& c : cases) {
        const NumberText held = NumberText::writtenBack(c.typed);
        EXPECT_EQ(held.text(), c.text) << "typed '" << c.typed << "'";
        EXPECT_EQ(held.number(), c.number) << "typed '" << c.typed << "'";
    }
}

}  // namespace
}  // namespace tw
