#pragma once
// When two party names, or two commodity descriptions, are one name: a clerk
// reads "OMEGA SUPPLY " and "Omega Supply" as the same party, so the windows
// refuse a second record under such a name rather than keep two that look
// alike in every list.

#include <string_view>

namespace tw {

// Whether the two UTF-8 texts are the same name: equal once the blanks
// around them are left off and their letters are folded to small letters.
// The letters folded are those a printed bill can show: a to z and the
// Latin letters of Windows-1252 (so "QUÉBEC" is "Québec"); every other
// character, blanks inside the name included, must be equal.
bool IsSameName(std::string_view a, std::string_view b);

}  // namespace tw
