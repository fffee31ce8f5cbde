// When two party names or commodity descriptions are one name: letter case
// and the blanks around them aside, for the letters a printed bill shows.

#include <gtest/gtest.h>

#include "billoflading/SameName.h"

namespace tw {
namespace {

// Feeds a table of name pairs to IsSameName and expects one answer whichever name comes first. A
// failing row prints its reason, and the check with the names swapped adds a note saying so. A new
// rule about names needs just one more row here.
TEST(SameName, LetterCaseAndSurroundingBlanksAside) {
    struct Row {
        const char* a;
        const char* b;
        bool same;
        const char* why;
    };
    // Folding case by adding or taking 0x20 is not enough for these rows. U+00F7 and U+00D7 lie
    // 0x20 apart, as U+00E9 and U+00C9 do, yet must stay different, and so must U+00FF and U+00DF.
    // U+00FF instead pairs with U+0178.
    const Row rows[] = {
        {"Omega Supply", "OMEGA SUPPLY ", true, "capitals, a blank after"},
        {"Omega Supply", "  omega supply", true, "small letters, blanks before"},
        {"Omega Supply", "Omega  Supply", false, "a blank inside counts"},
        {"Omega Supply", "Omega Supply Co", false, "a longer name is another"},
        {"Omega Supply", "Omega Suppiy", false, "another letter"},
        {"", "   ", true, "blanks only are no name either way"},
        {"Québec Cartage", "QUÉBEC CARTAGE", true, "e acute, U+00E9 / U+00C9"},
        {"àþ", "ÀÞ", true, "U+00E0 / U+00C0 and U+00FE / U+00DE"},
        {"÷", "×", false, "division and multiplication signs are no letters"},
        {"ß", "ÿ", false, "sharp s (U+00DF) is no capital of y diaeresis (U+00FF)"},
        {"œuvre", "ŒUVRE", true, "oe ligature, U+0153 / U+0152"},
        {"škoda", "ŠKODA", true, "s caron, U+0161 / U+0160"},
        {"žito", "ŽITO", true, "z caron, U+017E / U+017D"},
        {"ÿ", "Ÿ", true, "y diaeresis, U+00FF / U+0178"},
        {"Łodz", "łodz", false, "L stroke does not print: compared as typed"},
        {"Straße", "STRASSE", false, "no letter becomes two"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsSameName(r.a, r.b), r.same) << r.why;
        EXPECT_EQ(IsSameName(r.b, r.a), r.same) << r.why << " (turned round)";
    }
}

}  // namespace
}  // namespace tw
