#pragma once
// A text box that takes only what its box of the printed bill shows whole:
// no wider than the room of that box, in points at the form's smallest
// size. A key or a paste that would take the text past the room is not
// taken, as a full box takes no more. A longer text the window puts in (a
// record carried over from an earlier edition) is shown whole, not cut,
// and can be cut down.

class QLineEdit;

namespace tw {

void LimitToPrintedWidth(QLineEdit* box, double room);

}  // namespace tw
