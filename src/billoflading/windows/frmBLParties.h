#pragma once
// The parties window: the shippers, consignees and bill-to parties a bill
// can name, one shown at a time by name, added, edited and deleted here.
// Viewing, adding (boolAdding) or editing (boolEditing). A party that a
// stored bill names is not deleted. The ZIP or postal code is checked when
// its box is left and again on Save, and stored upper case without blanks.

#include "billoflading/BillRecords.h"
#include "billoflading/windows/RecordWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tw {

struct AppState;
class ClickableLabel;
class Database;
class DialogSeam;

class frmBLParties : public RecordWindow {
    Q_OBJECT
public:
    frmBLParties(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);
    ~frmBLParties() override;

    void ClearPartyForm();
    void ShowParty();

    bool boolShipper = false;
    bool boolConsignee = false;
    bool boolBillTo = false;

    void mlblSave_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fillNames() override;
    void clearForm() override { ClearPartyForm(); }
    void showRecordOf(RecordKey key) override;
    RecordKey keyOfName(const std::string& name) override;
    void backToViewing() override;
    std::optional<std::string> storedName(RecordKey key) override;
    void deleteShown() override;

private:
    void buildControls();
    void txtZip_LostFocus();
    bool m_checkingZip = false;

    QLineEdit* txtAddress = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtZip = nullptr;
    QLabel* lblState = nullptr;
    QCheckBox* chkShipper = nullptr;
    QCheckBox* chkConsignee = nullptr;
    QCheckBox* chkBillTo = nullptr;
};

}  // namespace tw
