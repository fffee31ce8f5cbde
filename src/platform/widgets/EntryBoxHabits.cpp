#include "platform/widgets/EntryBoxHabits.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace tw {

namespace {

constexpr const char* kHabitsName = "twEntryBoxHabits";
constexpr const char* kSelectsOnClick = "twSelectsTextOnClick";
// A line edit's maximum length until a window gives it one.
constexpr int kNoLengthLimit = 32767;

// The line edit that holds the text of a widget the focus or a key goes to:
// the widget itself, or an editable combo box's own box.
QLineEdit* entryBox(QObject* object) {
    if (auto* box = qobject_cast<QLineEdit*>(object)) return box;
    if (auto* combo = qobject_cast<QComboBox*>(object)) return combo->lineEdit();
    return nullptr;
}

bool selectsOnClick(const QLineEdit& box) {
    if (box.maxLength() < kNoLengthLimit || box.property(kSelectsOnClick).toBool()) return true;
    const auto* combo = qobject_cast<const QComboBox*>(box.parentWidget());
    return combo != nullptr && combo->lineEdit() == &box &&
           combo->property(kSelectsOnClick).toBool();
}

class Habits : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                return selectAllKey(watched, *static_cast<QKeyEvent*>(event));
            case QEvent::FocusIn:
                focusIn(watched, *static_cast<QFocusEvent*>(event));
                return false;
            case QEvent::MouseButtonPress:
                mousePress(watched, *static_cast<QMouseEvent*>(event));
                return false;
            case QEvent::MouseMove:
                // The drag of the click that gave the focus would shorten
                // the selection to the pointer.
                return m_held != nullptr && watched == m_held;
            case QEvent::MouseButtonRelease:
                mouseRelease(watched);
                return false;
            default:
                return false;
        }
    }

private:
    // Taken before the window's own key checks, which refuse it in boxes
    // that accept only digits.
    static bool selectAllKey(QObject* watched, const QKeyEvent& key) {
        if (!key.matches(QKeySequence::SelectAll)) return false;
        QLineEdit* box = entryBox(watched);
        if (box == nullptr) return false;
        box->selectAll();
        return true;
    }

    void focusIn(QObject* watched, const QFocusEvent& focus) {
        if (focus.reason() != Qt::MouseFocusReason) return;
        QLineEdit* box = entryBox(watched);
        if (box == nullptr || !selectsOnClick(*box)) return;
        box->selectAll();
        // The press of the click follows at once; anything later is
        // another click.
        m_clicked = box;
        QTimer::singleShot(0, this, [this] { m_clicked = nullptr; });
    }

    // The press itself goes on to the box and the window (a held Alt key
    // must learn of it); its placing of the cursor is undone on release.
    void mousePress(QObject* watched, const QMouseEvent& press) {
        m_held = nullptr;
        if (m_clicked != nullptr && watched == m_clicked && press.button() == Qt::LeftButton)
            m_held = m_clicked;
        m_clicked = nullptr;
    }

    void mouseRelease(QObject* watched) {
        if (m_held == nullptr || watched != m_held) return;
        if (m_held->hasFocus()) m_held->selectAll();
        m_held = nullptr;
    }

    QPointer<QLineEdit> m_clicked;  // the box a click is giving the focus
    QPointer<QLineEdit> m_held;     // the box under that click's button
};

}  // namespace

void InstallEntryBoxHabits(QApplication& app) {
    QObject* habits = app.findChild<QObject*>(kHabitsName, Qt::FindDirectChildrenOnly);
    if (habits == nullptr) {
        habits = new Habits(&app);
        habits->setObjectName(kHabitsName);
    }
    app.installEventFilter(habits);
}

void SelectTextOnClick(QWidget& box) {
    box.setProperty(kSelectsOnClick, true);
}

}  // namespace tw
