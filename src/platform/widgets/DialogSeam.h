#pragma once
// The one way every modal window, message box and beep of the program goes,
// so that a test can answer them without a person at the screen. The
// program passes one seam by reference to every window; a test passes a
// scripted one.

#include <QString>
#include <memory>

class QDialog;
class QPrinter;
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
    // The printer dialog: the printer the user chose, or none when the
    // dialog was cancelled. With no printer installed it offers a PDF file
    // in the print file folder, when one is set.
    virtual std::unique_ptr<QPrinter> choosePrinter(QWidget* parent);
    // Where the printer dialog proposes a PDF file on a computer without a
    // printer (the output folder), rather than the home folder.
    void setPrintFileFolder(const QString& folder) { m_printFileFolder = folder; }
    // The default printer, without asking.
    virtual std::unique_ptr<QPrinter> defaultPrinter();
    // The system's standard message box with an information icon and OK.
    virtual void systemInformation(QWidget* parent, const QString& title, const QString& text);
    // The system's standard question box, Yes and No with No the default:
    // whether the user answered Yes.
    virtual bool systemQuestion(QWidget* parent, const QString& title, const QString& text);
    // The open-file dialog starting at the path (a folder and a file name):
    // the file the user chose, or an empty text when the dialog was
    // cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& startPath,
                                 const QString& filter);
    // Opens a document (a printed bill) in the desktop's viewer; false when
    // no viewer could be started for it.
    virtual bool openDocument(const QString& path);

private:
    QString m_printFileFolder;
};

}  // namespace tw
