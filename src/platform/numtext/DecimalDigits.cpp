#include "platform/numtext/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace tw::numtext {

DecimalDigits fromScientific(std::string_view text) {
    DecimalDigits number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        number.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') number.digits += text[i];
    }
    int exponent = 0;
    if (i < text.size()) {
        std::string_view expText = text.substr(i + 1);
        if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
        std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    }
    // d.ddd e X has X + 1 digits before the point.
    number.pointPos = exponent + 1;
    return number;
}

DecimalDigits significantDigits(double value, int significant) {
    if (!std::isfinite(value)) {
        throw std::domain_error("cannot write the non-finite number " +
                                std::string(std::isnan(value) ? "nan" : "inf") + " as digits");
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, significant - 1);
    if (ec != std::errc()) throw std::logic_error("number text does not fit its buffer");
    return fromScientific(std::string_view(buffer, end - buffer));
}

namespace {

// Adds one to a row of decimal digits, growing it on a carry out of the top.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string scaledWholeDigits(const DecimalDigits& number, int places) {
    const std::string& d = number.digits;
    // Digits of the scaled value that lie before its point.
    const long kept = static_cast<long>(number.pointPos) + places;
    std::string whole;
    bool roundUp = false;
    if (kept <= 0) {
        // Everything is dropped; only a first dropped digit right at the
        // point can carry the value up to one.
        roundUp = kept == 0 && d.front() >= '5';
    } else if (kept >= static_cast<long>(d.size())) {
        whole = d + std::string(kept - d.size(), '0');
    } else {
        whole = d.substr(0, kept);
        roundUp = d[kept] >= '5';
    }
    if (roundUp) incrementDigits(whole);
    const auto first = whole.find_first_not_of('0');
    return first == std::string::npos ? "0" : whole.substr(first);
}

namespace {

// The sign, then the significant digits (the last not zero) with the point
// after the first pointPos of them and the zeros it needs beside them.
void appendLaidOut(std::string& text, bool negative, std::string_view row, int pointPos) {
    const int count = static_cast<int>(row.size());
    if (negative) text += '-';
    if (pointPos <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-pointPos), '0');
        text += row;
    } else if (pointPos >= count) {
        text += row;
        text.append(static_cast<std::size_t>(pointPos - count), '0');
    } else {
        text += row.substr(0, static_cast<std::size_t>(pointPos));
        text += '.';
        text += row.substr(static_cast<std::size_t>(pointPos));
    }
}

}  // namespace

std::string plainText(const DecimalDigits& number) {
    const std::string_view digits = number.digits;
    const auto last = digits.find_last_not_of('0');
    if (last == std::string_view::npos) return "0";
    std::string text;
    appendLaidOut(text, number.negative, digits.substr(0, last + 1), number.pointPos);
    return text;
}

void appendPlainText(std::string& text, bool negative, std::uint64_t digits, int count,
                     int pointPos) {
    // Trailing zeros dropped first; what is left are the significant digits.
    while (count > 1 && digits % 10 == 0) {
        digits /= 10;
        --count;
    }
    char row[20];
    for (int i = count - 1; i >= 0; --i) {
        row[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    appendLaidOut(text, negative, std::string_view(row, static_cast<std::size_t>(count)), pointPos);
}

}  // namespace tw::numtext
