#pragma once
// The exchange rate of the Canadian dollar that the Canadian-funds view of
// a quote uses, with a link to the carrier's exchange rate page.

#include <QDialog>

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;
class NumericMaskEdit;

class frmCdnRate : public QDialog {
    Q_OBJECT
public:
    frmCdnRate(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Whenever the window comes to the front: the stored rate, selected.
    void Form_Activate();
    void lblDone_Click();
    void lblExchFromWeb_Click();

    AppState& m_state;
    DialogSeam& m_dialogs;
    NumericMaskEdit* mskCdnRate = nullptr;
    ClickableLabel* lblExchFromWeb = nullptr;
    ClickableLabel* lblDone = nullptr;
};

}  // namespace tw
