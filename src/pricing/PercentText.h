#pragma once
// The shapes in which the pricing tables keep their numbers: a discount
// percentage as two digits, a point and one decimal ("05.0"), a floor as two
// digits, a point and two decimals ("05.00"). The profile windows bring what
// the user typed into that shape, or refuse it.

#include <string>
#include <string_view>

namespace tw {

// What the normalisers give for a text they refuse.
inline constexpr const char* kBadPct1 = "XX.X";
inline constexpr const char* kBadPct2 = "XX.XX";

// A percentage in the "99.9" shape: "5" and "5." give "05.0", "12" and "12."
// "12.0", ".5" "00.5", "12.5" stays; blanks around it are dropped. Anything
// else (letters, signs, a third whole digit, a second decimal, "1.5") gives
// "XX.X".
std::string FormatPct1(std::string_view text);

// A floor in the "99.99" shape: "5" gives "05.00", "12." "12.00", "12.5"
// "12.50", ".25" "00.25", "12.50" stays; anything else gives "XX.XX".
std::string FormatPct2(std::string_view text);

}  // namespace tw
