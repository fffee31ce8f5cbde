/*
 * Compares number formatting, parsing and rounding with fixed tables of inputs and expected
 * results. The format, parse and default-text tables are each walked by a helper that runs twice,
 * once in a plain test and once in the GermanLocale fixture, so both locales are held to the same
 * rows. Results are compared exactly, with no tolerance, because one last binary digit can decide
 * which cent a value rounds to. A new row in one of those three tables is therefore also checked
 * under the comma locale.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/numtext/NumText.h"

namespace tw {
namespace {

// A float widened to double exactly, as the tariff's arithmetic does.
double single(float value) {
    // Widening adds no digits of its own but keeps the error of the single: 13.0649996f becomes
    // 13.0649995803833 and rounds to 13.06, while the double literal 13.065 would round to 13.07.
    return static_cast<double>(value);
}

// The shortest text that reads back as the same double, for failure messages.
std::string exact(double value) {
    // The longest shortest-form double, such as -1.7976931348623157e+308, takes 24 characters, so
    // 32 leave room.
    char buffer[32];
    // to_chars ignores the locale, so failure messages keep their decimal point in the German
    // tests too.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null; the end of the text is known only from result.ptr.
    return std::string(buffer, result.ptr);
}

// One row of the format table. Only value, pattern and expected take part in the check; arithmetic
// is printed when the row fails and may be empty.
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
    const char* arithmetic;  // the 15-digit text and the rounding step
};

// In the arithmetic notes the bar marks where the pattern cuts the digits. Rounding has two steps:
// first to fifteen significant digits, then half away from zero at the last place of the pattern.
// So 2.6749999999999994 first becomes 2.67500000000000 and then 2.68, while 2.67499999999998 still
// has its 4 after fifteen digits and gives 2.67. Rounding the binary value in one step would break
// the 2.675 and 1.005 rows.
const std::vector<FormatCase> kFormatCases = {
    {single(13.0649996f), "#0.00", "13.06", "13.0649995803833: 13.06|4 -> down"},
    {2.675, "#0.00", "2.68", "binary 2.67499999999999982..., 15 digits 2.67500000000000 -> up"},
    {0.125, "#0.00", "0.13", "exact tie 0.12|5 -> away from zero"},
    {0.005, "#0.00", "0.01", "5.00000000000000e-3: 0.00|5 -> up"},
    {1.005, "#0.00", "1.01", "binary 1.00499999999999989..., 15 digits 1.00500000000000 -> up"},
    {single(13.915f), "#0.00", "13.91", "13.9149999618530: 13.91|4 -> down"},
    {2.6749999999999994, "#0.00", "2.68",
     "15 digits 2.67499999999999|94 -> 2.67500000000000 -> up"},
    {2.67499999999998, "#0.00", "2.67", "15 digits 2.67499999999998: 2.67|4 -> down"},
    {9.995, "#0.00", "10.00", "9.99500000000000: 9.99 + 0.01 carries into the tens"},
    {-2.675, "#0.00", "-2.68", "halves of negatives go away from zero too"},
    {-0.004, "#0.00", "0.00", "-0.00|4 rounds to zero: no sign"},
    {-0.0, "#0.00", "0.00", "negative zero prints without sign"},
    {0.5, "0.00", "0.50", "one leading zero"},
    {1.23456789, "#0.0000", "1.2346", "1.23456789000000: 1.2345|6 -> up"},
    {0.00005, "#0.0000", "0.0001", "5.00000000000000e-5: 0.0000|5 -> up"},
    {0.00004999, "#0.0000", "0.0000", "4.99900000000000e-5: 0.0000|4 -> down"},
    {1234567.891, "$##,##0.00", "$1,234,567.89", "1234567.89|1 -> down, grouped by three"},
    {999999.995, "$##,##0.00", "$1,000,000.00", "999999.995000000 -> up, carry makes a new group"},
    {0.0, "$##,##0.00", "$0.00", "zero keeps the 0 before the point"},
    {-1234.5, "$##,##0.00", "-$1,234.50", "sign before the dollar"},
    {999.0, "#,##0.00", "999.00", "three digits: no separator"},
    {1000.0, "#,##0.00", "1,000.00", "four digits: one separator"},
    {5.0, "000", "005", "three digits at least"},
    {1234.0, "000", "1234", "more digits than placeholders are all kept"},
    {3.0, "00", "03", ""},
    {7.5, "##0.0", "7.5", "'#' places add no zeros"},
    {5.0, "00.0", "05.0", ""},
    {12.5, "00.00", "12.50", ""},
    {0.5, "#0", "1", "half away from zero, not to even"},
    {2.5, "0", "3", "half away from zero, not to even"},
    {0.4, "#0", "0", ""},
    {2.5, "0.0#", "2.5", "'#' after the point: no trailing zero"},
    {2.125, "0.0#", "2.13", "2.12|5 -> up"},
    {2.5, "0.00 lb", "2.50 lb", "text after the digits kept"},
    {1e20, "#0.00", "100000000000000000000.00", "all whole digits written, no exponent"},
};

// Shared by the plain test and the German one. EXPECT rather than ASSERT lets the loop go on after
// a failure, so one run reports each wrong row.
void expectFormatTable() {
    for (const FormatCase& c : kFormatCases) {
        EXPECT_EQ(FormatFixed(c.value, c.pattern), c.expected)
            << "value " << exact(c.value) << " pattern " << c.pattern << " (" << c.arithmetic
            << ")";
    }
}

// The reason for a row stands beside it in the table, since the text itself is enough to identify
// it in a failure message.
struct ParseCase {
    const char* text;
    double expected;
};

// The reading rule behind the rows: skip leading blanks, take at most one sign, then digits with
// at most one point, and stop at the first character that does not fit. Text without a digit in
// that place gives 0 and no error, so a caller cannot tell "$12" from a written zero.
const std::vector<ParseCase> kParseCases = {
    {"7_.5", 7.0},      // stops at the first character that is not part of a number
    {"0,15", 0.0},      // a comma is never a decimal point
    {".5", 0.5},        // no digit needed before the point
    {" 12.50x", 12.5},  // leading blank skipped, trailing text ignored
    {"\t \t+4", 4.0},   // tabs and a plus sign
    {"  -.5", -0.5},    // sign then point
    {"-3.25", -3.25},   //
    {"$12", 0.0},       // a currency sign is not a number
    {"", 0.0},          //
    {".", 0.0},         // a point alone has no digits
    {"-", 0.0},         // a sign alone has no digits
    {"- 3", 0.0},       // no blank between sign and digits
    {"+-1", 0.0},       // one sign only
    {"1.2.3", 1.2},     // a second point ends the number
    {"5.", 5.0},        // trailing point
    {"00012", 12.0},    // leading zeros
    {"1e5", 1.0},       // no exponent
    {"0x1A", 0.0},      // no hexadecimal
    {"1,234.5", 1.0},   // no thousands separator
    {"12 34", 12.0},    // a blank ends the number
    {"0.1", 0.1},       // the nearest double, exactly as a literal
    {"13.06", 13.06},   //
    {"3.14159265358979323846264338327950288", 3.141592653589793},  // long digit rows
};

void expectParseTable() {
    for (const ParseCase& c : kParseCases) {
        // Exact equality is meant: "0.1" has to give the very double of the literal 0.1. As -0.0
        // equals 0.0 here, the sign of a zero needs its own test further down.
        EXPECT_EQ(LeadingNumber(c.text), c.expected) << "text \"" << c.text << "\"";
    }
}

// The value has to stay a float: the type picks the overload of DefaultText, and a double field
// would ask for fifteen digits instead of seven.
struct SingleTextCase {
    float value;
    const char* expected;
    const char* arithmetic;
};

// Seven significant digits are kept, trailing zeros are dropped, and the rest is written without
// an exponent, whatever the magnitude. Exact ties go to the even neighbour here, unlike in
// FormatFixed: 1234566.5 gives 1234566 and 1234567.5 gives 1234568. Digits past the seventh become
// zeros when they stand before the point, as in 123456800.
const std::vector<SingleTextCase> kSingleTextCases = {
    {160.0f / 3.0f, "53.33333", "single 53.333332061...: 7 digits 53.33333"},
    {12.5f, "12.5", "trailing zeros dropped"},
    {30.0f, "30", "point dropped with the zeros"},
    {0.1f, "0.1", "single 0.100000001490116...: 7 digits 0.1000000"},
    {1e-3f, "0.001", ""},
    {2.0f / 3.0f, "0.6666667", "single 0.666666686...: 7 digits 0.6666667"},
    {100000.0f / 3.0f, "33333.33", "single 33333.33203125: 7 digits 33333.33"},
    {1234567.0f, "1234567", "seven digits, all kept"},
    {123456789.0f, "123456800", "single 123456792: 7 digits 1.234568e8, written plain"},
    {1e-9f, "0.000000001", "single 9.99999997e-10: 7 digits 1.000000e-9, written plain"},
    {-2.5f, "-2.5", ""},
    {-0.0f, "0", "no sign on zero"},
    {0.0f, "0", ""},
    {125.34f, "125.34", "single 125.339996337890625: 7 digits 125.3400"},
    {0.07f, "0.07", "single 0.0700000002980232: 7 digits 0.07000000"},
    {0.5f, "0.5", "a binary half: exact"},
    {-17.6f, "-17.6", "single -17.6000003814697: 7 digits -17.60000"},
    {99999.992f, "99999.99", "single 99999.9921875: 7 digits 99999.99|2"},
    {0.099999994f, "0.09999999", "single 0.0999999940395, the one below 0.1: 9.999999|4e-2"},
    {0.99999994f, "0.9999999", "largest single below 1, 0.99999994039: 7 digits 0.9999999|4"},
    {9999999.0f, "9999999", "seven digits before the point, nothing dropped"},
    {1e7f, "10000000", "eight digits before the point"},
    {16777217.0f, "16777220", "single 16777216 (2^24 + 1 is no single): 7 digits 1.677722e7"},
    {1234567.5f, "1234568", "exact tie 1234567|5: to the even neighbour, up"},
    {1234566.5f, "1234566", "exact tie 1234566|5: to the even neighbour, down"},
    {-8388607.5f, "-8388608", "exact tie 8388607|5 below zero: even neighbour 8388608"},
    {1.5e-10f, "0.00000000015", "single 1.50000006e-10: 7 digits 1.500000e-10"},
    {3.4028235e38f, "340282300000000000000000000000000000000", "the largest single"},
    {1e-45f, "0.000000000000000000000000000000000000000000001401298",
     "the smallest single 1.40129846e-45: 7 digits 1.401298e-45"},
};

// The counterpart for doubles, kept as a separate type so that the fifteen-digit overload is the
// one called.
struct DoubleTextCase {
    double value;
    const char* expected;
    const char* arithmetic;
};

// The row with single(0.1f) pairs with the 0.1f row above: the same number reads "0.1" as a single
// and "0.100000001490116" once widened. Widening a value before asking for its text therefore
// changes the text.
const std::vector<DoubleTextCase> kDoubleTextCases = {
    {0.1 + 0.2, "0.3", "0.30000000000000004: 15 digits 0.300000000000000"},
    {2.0 / 3.0, "0.666666666666667", "15 digits, the last rounded up"},
    {single(0.1f), "0.100000001490116", "the widened single shows its binary error"},
    {123456789012345678.0, "123456789012346000", "15 digits, written plain"},
    {1e15, "1000000000000000", ""},
    {-1.5, "-1.5", ""},
};

void expectDefaultTextTables() {
    for (const SingleTextCase& c : kSingleTextCases) {
        // The single is widened on its way into exact, so the message shows its full value, for
        // instance 0.10000000149011612 for 0.1f.
        EXPECT_EQ(DefaultText(c.value), c.expected)
            << "single " << exact(c.value) << " (" << c.arithmetic << ")";
    }
    for (const DoubleTextCase& c : kDoubleTextCases) {
        EXPECT_EQ(DefaultText(c.value), c.expected)
            << "double " << exact(c.value) << " (" << c.arithmetic << ")";
    }
}

TEST(FormatFixed, RoundsTheFifteenDigitTextHalfAwayFromZero) {
    expectFormatTable();
}

// The three refusals are a second decimal point, a digit place after other text has begun, and a
// pattern without a digit place. Text that merely follows the digits is accepted, as the "0.00 lb"
// row of the table shows.
TEST(FormatFixed, RefusesPatternsItCannotHonour) {
    EXPECT_THROW(FormatFixed(1.0, "0.0.0"), std::invalid_argument);
    EXPECT_THROW(FormatFixed(1.0, "0x0"), std::invalid_argument);
    EXPECT_THROW(FormatFixed(1.0, "$"), std::invalid_argument);
}

// The exception type differs from that of a bad pattern, so a caller can tell a wrong value from a
// wrong pattern. DefaultText, by contrast, names such values in words.
TEST(FormatFixed, RefusesNonFiniteValues) {
    EXPECT_THROW(FormatFixed(std::numeric_limits<double>::infinity(), "#0.00"), std::domain_error);
    EXPECT_THROW(FormatFixed(std::nan(""), "#0.00"), std::domain_error);
}

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
    expectParseTable();
}

// Neither overflow nor underflow is an error: 10^400 lies beyond the largest double, about
// 1.8e308, and reads as infinity, while 10^-401 lies below the smallest subnormal, about 4.9e-324,
// and reads as 0.
TEST(LeadingNumber, DigitRowsBeyondTheDoubleRange) {
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(LeadingNumber(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber("-" + huge), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
}

// signbit is needed because -0.0 == 0.0 holds, so an equality check would pass with either sign.
TEST(LeadingNumber, NegativeZeroReadsAsPlainZero) {
    EXPECT_FALSE(std::signbit(LeadingNumber("-0.00")));
}

TEST(DefaultText, SingleSevenDigitsDoubleFifteen) {
    expectDefaultTextTables();
}

// Plain rounding to fifteen digits would turn DBL_MAX into 1.79769313486232e308, which reads back
// as infinity. Near the end of the range the digits are cut instead, so that the text can still be
// read as a number.
TEST(DefaultText, TheLargestDoublesReadBackAsFiniteNumbers) {
    // Fifteen digits and 294 zeros make up the 309. The last row has only fourteen digits of its
    // own and so adds one more zero.
    const std::string zeros(294, '0');  // 1.79769313486231e308 has 309 digits
    const struct {
        double value;
        std::string expected;
        const char* arithmetic;
    } cases[] = {
        {DBL_MAX, "179769313486231" + zeros,
         "1.7976931348623157e308: 15 digits round up to ...232e308, past the largest; cut at "
         "...231"},
        {-DBL_MAX, "-179769313486231" + zeros, "the same below zero"},
        {std::nextafter(DBL_MAX, 0.0), "179769313486231" + zeros,
         "1.7976931348623155e308 also rounds up past the largest"},
        {1.79769313486231e308, "179769313486231" + zeros, "already fifteen digits"},
        {1.7976931348623e308, "17976931348623" + zeros + "0", "rounds within the range"},
    };
    for (const auto& c : cases) {
        const std::string text = DefaultText(c.value);
        EXPECT_EQ(text, c.expected) << c.arithmetic;
        // Guards the round trip itself: even if the expected texts were edited, one that overflows
        // on reading would still fail here.
        EXPECT_TRUE(std::isfinite(LeadingNumber(text))) << c.arithmetic;
    }
}

// No exception here, unlike FormatFixed: the default text of an infinity or a NaN is a word, with
// a minus sign for negative infinity.
TEST(DefaultText, NamesValuesThatAreNoNumber) {
    EXPECT_EQ(DefaultText(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(DefaultText(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(DefaultText(std::nanf("")), "nan");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        std::int64_t expected;
    };
    // Besides plain halves, the rows catch the shortcut of adding 0.5 and flooring.
    // 0.49999999999999994 + 0.5 rounds to 1.0 in double arithmetic, and 4503599627370497 + 0.5
    // rounds to 4503599627370498, so both would come out one too high.
    const std::vector<Case> cases = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {2.4999999999999996, 2},                 // just below the half
        {2.5000000000000004, 3},                 // just above the half
        {0.49999999999999994, 0},                // adding 0.5 then flooring would give 1
        {4503599627370497.0, 4503599627370497},  // 2^52 + 1: adding 0.5 would round up
        {1000000000000000.5, 1000000000000000},  // even neighbour of a large half
        {7.0, 7},
        {-7.2, -7},
        {-7.7, -8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << "value " << exact(c.value);
    }
}

// The result is a 64-bit integer, which ends near 9.22e18. Converting a larger double or a NaN to
// it is undefined in C++, so the refusal has to come before the conversion.
TEST(RoundHalfEven, RefusesValuesOutsideTheWholeNumberRange) {
    EXPECT_THROW(RoundHalfEven(1e19), std::range_error);
    EXPECT_THROW(RoundHalfEven(-1e19), std::range_error);
    EXPECT_THROW(RoundHalfEven(std::nan("")), std::range_error);
}

TEST(CentsAndPlaces4, ReadBackTheFormattedText) {
    struct Case {
        double value;
        double cents;
        double places4;
        const char* arithmetic;
    };
    // Both results start from the value itself, not one from the other. 13.0649995803833 gives
    // 13.065 at four places but 13.06 at two; rounding the 13.065 again would give 13.07.
    const std::vector<Case> cases = {
        {single(13.0649996f), 13.06, 13.065, "13.0649995803833 -> 13.06 and 13.0650"},
        {single(12.10f * 1.15f), 13.91, 13.915, "13.9149999618530 -> 13.91 and 13.9150"},
        {2.675, 2.68, 2.675, "2.67500000000000 -> 2.68 and 2.6750"},
        {1.23456789, 1.23, 1.2346, "1.23456789000000 -> 1.23 and 1.2346"},
        {-0.004, 0.0, -0.004, "-0.00 prints 0.00; -0.0040"},
        {1234567.891, 1234567.89, 1234567.891, "no grouping in #0.00: reads back whole"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cents(c.value), c.cents)
            << "value " << exact(c.value) << " (" << c.arithmetic << ")";
        EXPECT_EQ(Places4(c.value), c.places4)
            << "value " << exact(c.value) << " (" << c.arithmetic << ")";
    }
    // The table cannot show this, since 0.0 and -0.0 compare equal: an amount that rounds to
    // nothing must lose its minus sign.
    EXPECT_FALSE(std::signbit(Cents(-0.004)));
}

// The same texts and readings under a locale whose decimal mark is a comma:
// a quote must not change with the user's language settings.
class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            // Throws runtime_error when the system lacks the locale, which the handler turns into
            // a skip rather than a failure.
            std::locale::global(std::locale("de_DE.UTF-8"));
        } catch (const std::runtime_error&) {
            // GTEST_SKIP returns from SetUp, and the test body is then not run.
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (tools/setup.sh makes it)";
        }
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
        // Proves the locale is active: the C library now writes a comma.
        char buffer[16];
        // Without this proof the tests could pass under a locale that still writes a point, and
        // would then show nothing.
        std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
        ASSERT_STREQ(buffer, "2,5");
    }
    // The locale belongs to the whole process, so it has to be put back or later tests would run
    // with a decimal comma. GoogleTest calls TearDown after a skipped or failed SetUp as well.
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
};

// German swaps the roles of comma and point, so "$1,234,567.89" would show a locale leaking into
// either the grouping or the decimal mark.
TEST_F(GermanLocale, FormatsTheSame) {
    expectFormatTable();
}
// "0,15" must still read as 0 and "0.1" as 0.1, although the C library's own readers now expect a
// comma.
TEST_F(GermanLocale, ReadsTheSame) {
    expectParseTable();
}
TEST_F(GermanLocale, DefaultTextsTheSame) {
    expectDefaultTextTables();
}

}  // namespace
}  // namespace tw
