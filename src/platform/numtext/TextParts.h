#pragma once
// Small pieces of text handling shared by the engine and the windows: the
// blanks around a typed value, its first characters, its beginning.

#include <string>
#include <string_view>

namespace tw {

// The first count characters of the text, or all of it when it is shorter.
std::string leftText(std::string_view text, std::size_t count);
// The text without leading and trailing blanks.
std::string trimBlanks(std::string_view text);
// True when the text is empty or holds only blanks.
bool isBlank(std::string_view text);
// The text with its letters a-z in upper case, as the tariff stores names.
std::string upperCase(std::string_view text);
// True when the text begins with the prefix.
bool startsWith(std::string_view text, std::string_view prefix);

}  // namespace tw
