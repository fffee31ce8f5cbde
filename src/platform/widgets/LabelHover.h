#pragma once
// Label buttons light up when the pointer is over them. These helpers work
// on any window: they walk its labels and tell the families apart by the
// first letters of their names ("lbl" and "mlbl" commands and values,
// "hdl" headings, anything else left alone by the reset).

#include <QColor>
#include <QCursor>
#include <functional>

class QLabel;
class QWidget;

namespace tw {

class ClickableLabel;

// Style codes the windows pass: 51 ("3") draws the hovered label white,
// any other value blue (the small dialogs pass 52, "4").
inline constexpr int kHoverWhite = 51;
inline constexpr int kHoverBlue = 52;

// The window's pointer picture shown over its label buttons.
void SetWindowFingerCursor(QWidget& form, const QCursor& finger);
// The pointer back to the arrow.
void SetWindowArrowCursor(QWidget& form);

// Every "lbl" or "mlbl" label of the window turns black; the style code is
// accepted and has no effect.
void ResetLabelColors(QWidget& form, int style);
// Reset, then the hovered label white (style 51) or blue, and the finger.
void HighlightLabel(QLabel& label, QWidget& form, int style);
// Every label but the "hdl" headings black, the hovered one blue, the finger.
void HighlightLabelBlue(QLabel& label, QWidget& form);
// Every label not named "hdl..." turns black.
void SetLabelsBlack(QWidget& form);
// Every label turns white.
void SetLabelsWhite(QWidget& form);

// A label button lit by the pointer goes back to its colour, and the
// pointer to the arrow, when the pointer leaves it whichever way (onto
// another control, out of the window), not only when it next crosses the
// window's background. Then the window's own step, if any.
void ResetWhenLeft(ClickableLabel& label, QWidget& form, int style,
                   std::function<void()> then = {});

// The text colour a label shows.
QColor LabelColor(const QLabel& label);

}  // namespace tw
