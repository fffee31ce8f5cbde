#pragma once
// A label that acts as a command button: it reports clicks, double clicks,
// button presses with their modifiers and pointer moves over it, and never
// takes the keyboard focus, so clicking it leaves the entry boxes' focus
// checks alone. A disabled label always shows dimmed, whatever colour the
// hover helpers last gave it, so a command that cannot be used never looks
// as if it could.

#include <QLabel>

namespace tw {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace tw
