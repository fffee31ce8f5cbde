/*
 * Stores the quote grid and grows it on demand: writing through cell or setText adds the rows
 * needed, while reading through at leaves the grid as it is.
 */
#include "quotes/QuoteSheet.h"

#include <stdexcept>

namespace tw {

QuoteSheet::QuoteSheet() {
    resetGrid();
}

void QuoteSheet::resetGrid() {
    m_rows.assign(kLaidOutRows, QuoteRow{});
    discountText.clear();
    discountRow.reset();
    offerLines = {};
    offerVisible = false;
    defaultServiceShown = true;
    canadianFundsShown = false;
}

QuoteCell& QuoteSheet::cell(int row, QuoteColumn column) {
    if (row < 0) throw std::out_of_range("quote row " + std::to_string(row));
    // Asking for row 20 of an 18-row grid makes it 21 rows. Growing can move the rows, so
    // references to cells taken earlier must not be kept.
    if (row >= rowCount()) m_rows.resize(static_cast<std::size_t>(row) + 1);
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const QuoteCell& QuoteSheet::at(int row, QuoteColumn column) const {
    if (row < 0 || row >= rowCount()) return m_blank;
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void QuoteSheet::setText(int row, QuoteColumn column, std::string text, Rgb color) {
    QuoteCell& c = cell(row, column);
    c.text = std::move(text);
    c.color = color;
}

}  // namespace tw
