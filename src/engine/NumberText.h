#pragma once
// A number held as the text it was typed or stored as, together with the
// number that text begins with (LeadingNumber), read once when the text is
// set. The windows show the text and the bill stores it; the rating reads
// the number as often as it needs without reading the text again. The two
// are only ever set together, so they cannot disagree.

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/numtext/NumText.h"

namespace tw {

class NumberText {
public:
    NumberText() = default;
    NumberText(std::string text) : m_text(std::move(text)), m_number(LeadingNumber(m_text)) {}
    NumberText(const char* text) : NumberText(std::string(text)) {}

    // The number a text begins with, written back as its default text (as a
    // class box's number is rated), held with the number of that text. A
    // text already written so is read once, not again.
    static NumberText writtenBack(std::string_view typed) {
        const double number = LeadingNumber(typed);
        NumberText held;
        held.m_text = DefaultText(number);
        held.m_number = held.m_text == typed ? number : LeadingNumber(held.m_text);
        return held;
    }

    const std::string& text() const { return m_text; }
    // LeadingNumber(text()), exactly.
    double number() const { return m_number; }
    operator const std::string&() const { return m_text; }

    friend bool operator==(const NumberText& a, const NumberText& b) {
        return a.m_text == b.m_text;
    }
    friend bool operator==(const NumberText& a, const std::string& b) { return a.m_text == b; }
    friend bool operator==(const NumberText& a, const char* b) { return a.m_text == b; }
    friend std::string operator+(const std::string& a, const NumberText& b) { return a + b.m_text; }
    friend std::string operator+(const char* a, const NumberText& b) { return a + b.m_text; }
    friend std::string operator+(const NumberText& a, const std::string& b) { return a.m_text + b; }
    friend std::string operator+(const NumberText& a, const char* b) { return a.m_text + b; }
    friend std::ostream& operator<<(std::ostream& out, const NumberText& t) {
        return out << t.m_text;
    }

private:
    std::string m_text;
    double m_number = 0;
};

}  // namespace tw
