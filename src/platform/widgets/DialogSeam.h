#pragma once
// The one way every modal window, message box and beep of the program goes,
// so that a test can answer them without a person at the screen. The
// program passes one seam by reference to every window; a test passes a
// scripted one.

#include <QString>

class QDialog;
class QWidget;

namespace tw {

class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    // Shows the dialog modally and returns its result code.
    virtual int exec(QDialog& dialog);
    // The system's standard message box with one OK button.
    virtual void systemMessage(QWidget* parent, const QString& title, const QString& text);
    // The system beep.
    virtual void beep();
};

}  // namespace tw
