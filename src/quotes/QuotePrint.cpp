/*
 * Walks the quote sheet once from top to bottom and turns it into printed lines, each a list of
 * texts with their columns. QuotePrintLines hands the texts to a ColumnWriter, which holds the
 * line being built and the next free column. Grid rows get no line end of their own: a text for a
 * column already passed closes the line first. LineText lays one finished line out as plain
 * characters.
 */
#include "quotes/QuotePrint.h"

#include "engine/RateArithmetic.h"
#include "quotes/QuoteSheet.h"

namespace tw {

namespace {

const std::string kRule(105, '-');

// Prints fields at columns the way a line printer's tab does: a column not
// yet passed continues the line, a passed one starts the next line.
class ColumnWriter {
public:
    void font(PrintFont f) { m_font = f; }
    void underline(bool on) { m_underline = on; }

    void at(int column, const std::string& text, FieldAlign align = FieldAlign::Left) {
        // After five characters at column 5 the position is 10: a field at 20 stays on the line,
        // another at 5 starts a new one.
        if (m_position > column) endLine();
        if (m_line.fields.empty()) {
            // The first field fixes the font and underline, so a change made midway through a line
            // shows from the next one.
            m_line.font = m_font;
            m_line.underline = m_underline;
        }
        m_line.fields.push_back({column, text, align});
        m_position = column + static_cast<int>(text.size());
    }
    // Ends the current line; with nothing printed on it, an empty line.
    void endLine() {
        if (m_line.fields.empty()) {
            m_line.font = m_font;
            m_line.underline = m_underline;
        }
        m_lines.push_back(std::move(m_line));
        m_line = {};
        m_position = 1;
    }
    std::vector<PrintLine> take() { return std::move(m_lines); }

private:
    PrintFont m_font = PrintFont::Body;
    bool m_underline = false;
    PrintLine m_line;
    int m_position = 1;  // the column the next character goes to
    std::vector<PrintLine> m_lines;
};

bool isBlankCell(const std::string& text) {
    return text == " ";
}

constexpr FieldAlign kRight = FieldAlign::Right;

}  // namespace

std::vector<PrintLine> QuotePrintLines(const QuoteSheet& sheet) {
    ColumnWriter w;
    w.font(PrintFont::Title);
    w.endLine();
    w.at(4, "Halvorn Freight Tollwise 2008");
    w.endLine();
    w.endLine();

    w.font(PrintFont::Body);
    w.endLine();
    w.at(1, kRule, FieldAlign::Rule);
    w.endLine();
    w.at(5, "Origin      zip code -- " + sheet.originText);
    w.at(5, "Destination zip code -- " + sheet.destText);
    w.endLine();
    w.at(1, kRule, FieldAlign::Rule);
    w.endLine();
    w.endLine();

    w.underline(true);
    // The headings over right-aligned columns end where their column ends.
    w.at(5, "Class", kRight);
    w.at(19, "Weight");
    w.at(50, "Rate", kRight);
    w.at(66, "Charge", kRight);
    w.endLine();
    w.underline(false);

    for (int row = 0; row < sheet.rowCount(); ++row) {
        const std::string& cls = sheet.text(row, QuoteColumn::Class);
        const std::string& weight = sheet.text(row, QuoteColumn::Weight);
        const std::string& rate = sheet.text(row, QuoteColumn::Rate);
        const std::string& charge = sheet.text(row, QuoteColumn::Charge);
        // An empty class still prints five blanks, which moves the position to 10, so a following
        // class at 5 goes to a new line.
        if (!isBlankCell(cls)) w.at(5, PadLeft(5, cls), kRight);
        if (!isBlankCell(weight) && !weight.empty()) w.at(20, PadLeft(9, weight), kRight);
        if (!isBlankCell(rate) && !rate.empty()) {
            // Each form of rate is padded to end at column 53, as the heading does: 17 + 37, 46 +
            // 8 and 11 + 43 all give 54, the next free column. The two wide forms start before a
            // printed weight ends at 28, so beside a weight they drop to a new line.
            if (rate == kDiscountRowCaption) {
                w.at(17,
                     PadLeft(37, "Halvorn Freight " + sheet.discountText + "% Discount Saves You"),
                     kRight);
            } else if (rate.front() == '$') {
                w.at(46, PadLeft(8, rate), kRight);
            } else {
                w.at(11, PadLeft(43, rate), kRight);
            }
        }
        if (!isBlankCell(charge) && !charge.empty()) w.at(63, PadLeft(9, charge), kRight);
    }
    w.endLine();
    w.at(1, kRule, FieldAlign::Rule);
    w.endLine();
    return w.take();
}

std::string LineText(const PrintLine& line) {
    std::string text;
    for (const PrintField& f : line.fields) {
        const auto start = static_cast<std::size_t>(f.column - 1);
        // Columns count from 1, so column 50 starts at index 49, with blanks filled in before it.
        // A field that overlaps an earlier one overwrites its characters.
        if (text.size() < start) text.resize(start, ' ');
        text.replace(start, std::min(text.size() - start, f.text.size()), f.text);
    }
    return text;
}

}  // namespace tw
