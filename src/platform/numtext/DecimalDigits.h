#pragma once
// Internal to numtext: a finite number as a row of significant decimal
// digits, the shared step of formatting and default texts.

#include <cstdint>
#include <string>
#include <string_view>

namespace tw::numtext {

// value = (negative ? -1 : 1) * 0.d1d2d3... * 10^pointPos, i.e. pointPos is
// the number of digits before the decimal point (0 or less for values below
// 1). digits holds only '0'..'9' and is never empty.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int pointPos = 0;
};

// Reads the scientific text std::to_chars writes ("-1.2345e+02").
DecimalDigits fromScientific(std::string_view text);

// The value with `significant` significant digits (1..17), exactly converted.
DecimalDigits significantDigits(double value, int significant);

// The value rounded half away from zero to `places` decimals, as the whole
// number value * 10^places written in decimal digits without leading zeros
// ("0" for zero).
std::string scaledWholeDigits(const DecimalDigits& number, int places);

// Plain decimal text (no exponent) of the digits with trailing zeros after
// the point dropped, and the point too when nothing follows it; "0" for zero,
// never "-0".
std::string plainText(const DecimalDigits& number);

// The same text for a whole number of `count` digits (1..19, the first not
// zero) whose point lies after its first pointPos digits: plainText of its
// digit row, written without building the row, added to the end of text.
void appendPlainText(std::string& text, bool negative, std::uint64_t digits, int count,
                     int pointPos);

}  // namespace tw::numtext
