#pragma once
// Internal to numtext: the formatting rule's rounding done on the binary
// value with whole-number arithmetic, without writing digits as text. It
// answers only where the answer is certain to be the one the digit path
// gives, and leaves the rest (exact binary ties at the fifteenth digit,
// values of 1e15 and above or below 1e-8, results past 2^53) to that path.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw::numtext {

struct ScaledWhole {
    bool negative = false;  // the value was below zero (whole may still be 0)
    std::uint64_t whole = 0;
};

struct FifteenDigits {
    bool negative = false;
    std::uint64_t digits = 0;  // 10^14 to 10^15 - 1
    int exponent = 0;          // value = digits x 10^(exponent - 14)
};

struct SevenDigits {
    bool negative = false;
    std::uint32_t digits = 0;  // 10^6 to 10^7 - 1
    int exponent = 0;          // value = digits x 10^(exponent - 6)
};

// The value written with 15 significant digits; empty where the digit path
// must answer.
std::optional<FifteenDigits> exactFifteenDigits(double value);

// A single's exact value written with 7 significant digits, rounded to
// nearest; empty where the digit path must answer (an exact tie, zero,
// values of 1e7 and above or below 1e-10).
std::optional<SevenDigits> exactSevenDigits(float value);

// The value written with 15 significant digits, then rounded half away from
// zero to `places` decimals (0-8), as the whole number value x 10^places;
// empty where the digit path must answer.
std::optional<ScaledWhole> exactScaledWhole(double value, int places);

// FormatFixed always through the written digits: the rule as it reads, kept
// as the reference the whole-number path is checked against.
std::string formatFixedByDigits(double value, std::string_view pattern);

// DefaultText of a single always through the written digits, the reference
// for the whole-number path.
std::string defaultTextByDigits(float value);

}  // namespace tw::numtext
