#pragma once
// Small pure operations shared by the linehaul rating, the quote window, the
// rate table and the printouts: the rate of one weight break for one class,
// an amount less a break's discount, density and freight class, and the
// right-aligned amount texts of printed columns. They hold no state.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/numtext/NumText.h"

namespace tw {

struct AppState;

// The tariff's two rounding steps, read back as singles: an amount brought
// to the cent ("#0.00") and a factor step brought to four places ("#0.0000").
inline float cents(double x) {
    return static_cast<float>(Cents(x));
}
inline float places4(double x) {
    return static_cast<float>(Places4(x));
}

// The addend most rounding steps add before they round.
inline constexpr double kAddend = 0.00001;

// The rate of break b (0-11) for a class as a single, in dollars per
// hundredweight (b = 0: the minimum charge in dollars, the class unused):
// the grid rate at that class, less the break's discount when applyDiscount
// is set, through the three factors in the order given, to the cent. The
// caller applies the low-class substitution before passing the class.
float BreakRateValue(const AppState& state, int b, float cls, float factor1, float factor2,
                     float factor3, bool applyDiscount);

// The same as the text "#0.00".
std::string CalcBreakRate(const AppState& state, std::int16_t b, float cls, float factor1,
                          float factor2, float factor3, std::uint8_t applyDiscount);

// The larger of two amounts (a when they are equal).
float MaxSingle(float a, float b);
// The smaller of two amounts (a when they are equal).
float MinSingle(float a, float b);

// The amount less the working discount of break b, as "#0.00". A discount
// that is not above 0 (also an empty or non-numeric text) takes nothing off.
std::string NetOfDiscountText(const AppState& state, float amount, std::uint8_t b);
// A second name with identical behaviour; the quote uses both.
std::string NetOfDiscountText2(const AppState& state, float amount, std::uint8_t b);

// The highest density (lb per cubic foot) that still yields the class, or ""
// for a class no density band gives.
std::string ClassToDensityLimit(std::string_view cls);
// The freight class of a density on a Canadian domestic lane; a lane with
// both ends in Quebec or Ontario rates every density at class 100.
std::string DensityToClass(const AppState& state, std::string_view density);

// The amount with two decimals (".00" or "0" appended when it has fewer),
// padded on the left with spaces to the width, never cut.
std::string FormatAmountRight(std::int16_t width, std::string_view amount);
// The text padded on the left with spaces to the width, never cut.
std::string PadLeft(std::int16_t width, std::string_view text);

}  // namespace tw
