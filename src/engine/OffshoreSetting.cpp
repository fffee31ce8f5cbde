#include "engine/OffshoreSetting.h"

#include "engine/Settings.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldNumber.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the text is one plain decimal number: blanks around it, an
// optional sign, digits with at most one ".", at least one digit.
bool isPlainNumber(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    bool digit = false;
    bool point = false;
    for (; i < n; ++i) {
        if (isDigit(text[i])) {
            digit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    while (i < n && text[i] == ' ') ++i;
    return digit && i == n;
}

void requirePlainNumber(const std::string& key, const std::string& text) {
    if (!isPlainNumber(text))
        throw DbError(kErrDatabase, "Setting " + key + " is not a number: \"" + text + "\".");
}

}  // namespace

float OffshoreSetting(AppState& state, const std::string& key) {
    return static_cast<float>(GetConfigNumber(state, key, "0", kLargestAmount, requirePlainNumber));
}

}  // namespace tw
