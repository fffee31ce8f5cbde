#include "engine/PostalCode.h"

#include <algorithm>

namespace tw {

std::string CanonicalPostalCode(std::string_view typed) {
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '\t') continue;
        code += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return code;
}

bool IsNumericCode(std::string_view code) {
    return !code.empty() &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string leftText(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, std::min(count, text.size())));
}

std::string trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace tw
