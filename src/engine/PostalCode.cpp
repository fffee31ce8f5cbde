/*
 * Strips spaces and tabs only, so other punctuation stays in the code, and tests for digits
 * without regard to locale; empty text is not numeric.
 */
#include "engine/PostalCode.h"

#include <algorithm>

namespace tw {

std::string CanonicalPostalCode(std::string_view typed) {
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '\t') continue;
        code += c;
    }
    return upperCase(code);
}

bool IsNumericCode(std::string_view code) {
    return !code.empty() &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace tw
