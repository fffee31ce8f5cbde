#include "billoflading/FormTextLayout.h"

#include <array>

namespace tw {

namespace {

// Helvetica's advance widths of the printable ASCII characters, 1/1000 em.
constexpr std::array<int, 95> kHelvetica = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584,
};
// A character past ASCII (an accented capital at most) is measured as this.
constexpr int kWideLetter = 722;
constexpr double kDescent = 0.25;  // below the last baseline, in font sizes

// The characters of the UTF-8 text, each as its bytes.
std::vector<std::string> characters(std::string_view utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80 && !out.empty()) {
            out.back() += utf8[i];
        } else {
            out.emplace_back(1, utf8[i]);
        }
    }
    return out;
}

int units(const std::string& character) {
    const auto c = static_cast<unsigned char>(character[0]);
    if (character.size() == 1 && c >= 32 && c <= 126) return kHelvetica[c - 32];
    return character.size() == 1 ? 0 : kWideLetter;
}

std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out.emplace_back();
        } else {
            out.back() += text[i];
        }
    }
    return out;
}

// Wraps one paragraph at blanks; a word wider than the box is broken where
// it reaches the edge.
void wrapInto(const std::string& paragraph, double width, double size,
              std::vector<std::string>& lines) {
    std::string line;
    std::string word;
    const auto fits = [&](const std::string& text) { return HelveticaWidth(text, size) <= width; };
    const auto place = [&](const std::string& w) {
        if (line.empty()) {
            line = w;
        } else if (fits(line + " " + w)) {
            line += " " + w;
        } else {
            lines.push_back(line);
            line = w;
        }
        while (!fits(line)) {
            std::string head;
            for (const std::string& c : characters(line)) {
                if (!head.empty() && !fits(head + c)) break;
                head += c;
            }
            lines.push_back(head);
            line = line.substr(head.size());
        }
    };
    for (char c : paragraph) {
        if (c == ' ') {
            if (!word.empty()) place(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) place(word);
    lines.push_back(line);
}

double heightOf(std::size_t lines, double size) {
    return 2 * kFormTextMargin + size * (1 + kDescent) +
           size * kFormLeading * static_cast<double>(lines - 1);
}

}  // namespace

double HelveticaWidth(std::string_view utf8, double size) {
    int total = 0;
    for (const std::string& c : characters(utf8)) total += units(c);
    return total * size / 1000.0;
}

bool FitsOneLine(const std::string& utf8, double width, double size) {
    return HelveticaWidth(utf8, size) <= width - 2 * kFormTextMargin;
}

FittedText FitFormText(const std::string& utf8, double width, double height, double size) {
    const double inner = width - 2 * kFormTextMargin;
    FittedText fitted;
    for (double s = size; s >= kSmallestFormText - 1e-9; s -= 0.5) {
        fitted.size = s;
        fitted.lines.clear();
        for (const std::string& paragraph : paragraphs(utf8))
            wrapInto(paragraph, inner, s, fitted.lines);
        if (heightOf(fitted.lines.size(), s) <= height) return fitted;
    }
    while (fitted.lines.size() > 1 && heightOf(fitted.lines.size(), fitted.size) > height)
        fitted.lines.pop_back();
    fitted.whole = false;
    return fitted;
}

}  // namespace tw
