/*
 * Writes the taxes already held in the rating state below the quote's last total row, one row for
 * each amount above zero, then the total with them added.
 */
#include "quotes/CanadianTaxLines.h"

#include "engine/AppState.h"
#include "engine/Points.h"
#include "platform/numtext/NumText.h"
#include "quotes/QuoteSheet.h"

namespace tw {

void ShowCanadianTaxes(QuoteContext& q) {
    AppState& s = q.state;
    if (!IsCanadaDomestic(s)) return;
    QuoteSheet& sheet = q.sheet;
    std::uint8_t& r = s.quote.NextRow;
    // The lines go under the last total line, wherever the charge lines left
    // the row counter.
    for (int row = 2; row < sheet.rowCount(); ++row)
        if (sheet.text(row, QuoteColumn::Rate).compare(0, 3, "TOT") == 0)
            r = static_cast<std::uint8_t>(row);

    const CanadianTaxes& t = s.rating.Taxes;
    // The counter moves before writing, so the total row found above is kept: with it at row 9,
    // GST and QST take rows 10 and 11 and the total row 12.
    auto write = [&](const char* title, float amount) {
        ++r;
        sheet.setText(r, QuoteColumn::Rate, title);
        sheet.setText(r, QuoteColumn::Charge, FormatFixed(amount, "$##,##0.00"));
    };
    if (t.Gst > 0) write("Canadian GST", t.Gst);
    if (t.Qst > 0) write("Quebec QST", t.Qst);
    if (t.Hst > 0) write("Maritimes HST", t.Hst);
    // The quote's own TotalCharges stays without the taxes.
    const float total = s.quote.TotalCharges + t.Gst + t.Qst + t.Hst;
    write("TOTAL CHARGES IN CN FUNDS", total);
}

}  // namespace tw
