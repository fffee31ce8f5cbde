#pragma once
// Pieces the reference windows share: their dark-blue separator line.

#include <QColor>
#include <QFrame>
#include <QPalette>
#include <QRect>

namespace tw {

inline QFrame* PlaceBlueLine(QWidget* parent, const char* name, const QRect& area) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(area);
    QPalette colour = line->palette();
    colour.setColor(QPalette::WindowText, QColor(50, 70, 132));
    line->setPalette(colour);
    return line;
}

}  // namespace tw
