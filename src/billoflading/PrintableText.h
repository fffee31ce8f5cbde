#pragma once
// What a printed bill of lading can show. Its form draws every field in the
// form's own font through the Windows-1252 character set, so a character
// outside that set would print as "?" although the field keeps it; the
// windows refuse such a character when the record is saved, naming it.

#include <optional>
#include <string>
#include <string_view>

#include "billoflading/BillRefusal.h"

namespace tw {

// The first character of the UTF-8 text that the printed form cannot show,
// as UTF-8 (a byte that is no UTF-8 as "\uFFFD"); none when every character
// prints. Line breaks and tabs print; other control characters do not.
std::optional<std::string> UnprintableCharacter(std::string_view utf8);

// The refusal of the text's first unprintable character, focusing the box
// that holds it; none when the text prints.
std::optional<BillRefusal> UnprintableRefusal(std::string_view utf8, const std::string& title,
                                              const std::string& focus);

}  // namespace tw
