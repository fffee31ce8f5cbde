#include "platform/numtext/ExactScaled.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace tw::numtext {

namespace {

using Wide = unsigned __int128;

constexpr int kSignificant = 15;
// 10^0 .. 10^22: ten to the largest scale a value of 1e-8 or more needs.
constexpr std::array<Wide, 23> kPowers = [] {
    std::array<Wide, 23> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();
constexpr std::uint64_t kExactInDouble = std::uint64_t{1} << 53;

std::uint64_t power10(int n) {
    return static_cast<std::uint64_t>(kPowers[static_cast<std::size_t>(n)]);
}

// A positive normal number taken apart: magnitude = mantissa x 2^-shift
// exactly, with binaryExponent the power of two of its leading bit.
struct BinaryParts {
    std::uint64_t mantissa = 0;
    int shift = 0;
    int binaryExponent = 0;
};
template <class Float, class Bits>
BinaryParts binaryParts(Float magnitude) {
    constexpr int kFraction = std::numeric_limits<Float>::digits - 1;    // 52 or 23 bits
    constexpr int kBias = std::numeric_limits<Float>::max_exponent - 1;  // 1023 or 127
    const auto bits = std::bit_cast<Bits>(magnitude);
    const int biased = static_cast<int>(bits >> kFraction);
    const Bits mantissa = (bits & ((Bits{1} << kFraction) - 1)) | (Bits{1} << kFraction);
    return BinaryParts{mantissa, kBias + kFraction - biased, biased - kBias};
}

// The number with `significant` digits, rounded to nearest: digits from
// 10^(significant - 1) to 10^significant - 1 and the power of ten of the
// first. Empty for an exact tie, which the digit path owns, and where the
// scale leaves the table. The shift is 0 to 79, the mantissa below 2^53.
struct Significant {
    std::uint64_t digits = 0;
    int exponent = 0;
};
std::optional<Significant> roundedSignificant(const BinaryParts& number, int significant) {
    const auto [mantissa, shift, binaryExponent] = number;
    // The decimal exponent: 10^exponent <= magnitude < 10^(exponent + 1).
    // A first guess from the binary exponent (78913 / 2^18 is log10(2) to
    // six places), then corrected by comparing the scaled value's whole part
    // with the range of the digits.
    int exponent = (binaryExponent * 78913) >> 18;
    Wide whole = 0;
    Wide rest = 0;
    for (;;) {
        const int scale =
            significant - 1 - exponent;  // 10^scale brings the digits before the point
        if (scale < 0 || scale > 22) return std::nullopt;
        const Wide scaled = Wide{mantissa} * kPowers[static_cast<std::size_t>(scale)];
        whole = scaled >> shift;
        rest = scaled - (whole << shift);
        if (whole < kPowers[static_cast<std::size_t>(significant - 1)]) {
            --exponent;
        } else if (whole >= kPowers[static_cast<std::size_t>(significant)]) {
            ++exponent;
        } else {
            break;
        }
    }
    std::uint64_t digits = static_cast<std::uint64_t>(whole);
    // With no shift the scaled value is whole and nothing is dropped.
    if (shift > 0) {
        const Wide half = Wide{1} << (shift - 1);
        if (rest == half) return std::nullopt;
        if (rest > half) ++digits;
    }
    if (digits == power10(significant)) {
        // Rounded up into the next power of ten: 1 and zeros.
        digits /= 10;
        ++exponent;
    }
    return Significant{digits, exponent};
}

}  // namespace

std::optional<FifteenDigits> exactFifteenDigits(double value) {
    const double magnitude = std::fabs(value);
    // Below 1e-8 the scaled significand outgrows 128 bits; from 1e15 on the
    // fifteen digits end before the point. Both bounds keep to normal
    // numbers.
    if (!(magnitude >= 1e-8 && magnitude < 1e15)) return std::nullopt;

    // The shift is 3 to 79 in this range.
    const auto fifteen =
        roundedSignificant(binaryParts<double, std::uint64_t>(magnitude), kSignificant);
    if (!fifteen) return std::nullopt;
    return FifteenDigits{value < 0, fifteen->digits, fifteen->exponent};
}

std::optional<SevenDigits> exactSevenDigits(float value) {
    constexpr int kSingleSignificant = 7;
    const float magnitude = std::fabs(value);
    // From 1e7 on the seven digits end before the point; below 1e-10 the
    // scale outgrows the table. Both bounds keep to normal numbers.
    if (!(magnitude >= 1e-10f && magnitude < 1e7f)) return std::nullopt;

    // The shift is 0 to 57 in this range.
    const auto seven =
        roundedSignificant(binaryParts<float, std::uint32_t>(magnitude), kSingleSignificant);
    if (!seven) return std::nullopt;
    return SevenDigits{value < 0, static_cast<std::uint32_t>(seven->digits), seven->exponent};
}

std::optional<ScaledWhole> exactScaledWhole(double value, int places) {
    if (places < 0 || places > 8) return std::nullopt;

    // Most values lie well away from a half of the last place. Writing the
    // value with fifteen digits moves it by at most 5e-15 of itself and the
    // one multiplication below by 1.2e-16 of the product, so where the
    // product's part after the point is further than 2^-45 (2.8e-14) of the
    // product from one half, the nearest whole number of the product is the
    // rounded one.
    const double scaled = std::fabs(value) * static_cast<double>(power10(places));
    if (scaled < 0x1p44) {  // false for infinities and NaN
        const double below = std::floor(scaled);
        const double fraction = scaled - below;  // exact
        if (std::fabs(fraction - 0.5) > scaled * 0x1p-45) {
            return ScaledWhole{value < 0,
                               static_cast<std::uint64_t>(below) + (fraction > 0.5 ? 1 : 0)};
        }
    }

    const std::optional<FifteenDigits> fifteen = exactFifteenDigits(value);
    if (!fifteen) return std::nullopt;
    std::uint64_t digits = fifteen->digits;
    const int exponent = fifteen->exponent;

    // Rounded half away from zero to the places: drop `drop` digits, or add
    // zeros when the fifteen digits end before the last place.
    const int drop = kSignificant - 1 - exponent - places;
    if (drop <= 0) {
        if (-drop > 3) return std::nullopt;  // past 10^18, beyond 2^53 anyway
        digits *= power10(-drop);
    } else if (drop > kSignificant) {
        digits = 0;  // below half of the last place: 2 x 10^15 < 10^16
    } else {
        const std::uint64_t divisor = power10(drop);
        const std::uint64_t dropped = digits % divisor;
        digits = digits / divisor + (dropped * 2 >= divisor ? 1 : 0);
    }
    if (digits >= kExactInDouble) return std::nullopt;
    return ScaledWhole{fifteen->negative, digits};
}

}  // namespace tw::numtext
