/*
 * Turns mouse and key events on a label into signals, and lets a window hand its unused Enter to
 * one label. A left release over the label, Enter or Space while it has the focus, and the
 * window's filter through click() end in the same clicked signal, so a slot cannot tell them
 * apart. Hover works by separate signals, and the palette and paint handlers only keep the dimmed
 * and focused looks right.
 */
#include "platform/widgets/ClickableLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>

namespace tw {

namespace {

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Enter reaches the window when the focused control leaves it unused.
class EnterRunsCommand : public QObject {
public:
    // The window is the parent and deletes the filter; the label is held by a guarded pointer
    // because it may be destroyed first.
    EnterRunsCommand(QWidget& window, ClickableLabel& command)
        : QObject(&window), m_command(&command) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!isEnter(*key) || key->isAutoRepeat() || m_command.isNull()) return false;
        // A disabled command still uses up the key, so Enter does not go on to the window's own
        // handling, such as a dialog's default button.
        if (!m_command->isEnabled()) return true;
        m_command->click();
        return true;
    }

private:
    QPointer<ClickableLabel> m_command;
};

}  // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

// Does not look at isEnabled; the window's filter tests that before it calls.
void ClickableLabel::click() {
    emit clicked();
}

// The hover helpers colour a label for every state at once; the disabled
// state gets the application's dimmed text back each time.
void ClickableLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) return;
    const QColor dimmed = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    // setPalette below sends another PaletteChange that comes back here; this comparison ends the
    // recursion once the colour is right.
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

// Qt sends press, release, double click, release, so a left double click emits clicked,
// doubleClicked and clicked again. The base handler is not called, so pressed comes only once.
void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    event->accept();
}

// With mouse tracking on, this comes for each move without a button held, so a slot on hovered
// must bear being called again and again.
void ClickableLabel::mouseMoveEvent(QMouseEvent* event) {
    emit hovered();
    event->accept();
}

void ClickableLabel::enterEvent(QEnterEvent* event) {
    emit hovered();
    QLabel::enterEvent(event);
}

void ClickableLabel::leaveEvent(QEvent* event) {
    emit left();
    QLabel::leaveEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    if ((isEnter(*event) || event->key() == Qt::Key_Space) && !event->isAutoRepeat()) {
        if (isEnabled()) emit clicked();
        // Accepting the key, even when disabled, keeps it from travelling up to the window, where
        // a RunOnEnter filter could run a second command.
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void RunOnEnter(QWidget& window, ClickableLabel& command) {
    window.installEventFilter(new EnterRunsCommand(window, command));
}

}  // namespace tw
