/*
 * Loosens a masked number box so that it keeps free typing, and later checks the text against the
 * shape its mask describes.
 */
#include "quotes/windows/SettingNumberBox.h"

#include <QRegularExpressionValidator>

#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "quotes/SettingNumbers.h"

namespace tw {

namespace {

// Counts the digit places on each side of the mask's point; other characters count for nothing.
// "#.####" gives 1 whole and 4 decimal places.
SettingShape shapeOf(const QString& mask) {
    SettingShape shape{0, 0};
    bool afterPoint = false;
    for (const QChar c : mask) {
        if (c == '.') afterPoint = true;
        if (c == '#' || c == '9') ++(afterPoint ? shape.decimalPlaces : shape.wholePlaces);
    }
    return shape;
}

}  // namespace

void KeepTypedNumber(NumericMaskEdit& box) {
    // Room for a figure one place too long, so that it is refused and not
    // cut.
    box.setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.,]*"), &box));
    box.setMaxLength(box.mask().size() + 2);
    // Only the box's connections to itself are dropped, so this must come after its constructor;
    // other receivers of editingFinished keep theirs.
    QObject::disconnect(&box, &QLineEdit::editingFinished, &box, nullptr);
}

std::optional<std::string> CheckedSettingNumber(AppState& state, DialogSeam& dialogs,
                                                QWidget* window, NumericMaskEdit& box,
                                                bool mustBePositive, const char* refusal) {
    auto figure = SettingNumber(box.text().toStdString(), shapeOf(box.mask()), mustBePositive);
    if (figure) return figure;
    ShowMessage(state, dialogs, window, refusal, kStyleOk, kSettingNumberTitle);
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
    return std::nullopt;
}

}  // namespace tw
