/*
 * Lights labels by changing the text colour in their palettes, and keeps the window's finger
 * pointer in a property of the window itself. Highlighting first turns other labels black, then
 * colours the one under the pointer and shows the finger; the handler for leaving undoes both. A
 * window that has stored no finger gets the platform's pointing hand.
 */
#include "platform/widgets/LabelHover.h"

#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <functional>

#include "platform/widgets/ClickableLabel.h"

namespace tw {

namespace {

const char* const kFingerProperty = "twFingerCursor";

// Works on a copy of the label's palette so its other colours stay; the colour goes to the active,
// inactive and disabled states alike.
void setColor(QLabel& label, const QColor& color) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

// Only labels are visited, whatever other controls are named.
void forEachLabel(QWidget& form, const std::function<void(QLabel&)>& action) {
    // The search is recursive, so labels inside nested panels are reached too.
    for (QLabel* label : form.findChildren<QLabel*>()) action(*label);
}

// The test is case-sensitive: "lblTotal" passes, "LblTotal" does not.
bool isCommandLabel(const QLabel& label) {
    const QString name = label.objectName();
    return name.startsWith("lbl") || name.startsWith("mlbl");
}

void showFinger(QWidget& form) {
    const QVariant stored = form.property(kFingerProperty);
    form.setCursor(stored.isValid() ? stored.value<QCursor>() : QCursor(Qt::PointingHandCursor));
}

}  // namespace

void SetWindowFingerCursor(QWidget& form, const QCursor& finger) {
    form.setProperty(kFingerProperty, QVariant::fromValue(finger));
}

void SetWindowArrowCursor(QWidget& form) {
    form.setCursor(Qt::ArrowCursor);
}

void ResetLabelColors(QWidget& form, int /*style*/) {
    forEachLabel(form, [](QLabel& label) {
        if (isCommandLabel(label)) setColor(label, Qt::black);
    });
}

void HighlightLabel(QLabel& label, QWidget& form, int style) {
    ResetLabelColors(form, style);
    // Must follow the reset, which would otherwise turn a command label black again at once.
    setColor(label, style == kHoverWhite ? QColor(Qt::white) : QColor(Qt::blue));
    showFinger(form);
}

void HighlightLabelBlue(QLabel& label, QWidget& form) {
    // Unlike HighlightLabel, this also blackens labels with other names or none, sparing only the
    // headings.
    SetLabelsBlack(form);
    setColor(label, Qt::blue);
    showFinger(form);
}

void SetLabelsBlack(QWidget& form) {
    forEachLabel(form, [](QLabel& label) {
        if (!label.objectName().startsWith("hdl")) setColor(label, Qt::black);
    });
}

void SetLabelsWhite(QWidget& form) {
    forEachLabel(form, [](QLabel& label) { setColor(label, Qt::white); });
}

void ResetWhenLeft(ClickableLabel& label, QWidget& form, int /*style*/,
                   std::function<void()> then) {
    QPointer<QWidget> window(&form);
    // The label is captured by reference because it is the sender, so the connection ends with it;
    // the form as context ends it as well. Each call adds a connection, so a second call for the
    // same label would run the step twice.
    QObject::connect(&label, &ClickableLabel::left, &form, [&label, window, then] {
        if (window.isNull()) return;
        // A label without a command name keeps its highlight here, and the window's own step has
        // to restore it. That step runs last, so its colours and pointer win.
        if (isCommandLabel(label)) setColor(label, Qt::black);
        SetWindowArrowCursor(*window);
        if (then) then();
    });
}

QColor LabelColor(const QLabel& label) {
    return label.palette().color(QPalette::WindowText);
}

}  // namespace tw
