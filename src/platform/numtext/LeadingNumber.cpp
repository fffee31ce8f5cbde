#include <charconv>
#include <limits>
#include <system_error>

#include "platform/numtext/NumText.h"

namespace tw {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    bool sawPoint = false;
    bool sawDigit = false;
    bool wholeNonZero = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            sawDigit = true;
            if (!sawPoint && c != '0') wholeNonZero = true;
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
    }
    if (!sawDigit) return 0.0;

    // The matched text is digits with at most one point, which from_chars
    // reads exactly and without regard to the process locale.
    double value = 0.0;
    const auto [ptr, ec] =
        std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too many digits for a double: huge when digits stand before the
        // point, otherwise too small to tell from zero.
        value = wholeNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        return 0.0;
    }
    if (value == 0.0) return 0.0;
    return negative ? -value : value;
}

}  // namespace tw
