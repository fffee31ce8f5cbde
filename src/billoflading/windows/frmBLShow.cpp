// Showing a bill: its fields from the database, its lines, the lists it
// picks from, and the enabled states of the three modes.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "billoflading/BillStore.h"
#include "billoflading/CommodityStore.h"
#include "billoflading/PartyRoles.h"
#include "billoflading/PartyStore.h"
#include "billoflading/windows/BillWindowLook.h"
#include "billoflading/windows/frmBL.h"
#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "platform/widgets/ClickableLabel.h"

namespace tw {

namespace {

// The list entry showing the party, or none when the party is not on file.
std::optional<int> partyEntry(Database& db, RecordKey key, const std::vector<std::string>& list) {
    const auto party = LoadParty(db, key);
    if (!party) return std::nullopt;
    return ListIndexOf(list, party->Name);
}

}  // namespace

void frmBL::FillPartyCombos() {
    m_partyLists = BillPartyListsOf(db());
    SetComboList(cmbShipper, m_partyLists.shipper, 0);
    SetComboList(cmbConsignee, m_partyLists.consignee, 0);
    SetComboList(cmbBillTo, m_partyLists.billTo, 0);
}

void frmBL::FillCommodityCombos() {
    m_itemList = BillItemList(db());
    for (QComboBox* item : cmbItem) SetComboList(item, m_itemList, 0);
}

void frmBL::FillBillNumberCombo() {
    SetComboList(cmbBillNbr, BillNumberList(db()));
}

void frmBL::showFirstBillOrEmpty() {
    const auto first = FirstBillKey(db());
    ShowBL(first.value_or(0));
}

void frmBL::ClearBLForm() {
    txtDate->clear();
    txtInstructions->clear();
    txtProNumber->clear();
    txtPONbr->clear();
    m_weightDue = {};
    m_itemChanged = {};
    for (int i = 0; i < kBillLines; ++i) {
        cmbItem[i]->setCurrentIndex(0);
        txtQuantity[i]->clear();
        txtweight[i]->clear();
    }
    for (QComboBox* party : {cmbShipper, cmbConsignee, cmbBillTo}) {
        party->setCurrentIndex(0);
        party->setEditText(party->itemText(0));
    }
}

void frmBL::ShowBL(RecordKey key) {
    ClearBLForm();
    const auto bill = key != 0 ? LoadBill(db(), key) : std::nullopt;
    bool missing = false;
    if (bill) {
        cmbBillNbr->setEditText(toQ(bill->BLNumber));
        txtDate->setText(toQ(bill->Date));
        txtProNumber->setText(toQ(bill->ProNumber));
        txtPONbr->setText(toQ(bill->PONbr));
        if (bill->Instructions) txtInstructions->setPlainText(toQ(*bill->Instructions));
        const auto shipper = partyEntry(db(), bill->ShipperID, m_partyLists.shipper);
        const auto consignee = partyEntry(db(), bill->ConsigneeID, m_partyLists.consignee);
        cmbShipper->setCurrentIndex(shipper.value_or(0));
        cmbConsignee->setCurrentIndex(consignee.value_or(0));
        missing = !shipper || !consignee;
        if (bill->hasBillTo()) {
            const auto billTo = partyEntry(db(), bill->BillToID, m_partyLists.billTo);
            cmbBillTo->setCurrentIndex(billTo.value_or(0));
            missing = missing || !billTo;
        }
        LoadBLLines(*bill, missing);
    } else {
        cmbBillNbr->setEditText(QString());
    }
    m_shownKey = bill ? key : 0;
    setViewingState();
    strBillNbr = fromQ(cmbBillNbr->currentText());
    m_typedNumber = cmbBillNbr->currentText();
    // Rows copied in from elsewhere may name a party or commodity that is
    // no longer on file: those entries stay empty.
    if (missing)
        Message(m_state, m_dialogs, this,
                "This B/L names a party or commodity that is not on file.  Those entries are "
                "left empty.",
                kStyleOk, "Error");
}

void frmBL::LoadBLLines(const BillRecord& bill, bool& missing) {
    const std::size_t shown = std::min<std::size_t>(bill.Lines.size(), kBillLines);
    for (std::size_t i = 0; i < shown; ++i) {
        const BillLine& line = bill.Lines[i];
        const auto commodity = LoadCommodity(db(), line.CommodityID);
        if (!commodity) missing = true;
        cmbItem[i]->setCurrentIndex(commodity ? ListIndexOf(m_itemList, commodity->Description)
                                              : 0);
        txtQuantity[i]->setText(toQ(line.Quantity));
        txtweight[i]->setText(toQ(line.Weight));
    }
}

void frmBL::setViewingState() {
    EnableByPrefix(this, {"cmb", "txt"}, false);
    cmbBillNbr->setEnabled(true);
    for (ClickableLabel* label : {mlblBLParties, mlblCommodities, mlblConfig, mlblNew, mlblDone})
        label->setEnabled(true);
    mlblSave->setEnabled(false);
    // The commands on the bill shown need one; a bill is shown whenever one
    // is stored.
    const bool shown = m_shownKey != 0;
    for (ClickableLabel* label : {mlblEdit, mlblDelete, mlblRate, mlblPrint})
        label->setEnabled(shown);
}

// Adding or editing: every control enabled but the tools and the commands
// that would leave the record; Delete becomes Abandon.
void frmBL::setEntryState(bool editing) {
    EnableByPrefix(this, {"cmb", "txt", "mlbl", "hdg"}, true);
    for (ClickableLabel* label : {mlblBLParties, mlblCommodities, mlblConfig, mlblEdit, mlblNew,
                                  mlblPrint, mlblRate, mlblDone})
        label->setEnabled(false);
    mlblDelete->setText("Abandon");
    if (editing) cmbBillNbr->setEnabled(false);
}

}  // namespace tw
