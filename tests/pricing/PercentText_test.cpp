// The two normalisers of the profile windows: a discount is kept as "99.9",
// a floor as "99.99"; a text that is not such a number comes back as the
// refusal marker "XX.X" or "XX.XX".

#include <gtest/gtest.h>

#include <vector>

#include "pricing/PercentText.h"

namespace tw {
namespace {

// Runs each typed text through both FormatPct1 and FormatPct2 and compares the results with the
// two expected texts of its row. The table shows where they agree and where they part: both pad to
// two whole digits, but FormatPct1 keeps one decimal and FormatPct2 two.
struct Case {
    const char* typed;
    const char* pct1;
    const char* pct2;
    const char* why;
};

TEST(PercentText, FormatPct1AndFormatPct2) {
    // The number of whole digits matters only when decimals follow. "5." becomes 05.0 and ".5"
    // becomes 00.5, but "1.5" is refused because its point is not the third character. Extra
    // decimals are refused and not rounded: 12.50 gives XX.X as a discount.
    const std::vector<Case> cases = {
        {"5", "05.0", "05.00", "one digit: a leading zero and the decimals"},
        {"12", "12.0", "12.00", "two digits: the decimals"},
        {"12.", "12.0", "12.00", "a point with nothing after it"},
        {"12.5", "12.5", "12.50", "one decimal"},
        {"12.50", "XX.X", "12.50", "two decimals: a floor, too many for a discount"},
        {"05.5", "05.5", "05.50", "a leading zero typed"},
        {".5", "00.5", "00.50", "no whole digit: read as the half it shows"},
        {".25", "XX.X", "00.25", "no whole digit, two decimals"},
        {"5.", "05.0", "05.00", "one digit and a point: read as 5"},
        {" 7 ", "07.0", "07.00", "blanks around it are dropped"},
        {"1.5", "XX.X", "XX.XX", "one whole digit before decimals: the point must be third"},
        {"7.25", "XX.X", "XX.XX", "the same with two decimals"},
        {"1.25", "XX.X", "XX.XX", "the same"},
        {"100", "XX.X", "XX.XX", "three whole digits"},
        {"123.45", "XX.X", "XX.XX", "three whole digits and decimals"},
        {"12.34", "XX.X", "12.34", "two decimals"},
        {"12.345", "XX.X", "XX.XX", "three decimals"},
        {"ab", "XX.X", "XX.XX", "letters"},
        {"1a", "XX.X", "XX.XX", "a digit and a letter"},
        {"-5", "XX.X", "XX.XX", "a sign"},
        {"1 2", "XX.X", "XX.XX", "a blank inside"},
        {"1.2.", "XX.X", "XX.XX", "two points"},
        {".", "XX.X", "XX.XX", "a point alone"},
        {"", "XX.X", "XX.XX", "nothing"},
        {"tier", "XX.X", "XX.XX", "the word a tiered row shows"},
    };
    for (const Case& c : cases) {
        // The quotes in the message keep blanks and an empty text visible when a case fails.
        EXPECT_EQ(FormatPct1(c.typed), c.pct1) << "'" << c.typed << "': " << c.why;
        EXPECT_EQ(FormatPct2(c.typed), c.pct2) << "'" << c.typed << "': " << c.why;
    }
}

}  // namespace
}  // namespace tw
