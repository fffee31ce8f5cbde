#pragma once
// What the bill, parties and commodities windows share: their look (a dark
// window whose label buttons light up white, no close box), the controls
// placed by name, the pick lists put into combo boxes, the refusal and
// question boxes, and a data fault turned into an "Error" message.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "billoflading/BillRefusal.h"

namespace tw {

struct AppState;
class ClickableLabel;
class Database;
class DialogSeam;

inline QString toQ(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string fromQ(const QString& text) {
    return text.toStdString();
}

// The window's name, caption, background, finger pointer and frame without
// a close box or minimise and maximise buttons.
void PrepareBillWindow(QDialog* form, const char* name, const QString& title,
                       const std::string& appDir);

// A command label that lights up white under the pointer.
ClickableLabel* PlaceBillCommand(QDialog* form, const char* name, const QString& text, int x,
                                 int y);
// A heading or caption label.
QLabel* PlaceHeading(QWidget* form, const char* name, const QString& text, int x, int y);
// A text box; digits only (Backspace works) when asked, and at most
// maxLength characters when given.
QLineEdit* PlaceTextBox(QWidget* form, const char* name, int x, int y, int width, int maxLength = 0,
                        bool digitsOnly = false);
// A combo box whose list stays in the order it is given.
QComboBox* PlaceCombo(QWidget* form, const char* name, int x, int y, int width, bool editable);
// A name or number box keeps exactly what is typed: no stored entry is
// completed into it, and only a pick from the list puts one there (a new
// record typed as the beginning of a stored name must stay new).
void KeepTypedText(QComboBox* combo);
// A decorative line in the windows' blue.
void PlaceLine(QWidget* form, const char* name, int x, int y, int width);
// The picture beside the command labels.
void PlaceBillPicture(QWidget* form, const std::string& appDir, const QRect& area);

// Replaces the combo's list, keeping its text when editable, and shows the
// entry given (for a list that takes no typing).
void SetComboList(QComboBox* combo, const std::vector<std::string>& items, int show = -1);

// Enables or disables every control of the window whose name begins with
// one of the prefixes.
void EnableByPrefix(QWidget* form, std::initializer_list<const char*> prefixes, bool enabled);

// Shows the refusal in its box and moves the focus to its control.
void ShowRefusal(AppState& state, DialogSeam& dialogs, QWidget* form, const BillRefusal& refusal);
// The system's message box (its lines joined by "\r" in the text).
void SystemBox(DialogSeam& dialogs, QWidget* form, const std::string& title,
               const std::string& text);
// The program's message window with a warning (OK) or a question (Yes, No);
// true for OK or Yes.
bool Message(AppState& state, DialogSeam& dialogs, QWidget* form, const std::string& text,
             int style, const std::string& title);

// Runs a command; a database or data fault is shown as an "Error" message
// and ends the command, never the program.
void RunGuarded(AppState& state, DialogSeam& dialogs, QWidget* form,
                const std::function<void()>& command);

// The open tariff database.
Database& BillDatabase(AppState& state);

// The refusal of a pick from a list while a record is added or edited.
inline constexpr const char* kFinishFirst =
    "Please Save or Abandon the record you are working on before choosing another one.";

}  // namespace tw
