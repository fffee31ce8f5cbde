#pragma once
// The forms a point's code takes: a US ZIP (all digits) or a Canadian postal
// code, kept as 6 characters, upper case, no blank ("M5V2T6"). The entry
// boxes bring what the user typed into that form before any lookup, so every
// table key (can_cities by 4 characters, Fullzip by 5 or 4, IndPts by 6)
// matches however the code was typed.

#include <string>
#include <string_view>

#include "platform/numtext/TextParts.h"

namespace tw {

// The typed code with every blank removed and letters in upper case.
std::string CanonicalPostalCode(std::string_view typed);
// True when the text is one or more ASCII digits and nothing else: a ZIP or
// a ZIP prefix. A Canadian postal code (it begins with a letter) is not.
bool IsNumericCode(std::string_view code);

}  // namespace tw
