#pragma once
// Draws the laid-out rate sheet on a printer: the logo at the top-left of
// every page at its own size, each line in its font, a column being the
// average character width of that font. With the truckload columns the
// pages are landscape. A page whose lines would not fit the printable area
// is drawn smaller as a whole, so no column and no line is cut.

#include <QImage>
#include <vector>

#include "utilities/RateSheetLayout.h"

class QPrinter;

namespace tw {

// Prints the pages as one document. False when the printer cannot be used.
bool PrintRateSheet(QPrinter& printer, const std::vector<SheetPage>& pages, bool truckload,
                    const QImage& logo);

}  // namespace tw
