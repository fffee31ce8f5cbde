#pragma once
// The printed rate sheet laid out in character columns, page by page: the
// logo's room, the title, the origin, the column headings, up to 32
// destination rows and the notes at the foot. Text only; the printing
// window draws it, a column being the average character width of the
// line's font.

#include <cstddef>
#include <string>
#include <vector>

#include "quotes/QuotePrint.h"
#include "utilities/RateSheet.h"

namespace tw {

inline constexpr std::size_t kRateSheetRowsPerPage = 32;

enum class SheetFont {
    Small,    // 8 points
    Title,    // 18 points, bold, blue
    Heading,  // bold; 9 points with the truckload columns, else 12
    Row       // regular; 9 or 12 points as the heading
};

double SheetFontPoints(SheetFont font, bool truckload);

struct SheetLine {
    SheetFont font = SheetFont::Small;
    std::vector<PrintField> fields;  // none: an empty line in the font
};

struct SheetPage {
    int number = 1;
    std::vector<SheetLine> lines;
};

// 32 destinations a page; no page without rows.
std::size_t RateSheetPageCount(std::size_t rows);

// The pages of the sheet. With truckload the rows show the 15,000, 20,000
// and 25,000 lb rates too. A lane the tariff does not serve shows
// "No Service" in place of its rates. The heading names the density the
// sheet was built for (the density box's text, read as a number), since the
// rates hold for that density only.
std::vector<SheetPage> RateSheetPages(const std::vector<RateSheetRow>& rows, bool truckload,
                                      const std::string& effectiveDate, const std::string& density);

// The line as characters, fields placed at their columns.
std::string SheetLineText(const SheetLine& line);

}  // namespace tw
