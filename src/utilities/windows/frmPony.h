#pragma once
// The hidden batch-rating test window ("Pony 2008"). Test rates the cases of
// the test file and writes the results file, in every stage. Run rates one
// origin, class and discount to every Fullzip destination into ponyout; it
// is locked behind the two access codes (the settings PONY_code1 and
// PONY_code2), asked one after the other. A wrong code hides the window
// without a word.

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "engine/RatingStateRestore.h"

class QComboBox;
class QFocusEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tw {

struct AppState;
class DialogSeam;
class NumericMaskEdit;

class frmPony : public QDialog {
    Q_OBJECT
public:
    frmPony(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);

    // 0 waiting for the first code, 2 for the second, 1 unlocked.
    std::uint8_t bytFormMode = 0;

    void cmdRun_Click();
    void cmdTest_Click();
    void cmdExit_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Activate();
    // The origin, class and discount controls, shown once Run is unlocked.
    std::array<QWidget*, 6> workingControls() const;
    void acceptCode();
    void unlock();
    void runPony();
    // The entry checks; false (the message shown, the focus back in the
    // box) when the entry is refused.
    bool txtozip_LostFocus();
    bool mskDiscount_LostFocus();
    bool checksOnLeaving(const QFocusEvent& event) const;
    int message(const std::string& text, int style, const std::string& title);

    AppState& m_state;
    RatingStateRestore m_ratingFound;  // the main window's shipment
    DialogSeam& m_dialogs;
    bool m_checking = false;  // an entry check is showing its message
    QLabel* lblPwd = nullptr;
    QLineEdit* txtPwd = nullptr;
    QPushButton* cmdRun = nullptr;
    QPushButton* cmdTest = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblOzip = nullptr;
    QLineEdit* txtozip = nullptr;
    QLabel* lblNMFC = nullptr;
    QComboBox* cboNMFC = nullptr;
    QLabel* lblDiscount = nullptr;
    NumericMaskEdit* mskDiscount = nullptr;
};

}  // namespace tw
