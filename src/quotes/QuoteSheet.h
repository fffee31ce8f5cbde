#pragma once
// The quote as the quote window shows it and the printout prints it: the
// result grid of class, weight, rate and charge cells (18 rows as laid out,
// growing past the last one instead of overflowing), the header boxes, the
// discount box, the offer lines and the service standard. The builder
// writes it; frmQPO renders it; nothing here knows about widgets.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kOfferBlue{27, 86, 167};

enum class QuoteColumn { Class = 0, Weight = 1, Rate = 2, Charge = 3 };
enum class CellAlign { Right, Left };

struct QuoteCell {
    std::string text;
    CellAlign align = CellAlign::Right;
    std::optional<int> leftTwips;  // a moved left edge; none keeps the layout's
    Rgb color = kBlack;
};

using QuoteRow = std::array<QuoteCell, 4>;

class QuoteSheet {
public:
    static constexpr int kLaidOutRows = 18;  // rows 0-17 of the window's layout

    QuoteSheet();

    // Back to a freshly loaded window: 18 rows of cells without text in
    // their layout alignment and colour, the discount box in its own place
    // and empty, no offer. The header boxes and the service text stay.
    void resetGrid();

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // The cell of a row, adding rows when the row lies past the last one.
    QuoteCell& cell(int row, QuoteColumn column);
    // The cell of an existing row; a row past the last reads as an empty cell.
    const QuoteCell& at(int row, QuoteColumn column) const;
    const std::string& text(int row, QuoteColumn column) const { return at(row, column).text; }
    void setText(int row, QuoteColumn column, std::string text, Rgb color = kBlack);

    // Header boxes txtOriginZip, txtDestZip, txtEffDate and their text colour.
    std::string originText;
    std::string destText;
    std::string effectiveDate;
    Rgb pointColor = kBlue;

    // txtChgDisc: its text and the row it was moved to (none: its own place).
    std::string discountText;
    std::optional<int> discountRow;

    // Offer lines qmrqQPO1-3 and whether they are shown.
    std::array<std::string, 3> offerLines;
    bool offerVisible = false;

    std::string serviceText;          // mlblService
    bool defaultServiceShown = true;  // mlblDefServ
    bool rateTableEnabled = true;     // mlblRates
    bool canadianFundsShown = false;  // the Canadian-funds row was added

private:
    std::vector<QuoteRow> m_rows;
    QuoteCell m_blank;
};

}  // namespace tw
