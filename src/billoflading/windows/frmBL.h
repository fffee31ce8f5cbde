#pragma once
// The bill-of-lading window: the stored bills by number, one bill shown at
// a time, created, edited and deleted here after the checks of ValidateBL;
// its Tools open the parties, commodities and print settings windows.
// Three modes: viewing, adding (BillOfLadingState.Adding) and editing
// (BillOfLadingState.Editing). Its files: frmBL.cpp (controls, load, keys),
// frmBLShow.cpp (showing a bill, the modes' states), frmBLCommands.cpp
// (New, Edit, Save, Delete/Abandon, Tools, line weight) and
// frmBLRatePrint.cpp (Rate, Print, Config).

#include <array>
#include <string>

#include "billoflading/BLConfig.h"
#include "billoflading/BillChecks.h"
#include "billoflading/BillLists.h"
#include "billoflading/BillRecords.h"
#include "billoflading/windows/BillWindow.h"
#include "quotes/windows/SubsystemWindows.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace tw {

struct AppState;
class ClickableLabel;
class Database;
class DialogSeam;

class frmBL : public BillWindow {
    Q_OBJECT
public:
    frmBL(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);
    ~frmBL() override;

    // Shows the stored bill with the key in the viewing state; key 0 (or a
    // bill no longer on file) shows the empty window.
    void ShowBL(RecordKey key);
    void ClearBLForm();
    void FillPartyCombos();
    void FillCommodityCombos();
    void FillBillNumberCombo();

    // The key of the bill shown; 0 when none.
    RecordKey shownKey() const { return m_shownKey; }

    // The number of the bill shown, set whenever a bill is shown.
    std::string strBillNbr;
    // The print settings as the Print command or the settings window last
    // read or set them.
    BLPrintSwitches printSwitches;
    // What the Discounts command of a bill's quote window opens.
    SubsystemWindows::Opener openDiscountProfiles;

    // The commands, as the label clicks run them.
    void mlblNew_Click();
    void mlblEdit_Click();
    void mlblSave_Click();
    void mlblDelete_Click();
    void mlblBLParties_Click();
    void mlblCommodities_Click();
    void mlblRate_Click();
    void mlblPrint_Click();
    void mlblConfig_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void loadWindow();
    void setViewingState();
    void setEntryState(bool editing);
    void showFirstBillOrEmpty();
    void LoadBLLines(const BillRecord& bill, bool& missing);
    void cmbBillNbr_Click();
    bool cmbBillNbr_KeyPress(QKeyEvent* event);
    // The line's weight from its commodity and quantity; false when the
    // weight is refused (the weight box is then emptied).
    bool txtQuantity_LostFocus(int line);
    // Brings every line whose quantity or commodity changed since its weight
    // was set up to date; false when one is refused.
    bool updateDueWeights();
    // Empties the weight box of a line whose commodity changed since its
    // weight was set and that has no quantity to weigh the new one by.
    void clearStaleWeight(int line);
    BillEntry readEntry() const;
    void abandon(bool adding);
    void deleteShownBill();
    // Once a window of the Tools has closed: the focus goes back to the
    // number box, where it stands whenever a bill is viewed. The command
    // that opened the window may hold it (Tab reaches the commands), and
    // Enter there would open the window again instead of being Done.
    void focusAfterTool();
    RecordKey m_shownKey = 0;
    QString m_typedNumber;  // the number as typed while adding
    BillPartyLists m_partyLists;
    std::vector<std::string> m_itemList;
    bool m_inLineWeight = false;
    // Lines whose quantity or commodity changed since their weight was
    // computed or typed: their weight box does not show their entry yet.
    std::array<bool, kBillLines> m_weightDue{};
    // Lines whose commodity changed since their weight was computed or
    // typed: their weight, if any, is another commodity's.
    std::array<bool, kBillLines> m_itemChanged{};

    QComboBox* cmbBillNbr = nullptr;
    QLineEdit* txtDate = nullptr;
    QLineEdit* txtProNumber = nullptr;
    QLineEdit* txtPONbr = nullptr;
    QComboBox* cmbShipper = nullptr;
    QComboBox* cmbConsignee = nullptr;
    QComboBox* cmbBillTo = nullptr;
    QPlainTextEdit* txtInstructions = nullptr;
    std::array<QComboBox*, kBillLines> cmbItem{};
    std::array<QLineEdit*, kBillLines> txtQuantity{};
    std::array<QLineEdit*, kBillLines> txtweight{};
    ClickableLabel* mlblBLParties = nullptr;
    ClickableLabel* mlblCommodities = nullptr;
    ClickableLabel* mlblConfig = nullptr;
    ClickableLabel* mlblRate = nullptr;
    ClickableLabel* mlblPrint = nullptr;
    ClickableLabel* mlblNew = nullptr;
    ClickableLabel* mlblEdit = nullptr;
    ClickableLabel* mlblSave = nullptr;
    ClickableLabel* mlblDelete = nullptr;
    ClickableLabel* mlblDone = nullptr;
};

}  // namespace tw
