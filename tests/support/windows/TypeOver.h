#pragma once
// Typing over a box's text as a user does: a click into the box, its text
// selected and deleted, then the keys. And a click as a hand makes it.

#include <QApplication>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

namespace tw::test {

// Types over the text of the window's box; the focus stays in the box.
inline void TypeOver(QWidget& window, const char* box, const QString& keys) {
    auto* edit = window.findChild<QLineEdit*>(box);
    if (edit == nullptr) qFatal("no box named %s", box);
    edit->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, keys);
}

// Types over the box's text and leaves it with Tab, so its checks run.
inline void TypeOverAndTab(QWidget& window, const char* box, const QString& keys) {
    TypeOver(window, box, keys);
    QTest::keyClick(window.findChild<QLineEdit*>(box), Qt::Key_Tab);
    QApplication::processEvents();
}

// A click into the widget at the point as a hand makes it: the press, the
// work the window has pending, the pointer moving a pixel with the button
// still down, the release. (QTest::mouseClick sends the press and release
// together, with nothing in between.)
inline void ClickByHand(QWidget* widget, QPoint at) {
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QApplication::processEvents();
    QTest::mouseMove(widget, at + QPoint(1, 0));
    QApplication::processEvents();
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at + QPoint(1, 0));
    QApplication::processEvents();
}

}  // namespace tw::test
