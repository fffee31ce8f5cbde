#include "utilities/windows/RateSheetPrinting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace tw {

namespace {

// The blue of the sheet's title.
const QColor kTitleBlue(0, 0, 255);
// Pictures are drawn at their own size on the screen's 96 dots per inch.
constexpr double kPictureDpi = 96;

QFont sheetFont(SheetFont kind, bool truckload) {
    // Liberation Sans has the character widths of the face the sheet was
    // laid out for.
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(SheetFontPoints(kind, truckload));
    font.setBold(kind == SheetFont::Title || kind == SheetFont::Heading);
    return font;
}

struct DrawnText {
    QFont font;
    QColor colour;
    QPointF at;  // the baseline's left end
    QString text;
};

// Where every text of the page goes, and the extent of it all. A field at a
// column the line has already passed starts a new line at that column.
std::vector<DrawnText> placeTexts(const SheetPage& page, bool truckload, QPaintDevice& device,
                                  QSizeF& extent) {
    std::vector<DrawnText> texts;
    double top = 0;
    double right = 0;
    for (const SheetLine& line : page.lines) {
        const QFont font = sheetFont(line.font, truckload);
        const QFontMetricsF metrics(font, &device);
        const double column = metrics.averageCharWidth();
        double x = 0;
        for (const PrintField& field : line.fields) {
            const double at = (field.column - 1) * column;
            if (at < x) top += metrics.lineSpacing();
            const QString text = QString::fromStdString(field.text);
            texts.push_back({font, line.font == SheetFont::Title ? kTitleBlue : QColor(Qt::black),
                             QPointF(at, top + metrics.ascent()), text});
            x = at + metrics.horizontalAdvance(text);
            right = std::max(right, x);
        }
        top += metrics.lineSpacing();
    }
    extent = QSizeF(right, top);
    return texts;
}

}  // namespace

bool PrintRateSheet(QPrinter& printer, const std::vector<SheetPage>& pages, bool truckload,
                    const QImage& logo) {
    printer.setPageOrientation(truckload ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    const double pictureScale = printer.resolution() / kPictureDpi;
    const QSizeF logoSize(logo.width() * pictureScale, logo.height() * pictureScale);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0 && !printer.newPage()) return false;
        QSizeF extent;
        const std::vector<DrawnText> texts = placeTexts(pages[p], truckload, printer, extent);
        const double width = std::max(extent.width(), logoSize.width());
        const double height = std::max(extent.height(), logoSize.height());
        const double scale = std::min({1.0, area.width() / width, area.height() / height});
        painter.save();
        painter.scale(scale, scale);
        if (!logo.isNull()) painter.drawImage(QRectF(QPointF(0, 0), logoSize), logo);
        for (const DrawnText& t : texts) {
            painter.setFont(t.font);
            painter.setPen(t.colour);
            painter.drawText(t.at, t.text);
        }
        painter.restore();
    }
    return painter.end();
}

}  // namespace tw
