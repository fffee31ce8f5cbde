#pragma once
// A label that acts as a command button: it reports clicks, double clicks,
// button presses with their modifiers and pointer moves over it, and never
// takes the focus from a mouse click, so clicking it leaves the entry
// boxes' focus checks alone. A window may let Tab reach it (tab-only
// focus); focused, it shows a frame and Enter or Space runs it. A disabled
// label always shows dimmed, whatever colour the hover helpers last gave
// it, so a command that cannot be used never looks as if it could.

#include <QLabel>

namespace tw {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // Runs the command as a click does.
    void click();

signals:
    void clicked();
    void doubleClicked();
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void hovered();
    // The pointer left the label.
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// Enter (Return or the keypad's Enter) anywhere in the window runs the
// command, unless the control holding the focus uses the key itself.
void RunOnEnter(QWidget& window, ClickableLabel& command);

}  // namespace tw
