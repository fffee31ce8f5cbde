#pragma once
// What every entry box of the program does, whichever window it stands in:
// Ctrl+A selects its whole text, and a box of fixed length (one with a
// maximum length, as the discount, weight and masked number boxes have)
// selects its whole text when a click gives it the focus, as Tab does, so
// that what the clerk types next replaces the old value instead of being
// added to it or, in a full box, dropped.
//
// The habits are one filter on the application, ahead of the windows' own
// key checks (which refuse every key but digits in many boxes). The click
// that gives the focus ends with the whole text selected wherever it was
// pressed and however the pointer moved while the button was down; a later
// click into the box that has the focus places the cursor as usual, and a
// double click still reaches the window.

class QApplication;
class QWidget;

namespace tw {

// Installs the habits for every window of the application, ahead of the
// application filters installed before; installing again only moves them
// ahead again.
void InstallEntryBoxHabits(QApplication& app);

// Marks a box with no fixed length (a line edit or an editable combo box)
// as one whose text a click that gives it the focus selects whole too.
void SelectTextOnClick(QWidget& box);

}  // namespace tw
