// The figures of the fuel-surcharge and exchange-rate windows: what is
// stored for each typed text, and what is refused before anything is.

#include <gtest/gtest.h>

#include "quotes/SettingNumbers.h"

namespace tw {
namespace {

TEST(SettingNumber, TypedTextsInTheBoxesShapes) {
    // An empty stored text can stand for a refusal because no accepted entry is stored as empty:
    // even an untouched fuel box gives 00.0.
    struct Case {
        const char* typed;
        SettingShape shape;
        bool positive;
        const char* stored;  // "" when refused
        const char* why;
    };
    // Each shape gives the whole digits, then the decimals. Accepted texts are filled with zeros
    // to both widths, so 7.5 becomes 07.5 in the first shape and 1.25 becomes 1.2500 in the last.
    constexpr SettingShape fuel{2, 1};      // ##.#
    constexpr SettingShape hawaii{2, 2};    // ##.##
    constexpr SettingShape exchange{1, 4};  // #.####
    // Surplus digits are refused, not rounded or cut: 18.55 does not become 18.5 or 18.6. Zero
    // depends on the positive flag: without it, an empty box and 0 both give 00.0; with it, both
    // are refused.
    const Case cases[] = {
        {"18.5", fuel, false, "18.5", "as typed"},
        {"7.5", fuel, false, "07.5", "one whole digit: a zero before it"},
        {"25", fuel, false, "25.0", "no decimals: a zero after the point"},
        {".5", fuel, false, "00.5", "no whole digits"},
        {" 9.5 ", fuel, false, "09.5", "blanks around it"},
        {"", fuel, false, "00.0", "nothing typed: zeros, as the box's places show"},
        {"0", fuel, false, "00.0", "no surcharge is a surcharge of 0"},
        {"18,5", fuel, false, "", "a decimal comma"},
        {"1.2.3", fuel, false, "", "two points"},
        {"185", fuel, false, "", "three whole digits"},
        {"18.55", fuel, false, "", "more decimals than the box has"},
        {"-5", fuel, false, "", "a sign"},
        {"5%", fuel, false, "", "a percent sign"},
        {"14.5", hawaii, false, "14.50", "two decimal places"},
        {"1.25", exchange, true, "1.2500", "four decimal places"},
        {"1", exchange, true, "1.0000", "whole"},
        {"0.7", exchange, true, "0.7000", "below one"},
        {"0", exchange, true, "", "a rate of zero"},
        {"0.0000", exchange, true, "", "a rate of zero in the shape"},
        {"", exchange, true, "", "nothing typed"},
        {"1,25", exchange, true, "", "a decimal comma"},
        {"12.5", exchange, true, "", "two whole digits"},
    };
    for (const Case& c : cases) {
        const auto stored = SettingNumber(c.typed, c.shape, c.positive);
        // A refusal comes back without a value and is turned into an empty text here, so one
        // comparison serves both kinds of row.
        EXPECT_EQ(stored.value_or(""), c.stored) << "\"" << c.typed << "\": " << c.why;
    }
}

}  // namespace
}  // namespace tw
