/*
 * Copies pieces out of a text or tests them, where a blank is the space character alone: a tab or
 * line break counts as text both for trimming and for the blank test.
 */
#include "platform/numtext/TextParts.h"

#include <algorithm>

namespace tw {

std::string leftText(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, std::min(count, text.size())));
}

std::string trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// A text shorter than the prefix yields a shorter piece and compares unequal, and an empty prefix
// matches every text.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace tw
