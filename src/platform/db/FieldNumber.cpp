/*
 * Turns a stored value into a double, float or 64-bit integer, or throws. The float, whole and
 * bounded readers go through FiniteFieldNumber before testing their own range, except that a
 * stored integer asked for as a whole number returns at once. Refusals all end in doesNotFit,
 * which never returns.
 */
#include "platform/db/FieldNumber.h"

#include <cmath>

#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

[[noreturn]] void doesNotFit(const Value& value, std::string_view table, std::string_view field,
                             const char* what) {
    std::string shown = valueText(value);
    // A text of 41 bytes shows its first 40 and three dots, so a long field cannot swamp the
    // message.
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    throw DbError(kErrBadFile, "Field '" + std::string(field) + "' of table '" +
                                   std::string(table) + "' holds '" + shown + "', which is " +
                                   what + ".");
}

}  // namespace

double FiniteFieldNumber(const Value& value, std::string_view table, std::string_view field) {
    const double number = valueNumber(value);
    if (!std::isfinite(number)) doesNotFit(value, table, field, "no finite number");
    return number;
}

float SingleFieldNumber(const Value& value, std::string_view table, std::string_view field) {
    // NaN must be gone before the range test: it compares false with any limit and would pass.
    const double number = FiniteFieldNumber(value, table, field);
    if (std::fabs(number) > kLargestAmount) doesNotFit(value, table, field, "out of range");
    return static_cast<float>(number);
}

std::int64_t WholeFieldNumber(const Value& value, std::string_view table, std::string_view field) {
    // Returned untouched, as a double would round integers above 2^53: 9007199254740993 would
    // become 9007199254740992.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    const double number = FiniteFieldNumber(value, table, field);
    // 2^63 is the first double beyond the range; the one below it is inside.
    if (!(number > -9223372036854775808.0 - 1 && number < 9223372036854775808.0))
        doesNotFit(value, table, field, "not a whole number within range");
    return RoundHalfEven(number);
}

double BoundedFieldNumber(const Value& value, double limit, std::string_view table,
                          std::string_view field) {
    const double number = FiniteFieldNumber(value, table, field);
    // The limit itself is allowed: with 1000, -1000 passes and 1000.5 throws.
    if (std::fabs(number) > limit) doesNotFit(value, table, field, "out of range");
    return number;
}

}  // namespace tw
