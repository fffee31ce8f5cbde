#include "billoflading/windows/RecordWindow.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "billoflading/windows/BillWindowLook.h"
#include "engine/Prompter.h"
#include "platform/widgets/ClickableLabel.h"

namespace tw {

RecordWindow::RecordWindow(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : BillWindow(state, dialogs, parent) {}

void RecordWindow::setEntryState() {
    EnableByPrefix(this, {"cmb", "txt", "chk"}, true);
    mlblEdit->setEnabled(false);
    mlblNew->setEnabled(false);
    mlblDone->setEnabled(false);
    mlblDelete->setText("Abandon");
    mlblDelete->setEnabled(true);
    mlblSave->setEnabled(true);
}

void RecordWindow::showRecord() {
    const bool any = cmbName->count() > 0;
    if (any && boolAdding) cmbName->setEditText(cmbName->itemText(0));
    showRecordOf(any ? keyOfName(fromQ(cmbName->currentText())) : 0);
}

void RecordWindow::mlblNew_Click() {
    boolAdding = true;
    setEntryState();
    clearForm();
    cmbName->setEditText(QString());
    m_typedName.clear();
    cmbName->setFocus();
}

void RecordWindow::mlblEdit_Click() {
    boolEditing = true;
    setEntryState();
}

void RecordWindow::mlblDelete_Click() {
    guarded([this] {
        if (boolAdding) {
            abandon(true);
        } else if (boolEditing) {
            abandon(false);
        } else {
            deleteShown();
        }
    });
}

void RecordWindow::abandon(bool adding) {
    const char* what = adding ? "adding this record?" : "editing this record?";
    if (!Message(m_state, m_dialogs, this, std::string("Are you sure you want to cancel ") + what,
                 kStyleYesNo, "Confirm Abandon"))
        return;
    boolEditing = false;
    backToViewing();
    // The record being edited is shown again under its stored name, also
    // when the name was changed in the box.
    if (!adding) {
        if (const auto name = storedName(m_shownKey)) cmbName->setEditText(toQ(*name));
    }
    showRecord();
    cmbName->setFocus();
    boolAdding = false;
}

void RecordWindow::showSaved(RecordKey key) {
    boolAdding = false;
    boolEditing = false;
    backToViewing();
    fillNames();
    if (const auto name = storedName(key)) cmbName->setEditText(toQ(*name));
    showRecordOf(key);
    cmbName->setFocus();
}

void RecordWindow::showFirstRecord() {
    backToViewing();
    fillNames();
    cmbName->setEditText(cmbName->count() > 0 ? cmbName->itemText(0) : QString());
    showRecord();
    cmbName->setFocus();
}

void RecordWindow::cmbName_Click() {
    guarded([this] {
        if (boolAdding || boolEditing) {
            // Leaving the box with a typed text that matches an entry also
            // activates it; only a real pick changes the text.
            if (cmbName->currentText() == m_typedName) return;
            cmbName->setEditText(m_typedName);
            Message(m_state, m_dialogs, this, kFinishFirst, kStyleOk, "Error");
            return;
        }
        // Leaving the box also activates the entry it shows: that record is
        // on screen already, and the focus goes on where it was sent.
        if (m_shownKey != 0 && cmbName->currentText() == m_typedName) return;
        showRecord();
        cmbName->setFocus();
    });
}

bool RecordWindow::refuseNameTyping(QObject* watched, QEvent* event, const char* what) {
    if (watched != cmbName->lineEdit() || event->type() != QEvent::KeyPress || boolAdding ||
        boolEditing || !isRefusedNameKey(static_cast<QKeyEvent*>(event)))
        return false;
    SystemBox(
        m_dialogs, this, "Error",
        std::string("Click the New or Edit button\r(as applicable) before trying\rto enter a ") +
            what + ".");
    return true;
}

}  // namespace tw
