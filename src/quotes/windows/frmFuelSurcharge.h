#pragma once
// The fuel surcharge percentages the rating reads from the settings: the
// carrier's own and the Alaska and Hawaii ones, with a link to the carrier's
// page of the current figure.

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;
class NumericMaskEdit;

class frmFuelSurcharge : public QDialog {
    Q_OBJECT
public:
    frmFuelSurcharge(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void lblDone_Click();
    void lblFSConWeb_Click();

    AppState& m_state;
    DialogSeam& m_dialogs;
    NumericMaskEdit* mskFSC = nullptr;
    NumericMaskEdit* mskAkAir = nullptr;
    NumericMaskEdit* mskAkFsc = nullptr;
    NumericMaskEdit* mskAkSpec = nullptr;
    NumericMaskEdit* mskHiFsc = nullptr;
    ClickableLabel* lblFSConWeb = nullptr;
    ClickableLabel* lblDone = nullptr;
    std::vector<std::pair<std::string, NumericMaskEdit*>> m_boxes;  // settings key, box
};

}  // namespace tw
