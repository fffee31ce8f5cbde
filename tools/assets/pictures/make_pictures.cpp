// Draws the pictures of the windows into data/graphics/: the carrier's logo,
// the tool panel background, the page arrows, the two flags of the exchange
// rate window, a decorative truck and the web page window's toolbar icons.
// Built and run by hand (see tools/assets/README.md); the PNGs are committed.

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor kNavy(50, 70, 132);
const QColor kSlate(152, 157, 175);
const QColor kRed(178, 34, 34);
// Set once in main before the first save, which joins it to the file name with a slash, so the
// argument needs none at its end.
QString g_folder;

// Gives the callback a fresh painter on a blank canvas, so pens and brushes left behind by one
// picture can't leak into the next. Drawing functions use fixed pixel coordinates, so width and
// height must match them.
void save(const QString& name, int width, int height,
          const std::function<void(QPainter&)>& draw) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without this fill the unpainted corners would hold
    // garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
    painter.end();
    const QString file = g_folder + "/" + name;
    // A failed write is reported on stderr and the run goes on to the next picture.
    if (!image.save(file, "PNG")) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

// Sized in pixels, not points, so lettering doesn't change with the screen's DPI. Where the family
// isn't installed Qt substitutes another, and the text may come out differently.
QFont font(int pixels, bool bold) {
    QFont f("Liberation Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void drawLogo(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(0, 0, 300, 84), 10, 10);
    QPainterPath swoosh;
    // The upper edge runs left to right, then the lower edge returns. The ends are 6 high and the
    // control points 8 apart, so the band swells to 7.5 halfway.
    swoosh.moveTo(14, 70);
    swoosh.cubicTo(90, 52, 200, 80, 286, 58);
    swoosh.lineTo(286, 64);
    swoosh.cubicTo(200, 88, 90, 60, 14, 76);
    swoosh.closeSubpath();
    p.setBrush(kRed);
    p.drawPath(swoosh);
    p.setPen(Qt::white);
    p.setFont(font(40, true));
    p.drawText(QRectF(0, 4, 300, 46), Qt::AlignCenter, "HALVORN");
    p.setFont(font(15, true));
    p.drawText(QRectF(0, 44, 300, 18), Qt::AlignCenter, "F R E I G H T");
}

void drawPanel(QPainter& p) {
    QLinearGradient shade(0, 0, 0, 454);
    shade.setColorAt(0, kNavy);
    shade.setColorAt(1, kSlate);
    p.fillRect(QRectF(0, 0, 146, 454), shade);
    p.setPen(QPen(QColor(255, 255, 255, 28), 10));
    // Each line climbs 146 across the 146 width, so the stripes slant at 45 degrees. Starting at
    // -146 and running to 424 covers the top and bottom corners; what falls outside the canvas is
    // clipped.
    for (int y = -146; y < 454; y += 38) p.drawLine(QPointF(0, y + 146), QPointF(146, y));
}

void drawArrow(QPainter& p, bool up) {
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // y grows downwards, so the smaller value is the higher point. The down arrow mirrors the up
    // one about the centre at 16: 10 becomes 22 and 20 becomes 12.
    const double tip = up ? 10 : 22;
    const double base = up ? 20 : 12;
    p.drawPolyline(QPolygonF({QPointF(9, base), QPointF(16, tip), QPointF(23, base)}));
}

void drawUsFlag(QPainter& p) {
    const double w = 60, h = 32, stripe = h / 13;
    p.fillRect(QRectF(0, 0, w, h), Qt::white);
    // Even stripes are painted red, seven of them; the white background shows through as the other
    // six.
    for (int i = 0; i < 13; i += 2) p.fillRect(QRectF(0, i * stripe, w, stripe), QColor(178, 34, 52));
    const double cw = w * 0.4, ch = stripe * 7;
    p.fillRect(QRectF(0, 0, cw, ch), QColor(60, 59, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Rows alternate six and five dots, odd rows shifted by half a step: 28 dots stand in for the
    // stars at this size.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6 - row % 2; ++col)
            p.drawEllipse(QPointF(2.2 + col * 4 + (row % 2) * 2, 2.2 + row * 3.6), 0.9, 0.9);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the 1-wide pen on the outermost pixels; on whole coordinates
    // antialiasing would blur the border and cut half of it off.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

void drawCanadaFlag(QPainter& p) {
    const double w = 64, h = 32;
    const QColor red(213, 43, 30);
    p.fillRect(QRectF(0, 0, w, h), Qt::white);
    p.fillRect(QRectF(0, 0, w / 4, h), red);
    p.fillRect(QRectF(w * 3 / 4, 0, w / 4, h), red);
    // A maple leaf drawn on a 0..1 grid, then fitted into the white square.
    const QPolygonF leaf({{0.50, 0.05}, {0.58, 0.20}, {0.68, 0.15}, {0.64, 0.42}, {0.78, 0.27},
                          {0.80, 0.35}, {0.93, 0.32}, {0.88, 0.48}, {0.95, 0.52}, {0.72, 0.70},
                          {0.75, 0.78}, {0.52, 0.75}, {0.52, 0.95}, {0.48, 0.95}, {0.48, 0.75},
                          {0.25, 0.78}, {0.28, 0.70}, {0.05, 0.52}, {0.12, 0.48}, {0.07, 0.32},
                          {0.20, 0.35}, {0.22, 0.27}, {0.36, 0.42}, {0.32, 0.15}, {0.42, 0.20}});
    QPolygonF placed;
    // The white square spans x 16 to 48. A margin of 3 and a scale of 26 put the leaf's top point
    // (0.50, 0.05) at (32, 4.3).
    for (const QPointF& pt : leaf) placed << QPointF(w / 4 + 3 + pt.x() * 26, 3 + pt.y() * 26);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPolygon(placed);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

void drawTruck(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 237, 243));
    p.drawRoundedRect(QRectF(8, 14, 164, 58), 3, 3);  // trailer
    p.setBrush(kNavy);
    p.drawRect(QRectF(8, 62, 164, 6));
    p.setPen(kNavy);
    p.setFont(font(20, true));
    p.drawText(QRectF(8, 20, 164, 30), Qt::AlignCenter, "HALVORN");
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(22, 50, 136, 4));
    QPainterPath cab;  // tractor, facing right
    cab.moveTo(178, 72);
    cab.lineTo(178, 30);
    cab.lineTo(206, 30);
    cab.lineTo(226, 50);
    cab.lineTo(232, 52);
    cab.lineTo(232, 72);
    cab.closeSubpath();
    p.setBrush(kNavy);
    p.drawPath(cab);
    p.setBrush(QColor(190, 210, 235));
    p.drawPolygon(QPolygonF({QPointF(204, 35), QPointF(220, 50), QPointF(204, 50)}));
    p.setBrush(QColor(40, 40, 40));
    // Drawn after the bodies so the tyres overlap their lower edge at 72 by 3. The first three sit
    // under the trailer, the last two under the tractor.
    for (double x : {30.0, 52.0, 150.0, 192.0, 218.0}) p.drawEllipse(QPointF(x, 78), 9, 9);
    p.setBrush(QColor(170, 170, 170));
    for (double x : {30.0, 52.0, 150.0, 192.0, 218.0}) p.drawEllipse(QPointF(x, 78), 3.5, 3.5);
}

// Toolbar icons of the web page window, 24 x 24, one per button key.
void drawIcon(QPainter& p, const QString& key) {
    // Starting pen and brush for all icons; branches may change them freely. A key that matches no
    // branch leaves the picture transparent.
    p.setPen(QPen(kNavy, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (key == "back" || key == "forward") {
        // Mirrors the arrow about x 12: the tip lands at 4 for back and at 20 for forward.
        const double s = key == "back" ? 1 : -1;
        p.drawLine(QPointF(12 + 8 * s, 12), QPointF(12 - 8 * s, 12));
        p.drawPolyline(QPolygonF({{12 - s, 5}, {12 - 8 * s, 12}, {12 - s, 19}}));
    } else if (key == "stop") {
        p.setBrush(kRed);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
        p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
    } else if (key == "refresh") {
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
        // runs from 60 to 350 degrees, and the arrowhead covers its start.
        p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 290 * 16);
        p.setBrush(kNavy);
        p.drawPolygon(QPolygonF({{13, 2}, {19, 5}, {14, 9}}));
    } else if (key == "home") {
        p.drawPolyline(QPolygonF({{3, 12}, {12, 4}, {21, 12}}));
        p.drawPolyline(QPolygonF({{6, 10}, {6, 20}, {18, 20}, {18, 10}}));
        p.drawRect(QRectF(10, 14, 4, 6));
    } else if (key == "search") {
        p.drawEllipse(QRectF(4, 4, 11, 11));
        p.drawLine(QPointF(13.5, 13.5), QPointF(20, 20));
    } else if (key == "print") {
        p.drawRect(QRectF(7, 3, 10, 6));
        p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
        // The white fill lets the sheet hide the printer body's lower edge at y 17.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14, 10, 7));
    } else if (key == "exit") {
        p.drawPolyline(QPolygonF({{14, 7}, {14, 3}, {4, 3}, {4, 21}, {14, 21}, {14, 17}}));
        p.drawLine(QPointF(9, 12), QPointF(21, 12));
        p.drawPolyline(QPolygonF({{17, 8}, {21, 12}, {17, 16}}));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Needed before any text is drawn, since Qt's fonts depend on it. It also removes the Qt
    // options it recognises, such as -platform, from argc before the count is checked.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <data/graphics folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    save("logo.png", 300, 84, drawLogo);
    save("panel.png", 146, 454, drawPanel);
    save("arrow_up.png", 32, 32, [](QPainter& p) { drawArrow(p, true); });
    save("arrow_down.png", 32, 32, [](QPainter& p) { drawArrow(p, false); });
    save("flag_us.png", 60, 32, drawUsFlag);
    save("flag_ca.png", 64, 32, drawCanadaFlag);
    save("truck.png", 240, 90, drawTruck);
    // The key names the file and also picks the branch in drawIcon, so a new icon needs both.
    for (const char* key : {"back", "forward", "stop", "refresh", "home", "search", "print", "exit"}) {
        save(QString("tb_%1.png").arg(key), 24, 24, [key](QPainter& p) { drawIcon(p, key); });
    }
    return 0;
}
