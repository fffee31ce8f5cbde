/*
 * Splits the typed text at its first point, checks both halves against the shape, then pads them
 * with zeros to full width.
 */
#include "quotes/SettingNumbers.h"

#include "platform/numtext/TextParts.h"

namespace tw {

std::optional<std::string> SettingNumber(std::string_view typed, SettingShape shape,
                                         bool mustBePositive) {
    const std::string text = trimBlanks(std::string(typed));
    std::string whole, decimals;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            (afterPoint ? decimals : whole) += c;
        } else {
            return std::nullopt;
        }
    }
    if (static_cast<int>(whole.size()) > shape.wholePlaces ||
        static_cast<int>(decimals.size()) > shape.decimalPlaces) {
        return std::nullopt;
    }
    // Both halves are tested together, so "0.01" passes while "0.00" and an empty box are refused.
    if (mustBePositive && (whole + decimals).find_first_not_of('0') == std::string::npos)
        return std::nullopt;
    // The length check above keeps this subtraction from wrapping below zero.
    std::string shaped(static_cast<std::size_t>(shape.wholePlaces) - whole.size(), '0');
    shaped += whole;
    if (shape.decimalPlaces > 0) {
        // Zeros go on the right: "5" in four places becomes "5000".
        decimals.resize(static_cast<std::size_t>(shape.decimalPlaces), '0');
        shaped += "." + decimals;
    }
    return shaped;
}

}  // namespace tw
