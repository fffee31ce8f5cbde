/*
 * Turns a finished rating into the rows of the quote sheet. A Builder clears the sheet, takes the
 * best break, writes the minimum-charge, one-line or several-line layout, then adds the summary,
 * discount and net rows. These steps move one row counter, held by reference in QuoteState, so
 * their order is the order on the sheet and the surcharges carry on from the row where they
 * stopped. The headings (points, date, service standard) are filled separately by LoadQuoteSheet.
 */
#include "quotes/QuoteBuilder.h"

#include <array>

#include "engine/AppState.h"
#include "engine/FakProfile.h"
#include "engine/Linehaul.h"
#include "engine/Points.h"
#include "engine/RateArithmetic.h"
#include "platform/numtext/NumText.h"
#include "quotes/BeyondCharges.h"
#include "quotes/GuaranteedOffer.h"
#include "quotes/QuoteChargeLines.h"
#include "quotes/QuoteSheet.h"
#include "quotes/ServiceStandard.h"

namespace tw {
namespace {

using C = QuoteColumn;

// Break weights by break slot, for the "Rated as" row of several lines.
constexpr std::array<int, 11> kBreakWeights = {0,     0,     500,   1000,  2000, 5000,
                                               10000, 15000, 20000, 25000, 30000};

constexpr int kDeficitLeftTwips = 2275;

std::string money(float v) {
    return FormatFixed(v, "$0.00");
}
// Groups the thousands: 1234.5 reads $1,234.50 here, but $1234.50 from money().
std::string money2(float v) {
    return FormatFixed(v, "$##,##0.00");
}
std::string lbs(const std::string& weight) {
    return weight + " lbs";
}

void leftLabel(QuoteSheet& sheet, int row, const char* caption) {
    QuoteCell& c = sheet.cell(row, C::Class);
    c.text = caption;
    c.align = CellAlign::Left;
}

// Serves a single run: the chosen break and the deficit mark start at zero and false and are not
// reset later.
class Builder {
public:
    explicit Builder(QuoteContext& q)
        : m_q(q),
          m_rc(q.state.rating),
          m_sheet(q.sheet),
          m_r(q.state.quote.NextRow),
          m_cdn(IsCanadaDomestic(q.state)) {}

    void run();

private:
    const BreakResult& br() const { return m_rc.Breaks[m_b]; }
    void lineClassAndWeight(int line, int row);
    void lineRateAndCharge(int line, int row, float rate, float charge);
    void minimumCharge();
    void oneLine();
    void severalLines(bool deficit);
    void summaryRow();
    void discountRow();
    void netCharges();

    QuoteContext& m_q;
    RatingContext& m_rc;
    QuoteSheet& m_sheet;
    std::uint8_t& m_r;  // QuoteState.NextRow, shared with the later sections
    const bool m_cdn;
    // Index of the chosen break; run() sets it before any row is written, because br() and the
    // Canadian net texts depend on it.
    std::uint8_t m_b = 0;
    bool m_wroteDeficit = false;
};

void Builder::lineClassAndWeight(int line, int row) {
    const ShipmentLine& l = m_rc.Lines[line];
    if (!m_cdn)
        m_sheet.cell(row, C::Class).text =
            DisplayLineClass(m_q.state, l.RatedClass, static_cast<std::uint8_t>(line));
    m_sheet.cell(row, C::Weight).text = lbs(l.Weight);
}

// A rated line's rate and charge; within Canada net of the break's discount
// and without a dollar sign.
void Builder::lineRateAndCharge(int, int row, float rate, float charge) {
    if (!m_cdn) {
        m_sheet.cell(row, C::Rate).text = money(rate);
        m_sheet.cell(row, C::Charge).text = money2(charge);
    } else {
        m_sheet.cell(row, C::Rate).text = NetOfDiscountText2(m_q.state, rate, m_b);
        m_sheet.cell(row, C::Charge).text = NetOfDiscountText(m_q.state, charge, m_b);
    }
}

// The chosen break lies below the shipment's own. Lines are listed up to the first with no weight,
// and the "M" and the charge share the last listed line's row. With weights 200, 150 and 0, rows 0
// and 1 are filled and the charge stands in row 1.
void Builder::minimumCharge() {
    const RatingTotals& t = m_rc.Totals;
    int last = 0;
    for (int line = 0; line < t.LineCount && line < kLineSlots; ++line) {
        if (m_rc.Lines[line].Weight.number() == 0) break;
        lineClassAndWeight(line, line);
        last = line;
    }
    m_r = static_cast<std::uint8_t>(last);
    m_sheet.cell(m_r, C::Rate).text = "M";
    m_sheet.cell(m_r, C::Charge).text = money(t.FloorApplied ? br().NetCharge : br().GrossCharge);
}

// At the shipment's own break the rate and charge stand beside the line. At a higher one, a 480 lb
// line rated at 500 lb shows only its weight in row 0, and row 1 carries "Rated as:", 500 lbs, the
// rate and the charge.
void Builder::oneLine() {
    m_r = 0;
    lineClassAndWeight(0, 0);
    if (m_b == m_rc.Totals.WeightBreak) {
        lineRateAndCharge(0, 0, br().Rate[0], br().GrossCharge);
        return;
    }
    // Rated at a higher break: the deficit weight is charged at its rate.
    m_rc.Totals.FloorApplied = false;
    ++m_r;
    leftLabel(m_sheet, m_r, "Rated as:");
    m_sheet.cell(m_r, C::Weight).text = lbs(DefaultText(br().BreakWeight));
    lineRateAndCharge(0, m_r, br().Rate[0], br().GrossCharge);
}

// Leaves the counter one row below the last line. The deficit row is written there without a
// further step, since summaryRow() steps on before it writes.
void Builder::severalLines(bool deficit) {
    if (deficit) m_rc.Totals.FloorApplied = false;
    for (int line = 0; line < m_rc.Totals.LineCount; ++line) {
        lineClassAndWeight(line, m_r);
        lineRateAndCharge(line, m_r, br().Rate[line], br().Charge[line]);
        ++m_r;
    }
    if (!deficit) return;
    QuoteCell& label = m_sheet.cell(m_r, C::Class);
    label.text = "Deficit Amount";
    label.align = CellAlign::Left;
    label.leftTwips = kDeficitLeftTwips;
    m_sheet.cell(m_r, C::Weight).text = lbs(DefaultText(br().DeficitWeight));
    m_sheet.cell(m_r, C::Rate).text = money(br().DeficitRate);
    m_sheet.cell(m_r, C::Charge).text = money2(br().DeficitCharge);
    m_wroteDeficit = true;
}

// Also follows the minimum-charge layout when there are two or more lines. After three lines
// without a deficit, "TOTALS" lands in row 4 and row 3 stays blank; with a deficit in row 3,
// "Rated as" takes row 4 and its weight and charge row 5.
void Builder::summaryRow() {
    if (m_wroteDeficit) {
        ++m_r;
        leftLabel(m_sheet, m_r, "Rated as");
        ++m_r;
        m_sheet.cell(m_r, C::Weight).text = lbs(std::to_string(kBreakWeights[m_b]));
    } else {
        ++m_r;
        leftLabel(m_sheet, m_r, "TOTALS");
        m_sheet.cell(m_r, C::Weight).text = lbs(std::to_string(m_rc.Totals.TotalWeight));
    }
    std::string charge;
    // Comes first because a floor charge is shown as it stands, even within Canada, where the
    // gross charge is otherwise reduced by the discount.
    if (m_rc.Totals.FloorApplied)
        charge = money2(br().NetCharge);
    else if (m_cdn)
        charge = NetOfDiscountText(m_q.state, br().GrossCharge, m_b);
    else
        charge = money2(br().GrossCharge);
    m_sheet.cell(m_r, C::Charge).text = charge;
}

void Builder::discountRow() {
    ++m_r;
    if (m_cdn) {
        ++m_r;
        m_sheet.cell(m_r, C::Charge).text = "Halvorn Canada discount included in above rate ";
        return;
    }
    // The counter has already moved, so a quote without a discount keeps a blank row here.
    if (m_rc.Totals.FloorApplied || br().DiscountPercent.number() <= 0) return;
    m_sheet.discountRow = m_r;
    m_sheet.discountText = br().DiscountPercent;
    m_sheet.cell(m_r, C::Rate).text = "Halvorn Freight          % Discount Saves You";
    m_sheet.setText(m_r, C::Charge, money2(br().DiscountAmount), kRed);
}

void Builder::netCharges() {
    ++m_r;
    if (!m_cdn) {
        m_sheet.cell(m_r, C::Rate).text = "Net Charges";
        m_sheet.cell(m_r, C::Charge).text = money2(br().NetCharge);
    }
    QuoteState& qs = m_q.state.quote;
    // Cleared before the surcharges run: charging the services can set the flag but does not clear
    // it, so an earlier run's guarantee would otherwise be charged again.
    qs.GuaranteedApplies = false;
    qs.GuaranteedCharge = 0;
    float net = br().NetCharge;
    ShowQuoteSurcharges(m_q, net, m_r, 0);
}

void Builder::run() {
    m_sheet.pointColor = m_rc.Fak.FakApplied ? kBlack : kBlue;

    // A fresh layout, then the blank cells the window's rows start from.
    m_sheet.resetGrid();
    m_r = 0;
    for (int row = 1; row < QuoteSheet::kLaidOutRows; ++row)
        for (C c : {C::Weight, C::Rate, C::Charge}) m_sheet.cell(row, c).text = " ";
    m_sheet.discountText = " ";

    m_b = BestBreakIndex(m_q.state);
    // Stored before any charges are added, since the fuel surcharge and the guaranteed charge are
    // both worked out from this break's net charge.
    m_q.state.quote.ChosenBreak = m_b;
    RatingTotals& t = m_rc.Totals;
    // The floor can hold only at break 0; this must be settled before the layouts and the summary
    // read it.
    if (m_b != 0) t.FloorApplied = false;

    if (m_q.entries.hawaiiOffshoreOnly) {
        // The land rows and surcharges are skipped, and with them the step that restarts the
        // total, so an earlier total has to be cleared here.
        m_q.state.quote.TotalCharges = 0;
    } else {
        // With the shipment's own break at 2, a best break of 0 gives the minimum layout, 2 the
        // plain lines and 3 the deficit form.
        if (m_b < t.WeightBreak)
            minimumCharge();
        else if (t.LineCount == 1)
            oneLine();
        else
            severalLines(m_b > t.WeightBreak);
        if (t.LineCount >= 2) summaryRow();
        discountRow();
        netCharges();
    }

    if (IsOffshoreZip(m_q.state, m_rc.Offshore.BeyondZip)) ShowBeyondCharges(m_q);
    ShowGuaranteedQuote(m_q);
}

}  // namespace

void ShowQuote(QuoteContext& q, std::uint8_t) {
    Builder(q).run();
}

std::string ShowServiceStandard(std::uint8_t days, std::uint8_t target) {
    if (target == 0) return MainWindowServiceCaption(days);
    return "Halvorn Freight Service Standard:\n" + ServiceDaysText(days);
}

void LoadQuoteSheet(QuoteContext& q) {
    AppState& s = q.state;
    const RatingContext& rc = s.rating;
    QuoteSheet& sheet = q.sheet;
    sheet.effectiveDate = s.settings.EffectiveDate;
    s.quote.DiscountChangeRequested = false;
    sheet.canadianFundsShown = false;
    sheet.originText = rc.Origin.PostalCode + " -- " + rc.Origin.CityText;
    // An offshore quote names the beyond ZIP and the main window's destination label in place of
    // the rated destination.
    if (IsOffshoreZip(s, rc.Offshore.BeyondZip)) {
        sheet.destText = rc.Offshore.BeyondZip + " -- " + q.entries.destCityLabel;
        sheet.rateTableEnabled = false;
    } else {
        sheet.destText = rc.Dest.PostalCode + " -- " + rc.Dest.CityText;
        sheet.rateTableEnabled = true;
    }
    sheet.serviceText = ShowServiceStandard(rc.Lane.ServiceDays, 1);
}

}  // namespace tw
