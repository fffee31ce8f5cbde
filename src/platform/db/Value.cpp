/*
 * Converts a field value by testing which type it holds, NULL falling through to empty text or
 * zero; valueInteger relies on valueNumber for reals, texts and NULL.
 */
#include "platform/db/Value.h"

#include <charconv>

#include "platform/numtext/NumText.h"

namespace tw {

std::string valueText(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *d);
        // to_chars writes no terminating zero, so its end pointer bounds the text.
        return std::string(buffer, result.ptr);
    }
    return {};
}

double valueNumber(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return LeadingNumber(*s);
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return 0;
}

std::int64_t valueInteger(const Value& v) {
    // Returned before any conversion to double, which would turn 9007199254740993 (2^53 + 1) into
    // 9007199254740992.
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    return RoundHalfEven(valueNumber(v));
}

}  // namespace tw
