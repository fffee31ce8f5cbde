#pragma once
// One command that rates with C.O.D. picked, its modal windows answered as
// a clerk answers them: the C.O.D. amount window, when it opens, by typing
// over the amount it offers (nothing typed: the offered amount stays) and
// Enter; the quote window by reading its C.O.D. charge and closing it with
// Done. What the command showed is kept for the test to check.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace tw {
class frmQPO;
}

namespace tw::test {

class ScriptedDialogs;

struct CodRating {
    QStringList windows;  // the modal windows opened, in order
    QString offered;      // the amount box's text as the amount window opened
    QString selected;     // its selected text then
    QString charge;       // the quote window's C.O.D. charge, empty when none
};

// Runs `command` (a click that rates). `inQuote` runs on the quote window
// before it is read and closed.
CodRating RateAnsweringCod(ScriptedDialogs& dialogs, const std::function<void()>& command,
                           const QString& typed, const std::function<void(frmQPO&)>& inQuote = {});

// The C.O.D. entry of the window's accessorial list ticked, as a click on
// its check box does.
void TickCod(QWidget& window);

}  // namespace tw::test
