#pragma once
// The parties window: the shippers, consignees and bill-to parties a bill
// can name, one shown at a time by name, added, edited and deleted here.
// Viewing, adding (boolAdding) or editing (boolEditing). A party that a
// stored bill names is not deleted. The ZIP or postal code is checked when
// its box is left and again on Save, and stored upper case without blanks.

#include "billoflading/BillRecords.h"
#include "billoflading/windows/BillWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tw {

struct AppState;
class ClickableLabel;
class Database;
class DialogSeam;

class frmBLParties : public BillWindow {
    Q_OBJECT
public:
    frmBLParties(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);
    ~frmBLParties() override;

    void ClearPartyForm();
    void ShowParty();

    bool boolAdding = false;
    bool boolEditing = false;
    bool boolShipper = false;
    bool boolConsignee = false;
    bool boolBillTo = false;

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
    void setViewingState();
    void cmbName_Click();
    void txtZip_LostFocus();
    void abandon(bool adding);
    void deleteShownParty();
    RecordKey m_shownKey = 0;
    QString m_typedName;
    bool m_checkingZip = false;

    QComboBox* cmbName = nullptr;
    QLineEdit* txtAddress = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtZip = nullptr;
    QLabel* lblState = nullptr;
    QCheckBox* chkShipper = nullptr;
    QCheckBox* chkConsignee = nullptr;
    QCheckBox* chkBillTo = nullptr;
    ClickableLabel* mlblNew = nullptr;
    ClickableLabel* mlblEdit = nullptr;
    ClickableLabel* mlblSave = nullptr;
    ClickableLabel* mlblDelete = nullptr;
    ClickableLabel* mlblDone = nullptr;
};

}  // namespace tw
