#pragma once
// The printout of a quote laid out in character columns: the title, the
// origin and destination, the column headings and every cell of the result
// rows. The layout is text only; the printing window draws it.

#include <string>
#include <vector>

namespace tw {

class QuoteSheet;

enum class PrintFont {
    Title,  // bold italic, 18 points
    Body    // regular, 12 points
};

// How a field stands in its characters: a padded field is right-aligned,
// its last character at the field's last column (so amounts line up on the
// decimal point in a proportional font); a rule is drawn across all its
// columns.
enum class FieldAlign { Left, Right, Rule };

// One text printed at a character column of the line's font, counted from 1.
struct PrintField {
    int column;
    std::string text;
    FieldAlign align = FieldAlign::Left;
    friend bool operator==(const PrintField&, const PrintField&) = default;
};

struct PrintLine {
    PrintFont font = PrintFont::Body;
    bool underline = false;
    std::vector<PrintField> fields;  // none: an empty line
};

// The rate caption of the discount row, whose percentage the printout fills
// in from the discount box.
inline constexpr const char* kDiscountRowCaption = "Halvorn Freight          % Discount Saves You";

// The printout of the sheet, line by line. A field printed at a column the
// line has already passed starts a new line at that column. Every row
// prints: a cell holding a single space is left out, an empty class cell
// prints as blanks so that each row keeps its line, and an empty weight,
// rate or charge cell is left out like a blank one.
std::vector<PrintLine> QuotePrintLines(const QuoteSheet& sheet);

// The line as characters, fields placed at their columns (for reading and
// testing the layout).
std::string LineText(const PrintLine& line);

}  // namespace tw
