#include "pricing/PercentText.h"

#include <algorithm>

#include "platform/numtext/TextParts.h"

namespace tw {

namespace {

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The text as whole digits and decimals in the shape "99.<decimals>", or
// empty when it is not a number of that shape. Two whole digits are
// required, except that a single whole digit with no decimals ("5", "5.")
// and no whole digit before a point (".5") read as the number they show.
std::string normalise(std::string_view typed, std::size_t decimals) {
    const std::string text = trimBlanks(typed);
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    if (!allDigits(whole) || !allDigits(fraction)) return {};  // also a second point
    if (whole.empty() && fraction.empty()) return {};
    if (whole.size() > 2 || fraction.size() > decimals) return {};
    if (whole.size() == 1 && !fraction.empty()) return {};  // "1.5": the point must be third
    std::string result = std::string(2 - whole.size(), '0') + whole + "." + fraction;
    result.append(decimals - fraction.size(), '0');
    return result;
}

}  // namespace

std::string FormatPct1(std::string_view text) {
    std::string result = normalise(text, 1);
    return result.empty() ? kBadPct1 : result;
}

std::string FormatPct2(std::string_view text) {
    std::string result = normalise(text, 2);
    return result.empty() ? kBadPct2 : result;
}

}  // namespace tw
