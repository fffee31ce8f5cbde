#include "billoflading/FormTextLayout.h"

#include <array>
#include <cstddef>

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
constexpr int kBlank = 278;
constexpr double kDescent = 0.25;  // below the last baseline, in font sizes

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The width of the character that starts at `at`, moving `at` past its
// bytes; a byte that continues no character is taken with the one before.
int nextUnits(std::string_view utf8, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    if (lead < 0x80) return lead >= 32 && lead <= 126 ? kHelvetica[lead - 32] : 0;
    while (at < utf8.size() && continues(utf8[at])) ++at;
    return kWideLetter;
}

// One character of the text: its bytes and its width.
struct Character {
    std::size_t begin = 0, end = 0;
    int units = 0;
};

// A run of characters between blanks.
struct Word {
    std::size_t first = 0, last = 0;  // its characters, [first, last)
    long units = 0;
};

// The text measured once, character by character, for every size tried:
// its paragraphs (at line breaks), each a run of words.
struct MeasuredText {
    std::vector<Character> characters;
    std::vector<Word> words;
    std::vector<std::size_t> paragraphEnds;  // one past each paragraph's last word
};

MeasuredText measure(std::string_view utf8) {
    MeasuredText text;
    bool inWord = false;
    const auto endWord = [&] {
        if (inWord) text.words.back().last = text.characters.size();
        inWord = false;
    };
    for (std::size_t at = 0; at < utf8.size();) {
        const char c = utf8[at];
        if (c == '\r' || c == '\n') {
            at += c == '\r' && at + 1 < utf8.size() && utf8[at + 1] == '\n' ? 2 : 1;
            endWord();
            text.paragraphEnds.push_back(text.words.size());
            continue;
        }
        if (c == ' ') {
            ++at;
            endWord();
            continue;
        }
        if (!inWord) text.words.push_back({text.characters.size(), 0, 0});
        inWord = true;
        Character character{at, at, 0};
        character.units = nextUnits(utf8, at);
        character.end = at;
        text.characters.push_back(character);
        text.words.back().units += character.units;
    }
    endWord();
    text.paragraphEnds.push_back(text.words.size());
    return text;
}

double heightOf(std::size_t lines, double size) {
    return 2 * kFormTextMargin + size * (1 + kDescent) +
           size * kFormLeading * static_cast<double>(lines - 1);
}

// Fills lines of one width at one size, keeping the width of the line
// being filled as it goes, so each character is measured and placed once.
// It stops once more lines than the box holds have been made.
class LineFiller {
public:
    LineFiller(std::string_view utf8, double width, double size, std::size_t room)
        : m_utf8(utf8), m_width(width), m_size(size), m_room(room) {}

    // False when the text needs more lines than the box has room for.
    bool fill(const MeasuredText& text, std::vector<std::string>& lines) {
        m_lines = &lines;
        std::size_t word = 0;
        for (const std::size_t end : text.paragraphEnds) {
            for (; word < end; ++word) {
                place(text, text.words[word]);
                if (full()) return false;
            }
            endLine();
            if (full()) return false;
        }
        return true;
    }

private:
    bool fits(long units) const { return static_cast<double>(units) * m_size / 1000.0 <= m_width; }
    bool full() const { return m_lines->size() > m_room; }

    void append(const MeasuredText& text, std::size_t character) {
        const Character& c = text.characters[character];
        m_line.append(m_utf8.substr(c.begin, c.end - c.begin));
        m_units += c.units;
        ++m_count;
    }

    void endLine() {
        m_lines->push_back(std::move(m_line));
        m_line.clear();
        m_units = 0;
        m_count = 0;
    }

    // The word after a blank on the line when both fit, else at the start
    // of the next line; a word wider than a whole line is broken where it
    // reaches the edge, and a character wider than a line stands alone.
    void place(const MeasuredText& text, const Word& word) {
        if (m_count > 0) {
            if (fits(m_units + kBlank + word.units)) {
                m_line += ' ';
                m_units += kBlank;
                for (std::size_t c = word.first; c < word.last; ++c) append(text, c);
                return;
            }
            endLine();
        }
        const bool whole = fits(word.units);
        for (std::size_t c = word.first; c < word.last; ++c) {
            if (!whole && m_count > 0 && !fits(m_units + text.characters[c].units)) {
                endLine();
                if (full()) return;
            }
            append(text, c);
        }
    }

    std::string_view m_utf8;
    double m_width;
    double m_size;
    std::size_t m_room;
    std::vector<std::string>* m_lines = nullptr;
    std::string m_line;
    long m_units = 0;
    std::size_t m_count = 0;  // characters on the line
};

// The most lines the box holds at the size, one when not even one does,
// and never more than the text can make (a line holds at least one of its
// characters or ends a paragraph).
std::size_t roomFor(const MeasuredText& text, double height, double size) {
    const std::size_t most = text.characters.size() + text.paragraphEnds.size();
    std::size_t lines = 1;
    while (lines < most && heightOf(lines + 1, size) <= height) ++lines;
    return lines;
}

}  // namespace

double HelveticaWidth(std::string_view utf8, double size) {
    long total = 0;
    for (std::size_t at = 0; at < utf8.size();) total += nextUnits(utf8, at);
    return static_cast<double>(total) * size / 1000.0;
}

bool FitsOneLine(const std::string& utf8, double width, double size) {
    return HelveticaWidth(utf8, size) <= width - 2 * kFormTextMargin;
}

double WidestCharacterWidth(double size) {
    int widest = kWideLetter;
    for (const int units : kHelvetica) widest = units > widest ? units : widest;
    return widest * size / 1000.0;
}

FittedText FitFormText(const std::string& utf8, double width, double height, double size) {
    const double inner = width - 2 * kFormTextMargin;
    const MeasuredText text = measure(utf8);
    const double smallest = size < kSmallestFormText ? size : kSmallestFormText;
    FittedText fitted;
    for (double s = size; s >= smallest - 1e-9; s -= 0.5) {
        fitted.size = s;
        fitted.lines.clear();
        const std::size_t room = roomFor(text, height, s);
        const bool placed = LineFiller(utf8, inner, s, room).fill(text, fitted.lines);
        if (placed && heightOf(fitted.lines.size(), s) <= height) return fitted;
        if (fitted.lines.size() > room) fitted.lines.resize(room);
    }
    fitted.whole = false;
    return fitted;
}

}  // namespace tw
