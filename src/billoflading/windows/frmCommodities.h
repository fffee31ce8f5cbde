#pragma once
// The commodities window: the customer's catalogue of what bills ship, one
// commodity shown at a time by description, added, renamed, edited and
// deleted here. Viewing, adding (boolAdding) or editing (boolEditing). A
// commodity that a stored bill's line names is not deleted.

#include "billoflading/BillRecords.h"
#include "billoflading/windows/RecordWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tw {

struct AppState;
class ClickableLabel;
class Database;
class DialogSeam;

class frmCommodities : public RecordWindow {
    Q_OBJECT
public:
    frmCommodities(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);
    ~frmCommodities() override;

    void ShowCommodity();
    void ClearCommodityForm();

    void mlblSave_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fillNames() override;
    void clearForm() override { ClearCommodityForm(); }
    void showRecordOf(RecordKey key) override;
    RecordKey keyOfName(const std::string& name) override;
    void backToViewing() override;
    std::optional<std::string> storedName(RecordKey key) override;
    void deleteShown() override;

private:
    void buildControls();

    QLineEdit* txtweight = nullptr;
    QLineEdit* txtNMFC = nullptr;
    QComboBox* cmbCommClass = nullptr;
    QCheckBox* chkHazMat = nullptr;
};

}  // namespace tw
