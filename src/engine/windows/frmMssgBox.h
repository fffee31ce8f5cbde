#pragma once
// The program's own modal message window: a title, the message, and OK or
// Yes and No as label buttons. Only the buttons and the keys N, Y, O and
// Enter answer it; the frame's close does nothing, and so does Esc unless
// the caller lets it answer No.

#include <QDialog>
#include <string>

class QLabel;

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;

// What Esc does on the message window: nothing, or, on a question whose No
// is a plain way back (the Exit question), answer No.
enum class MessageEscape { Ignored, AnswersNo };

class frmMssgBox : public QDialog {
    Q_OBJECT
public:
    frmMssgBox(AppState& state, const std::string& text, int style, const std::string& title,
               QWidget* parent = nullptr, MessageEscape escape = MessageEscape::Ignored);

    void lblOK_Click();
    void lblNo_Click();

    void reject() override {}  // Esc and the frame's close are no answer

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void answer(int value);

    AppState& m_state;
    QWidget* m_band = nullptr;
    QLabel* m_title;
    QLabel* m_message;
    ClickableLabel* m_ok;
    ClickableLabel* m_no;
    bool m_answered = false;
    MessageEscape m_escape;
};

// Shows the message window modally through the seam and returns the answer
// (6 OK or Yes, 7 No), also left in state.message.Answer. Beeps once and
// restores a minimised main window first.
int ShowMessage(AppState& state, DialogSeam& dialogs, QWidget* mainWindow, const std::string& text,
                int style, const std::string& title, MessageEscape escape = MessageEscape::Ignored);

}  // namespace tw
