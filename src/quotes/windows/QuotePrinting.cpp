#include "quotes/windows/QuotePrinting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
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

// The rule's characters stretched (or narrowed) to span all its columns,
// so it reaches the right-hand edge of the charges however narrow a hyphen
// is, and no further than the page allows.
void drawRule(QPainter& painter, const QString& text, double left, double right, double baseline) {
    const QFont plain = painter.font();
    const double natural = QFontMetricsF(plain, painter.device()).horizontalAdvance(text);
    if (natural <= 0) return;
    QFont stretched = plain;
    stretched.setStretch(
        std::clamp(static_cast<int>(std::floor(100 * (right - left) / natural)), 1, 4000));
    painter.setFont(stretched);
    painter.drawText(QPointF(left, baseline), text);
    painter.setFont(plain);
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
        const double baseline = top + metrics.ascent();
        for (const PrintField& f : line.fields) {
            const QString text = QString::fromStdString(f.text);
            const double left = (f.column - 1) * column;
            const double right = left + text.size() * column;
            switch (f.align) {
                case FieldAlign::Left:
                    painter.drawText(QPointF(left, baseline), text);
                    break;
                case FieldAlign::Right: {
                    // Digits share one width, so amounts ending at one edge
                    // line up on their decimal points.
                    const QString shown = text.trimmed();
                    painter.drawText(QPointF(right - metrics.horizontalAdvance(shown), baseline),
                                     shown);
                    break;
                }
                case FieldAlign::Rule:
                    drawRule(painter, text, left, std::min(right, page.width()), baseline);
                    break;
            }
        }
        top += metrics.lineSpacing();
    }
    painter.end();
}

}  // namespace tw
