#pragma once
// One JSON value as a request line of tw-quote holds it: an object, an
// array, a string (kept as UTF-8), true/false/null or a number (kept as its
// text: the requests give their numbers as strings, so none is ever read as
// one). Strict JSON only: whatever is not well-formed is refused with the
// column it stops at.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tw {

// A line that is not well-formed JSON: the 1-based column (in bytes) where
// reading stopped, and what was wrong there.
class JsonError : public std::runtime_error {
public:
    JsonError(std::size_t column, const std::string& what)
        : std::runtime_error(what), m_column(column) {}
    std::size_t column() const { return m_column; }

private:
    std::size_t m_column;
};

class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    // An object's members in name order, one per name: a name given twice
    // keeps the value given last.
    using Members = std::vector<std::pair<std::string, JsonValue>>;

    struct Number {
        std::string text;
    };
    struct Object {
        Members members;
    };

    JsonValue() = default;  // null
    explicit JsonValue(bool value) : m_value(value) {}
    explicit JsonValue(Number value) : m_value(std::move(value)) {}
    explicit JsonValue(std::string value) : m_value(std::move(value)) {}
    explicit JsonValue(Array value) : m_value(std::move(value)) {}
    explicit JsonValue(Object value) : m_value(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isString() const { return std::holds_alternative<std::string>(m_value); }
    bool isObject() const { return std::holds_alternative<Object>(m_value); }
    bool isArray() const { return std::holds_alternative<Array>(m_value); }
    bool isNumber() const { return std::holds_alternative<Number>(m_value); }
    // True only for the value true.
    bool isTrue() const;

    // The string's text; `fallback` for any other kind of value.
    std::string text(const std::string& fallback = "") const;
    // The number's text as written; empty for any other kind of value.
    std::string numberText() const;
    // The member's value; null when there is no such member or this is not
    // an object.
    const JsonValue& operator[](std::string_view name) const;
    bool contains(std::string_view name) const;
    // The items; none when this is not an array.
    const Array& items() const;
    // The members in name order; none when this is not an object.
    const Members& members() const;

private:
    std::variant<std::monostate, bool, Number, std::string, Array, Object> m_value;
};

// The value the whole of `text` holds (blanks around it allowed, a leading
// UTF-8 byte-order mark skipped); throws JsonError otherwise.
JsonValue ReadJson(std::string_view text);

}  // namespace tw
