#include "platform/numtext/ExactScaled.h"

#include <array>
#include <cmath>

namespace tw::numtext {

namespace {

using Wide = unsigned __int128;

constexpr int kSignificant = 15;
// 10^0 .. 10^38, the largest power of ten below 2^128.
constexpr std::array<Wide, 39> kPowers = [] {
    std::array<Wide, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();
constexpr std::uint64_t kExactInDouble = std::uint64_t{1} << 53;

}  // namespace

std::optional<ScaledWhole> exactScaledWhole(double value, int places) {
    const double magnitude = std::fabs(value);
    // Below 1e-8 the scaled significand outgrows 128 bits; from 1e15 on the
    // fifteen digits end before the point.
    if (!(magnitude >= 1e-8 && magnitude < 1e15) || places < 0 || places > 8) return std::nullopt;

    // magnitude = mantissa x 2^-shift exactly, mantissa below 2^53.
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - binaryExponent;  // > 0 for every value below 2^53

    // The decimal exponent: 10^exponent <= magnitude < 10^(exponent + 1).
    // A first guess from the binary exponent, then corrected by comparing the
    // scaled value's whole part with the fifteen-digit range.
    int exponent = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
    Wide whole = 0;
    Wide rest = 0;
    for (;;) {
        const int scale =
            kSignificant - 1 - exponent;  // 10^scale brings 15 digits before the point
        if (scale < 0 || scale > 22) return std::nullopt;
        const Wide scaled = Wide{mantissa} * kPowers[static_cast<std::size_t>(scale)];
        whole = scaled >> shift;
        rest = scaled - (whole << shift);
        if (whole < kPowers[kSignificant - 1]) {
            --exponent;
        } else if (whole >= kPowers[kSignificant]) {
            ++exponent;
        } else {
            break;
        }
    }

    // Fifteen significant digits, rounded to nearest. An exact tie goes to
    // the digit path, which owns the tie rule.
    const Wide half = Wide{1} << (shift - 1);
    if (rest == half) return std::nullopt;
    if (rest > half) ++whole;

    // Rounded half away from zero to the places: drop `drop` digits, or add
    // zeros when the fifteen digits end before the last place.
    const int drop = kSignificant - 1 - exponent - places;
    if (drop <= 0) {
        if (-drop > 18) return std::nullopt;
        whole *= kPowers[static_cast<std::size_t>(-drop)];
    } else if (drop > 38) {
        whole = 0;
    } else {
        const Wide divisor = kPowers[static_cast<std::size_t>(drop)];
        const Wide dropped = whole % divisor;
        whole /= divisor;
        if (dropped * 2 >= divisor) ++whole;
    }
    if (whole >= kExactInDouble) return std::nullopt;
    return ScaledWhole{value < 0, static_cast<std::uint64_t>(whole)};
}

}  // namespace tw::numtext
