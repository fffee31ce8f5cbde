/*
 * Holds each button twice, as a parsed shape for hit testing and as painter paths for drawing, in
 * two vectors where one index means the same button. Hover and press are kept as such indices.
 * Drawing has two layers: a cached canvas with the picture and all buttons, redrawn only when
 * marked stale, and the highlight painted over it each time. Mouse events go through hit, which
 * finds nothing until openForm has run.
 */
#include "platform/widgets/RegionMapWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace tw {

namespace {

// The pixel a position falls in, tested at its centre.
MapPoint pixelCentre(const QPointF& position) {
    // Positions 12.0 and 12.9 both become 12.5, so every position inside one pixel reaches the
    // same button.
    return {std::floor(position.x()) + 0.5, std::floor(position.y()) + 0.5};
}

QPolygonF toPolygon(const MapPolygon& polygon) {
    QPolygonF result;
    for (const MapPoint& p : polygon) result << QPointF(p.x, p.y);
    return result;
}

}  // namespace

RegionMapWidget::RegionMapWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(kMapWidth, kMapHeight);
    // Without tracking, move events come only while a mouse button is held, and hovering would
    // light nothing.
    setMouseTracking(true);
    // Qt then does not erase the background before a paint, so paintMap has to cover the whole
    // widget, which it does with the canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only marks the canvas; unlike setButtonColor it asks for no repaint, so the change shows at the
// next one.
void RegionMapWidget::setPolygonBorder(int border) {
    m_polygonBorder = border;
    m_canvasStale = true;
}

void RegionMapWidget::setButtonPolygonBorder(int border) {
    m_buttonPolygonBorder = border;
    m_canvasStale = true;
}

void RegionMapWidget::setPolygonFill(int fill) {
    m_polygonFill = fill;
    m_canvasStale = true;
}

void RegionMapWidget::setPolygonColor(const QColor& color) {
    // The highlight is not part of the canvas, so the canvas stays valid.
    m_polygonColor = color;
}

void RegionMapWidget::setPolygonBorderColor(const QColor& color) {
    m_polygonBorderColor = color;
    m_canvasStale = true;
}

void RegionMapWidget::setBitmapPath(const QString& folder) {
    m_bitmapPath = folder;
}

bool RegionMapWidget::setWallpaper(const QString& fileName) {
    // The folder is read at this moment, so setBitmapPath has to come first; changing it later
    // does not reload the picture.
    m_wallpaper = QImage(m_bitmapPath + "/" + fileName);
    if (!m_wallpaper.isNull()) m_wallpaper = m_wallpaper.convertToFormat(QImage::Format_RGB32);
    m_canvasStale = true;
    update();
    return !m_wallpaper.isNull();
}

void RegionMapWidget::startForm(const QString&) {
    m_shapes.clear();
    m_buttons.clear();
    m_open = false;
    // Hover and press are indices into the vectors just cleared and would point past their end if
    // kept.
    m_hover.reset();
    m_pressed.reset();
    m_statusText.clear();
    m_canvasStale = true;
    update();
}

bool RegionMapWidget::addButton(const QString& name, const QString& definition, QString* error) {
    std::string why;
    auto shape = ParseButtonDefinition(definition.toStdString(), why);
    if (!shape) {
        if (error) *error = QString::fromStdString(why);
        return false;
    }
    shape->name = name.toStdString();
    Button button;
    button.name = name;
    for (const MapPolygon& polygon : shape->polygons) {
        // Closed polygons share one path, whose default odd-even rule leaves a hole where one lies
        // inside another. Shorter ones go to the lines, which paintMap does not highlight.
        if (polygon.size() >= 3) {
            button.area.addPolygon(toPolygon(polygon));
            button.area.closeSubpath();
        } else {
            button.lines.push_back(toPolygon(polygon));
        }
    }
    // Both vectors grow together, and only after a successful parse, which keeps their indices
    // matched.
    m_shapes.push_back(std::move(*shape));
    m_buttons.push_back(std::move(button));
    m_canvasStale = true;
    return true;
}

int RegionMapWidget::indexOf(const QString& name) const {
    // With no buttons this gives 0 - 1 = -1, the same answer as a name not found.
    if (name.isEmpty()) return int(m_buttons.size()) - 1;
    // Searched from the end, so of two buttons with the same name the one added last is meant.
    for (std::size_t i = m_buttons.size(); i-- > 0;) {
        if (m_buttons[i].name == name) return int(i);
    }
    return -1;
}

void RegionMapWidget::setButtonStatusbar(const QString& name, const QString& text) {
    const int i = indexOf(name);
    // The text is copied out when the pointer enters the button; one already under the pointer
    // keeps showing its old text until then.
    if (i >= 0) m_buttons[i].statusText = text;
}

void RegionMapWidget::setButtonColor(const QString& name, int red, int green, int blue) {
    const int i = indexOf(name);
    if (i < 0) return;
    m_buttons[i].color = QColor(red, green, blue);
    m_canvasStale = true;
    update();
}

void RegionMapWidget::setButtonFrame(const QString& name, int frame, int) {
    const int i = indexOf(name);
    if (i < 0) return;
    m_buttons[i].frame = frame;
    m_canvasStale = true;
    update();
}

void RegionMapWidget::endForm() {
    // A paint between startForm and openForm caches a canvas without buttons. Marking it stale
    // here makes the first paint after openForm draw them, since openForm itself only asks for a
    // repaint.
    m_canvasStale = true;
}

void RegionMapWidget::openForm(const QString&) {
    m_open = true;
    update();
}

QStringList RegionMapWidget::buttonNames() const {
    QStringList names;
    for (const Button& b : m_buttons) names << b.name;
    return names;
}

std::optional<QColor> RegionMapWidget::buttonColor(const QString& name) const {
    const int i = indexOf(name);
    // The empty name, which the setters take as the last button, names nothing here.
    if (name.isEmpty() || i < 0) return std::nullopt;
    return m_buttons[i].color;
}

std::optional<std::size_t> RegionMapWidget::hit(const QPointF& position) const {
    if (!m_open) return std::nullopt;
    return HitTest(m_shapes, pixelCentre(position));
}

QString RegionMapWidget::buttonAt(const QPoint& point) const {
    const auto i = hit(point);
    return i ? m_buttons[*i].name : QString();
}

std::optional<QPoint> RegionMapWidget::interiorPoint(const QString& name) const {
    const int i = indexOf(name);
    if (name.isEmpty() || i < 0) return std::nullopt;
    const auto point = InteriorPoint(m_shapes, std::size_t(i));
    if (!point) return std::nullopt;
    // Rounded down to the pixel; buttonAt adds the half back, so 40.5 becomes 40 and is tested at
    // 40.5 again.
    return QPoint(int(std::floor(point->x)), int(std::floor(point->y)));
}

void RegionMapWidget::renderCanvas() {
    if (m_canvas.size() != size()) m_canvas = QImage(size(), QImage::Format_RGB32);
    QPainter painter(&m_canvas);
    if (m_wallpaper.isNull()) {
        m_canvas.fill(palette().color(QPalette::Window));
    } else {
        painter.drawImage(0, 0, m_wallpaper);
    }
    if (m_open) {
        const QPen outline = m_polygonBorder ? QPen(m_polygonBorderColor) : QPen(Qt::NoPen);
        // Drawn in the order added, so a later button covers an earlier one, matching which of
        // them takes the click.
        for (const Button& b : m_buttons) {
            if (m_polygonFill && b.frame == 1) {
                painter.fillPath(b.area, b.color);
            }
            if (m_polygonBorder) painter.strokePath(b.area, outline);
            // Lines are drawn in the button's colour whatever the fill, border and frame settings
            // are.
            painter.setPen(QPen(b.color, 1));
            for (const QPolygonF& line : b.lines) painter.drawPolyline(line);
        }
    }
    m_canvasStale = false;
}

void RegionMapWidget::paintMap(QPainter& painter) {
    if (m_canvasStale || m_canvas.size() != size()) renderCanvas();
    painter.drawImage(0, 0, m_canvas);
    // The pressed button stays lit while the pointer is dragged off it, until the release.
    const auto lit = m_pressed ? m_pressed : m_hover;
    if (m_open && lit) {
        const Button& b = m_buttons[*lit];
        painter.fillPath(b.area, m_polygonColor);
        if (m_buttonPolygonBorder) painter.strokePath(b.area, QPen(m_polygonBorderColor));
    }
}

void RegionMapWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintMap(painter);
}

void RegionMapWidget::setHover(std::optional<std::size_t> index) {
    // Moves within one button end here, without a repaint for each.
    if (index == m_hover) return;
    m_hover = index;
    m_statusText = index ? m_buttons[*index].statusText : QString();
    setToolTip(m_statusText);
    update();
}

void RegionMapWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = hit(event->position());
        update();
    }
    QWidget::mousePressEvent(event);
}

void RegionMapWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    // Copied before the reset, as the comparison below needs it. If startForm ran since the press,
    // it is already empty and no click is reported.
    const auto pressed = m_pressed;
    m_pressed.reset();
    update();
    // A click is a press and a release over the same button.
    if (pressed && hit(event->position()) == pressed) {
        const QString name = m_buttons[*pressed].name;  // the handler may rebuild the map
        emit buttonPress(name, int(*pressed));
    }
}

void RegionMapWidget::mouseMoveEvent(QMouseEvent* event) {
    setHover(hit(event->position()));
    QWidget::mouseMoveEvent(event);
}

void RegionMapWidget::leaveEvent(QEvent* event) {
    setHover(std::nullopt);
    QWidget::leaveEvent(event);
}

}  // namespace tw
