#include <cmath>
#include <stdexcept>
#include <string>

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

double Cents(double value) {
    return LeadingNumber(FormatFixed(value, "#0.00"));
}

double Places4(double value) {
    return LeadingNumber(FormatFixed(value, "#0.0000"));
}

}  // namespace tw
