#pragma once
// The "Shipping Location Maintenance" window: the customer's shipping
// locations in a list, Add (a key box, OK and Cancel in place of the list)
// and Delete, with explanation pages beside them. A location is added with
// all its default pricing rows, or deleted with all its rows, in one
// transaction each.

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTextBrowser;

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;

class frmShipLoc : public QDialog {
    Q_OBJECT
public:
    frmShipLoc(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);

    // Runs when the window is first shown: the list from the table, the
    // first page, list mode.
    void Form_Activate();

    void lblAdd_Click();
    void lblOK_Click();
    void lblCancel_Click();
    void lblDelete_Click();
    void lblExit_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClickableLabel* placeCommand(const char* name, const char* text, int top);
    void setAddMode(bool adding);
    void showPage(const char* page, const char* caption);
    void fillList();
    void txtShiploc_Change(const QString& typed);
    // Back in add mode with the typed key after a refusal.
    void stayInAddMode();
    int message(const std::string& text, int style, const std::string& title);

    AppState& m_state;
    DialogSeam& m_dialogs;
    bool m_activated = false;

    QLabel* hdlMaint = nullptr;
    QLabel* lblWhy = nullptr;
    QTextBrowser* brwShipLoc = nullptr;
    QComboBox* cmbShipLoc = nullptr;
    QLineEdit* txtShiploc = nullptr;
    ClickableLabel* lblAdd = nullptr;
    ClickableLabel* lblDelete = nullptr;
    ClickableLabel* lblOK = nullptr;
    ClickableLabel* lblCancel = nullptr;
    ClickableLabel* lblExit = nullptr;
    QFrame* Line1 = nullptr;
};

}  // namespace tw
