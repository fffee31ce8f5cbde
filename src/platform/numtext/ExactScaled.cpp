#include "platform/numtext/ExactScaled.h"

#include <array>
#include <bit>
#include <cmath>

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

}  // namespace

std::optional<FifteenDigits> exactFifteenDigits(double value) {
    const double magnitude = std::fabs(value);
    // Below 1e-8 the scaled significand outgrows 128 bits; from 1e15 on the
    // fifteen digits end before the point. Both bounds keep to normal
    // numbers.
    if (!(magnitude >= 1e-8 && magnitude < 1e15)) return std::nullopt;

    // magnitude = mantissa x 2^-shift exactly, mantissa below 2^53.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52);
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biasedExponent;  // 3 to 79 in the range above

    // The decimal exponent: 10^exponent <= magnitude < 10^(exponent + 1).
    // A first guess from the binary exponent (78913 / 2^18 is log10(2) to
    // six places), then corrected by comparing the scaled value's whole part
    // with the fifteen-digit range.
    int exponent = ((biasedExponent - 1023) * 78913) >> 18;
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
    std::uint64_t digits = static_cast<std::uint64_t>(whole) + (rest > half ? 1 : 0);
    if (digits == power10(kSignificant)) {
        // Rounded up into the next power of ten: 1 and fourteen zeros.
        digits /= 10;
        ++exponent;
    }
    return FifteenDigits{value < 0, digits, exponent};
}

std::optional<SevenDigits> exactSevenDigits(float value) {
    constexpr int kSingleSignificant = 7;
    const float magnitude = std::fabs(value);
    // From 1e7 on the seven digits end before the point; below 1e-10 the
    // scale outgrows the table. Both bounds keep to normal numbers.
    if (!(magnitude >= 1e-10f && magnitude < 1e7f)) return std::nullopt;

    // magnitude = mantissa x 2^-shift exactly, mantissa below 2^24; shift is
    // 0 to 57 in the range above.
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 23);
    const std::uint32_t mantissa =
        (bits & ((std::uint32_t{1} << 23) - 1)) | (std::uint32_t{1} << 23);
    const int shift = 150 - biasedExponent;

    // As for fifteen digits: a first guess of the decimal exponent, corrected
    // until the scaled whole part has seven digits.
    int exponent = ((biasedExponent - 127) * 78913) >> 18;
    Wide whole = 0;
    Wide rest = 0;
    for (;;) {
        const int scale = kSingleSignificant - 1 - exponent;
        if (scale < 0 || scale > 22) return std::nullopt;
        const Wide scaled = Wide{mantissa} * kPowers[static_cast<std::size_t>(scale)];
        whole = scaled >> shift;
        rest = scaled - (whole << shift);
        if (whole < kPowers[kSingleSignificant - 1]) {
            --exponent;
        } else if (whole >= kPowers[kSingleSignificant]) {
            ++exponent;
        } else {
            break;
        }
    }

    // Rounded to nearest; an exact tie goes to the digit path. With no
    // shift the scaled value is whole and nothing is dropped.
    std::uint32_t digits = static_cast<std::uint32_t>(whole);
    if (shift > 0) {
        const Wide half = Wide{1} << (shift - 1);
        if (rest == half) return std::nullopt;
        if (rest > half) ++digits;
    }
    if (digits == power10(kSingleSignificant)) {
        digits /= 10;
        ++exponent;
    }
    return SevenDigits{value < 0, digits, exponent};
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
