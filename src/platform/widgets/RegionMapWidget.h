#pragma once
// A picture with clickable polygon buttons over it: the region map. Each
// button is defined by one line of the map's polygon file (its name, box and
// polygons in absolute pixels of the map), filled with its own colour; the
// button under the pointer or pressed shows in the highlight colour. A
// click reports the button's name; where buttons overlap, the one added
// last takes it. A polygon of fewer than three vertices is drawn as a line
// and never takes a click.
//
// The definition calls follow one pattern: startForm, then for every button
// addButton, setButtonStatusbar, setButtonColor and setButtonFrame, then
// endForm and openForm, which shows the buttons.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/RegionMapShapes.h"

namespace tw {

class RegionMapWidget : public QWidget {
    Q_OBJECT
public:
    explicit RegionMapWidget(QWidget* parent = nullptr);

    // Outline of every button (0 none) and of the highlighted one.
    void setPolygonBorder(int border);
    void setButtonPolygonBorder(int border);
    // 1 fills the buttons with their colours.
    void setPolygonFill(int fill);
    // The fill of the button under the pointer or pressed.
    void setPolygonColor(const QColor& color);
    void setPolygonBorderColor(const QColor& color);
    // The folder of the background picture (no closing separator) and the
    // picture's file name in it. setWallpaper is false, and the map shows
    // no picture, when the file cannot be read.
    void setBitmapPath(const QString& folder);
    bool setWallpaper(const QString& fileName);

    // Begins a new definition: every button is removed.
    void startForm(const QString& formName);
    // Adds a button from its definition, "12," followed by a polygon file
    // line. False, with no button added and error set, when the definition
    // does not parse.
    bool addButton(const QString& name, const QString& definition, QString* error = nullptr);
    // The text shown while the pointer is over the button; an empty name
    // means the button added last.
    void setButtonStatusbar(const QString& name, const QString& text);
    void setButtonColor(const QString& name, int red, int green, int blue);
    // Frame 1 draws the button filled with its own colour.
    void setButtonFrame(const QString& name, int frame, int value);
    void endForm();
    void openForm(const QString& formName);

    // What the map shows, for callers and tests.
    QStringList buttonNames() const;
    std::optional<QColor> buttonColor(const QString& name) const;
    // The name of the button a click at the point reaches; empty for none.
    QString buttonAt(const QPoint& point) const;
    // A point where a click reaches the named button.
    std::optional<QPoint> interiorPoint(const QString& name) const;
    // The text set for the button under the pointer.
    QString statusText() const { return m_statusText; }

    // Draws the map as it shows on screen.
    void paintMap(QPainter& painter);

signals:
    void buttonPress(const QString& name, int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Button {
        QString name;
        QString statusText;
        QColor color = Qt::lightGray;
        int frame = 1;
        QPainterPath area;             // polygons of three or more vertices
        std::vector<QPolygonF> lines;  // the others, drawn as lines
    };

    int indexOf(const QString& name) const;
    std::optional<std::size_t> hit(const QPointF& position) const;
    void setHover(std::optional<std::size_t> index);
    void renderCanvas();

    QString m_bitmapPath;
    QImage m_wallpaper;
    int m_polygonBorder = 0;
    int m_buttonPolygonBorder = 0;
    int m_polygonFill = 1;
    QColor m_polygonColor{255, 255, 0};
    QColor m_polygonBorderColor{255, 0, 0};
    std::vector<MapButtonShape> m_shapes;
    std::vector<Button> m_buttons;
    bool m_open = false;
    bool m_canvasStale = true;
    QImage m_canvas;  // the picture with every button, without the highlight
    std::optional<std::size_t> m_hover;
    std::optional<std::size_t> m_pressed;
    QString m_statusText;
};

}  // namespace tw
