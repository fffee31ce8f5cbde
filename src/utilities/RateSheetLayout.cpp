/*
 * Lays out the stored rate sheet rows as pages of text fields, each field with its starting column
 * and each line with its font. RateSheetPages cuts the rows into pages and gives every page the
 * same head, its share of rows and the same foot. The truckload choice must be the same for
 * headings, rows and font sizes, since it adds three columns and shrinks the type to fit them.
 */
#include "utilities/RateSheetLayout.h"

#include <algorithm>

#include "engine/RateArithmetic.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

constexpr int kNoServiceColumn = 26;

// Columns of the values: minimum charge, under 500 lb, 500, 1,000, 2,000,
// 5,000, 10,000 lb; with truckload also 15,000, 20,000, 25,000 lb.
constexpr int kValueColumns[] = {26, 37, 47, 59, 70, 81, 93};
// Each number is where a field starts. The narrowest gap is 10 columns, as from 37 to 47, which
// matches the 10 passed to FormatAmountRight in rowLine.
constexpr int kTruckloadValueColumns[] = {26, 37, 47, 60, 71, 81, 94, 105, 116, 127};

// Empty lines keep a font because the fonts differ in size.
void blankLines(std::vector<SheetLine>& lines, SheetFont font, int count) {
    for (int i = 0; i < count; ++i) lines.push_back({font, {}});
}

SheetLine headingLine(bool truckload) {
    SheetLine line{SheetFont::Heading,
                   {{1, "Destination Cities"},
                    {28, "M/C"},
                    {38, "L5C"},
                    {48, "500"},
                    {58, "1000"},
                    {68, "2000"},
                    {78, "5000"},
                    {88, "10000"}}};
    if (truckload) {
        line.fields.push_back({98, "15000"});
        line.fields.push_back({108, "20000"});
        line.fields.push_back({118, "25000"});
    }
    return line;
}

SheetLine rowLine(const RateSheetRow& row, bool truckload) {
    SheetLine line{SheetFont::Row, {{1, CanTrim(row.destCity)}}};
    if (!row.values) {
        line.fields.push_back({kNoServiceColumn, "No Service"});
        return line;
    }
    const int* columns = truckload ? kTruckloadValueColumns : kValueColumns;
    // Gives 7 or 10 fields. The values are stored in the order of the columns, so the shorter
    // sheet simply leaves out the last three. Neither column table may grow beyond the ten values
    // of a row.
    const std::size_t count =
        truckload ? std::size(kTruckloadValueColumns) : std::size(kValueColumns);
    for (std::size_t i = 0; i < count; ++i)
        line.fields.push_back({columns[i], FormatAmountRight(10, DefaultText((*row.values)[i]))});
    return line;
}

// Adds 13 lines directly below the last row, so on a page that is not full the foot moves up with
// the rows.
void footLines(std::vector<SheetLine>& lines, int page, const std::string& effectiveDate) {
    const SheetFont f = SheetFont::Small;
    blankLines(lines, f, 2);
    lines.push_back({f, {{52, "Rates are expressed in Canadian dollars per CWT"}}});
    blankLines(lines, f, 1);
    lines.push_back({f,
                     {{20,
                       "Rates calculated using Halvorn Freight's HLVN599 Tariff and are "
                       "estimates only based on the information provided by the user."}}});
    blankLines(lines, f, 1);
    lines.push_back({f,
                     {{20,
                       "Actual shipping charges may vary based on the specific terms and "
                       "conditions of service contained in your pricing agreement"}}});
    lines.push_back({f,
                     {{24,
                       "with Halvorn Freight.  These rates do not include provisions for "
                       "accessorial charges, which may apply to your shipment."}}});
    blankLines(lines, f, 1);
    lines.push_back({f,
                     {{24,
                       "Accessorial charges are outlined in Halvorn Freight's HLVN 199 "
                       "Tariff.  Please ask your Halvorn Freight Account Executive"}}});
    lines.push_back({f, {{52, "for specific information on service and rates."}}});
    blankLines(lines, f, 1);
    lines.push_back({f, {{1, "Rates effective " + effectiveDate}, {140, std::to_string(page)}}});
}

}  // namespace

double SheetFontPoints(SheetFont font, bool truckload) {
    switch (font) {
        case SheetFont::Small:
            return 8;
        case SheetFont::Title:
            return 18;
        case SheetFont::Heading:
        // Headings and rows share one size so that their columns keep the same relation to each
        // other.
        case SheetFont::Row:
            return truckload ? 9 : 12;
    }
    // Reached only by a value outside the enum.
    return 12;
}

std::size_t RateSheetPageCount(std::size_t rows) {
    // Rounds up: no rows give no pages, a full page gives one, and a single row more gives two.
    // This agrees with the number of pages RateSheetPages builds.
    return (rows + kRateSheetRowsPerPage - 1) / kRateSheetRowsPerPage;
}

std::vector<SheetPage> RateSheetPages(const std::vector<RateSheetRow>& rows, bool truckload,
                                      const std::string& effectiveDate,
                                      const std::string& density) {
    const std::string densityText =
        DefaultText(static_cast<float>(LeadingNumber(density))) + " lbs per cubic foot";
    std::vector<SheetPage> pages;
    for (std::size_t first = 0; first < rows.size(); first += kRateSheetRowsPerPage) {
        SheetPage page;
        page.number = static_cast<int>(pages.size()) + 1;
        std::vector<SheetLine>& lines = page.lines;
        blankLines(lines, SheetFont::Small, 3 + 5);  // the logo stands in the first three
        lines.push_back({SheetFont::Title, {{23, "Domestic Rate Tariff"}}});
        blankLines(lines, SheetFont::Heading, 2);
        lines.push_back(
            {SheetFont::Heading,
             {{1, "FROM:"}, {10, rows[first].originCity}, {59, "DENSITY:"}, {69, densityText}}});
        blankLines(lines, SheetFont::Heading, 1);
        lines.push_back(headingLine(truckload));
        // The last page may be short, so the end is capped at the number of rows.
        const std::size_t last = std::min(rows.size(), first + kRateSheetRowsPerPage);
        for (std::size_t i = first; i < last; ++i) lines.push_back(rowLine(rows[i], truckload));
        footLines(lines, page.number, effectiveDate);
        pages.push_back(std::move(page));
    }
    return pages;
}

std::string SheetLineText(const SheetLine& line) {
    // The sheet font is dropped here: every line is turned into text as a body line, whatever its
    // size on paper.
    return LineText(PrintLine{PrintFont::Body, false, line.fields});
}

}  // namespace tw
