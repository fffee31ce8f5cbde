#include "quotes/windows/QuotePrinting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/widgets/DialogSeam.h"
#include "quotes/QuotePrint.h"
#include "quotes/QuoteSheet.h"

namespace tw {

namespace {

// Liberation Sans has the character widths of the face the printout was
// laid out for.
QFont printFont(PrintFont kind, bool underline) {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    if (kind == PrintFont::Title) {
        font.setPointSizeF(18);
        font.setBold(true);
        font.setItalic(true);
    } else {
        font.setPointSizeF(12);
    }
    font.setUnderline(underline);
    return font;
}

}  // namespace

void PrintQuote(const QuoteSheet& sheet, DialogSeam& dialogs, QWidget* parent) {
    const std::unique_ptr<QPrinter> printer = dialogs.choosePrinter(parent);
    if (!printer) return;
    QPainter painter;
    if (!painter.begin(printer.get())) return;
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    const double pageHeight = page.height();
    double top = 0;
    for (const PrintLine& line : QuotePrintLines(sheet)) {
        painter.setFont(printFont(line.font, line.underline));
        const QFontMetricsF metrics(painter.font(), painter.device());
        if (top + metrics.lineSpacing() > pageHeight) {
            printer->newPage();
            top = 0;
        }
        // A column is as wide as the font's average character.
        const double column = metrics.averageCharWidth();
        for (const PrintField& f : line.fields) {
            painter.drawText(QPointF((f.column - 1) * column, top + metrics.ascent()),
                             QString::fromStdString(f.text));
        }
        top += metrics.lineSpacing();
    }
    painter.end();
}

}  // namespace tw
