/*
 * Maintains the parties that bills of lading can name, showing one at a time with its address and
 * the roles it may take. A name leads to a key, and showRecordOf turns the key into filled boxes
 * and enabled commands. It also sets m_shownKey, which Save and Delete then work on; 0 means that
 * no stored party is shown. Save validates the entry before it builds the record, and Delete first
 * looks for bills that still use the party. The ZIP or postal code decides the state, which the
 * user can't type.
 */
#include "billoflading/windows/frmBLParties.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "billoflading/BLPrintFields.h"
#include "billoflading/BillLists.h"
#include "billoflading/BillUsage.h"
#include "billoflading/PartyChecks.h"
#include "billoflading/PartyRoles.h"
#include "billoflading/PartyStore.h"
#include "billoflading/windows/BillWindowLook.h"
#include "billoflading/windows/PrintedWidthLimit.h"
#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "engine/PostalCode.h"
#include "engine/Prompter.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/LabelHover.h"

namespace tw {

namespace {

// Limits the ZIP box and is also what the room for the city is worked out from, so a change here
// affects both boxes. A ZIP+4 with its hyphen, 5 + 1 + 4 characters, just fits.
constexpr int kZipLength = 10;

QCheckBox* placeCheck(QWidget* form, const char* name, const QString& text, int x, int y) {
    auto* box = new QCheckBox(text, form);
    box->setObjectName(name);
    box->move(x, y);
    box->adjustSize();
    return box;
}

}  // namespace

frmBLParties::frmBLParties(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : RecordWindow(state, dialogs, parent) {
    PrepareBillWindow(this, "frmBLParties", "Bill of Lading Parties Maintenance", AppPath(state));
    buildControls();
    guarded([this] {
        // These flags live in the shared AppState, and the bill window's commands test the same
        // ones, so opening this window sets that window's mode to viewing too.
        m_state.billOfLading.Adding = false;
        m_state.billOfLading.Editing = false;
        fillNames();
        // The first name is put in the box before ShowParty runs. With no parties on file there is
        // no item 0 to take, and the box is left as it is.
        if (cmbName->count() > 0) cmbName->setEditText(cmbName->itemText(0));
        backToViewing();
        ShowParty();
    });
}

// The body runs while the members are still alive. The child controls are destroyed later, by the
// QWidget destructor, when m_typedName and the role flags that their handlers write no longer
// exist.
frmBLParties::~frmBLParties() {
    silenceControls();
}

void frmBLParties::buildControls() {
    PlaceHeading(this, "mlblFunctions", "Functions", 16, 16);
    mlblNew = PlaceBillCommand(this, "mlblNew", "New party", 24, 40);
    mlblEdit = PlaceBillCommand(this, "mlblEdit", "Edit", 24, 64);
    mlblSave = PlaceBillCommand(this, "mlblSave", "Save", 24, 88);
    mlblDelete = PlaceBillCommand(this, "mlblDelete", "Delete", 24, 112);
    mlblDone = PlaceBillCommand(this, "mlblDone", "Done", 24, 136);
    PlaceLine(this, "Line1", 16, 168, 130);
    PlaceBillPicture(this, AppPath(m_state), QRect(16, 180, 130, 70));
    PlaceLine(this, "Line3", 160, 250, 420);

    PlaceHeading(this, "lblName", "Name", 170, 12);
    cmbName = PlaceCombo(this, "cmbName", 170, 30, 404, true);
    KeepTypedText(cmbName);
    PlaceHeading(this, "lblAddress", "Address", 170, 62);
    txtAddress = PlaceTextBox(this, "txtAddress", 170, 80, 404);
    PlaceHeading(this, "lblCity", "City", 170, 112);
    txtCity = PlaceTextBox(this, "txtCity", 170, 130, 170);
    PlaceHeading(this, "lblState1", "State/Province", 352, 112);
    lblState = PlaceHeading(this, "lblState", "", 352, 134);
    lblState->setMinimumWidth(60);
    PlaceHeading(this, "lblZip", "ZIP/Postal Code", 474, 112);
    txtZip = PlaceTextBox(this, "txtZip", 474, 130, 100, kZipLength);
    PlaceHeading(this, "Label1", "This party can be a.... (check all that apply)", 170, 170);
    // The chk prefix matters: showRecordOf and backToViewing pass it to EnableByPrefix to switch
    // these boxes, so a role box named otherwise would be missed.
    chkShipper = placeCheck(this, "chkShipper", "Shipper", 180, 196);
    chkConsignee = placeCheck(this, "chkConsignee", "Consignee", 290, 196);
    chkBillTo = placeCheck(this, "chkBillTo", "Bill To", 420, 196);
    setFixedSize(600, 264);

    connect(mlblNew, &ClickableLabel::clicked, this, &frmBLParties::mlblNew_Click);
    connect(mlblEdit, &ClickableLabel::clicked, this, &frmBLParties::mlblEdit_Click);
    connect(mlblSave, &ClickableLabel::clicked, this, &frmBLParties::mlblSave_Click);
    connect(mlblDelete, &ClickableLabel::clicked, this, &frmBLParties::mlblDelete_Click);
    connect(mlblDone, &ClickableLabel::clicked, this, &frmBLParties::mlblDone_Click);
    setDoneLabel(mlblDone);
    setAbandonLabel(mlblDelete);
    setSaveLabel(mlblSave);
    setTabChain({cmbName, txtAddress, txtCity, txtZip, chkShipper, chkConsignee, chkBillTo},
                {mlblNew, mlblEdit, mlblSave, mlblDelete, mlblDone});
    connect(cmbName, &QComboBox::activated, this, &frmBLParties::cmbName_Click);
    // textEdited reports the user's typing but not texts set by code, which is why showRecordOf
    // sets m_typedName itself.
    connect(cmbName->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_typedName = text; });
    // toggled also fires when code changes a box through setChecked, so the role flags follow
    // ClearPartyForm and showRecordOf as well as clicks. Save reads these flags and not the boxes,
    // so the connections must stay in place.
    connect(chkShipper, &QCheckBox::toggled, this, [this](bool on) { boolShipper = on; });
    connect(chkConsignee, &QCheckBox::toggled, this, [this](bool on) { boolConsignee = on; });
    connect(chkBillTo, &QCheckBox::toggled, this, [this](bool on) { boolBillTo = on; });
    cmbName->lineEdit()->installEventFilter(this);
    txtZip->installEventFilter(this);
    // Each box takes only what its line of the printed bill shows whole.
    LimitToPrintedWidth(cmbName->lineEdit(), PartyLineRoom());
    LimitToPrintedWidth(txtAddress, PartyLineRoom());
    LimitToPrintedWidth(txtCity, PartyCityRoom(kZipLength));
}

// A key without a party gives an empty optional, which a caller can tell apart from a party whose
// name is blank.
std::optional<std::string> frmBLParties::storedName(RecordKey key) {
    if (const auto party = LoadParty(db(), key)) return party->Name;
    return std::nullopt;
}

void frmBLParties::fillNames() {
    SetComboList(cmbName, PartyNameList(db()));
}

// Leaves the name box alone, because showRecordOf clears the form while the name of the party to
// show is already in it. Unchecking the boxes also sets their role flags to false.
void frmBLParties::ClearPartyForm() {
    txtAddress->clear();
    txtCity->clear();
    txtZip->clear();
    lblState->clear();
    chkShipper->setChecked(false);
    chkConsignee->setChecked(false);
    chkBillTo->setChecked(false);
}

void frmBLParties::ShowParty() {
    showRecord();
}

RecordKey frmBLParties::keyOfName(const std::string& name) {
    return FindPartyID(db(), name);
}

// Key 0 and a key whose party is no longer on file end alike: the form stays empty, m_shownKey
// becomes 0, and Edit and Delete are disabled. Clearing first keeps the previous party's address
// and roles from staying on screen in that case.
void frmBLParties::showRecordOf(RecordKey key) {
    ClearPartyForm();
    const auto party = key != 0 ? LoadParty(db(), key) : std::nullopt;
    m_shownKey = party ? key : 0;
    if (party) {
        txtAddress->setText(toQ(party->Address));
        txtCity->setText(toQ(party->City));
        txtZip->setText(toQ(party->Zip));
        lblState->setText(toQ(party->State));
        chkShipper->setChecked(HasShipperRole(party->Role));
        chkConsignee->setChecked(HasConsigneeRole(party->Role));
        chkBillTo->setChecked(HasBillToRole(party->Role));
    }
    // Brings the remembered text level with the box, whose text may have been set by code or
    // picked from the list.
    m_typedName = cmbName->currentText();
    mlblEdit->setEnabled(m_shownKey != 0);
    mlblDelete->setEnabled(m_shownKey != 0);
    EnableByPrefix(this, {"chk"}, false);
    mlblNew->setEnabled(true);
    mlblDone->setEnabled(true);
    mlblSave->setEnabled(false);
    cmbName->setEnabled(true);
}

void frmBLParties::backToViewing() {
    // The same label serves as the abandon command, so its text is put back when viewing resumes.
    mlblDelete->setText("Delete");
    EnableByPrefix(this, {"txt", "chk"}, false);
}

void frmBLParties::mlblSave_Click() {
    guarded([this] {
        PartyEntry entry{fromQ(cmbName->currentText()),
                         fromQ(txtAddress->text()),
                         fromQ(txtCity->text()),
                         fromQ(txtZip->text()),
                         boolShipper,
                         boolConsignee,
                         boolBillTo,
                         boolAdding ? RecordKey(0) : m_shownKey};
        // Nothing is stored before this check. A refusal leaves the boxes as typed and the mode
        // unchanged, so the user can correct the entry and save again.
        if (const auto refusal = ValidateParty(db(), entry)) {
            ShowRefusal(m_state, m_dialogs, this, *refusal);
            return;
        }
        const bool editing = !boolAdding;
        // The state is looked up from the ZIP again and not taken from lblState, which follows the
        // box only after it has been left. For the same reason the ZIP is converted here, whatever
        // form it still has in the box. Key 0 marks a party not yet stored.
        PartyRecord party{editing ? m_shownKey : 0,
                          entry.name,
                          entry.address,
                          entry.city,
                          LookupPartyZip(db(), entry.zip).value_or(std::string()),
                          CanonicalPostalCode(entry.zip),
                          RoleOf(boolShipper, boolConsignee, boolBillTo)};
        showSaved(SaveParty(db(), party, editing));
    });
}

void frmBLParties::deleteShown() {
    QMessageBox question(QMessageBox::Question, "Confirm Delete",
                         "Are you sure you want to delete\nthis Bill of Lading party?",
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName("ConfirmDeleteParty");
    // No is the default, so pressing Enter out of habit deletes nothing.
    question.setDefaultButton(QMessageBox::No);
    if (m_dialogs.exec(question) != QMessageBox::Yes) return;
    setCursor(Qt::WaitCursor);
    // Bills on file must not lose a party they name, so the search comes before DeleteParty and
    // any hit ends the command. This early exit has to restore the cursor itself.
    const BillUsage usage = BillsUsingParty(db(), m_shownKey);
    if (usage.inUse()) {
        SystemBox(m_dialogs, this, "Database error",
                  fromQ(cmbName->currentText()) +
                      "\ris listed as a party to one or\rmore B/Ls that are still on file.\r\r" +
                      usage.text + "\r\rCan not delete this party.");
        setCursor(Qt::ArrowCursor);
        return;
    }
    DeleteParty(db(), m_shownKey);
    showFirstRecord();
    setCursor(Qt::ArrowCursor);
}

// The ZIP or postal code is brought to its stored form and looked up; an
// unknown or empty code is refused and the focus goes back to the box.
void frmBLParties::txtZip_LostFocus() {
    // The refusal message takes the focus and can set off this handler again while it is open. The
    // flag makes such a nested call return at once, so one bad code isn't refused twice;
    // eventFilter tests it too before queuing a call.
    if (m_checkingZip) return;
    m_checkingZip = true;
    txtZip->setText(toQ(CanonicalPostalCode(fromQ(txtZip->text()))));
    // The lookup reads the box after it has been rewritten, so it works on the stored form of the
    // code. When it fails, lblState keeps its former text, which Save does not use.
    if (const auto state = LookupPartyZip(db(), fromQ(txtZip->text()))) {
        lblState->setText(toQ(*state));
    } else {
        ShowRefusal(m_state, m_dialogs, this, PartyZipRefusal());
    }
    m_checkingZip = false;
}

bool frmBLParties::eventFilter(QObject* watched, QEvent* event) {
    // A true result swallows the event, so refused typing never reaches the name box.
    if (refuseNameTyping(watched, event, "B/L party name")) return true;
    if (watched == txtZip && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup menu is not leaving the box, so neither
        // starts a check. The zero timer lets the focus change finish first; a message opened in
        // the middle of it would disturb the move to the next control.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            !m_checkingZip)
            QTimer::singleShot(0, this, [this] { guarded([this] { txtZip_LostFocus(); }); });
    }
    // Delayed until the box has done its own focus handling, which could otherwise undo the
    // selection. A five-digit ZIP is selected whole, since the selection stops at the end of the
    // text.
    if (watched == txtZip && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtZip, [this] { txtZip->setSelection(0, 6); });
    return QDialog::eventFilter(watched, event);
}

}  // namespace tw
