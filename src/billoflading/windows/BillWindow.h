#pragma once
// The frame the bill, parties and commodities windows share: no close box
// (Done is the way out, and only while Done is enabled), Enter does what
// Save does while a record is added or edited and what Done does while
// viewing, Esc what Abandon does while a record is added or edited (it asks
// first) and what Done does while viewing, Tab runs through the boxes and
// then the command labels, the pointer over the window unlights the label
// buttons, and a command's database or data fault is an "Error" message.

#include <QDialog>
#include <functional>
#include <initializer_list>
#include <vector>

namespace tw {

struct AppState;
class ClickableLabel;
class Database;
class DialogSeam;

class BillWindow : public QDialog {
    Q_OBJECT
public:
    BillWindow(AppState& state, DialogSeam& dialogs, QWidget* parent);
    ~BillWindow() override;

    // Closes the window (Done).
    void mlblDone_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void reject() override {}

    // Silences every control's signals: called first by each window's
    // destructor, as a box losing the focus while the window is taken down
    // would otherwise run a handler on members already gone.
    void silenceControls();
    // Set once the Done label exists.
    void setDoneLabel(ClickableLabel* done) { m_done = done; }
    // Set once the Delete label, which reads "Abandon" while adding or
    // editing, exists.
    void setAbandonLabel(ClickableLabel* abandon) { m_abandon = abandon; }
    // Set once the Save label, enabled only while adding or editing, exists.
    void setSaveLabel(ClickableLabel* save) { m_save = save; }
    // The Tab order: the boxes in the order given, then the commands (which
    // Tab reaches, Enter or Space runs, and a click still leaves the focus
    // where it was), then round to the first box.
    void setTabChain(const std::vector<QWidget*>& boxes,
                     std::initializer_list<ClickableLabel*> commands);
    // Runs a command; a fault ends it with an "Error" message.
    void guarded(const std::function<void()>& command);
    // Whether a key typed into a name box while viewing is refused: every
    // character but Backspace and Enter (Tab moves on, Esc is Done).
    static bool isRefusedNameKey(const QKeyEvent* event);
    Database& db();

    AppState& m_state;
    DialogSeam& m_dialogs;

private:
    ClickableLabel* m_done = nullptr;
    ClickableLabel* m_abandon = nullptr;
    ClickableLabel* m_save = nullptr;
    std::vector<QWidget*> m_tabChain;
    bool m_closing = false;
};

}  // namespace tw
