// The bill window's controls, its load, its key filters and its frame.

#include "billoflading/windows/frmBL.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "billoflading/BillStore.h"
#include "billoflading/windows/BillWindowLook.h"
#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/EntryBoxHabits.h"
#include "platform/widgets/LabelHover.h"

namespace tw {

namespace {

// A plain text edit has no length limit of its own; the textChanged handler in connectControls
// applies this one.
constexpr int kLongestInstructions = 255;
constexpr int kProDigits = 9;
constexpr int kPoLength = 16;
constexpr int kLineDigits = 6;

// Entry i of each of these arrays belongs to bill line i. The loops index them up to kBillLines,
// so raising that number means adding names to all four arrays.
const char* const kItemNames[] = {"cmbItem_0", "cmbItem_1", "cmbItem_2", "cmbItem_3", "cmbItem_4"};
const char* const kQuantityNames[] = {"txtQuantity_0", "txtQuantity_1", "txtQuantity_2",
                                      "txtQuantity_3", "txtQuantity_4"};
const char* const kWeightNames[] = {"txtweight_0", "txtweight_1", "txtweight_2", "txtweight_3",
                                    "txtweight_4"};
const char* const kLineHeadings[] = {"hdgLine_0", "hdgLine_1", "hdgLine_2", "hdgLine_3",
                                     "hdgLine_4"};

}  // namespace

frmBL::frmBL(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : BillWindow(state, dialogs, parent) {
    PrepareBillWindow(this, "frmBL", "Halvorn Freight Bill of Lading Management Utility ",
                      AppPath(state));
    // The order is fixed: connectControls uses the pointers buildControls sets, and loadWindow
    // fills those controls. A fault while loading is shown as a message, and the window is still
    // constructed.
    buildControls();
    connectControls();
    guarded([this] { loadWindow(); });
}

frmBL::~frmBL() {
    // The base destructor does the same, but it runs after this class's own members are destroyed,
    // too late for handlers that use them.
    silenceControls();
}

void frmBL::buildControls() {
    PlaceHeading(this, "hdgTools", "Tools", 16, 16);
    mlblBLParties = PlaceBillCommand(this, "mlblBLParties", "B/L Parties", 24, 40);
    mlblCommodities = PlaceBillCommand(this, "mlblCommodities", "Commodities", 24, 64);
    mlblConfig = PlaceBillCommand(this, "mlblConfig", "Config", 24, 88);
    PlaceLine(this, "Line1", 16, 120, 130);
    PlaceHeading(this, "hdgFunctions", "Functions", 16, 132);
    mlblRate = PlaceBillCommand(this, "mlblRate", "Rate", 24, 156);
    mlblPrint = PlaceBillCommand(this, "mlblPrint", "Print", 24, 180);
    mlblNew = PlaceBillCommand(this, "mlblNew", "New B/L", 24, 204);
    mlblEdit = PlaceBillCommand(this, "mlblEdit", "Edit", 24, 228);
    mlblSave = PlaceBillCommand(this, "mlblSave", "Save", 24, 252);
    mlblDelete = PlaceBillCommand(this, "mlblDelete", "Delete", 24, 276);
    mlblDone = PlaceBillCommand(this, "mlblDone", "Done", 24, 300);
    PlaceLine(this, "Line2", 16, 332, 130);
    PlaceBillPicture(this, AppPath(m_state), QRect(16, 344, 130, 70));
    PlaceLine(this, "Line3", 160, 244, 560);

    PlaceHeading(this, "hdgNumber", "Number", 170, 12);
    cmbBillNbr = PlaceCombo(this, "cmbBillNbr", 170, 30, 170, true);
    KeepTypedText(cmbBillNbr);
    PlaceHeading(this, "hdgDate", "Date", 356, 12);
    txtDate = PlaceTextBox(this, "txtDate", 356, 30, 110);
    PlaceHeading(this, "hdgPRO", "PRO #", 482, 12);
    txtProNumber = PlaceTextBox(this, "txtProNumber", 482, 30, 110, kProDigits, true);

    PlaceHeading(this, "hdgShipper", "Shipper", 170, 62);
    cmbShipper = PlaceCombo(this, "cmbShipper", 170, 80, 260, true);
    PlaceHeading(this, "hdgConsignee", "Consignee", 450, 62);
    cmbConsignee = PlaceCombo(this, "cmbConsignee", 450, 80, 260, true);
    PlaceHeading(this, "hdgBillTo", "Bill To", 170, 112);
    cmbBillTo = PlaceCombo(this, "cmbBillTo", 170, 130, 260, true);
    // A click into a party box selects its text, the prompt too, as Tab
    // does: what is typed replaces it.
    for (QComboBox* party : {cmbShipper, cmbConsignee, cmbBillTo}) SelectTextOnClick(*party);
    PlaceHeading(this, "hdgPO", "PO Number", 450, 112);
    txtPONbr = PlaceTextBox(this, "txtPONbr", 450, 130, 170, kPoLength);

    PlaceHeading(this, "hdgNotes", "Notes", 170, 162);
    txtInstructions = new QPlainTextEdit(this);
    txtInstructions->setObjectName("txtInstructions");
    txtInstructions->setGeometry(170, 180, 540, 56);
    txtInstructions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Otherwise Tab would type a tab character into the notes and the focus could not leave them
    // by that key.
    txtInstructions->setTabChangesFocus(true);

    PlaceHeading(this, "hdgItem", "Item", 196, 252);
    PlaceHeading(this, "hdgQuant", "Quantity", 480, 252);
    PlaceHeading(this, "hdgWeight", "Weight", 580, 252);
    for (int i = 0; i < kBillLines; ++i) {
        // Rows are 30 pixels apart and the boxes 24 high: the fifth line (i = 4) starts at 392 and
        // ends at 416, inside the window's fixed height of 432. A further line would need a taller
        // window.
        const int y = 272 + 30 * i;
        PlaceHeading(this, kLineHeadings[i], QString::number(i + 1) + ".", 170, y + 4);
        // Not editable: a line's item can only be picked from the list, not typed.
        cmbItem[i] = PlaceCombo(this, kItemNames[i], 196, y, 270, false);
        txtQuantity[i] = PlaceTextBox(this, kQuantityNames[i], 480, y, 84, kLineDigits, true);
        txtweight[i] = PlaceTextBox(this, kWeightNames[i], 580, y, 84, kLineDigits, true);
    }
    setFixedSize(730, 432);
}

void frmBL::connectControls() {
    connect(mlblNew, &ClickableLabel::clicked, this, &frmBL::mlblNew_Click);
    connect(mlblEdit, &ClickableLabel::clicked, this, &frmBL::mlblEdit_Click);
    connect(mlblSave, &ClickableLabel::clicked, this, &frmBL::mlblSave_Click);
    connect(mlblDelete, &ClickableLabel::clicked, this, &frmBL::mlblDelete_Click);
    connect(mlblDone, &ClickableLabel::clicked, this, &frmBL::mlblDone_Click);
    // From here on the base class can route Enter and Esc to these three labels.
    setDoneLabel(mlblDone);
    setAbandonLabel(mlblDelete);
    setSaveLabel(mlblSave);
    std::vector<QWidget*> boxes = {cmbBillNbr,   txtDate,   txtProNumber, cmbShipper,
                                   cmbConsignee, cmbBillTo, txtPONbr,     txtInstructions};
    // Each line adds its item, quantity and weight together, so Tab runs across a line before
    // going down to the next. With five lines the chain holds 8 + 15 = 23 boxes, followed by the
    // ten commands.
    for (int i = 0; i < kBillLines; ++i)
        boxes.insert(boxes.end(), {cmbItem[i], txtQuantity[i], txtweight[i]});
    setTabChain(boxes, {mlblRate, mlblPrint, mlblNew, mlblEdit, mlblSave, mlblDelete, mlblDone,
                        mlblBLParties, mlblCommodities, mlblConfig});
    connect(mlblBLParties, &ClickableLabel::clicked, this, &frmBL::mlblBLParties_Click);
    connect(mlblCommodities, &ClickableLabel::clicked, this, &frmBL::mlblCommodities_Click);
    connect(mlblRate, &ClickableLabel::clicked, this, &frmBL::mlblRate_Click);
    connect(mlblPrint, &ClickableLabel::clicked, this, &frmBL::mlblPrint_Click);
    connect(mlblConfig, &ClickableLabel::clicked, this, &frmBL::mlblConfig_Click);
    // activated is sent for a choice by the user, not when the code sets the index or the text, so
    // filling the list does not run the handler.
    connect(cmbBillNbr, &QComboBox::activated, this, &frmBL::cmbBillNbr_Click);
    // textEdited likewise reports typing only, so m_typedNumber does not follow texts put in by
    // setEditText.
    connect(cmbBillNbr->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_typedNumber = text; });
    // The keys go to the line edit inside the combo box, so the filter has to sit there; on the
    // combo box itself it would miss them.
    cmbBillNbr->lineEdit()->installEventFilter(this);
    connect(txtInstructions, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = txtInstructions->toPlainText();
        // Also ends the handler for nearly every change: only a text past the limit is rewritten.
        // Pasting 300 characters into empty notes leaves the first 255.
        if (text.size() <= kLongestInstructions) return;
        // setPlainText changes the text again and would call this handler from within itself.
        const bool blocked = txtInstructions->blockSignals(true);
        txtInstructions->setPlainText(text.left(kLongestInstructions));
        // setPlainText puts the cursor at the start; moved to the end, it lets typing go on there.
        txtInstructions->moveCursor(QTextCursor::End);
        txtInstructions->blockSignals(blocked);
    });
    for (int i = 0; i < kBillLines; ++i) {
        txtQuantity[i]->installEventFilter(this);
        txtweight[i]->installEventFilter(this);
        const auto line = static_cast<std::size_t>(i);
        // Only typing marks the weight as due. A quantity set by the code when a bill is shown
        // leaves the mark alone.
        connect(txtQuantity[i], &QLineEdit::textEdited, this,
                [this, line] { m_weightDue[line] = true; });
        // Picking an item sets both marks before clearStaleWeight runs, so that call already sees
        // the line as changed.
        connect(cmbItem[i], &QComboBox::activated, this, [this, i, line] {
            m_weightDue[line] = true;
            m_itemChanged[line] = true;
            clearStaleWeight(i);
        });
        // A weight typed by hand takes both marks off again, whatever was changed on the line
        // before it.
        connect(txtweight[i], &QLineEdit::textEdited, this, [this, line] {
            m_weightDue[line] = false;
            m_itemChanged[line] = false;
        });
    }
    // Lets eventFilter darken the labels when the pointer goes from a command straight onto the
    // picture.
    if (QWidget* picture = findChild<QWidget*>("Image1")) picture->installEventFilter(this);
}

void frmBL::loadWindow() {
    // These flags live in the shared AppState and not in the window, so they are reset on each
    // load before anything is shown.
    m_state.billOfLading.Adding = false;
    m_state.billOfLading.Editing = false;
    FillPartyCombos();
    FillCommodityCombos();
    // The lists are filled before the first bill is shown, so that its values meet complete lists.
    FillBillNumberCombo();
    showFirstBillOrEmpty();
}

bool frmBL::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbBillNbr->lineEdit() && event->type() == QEvent::KeyPress)
        return cmbBillNbr_KeyPress(static_cast<QKeyEvent*>(event));
    for (int i = 0; i < kBillLines; ++i) {
        // The filter sees the event before the box does and does not hold it back: after the
        // handler has run, the call at the end passes it on and the box loses the focus as usual.
        if (watched == txtQuantity[i] && event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // A message window or list popping up is no leaving of the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                guarded([this, i] { txtQuantity_LostFocus(i); });
        }
        if (watched == txtweight[i] && event->type() == QEvent::FocusIn) {
            QLineEdit* box = txtweight[i];
            // Put off until the current event is done: after a click, the mouse press is handled
            // after the focus arrives and would set the cursor and drop the selection. Tied to the
            // box, the timer does nothing once the box is gone.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
    }
    if (watched->objectName() == "Image1" && event->type() == QEvent::MouseMove) {
        ResetLabelColors(*this, kHoverWhite);
        SetWindowArrowCursor(*this);
    }
    return QDialog::eventFilter(watched, event);
}

// Typed into the number box while not adding: every key is refused, the
// number of the bill shown put back; but Enter and Esc, which this box
// receives whenever a bill is shown, go on to Done.
bool frmBL::cmbBillNbr_KeyPress(QKeyEvent* event) {
    // While a bill is added its number is still open, so each key goes through to the box.
    if (m_state.billOfLading.Adding) return false;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) return false;
    const bool typed = !event->text().isEmpty() || key == Qt::Key_Backspace;
    if (!typed) return false;  // arrows still move through the list
    Message(m_state, m_dialogs, this, "You cannot change a B/L number.  Add a new B/L instead.",
            kStyleOk, "Error");
    cmbBillNbr->setEditText(toQ(strBillNbr));
    // True makes eventFilter hold the key back, so it never reaches the line edit; each false
    // above lets it through.
    return true;
}

}  // namespace tw
