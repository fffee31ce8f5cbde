// The forms of a point's code: what the user typed becomes the key the
// tables hold, a ZIP is told from a postal code, and the small text helpers
// the lookups cut their keys with.

#include <gtest/gtest.h>

#include <string>

#include "engine/PostalCode.h"

namespace tw {
namespace {

TEST(CanonicalPostalCode, DropsEveryBlankAndUpperCasesTheLetters) {
    struct Case {
        const char* typed;
        const char* canonical;
    } cases[] = {
        {"m5v 2t6", "M5V2T6"},     // as typed with the usual blank
        {" K1A  0B9 ", "K1A0B9"},  // leading, doubled and trailing blanks
        {"t0e\t1a0", "T0E1A0"},    // a tab is a blank too
        {"M5V2T6", "M5V2T6"},      // already canonical
        {"606 01", "60601"},       // a ZIP keeps its digits
        {"00901", "00901"},        // and its leading zeros
        {"", ""},
        {"   ", ""},
        {"h0h-0h0", "H0H-0H0"},  // only blanks go; other marks stay for the lookup to miss
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanonicalPostalCode(c.typed), c.canonical) << "'" << c.typed << "'";
}

TEST(IsNumericCode, IsTrueOnlyForDigitsAndNothingElse) {
    struct Case {
        const char* code;
        bool numeric;
    } cases[] = {
        {"60601", true}, {"606", true},     {"00901", true},   {"0", true},
        {"", false},     {"M5V2T6", false}, {"6060A", false},  {" 60601", false},
        {"-606", false}, {"60.60", false},  {"60601 ", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNumericCode(c.code), c.numeric) << "'" << c.code << "'";
}

TEST(PointCodeText, LeftTextAndTrimBlanksCutAtTheirEdges) {
    struct LeftCase {
        const char* text;
        std::size_t count;
        const char* left;
    } lefts[] = {{"M5V2T6", 3, "M5V"}, {"M5V2T6", 4, "M5V2"}, {"M5V", 5, "M5V"},
                 {"", 3, ""},          {"60601", 0, ""},      {"60601", 5, "60601"}};
    for (const LeftCase& c : lefts)
        EXPECT_EQ(leftText(c.text, c.count), c.left) << "'" << c.text << "' " << c.count;

    struct TrimCase {
        const char* text;
        const char* trimmed;
    } trims[] = {{"CHICAGO   ", "CHICAGO"},
                 {"  EDSON ", "EDSON"},
                 {"SAINT JOHN", "SAINT JOHN"},  // a blank inside the name stays
                 {"   ", ""},
                 {"", ""}};
    for (const TrimCase& c : trims)
        EXPECT_EQ(trimBlanks(c.text), c.trimmed) << "'" << c.text << "'";
}

}  // namespace
}  // namespace tw
