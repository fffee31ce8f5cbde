#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/numtext/DecimalDigits.h"
#include "platform/numtext/ExactScaled.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

// Digits a value is written with before it is rounded to the pattern's
// places: the text a double shows, so that 2.675 rounds as "2.675".
constexpr int kFormatSignificant = 15;

bool isPlaceholder(char c) {
    return c == '0' || c == '#' || c == ',' || c == '.';
}

// A numeric pattern taken apart: literal text around one number field.
struct Pattern {
    std::string prefix;
    std::string suffix;
    int minWholeDigits = 0;  // "0"s before the point
    bool grouping = false;   // a "," before the point
    bool hasPoint = false;
    int places = 0;     // "0"s and "#"s after the point
    int minPlaces = 0;  // "0"s after the point
};

Pattern parsePattern(std::string_view text) {
    Pattern pattern;
    const auto first = std::find_if(text.begin(), text.end(), isPlaceholder);
    const auto lastIt = std::find_if(text.rbegin(), text.rend(), isPlaceholder);
    if (first == text.end()) {
        throw std::invalid_argument("numeric pattern \"" + std::string(text) + "\" has no digits");
    }
    pattern.prefix.assign(text.begin(), first);
    const auto last = lastIt.base();
    pattern.suffix.assign(last, text.end());
    for (auto it = first; it != last; ++it) {
        const char c = *it;
        if (!isPlaceholder(c)) {
            throw std::invalid_argument("numeric pattern \"" + std::string(text) +
                                        "\" has text inside its digits");
        }
        if (c == '.') {
            if (pattern.hasPoint) {
                throw std::invalid_argument("numeric pattern \"" + std::string(text) +
                                            "\" has more than one point");
            }
            pattern.hasPoint = true;
        } else if (!pattern.hasPoint) {
            if (c == '0') ++pattern.minWholeDigits;
            if (c == ',') pattern.grouping = true;
        } else if (c != ',') {
            ++pattern.places;
            if (c == '0') pattern.minPlaces = pattern.places;
        }
    }
    return pattern;
}

std::string groupThousands(const std::string& digits) {
    std::string grouped;
    const std::size_t size = digits.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0 && (size - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

namespace {

// The text of value x 10^places, given as whole digits without leading zeros
// ("0" for zero), laid out by the pattern.
std::string layOut(const Pattern& pattern, bool negative, std::string scaled) {
    const bool isZero = scaled == "0";

    // Split value * 10^places into the whole digits and the decimals.
    if (static_cast<int>(scaled.size()) < pattern.places) {
        scaled.insert(0, pattern.places - scaled.size(), '0');
    }
    std::string whole = scaled.substr(0, scaled.size() - pattern.places);
    std::string decimals = scaled.substr(scaled.size() - pattern.places);
    if (whole == "0") whole.clear();
    if (static_cast<int>(whole.size()) < pattern.minWholeDigits) {
        whole.insert(0, pattern.minWholeDigits - whole.size(), '0');
    }
    while (static_cast<int>(decimals.size()) > pattern.minPlaces && decimals.back() == '0') {
        decimals.pop_back();
    }

    std::string text = negative && !isZero ? "-" : "";
    text += pattern.prefix;
    text += pattern.grouping ? groupThousands(whole) : whole;
    if (pattern.hasPoint) text += "." + decimals;
    text += pattern.suffix;
    return text;
}

}  // namespace

std::string FormatFixed(double value, std::string_view patternText) {
    const Pattern pattern = parsePattern(patternText);
    if (const auto exact = numtext::exactScaledWhole(value, pattern.places)) {
        return layOut(pattern, exact->negative, std::to_string(exact->whole));
    }
    const numtext::DecimalDigits number = numtext::significantDigits(value, kFormatSignificant);
    return layOut(pattern, number.negative, numtext::scaledWholeDigits(number, pattern.places));
}

namespace numtext {

std::string formatFixedByDigits(double value, std::string_view patternText) {
    const Pattern pattern = parsePattern(patternText);
    const DecimalDigits number = significantDigits(value, kFormatSignificant);
    return layOut(pattern, number.negative, scaledWholeDigits(number, pattern.places));
}

}  // namespace numtext

}  // namespace tw
