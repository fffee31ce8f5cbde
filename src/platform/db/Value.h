#pragma once
// One field value of a database row: empty (NULL), a whole number, a real
// number or a text.

#include <cstdint>
#include <string>
#include <variant>

namespace tw {

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

inline bool isNull(const Value& v) {
    return std::holds_alternative<std::monostate>(v);
}

// The value as text: a number in its shortest exact form, NULL as "".
std::string valueText(const Value& v);
// The value as a number: a text read by its leading number, NULL as 0.
double valueNumber(const Value& v);
// The value as a whole number (a real rounded half to even).
std::int64_t valueInteger(const Value& v);

}  // namespace tw
