#pragma once
// Numbers to text and back, the one place where the tariff's rounding rules
// live. Locale-independent: "." is the decimal point everywhere.
//
// Formatting rule: the value is taken as a double (a float is widened
// exactly), written with 15 significant digits, and that decimal text is
// rounded half away from zero to the places the format asks for. So the
// double 2.675 gives "2.68", 0.125 gives "0.13" and the single 13.0649996
// gives "13.06".

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// The number a text begins with: leading blanks skipped, an optional sign,
// digits with at most one "."; 0 when the text does not begin with a number.
// "7_.5" reads 7, "0,15" reads 0, ".5" reads 0.5.
double LeadingNumber(std::string_view text);

// A double to a whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Throws std::range_error outside the 64-bit range and for NaN.
std::int64_t RoundHalfEven(double value);

// Formats with a numeric format pattern: "#0.00", "0.00", "#0.0000", "000",
// "$##,##0.00", "#,##0.00" and alike: "0" a digit always shown, "#" a digit
// shown when needed, "," thousands grouping, "." the decimal point, any
// other character before or after the digits copied as it stands. Negative
// values get a leading "-" (before a "$" too); a value that rounds to zero
// has none. Throws std::invalid_argument for a pattern with no digits or text
// between its digits, std::domain_error for an infinity or NaN.
std::string FormatFixed(double value, std::string_view pattern);

// The text of a single shown without a format: at most 7 significant digits,
// trailing zeros and a trailing "." dropped (160/3 -> "53.33333", 12.5 ->
// "12.5", 30 -> "30"). Always plain decimal, never an exponent, so that
// LeadingNumber reads every such text back; "inf", "-inf" and "nan" for the
// values that are no number.
std::string DefaultText(float value);
// DefaultText(value) added to the end of text, without a string of its own.
void AppendDefaultText(std::string& text, float value);
// The same for a double, with at most 15 significant digits.
std::string DefaultText(double value);

// Brings an amount to the cent: formatted "#0.00" and read back.
double Cents(double value);
// Brings a factor step to four places: formatted "#0.0000" and read back.
double Places4(double value);

}  // namespace tw
