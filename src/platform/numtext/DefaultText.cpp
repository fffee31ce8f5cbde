#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/numtext/DecimalDigits.h"
#include "platform/numtext/ExactScaled.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

constexpr int kSingleSignificant = 7;
constexpr int kDoubleSignificant = 15;

// Infinities and NaN can only come from a broken computation; they are shown
// as such rather than dressed up as a number.
std::string nonFiniteText(double value) {
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

// The doubles nearest the largest round up at fifteen digits past it
// (1.7976931348623157e308 to 1.79769313486232e308), a text that reads back
// as infinity; their text is cut at the fifteenth digit instead.
numtext::DecimalDigits readableDigits(numtext::DecimalDigits number) {
    const std::string text = "0." + number.digits + "e" + std::to_string(number.pointPos);
    double back = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    if (ec != std::errc::result_out_of_range) return number;
    std::string& digits = number.digits;
    auto it = digits.rbegin();
    for (; it != digits.rend() && *it == '0'; ++it) *it = '9';
    if (it != digits.rend()) --*it;
    return number;
}

}  // namespace

// The single's digits always as std::to_chars writes them: the reference the
// whole-number path answers for.
std::string numtext::defaultTextByDigits(float value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    char buffer[32];
    // to_chars rounds the single's exact value to nearest (ties to even,
    // which needs an exact 8-digit tie to matter).
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, kSingleSignificant - 1);
    if (ec != std::errc()) throw std::logic_error("number text does not fit its buffer");
    return numtext::plainText(numtext::fromScientific(std::string_view(buffer, end - buffer)));
}

// The text is always plain decimal, also for large and tiny values
// (123456789 -> "123456800", 1e-9 -> "0.000000001"), so LeadingNumber reads
// back every text this writes.
std::string DefaultText(float value) {
    std::string text;
    AppendDefaultText(text, value);
    return text;
}

void AppendDefaultText(std::string& text, float value) {
    if (const auto seven = numtext::exactSevenDigits(value)) {
        // The same digits as the written ones, found in whole numbers.
        numtext::appendPlainText(text, seven->negative, seven->digits, kSingleSignificant,
                                 seven->exponent + 1);
        return;
    }
    text += numtext::defaultTextByDigits(value);
}

std::string DefaultText(double value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    if (const auto fifteen = numtext::exactFifteenDigits(value)) {
        // The same digits as the written ones, found in whole numbers.
        std::string text;
        numtext::appendPlainText(text, fifteen->negative, fifteen->digits, kDoubleSignificant,
                                 fifteen->exponent + 1);
        return text;
    }
    return numtext::plainText(
        readableDigits(numtext::significantDigits(value, kDoubleSignificant)));
}

}  // namespace tw
