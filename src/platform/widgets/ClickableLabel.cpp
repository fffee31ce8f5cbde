#include "platform/widgets/ClickableLabel.h"

#include <QApplication>
#include <QMouseEvent>

namespace tw {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

// The hover helpers colour a label for every state at once; the disabled
// state gets the application's dimmed text back each time.
void ClickableLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) return;
    const QColor dimmed = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    if (palette().color(QPalette::Disabled, QPalette::WindowText) == dimmed) return;
    QPalette own = palette();
    own.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    setPalette(own);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), event->modifiers());
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a left press and release over the label.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    event->accept();
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event) {
    emit hovered();
    event->accept();
}

void ClickableLabel::enterEvent(QEnterEvent* event) {
    emit hovered();
    QLabel::enterEvent(event);
}

}  // namespace tw
