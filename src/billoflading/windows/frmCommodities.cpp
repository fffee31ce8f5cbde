/*
 * Lets the user look through the stored commodities by description and add, change or delete one.
 * The constructor places the controls, lists the descriptions and shows the first; the overrides
 * then supply what RecordWindow needs for this kind of record. showRecordOf sets m_shownKey, and
 * editing and deleting work on that key, so it has to match the entries on the screen. A save
 * passes ValidateCommodity before it is written, and a delete goes through only when
 * BillsUsingCommodity reports no use.
 */
#include "billoflading/windows/frmCommodities.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "billoflading/BillLists.h"
#include "billoflading/BillUsage.h"
#include "billoflading/CommodityChecks.h"
#include "billoflading/CommodityStore.h"
#include "billoflading/windows/BillWindowLook.h"
#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "platform/numtext/NumText.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/LabelHover.h"

namespace tw {

namespace {

// A unit weight of five digits stays below the heaviest bill.
constexpr int kWeightDigits = 5;

}  // namespace

frmCommodities::frmCommodities(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : RecordWindow(state, dialogs, parent) {
    PrepareBillWindow(this, "frmCommodities", "Bill of Lading Commodities", AppPath(state));
    buildControls();
    // Comes after buildControls because the list, the name box and the entries filled here are
    // created there. With no commodity stored, the name box is given no name.
    guarded([this] {
        fillNames();
        if (cmbName->count() > 0) cmbName->setEditText(cmbName->itemText(0));
        ShowCommodity();
    });
}

frmCommodities::~frmCommodities() {
    silenceControls();
}

void frmCommodities::buildControls() {
    PlaceHeading(this, "mlblFunctions", "Functions", 16, 16);
    mlblNew = PlaceBillCommand(this, "mlblNew", "New Commodity", 24, 40);
    mlblEdit = PlaceBillCommand(this, "mlblEdit", "Edit", 24, 64);
    mlblSave = PlaceBillCommand(this, "mlblSave", "Save", 24, 88);
    mlblDelete = PlaceBillCommand(this, "mlblDelete", "Delete", 24, 112);
    mlblDone = PlaceBillCommand(this, "mlblDone", "Done", 24, 136);
    PlaceLine(this, "Line1", 16, 168, 150);
    PlaceBillPicture(this, AppPath(m_state), QRect(16, 180, 130, 60));
    PlaceLine(this, "Line3", 180, 230, 380);

    PlaceHeading(this, "lblName", "Description", 190, 12);
    cmbName = PlaceCombo(this, "cmbName", 190, 30, 370, true);
    KeepTypedText(cmbName);
    PlaceHeading(this, "lblCity", "Weight (each)", 190, 62);
    txtweight = PlaceTextBox(this, "txtweight", 190, 80, 100, kWeightDigits, true);
    PlaceHeading(this, "lblAddress", "NMFC Number", 310, 62);
    txtNMFC = PlaceTextBox(this, "txtNMFC", 310, 80, 130);
    PlaceHeading(this, "lblclass", "Class", 460, 62);
    cmbCommClass = PlaceCombo(this, "cmbCommClass", 460, 80, 100, true);
    // The classes have to be listed before a record is shown: showRecordOf looks a stored class up
    // among them, and ClearCommodityForm falls back on the first.
    for (const char* c : kCommodityClasses) cmbCommClass->addItem(c);
    chkHazMat = new QCheckBox("Hazardous Material", this);
    chkHazMat->setObjectName("chkHazMat");
    chkHazMat->move(190, 120);
    chkHazMat->adjustSize();
    setFixedSize(590, 250);

    connect(mlblNew, &ClickableLabel::clicked, this, &frmCommodities::mlblNew_Click);
    connect(mlblEdit, &ClickableLabel::clicked, this, &frmCommodities::mlblEdit_Click);
    connect(mlblSave, &ClickableLabel::clicked, this, &frmCommodities::mlblSave_Click);
    connect(mlblDelete, &ClickableLabel::clicked, this, &frmCommodities::mlblDelete_Click);
    connect(mlblDone, &ClickableLabel::clicked, this, &frmCommodities::mlblDone_Click);
    setDoneLabel(mlblDone);
    // One label serves as both Delete and the abandon command, which is why backToViewing writes
    // its caption back to Delete.
    setAbandonLabel(mlblDelete);
    setSaveLabel(mlblSave);
    setTabChain({cmbName, txtweight, txtNMFC, cmbCommClass, chkHazMat},
                {mlblNew, mlblEdit, mlblSave, mlblDelete, mlblDone});
    // Qt emits activated and textEdited only for what the user does, so filling the list or
    // setting the name from code runs neither handler.
    connect(cmbName, &QComboBox::activated, this, &frmCommodities::cmbName_Click);
    connect(cmbName->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_typedName = text; });
    // Keys typed into an editable combo box arrive at its inner line edit, so the filter is put
    // there and not on the box.
    cmbName->lineEdit()->installEventFilter(this);
}

std::optional<std::string> frmCommodities::storedName(RecordKey key) {
    if (const auto c = LoadCommodity(db(), key)) return c->Description;
    return std::nullopt;
}

void frmCommodities::fillNames() {
    SetComboList(cmbName, CommodityNameList(db()));
}

void frmCommodities::ClearCommodityForm() {
    txtNMFC->clear();
    txtweight->clear();
    chkHazMat->setChecked(false);
    cmbCommClass->setCurrentIndex(0);
    cmbCommClass->setEditText(cmbCommClass->itemText(0));
}

void frmCommodities::ShowCommodity() {
    showRecord();
}

RecordKey frmCommodities::keyOfName(const std::string& name) {
    return FindCommodityID(db(), name);
}

// A key that names no stored commodity (a description pasted while viewing
// finds none): the entries stay empty and there is nothing to edit or
// delete.
void frmCommodities::showRecordOf(RecordKey key) {
    ClearCommodityForm();
    const auto c = key != 0 ? LoadCommodity(db(), key) : std::nullopt;
    // Keeps only a key whose record was loaded; 0, from a zero key or a record not on file, turns
    // Edit and Delete off below.
    m_shownKey = c ? key : 0;
    if (c) {
        txtNMFC->setText(toQ(c->Nmfc));
        txtweight->setText(QString::number(c->Weight));
        chkHazMat->setChecked(c->isHazardous());
        const int cls = cmbCommClass->findText(toQ(c->Class), Qt::MatchExactly);
        cmbCommClass->setCurrentIndex(cls >= 0 ? cls : 0);
    }
    m_typedName = cmbName->currentText();
    mlblEdit->setEnabled(m_shownKey != 0);
    mlblDelete->setEnabled(m_shownKey != 0);
    // backToViewing enables the controls with the chk prefix, so a record must be shown after it
    // for this box to be locked again.
    chkHazMat->setEnabled(false);
    mlblNew->setEnabled(true);
    mlblDone->setEnabled(true);
    mlblSave->setEnabled(false);
    cmbName->setEnabled(true);
}

void frmCommodities::backToViewing() {
    mlblDelete->setText("Delete");
    EnableByPrefix(this, {"cmb", "txt", "chk"}, true);
}

void frmCommodities::mlblSave_Click() {
    guarded([this] {
        const bool editing = !boolAdding;
        // When adding, the key is 0 whatever commodity was shown before; when editing it is the
        // shown one, so the record is still identified if its description was changed.
        const CommodityEntry entry{fromQ(cmbName->currentText()), fromQ(txtweight->text()),
                                   fromQ(txtNMFC->text()), fromQ(cmbCommClass->currentText()),
                                   editing ? m_shownKey : 0};
        if (const auto refusal = ValidateCommodity(db(), entry)) {
            ShowRefusal(m_state, m_dialogs, this, *refusal);
            return;
        }
        CommodityRecord c;
        c.CommodityID = entry.key;
        c.Description = entry.description;
        // The weight is rounded to a whole number with halves going to the even neighbour: 12.5
        // becomes 12 and 13.5 becomes 14.
        c.Weight = RoundHalfEven(LeadingNumber(entry.weight));
        c.Nmfc = entry.nmfc;
        c.Class = entry.commodityClass;
        c.Hazmat = chkHazMat->isChecked() ? 1 : 0;
        showSaved(SaveCommodity(db(), c, editing));
    });
}

void frmCommodities::deleteShown() {
    if (!Message(m_state, m_dialogs, this, "Are you sure you want to delete this commodity?",
                 kStyleYesNo, "Confirm Delete"))
        return;
    setCursor(Qt::WaitCursor);
    // Bill lines refer to a commodity by its key, so use is checked before the delete; removing
    // one in use would leave lines that name nothing on file.
    const BillUsage usage = BillsUsingCommodity(db(), m_shownKey);
    if (usage.inUse()) {
        SystemBox(m_dialogs, this, "Database error",
                  fromQ(cmbName->currentText()) +
                      "\ris included on one or more\rB/Ls that are still on file.\r\r" +
                      usage.text + "\r\rCan not delete this commodity.");
    } else {
        DeleteCommodity(db(), m_shownKey);
        showFirstRecord();
    }
    setCursor(Qt::ArrowCursor);
}

bool frmCommodities::eventFilter(QObject* watched, QEvent* event) {
    // True ends the event here, before the line edit sees it.
    if (refuseNameTyping(watched, event, "commodity description")) return true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace tw
