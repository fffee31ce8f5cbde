#pragma once
// A dialog seam for window tests: every modal window the program opens is
// shown for real and answered by the next scripted action, so a test never
// waits for a person. A window with no action left is closed at once and
// counted as unexpected; a window the action leaves open is closed after a
// few seconds and counted too, so a test fails instead of hanging.

#include <QPageSize>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/widgets/DialogSeam.h"

class QDialog;

namespace tw::test {

struct ShownWindow {
    QString name;   // the dialog's object name
    QString title;  // the message window's title label
    QString text;   // the message window's message label
};

class ScriptedDialogs : public DialogSeam {
public:
    using Action = std::function<void(QDialog&)>;

    void expect(Action action) { m_actions.push_back(std::move(action)); }
    // Drops the actions no window took.
    void forgetExpected() { m_actions.clear(); }
    // Answers the next message window by typing a key ('N', 'Y', '\r', ...).
    void expectKey(char key);

    int exec(QDialog& dialog) override;
    void systemMessage(QWidget* parent, const QString& title, const QString& text) override;
    void beep() override { ++beeps; }
    // Printers print to the PDF file printPdfPath; an empty path answers the
    // printer dialog with Cancel and leaves the program without a default
    // printer.
    std::unique_ptr<QPrinter> choosePrinter(QWidget* parent) override;
    std::unique_ptr<QPrinter> defaultPrinter() override;
    // Questions are answered in turn from questionAnswers and file dialogs
    // from fileAnswers (an empty path cancels); both are kept in
    // systemMessages with the name "question" or "file" (the file dialog's
    // start path as its text). One with no answer left counts as unexpected
    // and is answered No or cancelled.
    void systemInformation(QWidget* parent, const QString& title, const QString& text) override;
    bool systemQuestion(QWidget* parent, const QString& title, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& startPath,
                         const QString& filter) override;
    std::deque<bool> questionAnswers;
    std::deque<QString> fileAnswers;
    // Documents are not opened: their paths are kept, and the answer is
    // openDocumentsSucceed.
    bool openDocument(const QString& path) override {
        openedDocuments.push_back(path);
        return openDocumentsSucceed;
    }

    std::vector<ShownWindow> shown;
    std::vector<ShownWindow> systemMessages;
    int beeps = 0;
    QString printPdfPath;
    // The paper of those printers; the printer's own default when unset.
    std::optional<QPageSize::PageSizeId> printPageSize;
    int printerDialogs = 0;
    std::vector<QString> openedDocuments;
    bool openDocumentsSucceed = true;
    int unexpected = 0;  // windows with no action, or left open by their action
    std::size_t pending() const { return m_actions.size(); }
    // Takes back the action expected last, for a script whose last window
    // may or may not open.
    void takeBackLast() {
        if (!m_actions.empty()) m_actions.pop_back();
    }

private:
    std::deque<Action> m_actions;
};

// Types a key into a window as a user would.
void TypeKey(QDialog& dialog, char key);

}  // namespace tw::test
