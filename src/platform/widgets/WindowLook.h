#pragma once
// The look the small windows of every subsystem share: white, Verdana bold
// captions, pictures of the application folder, label buttons that light up
// blue under the pointer.

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <string>

#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/LabelHover.h"

namespace tw {

inline QFont VerdanaBold(double points) {
    QFont font("Verdana");
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// A caption at a position (pixels), sized to its text.
inline QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                          double points = 9.75) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(VerdanaBold(points));
    label->move(x, y);
    label->adjustSize();
    return label;
}

// A label button that lights up blue when the pointer is over it.
inline ClickableLabel* PlaceCommand(QDialog* form, const char* name, const QString& text, int x,
                                    int y, double points = 12) {
    auto* label = new ClickableLabel(form);
    label->setObjectName(name);
    label->setText(text);
    label->setFont(VerdanaBold(points));
    label->move(x, y);
    label->adjustSize();
    QObject::connect(label, &ClickableLabel::hovered, form,
                     [label, form] { HighlightLabel(*label, *form, kHoverBlue); });
    ResetWhenLeft(*label, *form, kHoverBlue);
    return label;
}

// A picture of the application folder's graphics/ in a rectangle (pixels),
// its shape kept; nothing when the file is missing.
inline QLabel* PlacePicture(QWidget* parent, const char* name, const std::string& appDir,
                            const char* file, const QRect& area) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setGeometry(area);
    const QPixmap pixmap(QString::fromStdString(appDir) + "graphics/" + file);
    if (!pixmap.isNull())
        picture->setPixmap(
            pixmap.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->lower();
    return picture;
}

// The pointer over the window itself: the arrow, every button unlit.
inline void PointerOverBackground(QWidget& form) {
    SetWindowArrowCursor(form);
    ResetLabelColors(form, kHoverBlue);
}

// White background; pointer moves over the window itself reset the buttons.
inline void PrepareSmallDialog(QDialog* form, const char* name, const QString& title) {
    form->setObjectName(name);
    form->setWindowTitle(title);
    form->setModal(true);
    form->setMouseTracking(true);
    QPalette white = form->palette();
    white.setColor(QPalette::Window, Qt::white);
    form->setPalette(white);
    form->setAutoFillBackground(true);
}

}  // namespace tw
