#pragma once
// The commodities window: the customer's catalogue of what bills ship, one
// commodity shown at a time by description, added, renamed, edited and
// deleted here. Viewing, adding (boolAdding) or editing (boolEditing). A
// commodity that a stored bill's line names is not deleted.

#include "billoflading/BillRecords.h"
#include "billoflading/windows/BillWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tw {

struct AppState;
class ClickableLabel;
class Database;
class DialogSeam;

class frmCommodities : public BillWindow {
    Q_OBJECT
public:
    frmCommodities(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);
    ~frmCommodities() override;

    void ShowCommodity();
    void ClearCommodityForm();

    bool boolAdding = false;
    bool boolEditing = false;

    void mlblNew_Click();
    void mlblEdit_Click();
    void mlblSave_Click();
    void mlblDelete_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void fillNames();
    void setEntryState();
    void backToViewing();
    void cmbName_Click();
    void abandon(bool adding);
    void deleteShownCommodity();
    RecordKey m_shownKey = 0;
    QString m_typedName;

    QComboBox* cmbName = nullptr;
    QLineEdit* txtweight = nullptr;
    QLineEdit* txtNMFC = nullptr;
    QComboBox* cmbCommClass = nullptr;
    QCheckBox* chkHazMat = nullptr;
    ClickableLabel* mlblNew = nullptr;
    ClickableLabel* mlblEdit = nullptr;
    ClickableLabel* mlblSave = nullptr;
    ClickableLabel* mlblDelete = nullptr;
    ClickableLabel* mlblDone = nullptr;
};

}  // namespace tw
