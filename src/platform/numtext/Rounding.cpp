#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/numtext/ExactScaled.h"
#include "platform/numtext/NumText.h"

namespace tw {

std::int64_t RoundHalfEven(double value) {
    // -2^63 is the lowest int64; 2^63 is the first double above the range.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(value >= -kLimit && value < kLimit)) {
        throw std::range_error("cannot round " + DefaultText(value) + " to a whole number");
    }
    const double toward0 = std::trunc(value);
    // Exact: the part after the point keeps value's own bits.
    const double fraction = std::fabs(value - toward0);
    const double away = toward0 + (value < 0 ? -1.0 : 1.0);
    double whole = toward0;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(toward0, 2.0) != 0.0)) whole = away;
    return static_cast<std::int64_t>(whole);
}

namespace {

// The amount formatted with the places and read back. Where the whole-number
// path answers, value x 10^places is below 2^53, so the one correctly
// rounded division gives the double nearest the decimal text, which is what
// reading the text gives.
double roundTrip(double value, int places, double scale, std::string_view pattern) {
    if (const auto exact = numtext::exactScaledWhole(value, places)) {
        if (exact->whole == 0) return 0.0;
        const double magnitude = static_cast<double>(exact->whole) / scale;
        return exact->negative ? -magnitude : magnitude;
    }
    return LeadingNumber(FormatFixed(value, pattern));
}

}  // namespace

double Cents(double value) {
    return roundTrip(value, 2, 100.0, "#0.00");
}

double Places4(double value) {
    return roundTrip(value, 4, 10000.0, "#0.0000");
}

}  // namespace tw
