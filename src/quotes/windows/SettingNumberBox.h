#pragma once
// The number boxes of the fuel-surcharge and exchange-rate windows. A box
// keeps what the clerk typed, a decimal comma included, instead of dropping
// the characters its shape has no place for: "18,5" would otherwise become
// 18 without a word. Done checks each box and refuses what is no number.

#include <optional>
#include <string>

class QWidget;

namespace tw {

struct AppState;
class DialogSeam;
class NumericMaskEdit;

// Lets the box hold digits, points and commas as typed, left as typed when
// the box is left.
void KeepTypedNumber(NumericMaskEdit& box);

// The box's figure as the settings store it; when it is refused, the
// message is shown, the focus is back in the box with its text selected,
// and nothing is returned.
std::optional<std::string> CheckedSettingNumber(AppState& state, DialogSeam& dialogs,
                                                QWidget* window, NumericMaskEdit& box,
                                                bool mustBePositive, const char* refusal);

}  // namespace tw
