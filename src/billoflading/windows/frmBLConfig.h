#pragma once
// The bill-of-lading print settings: whether a rate sheet is printed with
// the bill and at which special discount, how many copies, and whether the
// terms and conditions page goes with it. Opened modally from the bill
// window, whose print switches it sets.

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace tw {

struct AppState;
struct BLPrintSwitches;
class ClickableLabel;
class DialogSeam;
class NumericMaskEdit;
class Prompter;

class frmBLConfig : public QDialog {
    Q_OBJECT
public:
    frmBLConfig(AppState& state, DialogSeam& dialogs, Prompter& prompter, BLPrintSwitches& switches,
                QWidget* parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void mlblDone_Click();
    void imgReader_Click();
    void txtBLCopies_GotFocus();

    AppState& m_state;
    DialogSeam& m_dialogs;
    Prompter& m_prompter;
    BLPrintSwitches& m_switches;

    QCheckBox* chkPrintRates = nullptr;
    QCheckBox* chkUseSpecialDiscount = nullptr;
    NumericMaskEdit* txtBLDiscount = nullptr;
    QLineEdit* txtBLCopies = nullptr;
    QCheckBox* chkBackOfBL = nullptr;
    ClickableLabel* imgReader = nullptr;
    ClickableLabel* labReader = nullptr;
    ClickableLabel* mlblDone = nullptr;
};

}  // namespace tw
