/*
 * Sets up a quote test from disk to sheet: the constructor makes the folder, fills the tariff
 * tables, then starts an AppState on them. After that the helpers write straight into the rating
 * state instead of running a rating, so a test chooses the exact charges the quote code will see.
 * Call lines before setting break rows, as it overwrites their net charges; surchargeLines draws
 * on the shared sheet and reads the result back from it.
 */
#include "support/QuoteFixture.h"

#include <algorithm>
#include <sstream>

#include "engine/Settings.h"
#include "engine/Startup.h"
#include "platform/db/TableCursor.h"
#include "quotes/QuoteChargeLines.h"
#include "support/AppFolder.h"

namespace tw::test {

int ScriptedPrompter::ShowMessage(const std::string& text, int style, const std::string& title) {
    shown.push_back({text, style, title});
    // With one answer queued and two messages shown, the first gets that answer and the second
    // gets Yes.
    if (answers.empty()) return kAnswerYes;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedPrompter::SystemMessage(const std::string& text, const std::string& title) {
    shown.push_back({text, 0, title});
}

QuoteFixture::QuoteFixture(const std::vector<std::string>& extraSql) {
    MakeAppFolder(m_app.path());
    std::vector<std::string> sql = {
        "INSERT INTO accessorials (Name, apply, \"temp on\", \"per cwt\", Minimum, maximum) "
        "VALUES ('C.O.D.', 0, 0, 0.03, 25, 0), ('Halvorn GUARANTEED!', 0, 0, 0, 0, 0), "
        "('Hazardous materials', 0, 0, 0, 30, 0), ('HCDR', 0, 0, 1.5, 25, 175), "
        "('Inside pickup and delivery', 0, 0, 4.25, 60, 350), "
        "('Liftgate service', 0, 0, 3, 55, 150), ('Residential delivery', 0, 0, 0, 65, 0), "
        "('Single shipment', 0, 0, 0, 35, 0), ('Sort and segregate', 0, 0, 2, 50, 0)",
        "INSERT INTO IndPts (zip) VALUES ('60699')",
        "INSERT INTO us_cities (zip, city, state) VALUES ('99501', 'ANCHORAGE', 'AK'), "
        "('96813', 'HONOLULU', 'HI'), ('00901', 'SAN JUAN', 'PR'), ('60601', 'CHICAGO', 'IL'), "
        "('30301', 'ATLANTA', 'GA'), ('98070', 'VASHON', 'WA')",
        "INSERT INTO tblConfig (keyf, valuef) VALUES ('G!_percentage', '0.20')",
    };
    // Extra statements run after the built-in rows, so they can update or delete those as well as
    // add their own.
    sql.insert(sql.end(), extraSql.begin(), extraSql.end());
    RunSql(m_app.path() / "data/z2008.db", sql);
    m_state = std::make_unique<AppState>(AppPaths{m_app.path().string(), m_user.path().string()});
    RunStartupChain(*m_state);
}

QuoteContext QuoteFixture::context() {
    return QuoteContext{*m_state, sheet, entries, prompter, cod};
}

void QuoteFixture::pick(const std::string& name, const char* column, int value) {
    // This is the state's own cursor, not a private one, so pick and flag leave it on the row they
    // sought.
    TableCursor& acc = *m_state->db().rsAccessorials;
    acc.seek("byname", {Value{name}});
    acc.edit();
    acc.set(column, Value{std::int64_t{value}});
    acc.update();
}

int QuoteFixture::flag(const std::string& name, const char* column) {
    TableCursor& acc = *m_state->db().rsAccessorials;
    acc.seek("byname", {Value{name}});
    return static_cast<int>(acc.integer(column));
}

void QuoteFixture::setConfig(const std::string& key, const std::string& value) {
    SetConfigValue(*m_state, key, value);
}

void QuoteFixture::usLane() {
    RatingContext& rc = m_state->rating;
    rc.Origin.PostalCode = "60601";
    rc.Origin.RatingCode = "606";
    rc.Origin.State = "IL";
    rc.Origin.CityText = "CHICAGO, IL";
    rc.Origin.Country = kCountryUS;
    rc.Dest.PostalCode = "30301";
    rc.Dest.RatingCode = "303";
    rc.Dest.State = "GA";
    rc.Dest.CityText = "ATLANTA, GA";
    rc.Dest.Country = kCountryUS;
    rc.Lane.ServiceDays = 3;
}

void QuoteFixture::lines(const std::vector<std::pair<std::string, std::string>>& weightAndClass,
                         std::uint8_t weightBreak) {
    RatingContext& rc = m_state->rating;
    std::int32_t total = 0;
    // Goes through all line slots, not just the given ones, so that a shorter second call leaves
    // no lines from the first. Weights must be whole numbers in text, since stoi throws on an
    // empty one, and there must be no more pairs than slots, because LineCount takes the size of
    // the whole list.
    for (std::size_t i = 0; i < rc.Lines.size(); ++i) {
        ShipmentLine& l = rc.Lines[i];
        l = ShipmentLine{};
        if (i < weightAndClass.size()) {
            l.Weight = weightAndClass[i].first;
            l.RatedClass = weightAndClass[i].second;
            l.EnteredClass = l.RatedClass;
            total += std::stoi(l.Weight);
        }
    }
    rc.Totals.LineCount = static_cast<std::uint8_t>(weightAndClass.size());
    rc.Totals.TotalWeight = total;
    rc.Totals.WeightBreak = weightBreak;
    // Five slots past the shipment's own break, but at most 10: break 3 gives 8, break 7 gives 10.
    rc.Totals.LastBreak = static_cast<std::uint8_t>(std::min(weightBreak + 5, 10));
    for (BreakResult& b : rc.Breaks) b.NetCharge = 9999;
}

BreakResult& QuoteFixture::breakRow(int slot) {
    return m_state->rating.Breaks[static_cast<std::size_t>(slot)];
}

void QuoteFixture::netChargesOf(float weight, float net) {
    state().rating.Totals.TotalWeight = weight;
    // The break is named directly, so no comparison of charges takes place and the other breaks
    // may hold anything.
    state().quote.ChosenBreak = 3;
    breakRow(3).NetCharge = net;
    sheet.setText(2, QuoteColumn::Rate, "Net Charges");
}

std::vector<std::array<std::string, 4>> QuoteFixture::surchargeLines(float net) {
    QuoteContext q = context();
    // Row 2 is where netChargesOf puts the net charges. ShowQuoteSurcharges gets lastRow to move
    // on as it draws, so it is set again here for each call.
    lastRow = 2;
    ShowQuoteSurcharges(q, net, lastRow, 0);
    auto rows = SheetTexts(sheet);
    // Drops sheet rows 0 to 2, so the first row returned is sheet row 3. SheetTexts cuts blank
    // rows off the end and may give fewer than three; the min then empties the list instead of
    // erasing past its end.
    rows.erase(rows.begin(), rows.begin() + std::min<std::size_t>(3, rows.size()));
    return rows;
}

void QuoteFixture::oneLineAtItsOwnBreak(const std::string& cls) {
    usLane();
    // Has to come before the break rows are filled, because it sets all their net charges to 9999.
    // Slots 0 and 3 are then the two that hold a realistic net.
    lines({{"1200", cls}}, 3);
    breakRow(0).NetCharge = 95.00f;
    BreakResult& b = breakRow(3);
    b.Rate[0] = 20.50f;
    b.GrossCharge = 246.00f;
    b.DiscountPercent = "55.0";
    b.DiscountAmount = 135.30f;
    b.NetCharge = 110.70f;
}

// Numbers count from 0 within the rows given, so for the result of surchargeLines row 0 is sheet
// row 3.
std::string DumpRows(const std::vector<std::array<std::string, 4>>& rows) {
    std::ostringstream out;
    for (std::size_t r = 0; r < rows.size(); ++r)
        out << r << ": " << rows[r][0] << " | " << rows[r][1] << " | " << rows[r][2] << " | "
            << rows[r][3] << "\n";
    return out.str();
}

std::vector<std::array<std::string, 4>> SheetTexts(const QuoteSheet& sheet) {
    std::vector<std::array<std::string, 4>> rows;
    for (int r = 0; r < sheet.rowCount(); ++r) {
        std::array<std::string, 4> row;
        for (int c = 0; c < 4; ++c) {
            const std::string& t = sheet.text(r, QuoteColumn(c));
            // A cell of exactly one space counts as blank; longer runs of spaces are kept as text.
            // Blank rows between filled ones stay, so row numbers still match the sheet, and just
            // those at the end are removed.
            row[static_cast<std::size_t>(c)] = t == " " ? "" : t;
        }
        rows.push_back(row);
    }
    while (!rows.empty() && rows.back() == std::array<std::string, 4>{}) rows.pop_back();
    return rows;
}

std::vector<PickEntry> MainListChecking(const std::vector<std::string>& checked) {
    std::vector<PickEntry> list;
    for (const char* name :
         {"C.O.D.", "Halvorn GUARANTEED!", "Hazardous materials", "Inside pickup and delivery",
          "Liftgate service", "Residential delivery", "Single shipment", "Sort and segregate"}) {
        // Names are compared exactly, and one that is not in this list is ignored without an
        // error.
        list.push_back({name, std::find(checked.begin(), checked.end(), name) != checked.end()});
    }
    return list;
}

}  // namespace tw::test
