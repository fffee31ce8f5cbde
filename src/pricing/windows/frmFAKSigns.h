#pragma once
// The captions of the FAK windows: white labels on the coloured background,
// and the boxed "Actual Class" / "FAK Class" signs beside the strips (the
// actual-class signs are clicked to reset a profile).

#include <QCursor>
#include <QLabel>
#include <optional>

#include "platform/widgets/ClickableLabel.h"

namespace tw {

inline QLabel* PlaceWhiteLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                               double points = 9) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font("Verdana");
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    QPalette white = label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(white);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// A boxed sign; with a cursor, the pointer shows it over the sign.
inline ClickableLabel* PlaceSign(QWidget* parent, const char* name, const QString& text,
                                 const QRect& area, const std::optional<QCursor>& cursor) {
    auto* sign = new ClickableLabel(parent);
    sign->setObjectName(name);
    sign->setText(text);
    sign->setAlignment(Qt::AlignCenter);
    sign->setFrameShape(QFrame::Box);
    sign->setAutoFillBackground(true);
    QPalette look = sign->palette();
    look.setColor(QPalette::Window, Qt::white);
    look.setColor(QPalette::WindowText, Qt::black);
    sign->setPalette(look);
    sign->setGeometry(area);
    if (cursor) sign->setCursor(*cursor);
    return sign;
}

}  // namespace tw
