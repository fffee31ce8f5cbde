/*
 * Turns JSON text into a tree of JsonValue objects and answers typed look-ups on it. ReadJson runs
 * a recursive-descent Reader whose single cursor moves through the text, and the first mistake
 * throws a JsonError instead of giving a partial tree. Objects leave the parser sorted by name
 * with one entry per name, and the look-ups by name need exactly that because they search by
 * halves. Asking a value for a kind it does not hold gives a fallback or something empty, not an
 * error.
 */
#include "JsonValue.h"

#include <algorithm>
#include <cstdint>

namespace tw {

// Only a real boolean counts: the string "true" or the number 1 gives false, as null does.
bool JsonValue::isTrue() const {
    const bool* value = std::get_if<bool>(&m_value);
    return value != nullptr && *value;
}

std::string JsonValue::text(const std::string& fallback) const {
    const std::string* value = std::get_if<std::string>(&m_value);
    return value != nullptr ? *value : fallback;
}

// Gives the number as it was spelled, so 1.10 stays "1.10" and nothing is rounded. A number that
// was parsed has at least one digit, so an empty result means another kind.
std::string JsonValue::numberText() const {
    const Number* value = std::get_if<Number>(&m_value);
    return value != nullptr ? value->text : std::string();
}

namespace {

// Members compared with a name, for the look-ups in name order.
struct NameOrder {
    // Both argument orders are needed: lower_bound asks member before name, binary_search also
    // asks name before member. Comparing views avoids building a string, and orders bytes as the
    // sort in readObject does.
    bool operator()(const JsonValue::Members::value_type& m, std::string_view n) const {
        return std::string_view(m.first) < n;
    }
    bool operator()(std::string_view n, const JsonValue::Members::value_type& m) const {
        return n < std::string_view(m.first);
    }
};

}  // namespace

// A missing name, or a value that is no object, gives one shared null, so look-ups can be chained
// without checks between them. A found member is returned by reference and lives only as long as
// this value.
const JsonValue& JsonValue::operator[](std::string_view name) const {
    static const JsonValue null;
    const Members& all = members();
    const auto it = std::lower_bound(all.begin(), all.end(), name, NameOrder{});
    // lower_bound stops at the first name not less than the one sought: "b" among "a" and "c"
    // lands on "c", hence the test for equality.
    return it != all.end() && it->first == name ? it->second : null;
}

// Tells a member given as null from one that is absent; operator[] answers null for both.
bool JsonValue::contains(std::string_view name) const {
    const Members& all = members();
    return std::binary_search(all.begin(), all.end(), name, NameOrder{});
}

// The empty array is static so that the reference outlives the call; a loop over a value of
// another kind runs zero times.
const JsonValue::Array& JsonValue::items() const {
    static const Array none;
    const Array* value = std::get_if<Array>(&m_value);
    return value != nullptr ? *value : none;
}

const JsonValue::Members& JsonValue::members() const {
    static const Members none;
    const Object* value = std::get_if<Object>(&m_value);
    return value != nullptr ? value->members : none;
}

namespace {

// Deeper nesting than any request needs is refused rather than read by
// ever deeper recursion.
constexpr int kMaxDepth = 256;

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    JsonValue document() {
        // A UTF-8 byte order mark is skipped but still counts in error positions. On a shorter
        // text substr just returns less.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
        skipBlanks();
        // The outermost value is at depth 0 and each bracket adds one, so 256 nested brackets are
        // read and the 257th is refused.
        JsonValue value = readValue(0);
        skipBlanks();
        if (m_pos < m_text.size()) fail("text after the end of the value");
        return value;
    }

private:
    // Positions are counted in bytes from 1: for "1 2" the stray 2 is reported at 3.
    [[noreturn]] void fail(const std::string& what) const { throw JsonError(m_pos + 1, what); }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // The zero at the end matches no token, so callers can test a character without a bounds
    // check. A zero byte in the text looks the same, which is why atEnd is asked where the
    // difference matters.
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }

    void skipBlanks() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_pos;
    }

    void expect(char c, const char* what) {
        skipBlanks();
        if (peek() != c) fail(what);
        ++m_pos;
    }

    JsonValue readValue(int depth) {
        skipBlanks();
        if (atEnd()) fail("a value is missing");
        switch (peek()) {
            case '{':
                return readObject(depth + 1);
            case '[':
                return readArray(depth + 1);
            case '"':
                return JsonValue(readString());
            case 't':
                readWord("true");
                return JsonValue(true);
            case 'f':
                readWord("false");
                return JsonValue(false);
            case 'n':
                readWord("null");
                return JsonValue();
            default:
                if (peek() == '-' || isDigit(peek())) return JsonValue(readNumber());
                fail("not a value");
        }
    }

    // Checks only the letters of the word. In "trueish" the word passes and the caller then
    // refuses "ish", as neither a separator nor the end.
    void readWord(std::string_view word) {
        if (m_text.substr(m_pos, word.size()) != word) fail("not a value");
        m_pos += word.size();
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    JsonValue::Number readNumber() {
        const std::size_t start = m_pos;
        if (peek() == '-') ++m_pos;
        // Nothing more is taken after a leading zero, so "012" reads as 0 and the caller then
        // refuses the "12".
        if (peek() == '0') {
            ++m_pos;
        } else if (isDigit(peek())) {
            while (isDigit(peek())) ++m_pos;
        } else {
            fail("a number without digits");
        }
        if (peek() == '.') {
            ++m_pos;
            if (!isDigit(peek())) fail("a number without digits after its point");
            while (isDigit(peek())) ++m_pos;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_pos;
            if (peek() == '+' || peek() == '-') ++m_pos;
            if (!isDigit(peek())) fail("a number without digits in its exponent");
            while (isDigit(peek())) ++m_pos;
        }
        // The spelling is kept without conversion, so even 1e999 cannot overflow here.
        return {std::string(m_text.substr(start, m_pos - start))};
    }

    // Past the opening bracket: false when `close` ends it at once.
    bool opensItems(char close) {
        // Closing at once is accepted only here. After a comma another item is required, so "[1,]"
        // fails in readValue at the bracket.
        ++m_pos;
        skipBlanks();
        if (peek() != close) return true;
        ++m_pos;
        return false;
    }

    // After an item: true when a comma says another follows, false when
    // `close` ends them; anything else is refused.
    bool anotherItem(char close, const char* what) {
        skipBlanks();
        if (peek() == ',') {
            ++m_pos;
            return true;
        }
        expect(close, what);
        return false;
    }

    JsonValue readObject(int depth) {
        if (depth > kMaxDepth) fail("nested too deeply");
        JsonValue::Members members;
        if (opensItems('}')) {
            do {
                skipBlanks();
                if (peek() != '"') fail("a member name is missing");
                std::string name = readString();
                expect(':', "':' is missing after a member name");
                members.emplace_back(std::move(name), readValue(depth));
            } while (anotherItem('}', "',' or '}' is missing in an object"));
        }
        // One value per name, the one given last; names in order for look-up.
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // The stable sort keeps equal names in the order given, so overwriting leaves the last:
        // b=1, a=2, b=3 sorts to a=2, b=1, b=3 and ends as a=2, b=3. An unstable sort could keep
        // either b.
        JsonValue::Members kept;
        for (auto& member : members) {
            if (!kept.empty() && kept.back().first == member.first)
                kept.back().second = std::move(member.second);
            else
                kept.push_back(std::move(member));
        }
        return JsonValue(JsonValue::Object{std::move(kept)});
    }

    JsonValue readArray(int depth) {
        if (depth > kMaxDepth) fail("nested too deeply");
        JsonValue::Array items;
        if (opensItems(']')) {
            do {
                items.push_back(readValue(depth));
            } while (anotherItem(']', "',' or ']' is missing in an array"));
        }
        return JsonValue(std::move(items));
    }

    std::string readString() {
        // The caller has already seen the opening quote.
        ++m_pos;  // "
        std::string out;
        for (;;) {
            if (atEnd()) fail("a string is not closed");
            // Unsigned, since with a signed char the bytes from 0x80 up would be negative and pass
            // for control characters.
            const auto c = static_cast<unsigned char>(m_text[m_pos]);
            if (c == '"') {
                ++m_pos;
                return out;
            }
            if (c < 0x20) fail("a control character inside a string");
            if (c == '\\') {
                readEscape(out);
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++m_pos;
            } else {
                readUtf8(out);
            }
        }
    }

    void readEscape(std::string& out) {
        ++m_pos;  // backslash
        if (atEnd()) fail("a string is not closed");
        const char c = m_text[m_pos++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return;
            case 'b':
                out += '\b';
                return;
            case 'f':
                out += '\f';
                return;
            case 'n':
                out += '\n';
                return;
            case 'r':
                out += '\r';
                return;
            case 't':
                out += '\t';
                return;
            case 'u':
                break;
            default:
                // Steps back so that the error points at the unknown letter, not past it.
                --m_pos;
                fail("an unknown escape");
        }
        std::uint32_t code = readHex4();
        if (code >= 0xDC00 && code <= 0xDFFF) fail("a low surrogate without its high half");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (m_text.substr(m_pos, 2) != "\\u") fail("a high surrogate without its low half");
            m_pos += 2;
            const std::uint32_t low = readHex4();
            if (low < 0xDC00 || low > 0xDFFF) fail("a high surrogate without its low half");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
    }

    // Text that ends early is refused too, since the zero from peek is no hex digit.
    std::uint32_t readHex4() {
        std::uint32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                fail("\\u needs four hex digits");
            code = code * 16 + static_cast<std::uint32_t>(digit);
            ++m_pos;
        }
        return code;
    }

    // Expects a code that is no surrogate and at most 0x10FFFF, which readEscape ensures. 0xE9
    // takes two bytes: 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
    static void appendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // One well-formed UTF-8 character copied as it stands: no overlong
    // form, no encoded surrogate, nothing past U+10FFFF.
    void readUtf8(std::string& out) {
        const auto lead = static_cast<unsigned char>(m_text[m_pos]);
        int extra = 0;
        std::uint32_t code = 0, least = 0;
        // C0 and C1 could only begin overlong forms, and leads from F5 up would pass U+10FFFF, so
        // the ranges leave them out.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1Fu;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0Fu;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07u;
            least = 0x10000;
        } else {
            fail("not UTF-8");
        }
        // The bytes left include the lead, so they must exceed extra; this keeps the loop below
        // inside the text.
        if (m_text.size() - m_pos <= static_cast<std::size_t>(extra)) fail("not UTF-8");
        for (int i = 1; i <= extra; ++i) {
            const auto next = static_cast<unsigned char>(m_text[m_pos + i]);
            if ((next & 0xC0) != 0x80) fail("not UTF-8");
            code = (code << 6) | (next & 0x3F);
        }
        // The lead alone does not rule out bad codes: E0 80 80 gives 0, below its least of 0x800;
        // ED A0 80 gives the surrogate D800; F4 90 80 80 gives 0x110000.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            fail("not UTF-8");
        out.append(m_text.substr(m_pos, static_cast<std::size_t>(extra) + 1));
        m_pos += static_cast<std::size_t>(extra) + 1;
    }

    // A view, not a copy: the caller's text must stay alive while the Reader works.
    std::string_view m_text;
    std::size_t m_pos = 0;
};

}  // namespace

// The tree holds its own copies of names, strings and numbers, so the text need only last through
// the call. Empty or blank text throws, as a value is missing.
JsonValue ReadJson(std::string_view text) {
    return Reader(text).document();
}

}  // namespace tw
