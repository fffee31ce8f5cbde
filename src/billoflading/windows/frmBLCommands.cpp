// The bill window's commands: New B/L, Edit, Save, Delete and Abandon,
// choosing a bill, the Tools, and the weight of a line.

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "billoflading/BillStore.h"
#include "billoflading/windows/BillWindowLook.h"
#include "billoflading/windows/frmBL.h"
#include "billoflading/windows/frmBLParties.h"
#include "billoflading/windows/frmCommodities.h"
#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/DialogSeam.h"

namespace tw {

void frmBL::mlblNew_Click() {
    // The mode first: disabling a box that holds the focus runs its
    // handlers, which must see the new mode.
    m_state.billOfLading.Adding = true;
    setEntryState(false);
    ClearBLForm();
    cmbBillNbr->setEditText(QString());
    m_typedNumber.clear();
    const QDate today = QDate::currentDate();
    txtDate->setText(toQ(BillDateText(today.year(), today.month(), today.day())));
    cmbBillNbr->setFocus();
}

void frmBL::mlblEdit_Click() {
    m_state.billOfLading.Editing = true;
    setEntryState(true);
}

BillEntry frmBL::readEntry() const {
    BillEntry e;
    e.number = fromQ(cmbBillNbr->currentText());
    e.date = fromQ(txtDate->text());
    e.pro = fromQ(txtProNumber->text());
    e.po = fromQ(txtPONbr->text());
    e.shipper = fromQ(cmbShipper->currentText());
    e.consignee = fromQ(cmbConsignee->currentText());
    e.billTo = fromQ(cmbBillTo->currentText());
    e.instructions = fromQ(txtInstructions->toPlainText());
    for (std::size_t i = 0; i < kBillLines; ++i) {
        e.item[i] = fromQ(cmbItem[i]->currentText());
        e.quantity[i] = fromQ(txtQuantity[i]->text());
        e.weight[i] = fromQ(txtweight[i]->text());
    }
    return e;
}

void frmBL::mlblSave_Click() {
    guarded([this] {
        const bool isEdit = !m_state.billOfLading.Adding;
        // A quantity typed and not yet left (Save takes no focus) weighs its
        // line first, so no line is stored with the weight of another entry.
        if (!updateDueWeights()) return;
        const BillEntry entry = readEntry();
        if (const auto refusal = ValidateBL(db(), entry, isEdit)) {
            ShowRefusal(m_state, m_dialogs, this, *refusal);
            return;
        }
        BillRecord bill = BillFromEntry(db(), entry);
        bill.BLID = isEdit ? m_shownKey : 0;
        const RecordKey key = SaveBill(db(), bill, isEdit);
        if (!isEdit) FillBillNumberCombo();
        mlblDelete->setText("Delete");
        m_state.billOfLading.Adding = false;
        m_state.billOfLading.Editing = false;
        ShowBL(key);
        cmbBillNbr->setFocus();
    });
}

void frmBL::mlblDelete_Click() {
    guarded([this] {
        if (m_state.billOfLading.Adding) {
            abandon(true);
        } else if (m_state.billOfLading.Editing) {
            abandon(false);
        } else {
            deleteShownBill();
        }
    });
}

void frmBL::abandon(bool adding) {
    const char* what = adding ? "adding this record?" : "editing this record?";
    if (!Message(m_state, m_dialogs, this, std::string("Are you sure you want to cancel ") + what,
                 kStyleYesNo, "Confirm Abandon")) {
        if (adding) cmbBillNbr->setFocus();
        return;
    }
    m_state.billOfLading.Adding = false;
    m_state.billOfLading.Editing = false;
    mlblDelete->setText("Delete");
    if (adding) {
        showFirstBillOrEmpty();
    } else {
        ShowBL(m_shownKey);
    }
    cmbBillNbr->setFocus();
}

void frmBL::deleteShownBill() {
    if (!Message(m_state, m_dialogs, this, "Are you sure you want to delete this Bill of Lading?",
                 kStyleYesNo, "Confirm Delete"))
        return;
    setCursor(Qt::WaitCursor);
    DeleteBill(db(), m_shownKey);
    FillBillNumberCombo();
    mlblDelete->setText("Delete");
    showFirstBillOrEmpty();
    cmbBillNbr->setFocus();
    setCursor(Qt::ArrowCursor);
}

// Choosing a number from the list. While a bill is added, the pick is
// refused until the bill is saved or abandoned, so no mode is left half
// way.
void frmBL::cmbBillNbr_Click() {
    guarded([this] {
        if (m_state.billOfLading.Adding || m_state.billOfLading.Editing) {
            // Leaving the box with a typed text that matches an entry also
            // activates it; only a real pick changes the text.
            if (cmbBillNbr->currentText() == m_typedNumber) return;
            cmbBillNbr->setEditText(m_typedNumber);
            Message(m_state, m_dialogs, this, kFinishFirst, kStyleOk, "Error");
            return;
        }
        // Leaving the box also activates the entry it shows: that bill is
        // on screen already.
        const std::string number = fromQ(cmbBillNbr->currentText());
        if (m_shownKey != 0 && number == strBillNbr) return;
        ShowBL(FindBLID(db(), number));
        cmbBillNbr->setFocus();
    });
}

bool frmBL::txtQuantity_LostFocus(int line) {
    if (m_inLineWeight) return true;
    m_weightDue[static_cast<std::size_t>(line)] = false;
    const std::string quantity = fromQ(txtQuantity[line]->text());
    const std::string item = fromQ(cmbItem[line]->currentText());
    if (!IsQuantityGiven(quantity)) {
        clearStaleWeight(line);
        return true;
    }
    if (!IsLineFilled(item)) return true;
    const auto weight = LineWeight(db(), item, quantity);
    if (!weight) return true;
    m_itemChanged[static_cast<std::size_t>(line)] = false;
    if (*weight >= kBillWeightLimit) {
        // The weight of the earlier quantity must not stay beside this one,
        // where Save would store it: the line waits for a quantity that
        // weighs less.
        txtweight[line]->clear();
        m_inLineWeight = true;
        ShowRefusal(m_state, m_dialogs, this,
                    BillWeightRefusal(fromQ(txtQuantity[line]->objectName())));
        m_inLineWeight = false;
        return false;
    }
    txtweight[line]->setText(QString::number(*weight));
    return true;
}

// Save then refuses a line left with a commodity and no weight, rather than
// store the weight of the commodity the line had before.
void frmBL::clearStaleWeight(int line) {
    if (m_itemChanged[static_cast<std::size_t>(line)] &&
        !IsQuantityGiven(fromQ(txtQuantity[line]->text())))
        txtweight[line]->clear();
}

bool frmBL::updateDueWeights() {
    for (int i = 0; i < kBillLines; ++i) {
        if (m_weightDue[static_cast<std::size_t>(i)] && !txtQuantity_LostFocus(i)) return false;
    }
    return true;
}

void frmBL::mlblBLParties_Click() {
    guarded([this] {
        {
            frmBLParties window(m_state, m_dialogs, this);
            m_dialogs.exec(window);
        }
        FillPartyCombos();
        ShowBL(FindBLID(db(), fromQ(cmbBillNbr->currentText())));
        focusAfterTool();
    });
}

void frmBL::mlblCommodities_Click() {
    guarded([this] {
        {
            frmCommodities window(m_state, m_dialogs, this);
            m_dialogs.exec(window);
        }
        FillCommodityCombos();
        ShowBL(FindBLID(db(), fromQ(cmbBillNbr->currentText())));
        focusAfterTool();
    });
}

void frmBL::focusAfterTool() {
    cmbBillNbr->setFocus(Qt::OtherFocusReason);
}

}  // namespace tw
