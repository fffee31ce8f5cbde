/*
 * Lists the shipping locations and adds or deletes one at a time. The window has two modes that
 * share the same spot: the list with Add and Delete, or a key box with OK and Cancel; setAddMode
 * switches between them. OK checks the key, writes the location and returns to the list through
 * the Cancel handler, while a refusal or failure leads to stayInAddMode with the typed key kept.
 * Delete asks first, then rereads the list. The explanation page and its caption change along with
 * these steps.
 */
#include "pricing/windows/frmShipLoc.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBrowser>
#include <exception>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/db/DbError.h"
#include "platform/numtext/TextParts.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"
#include "platform/widgets/LocalPage.h"
#include "platform/widgets/WindowLook.h"
#include "pricing/ShippingLocations.h"

namespace tw {

namespace {

constexpr const char* kListPage = "Drelin199/shiploc.htm";
constexpr const char* kNewPage = "Drelin199/newloc.htm";
constexpr const char* kAddingPage = "Drelin199/adding.htm";
constexpr const char* kWhy = "Why use Shipping Locations?";
constexpr const char* kWhat = "What is the shipping location?";
constexpr const char* kAdding = "Adding shipping location...";
constexpr const char* kAppTitle = "Tollwise2008";

// The hourglass while the location's rows are written, back to the
// ordinary pointer however the writing ends.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so a copy would restore once too often and could
    // remove a pointer set elsewhere.
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

frmShipLoc::frmShipLoc(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs) {
    PrepareSmallDialog(this, "frmShipLoc", "");
    hdlMaint = PlaceLabel(this, "hdlMaint", "Shipping Location Maintenance", 16, 12, 14);
    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setGeometry(16, 40, 596, 3);

    // The list and the key box get the same rectangle, as do Add with OK and Delete with Cancel.
    // Only one of each pair may be visible, which setAddMode sees to.
    cmbShipLoc = new QComboBox(this);
    cmbShipLoc->setObjectName("cmbShipLoc");
    cmbShipLoc->setFont(VerdanaBold(11));
    cmbShipLoc->setGeometry(24, 64, 110, 28);
    txtShiploc = new QLineEdit(this);
    txtShiploc->setObjectName("txtShiploc");
    txtShiploc->setFont(VerdanaBold(11));
    txtShiploc->setMaxLength(3);
    txtShiploc->setGeometry(24, 64, 110, 28);

    lblAdd = placeCommand("lblAdd", "Add", 108);
    lblDelete = placeCommand("lblDelete", "Delete", 140);
    lblOK = placeCommand("lblOK", "OK", 108);
    lblCancel = placeCommand("lblCancel", "Cancel", 140);
    lblExit = placeCommand("lblExit", "Done", 300);
    PlacePicture(this, "Image1", AppPath(state), "truck.png", QRect(24, 200, 130, 80));

    lblWhy = PlaceLabel(this, "lblWhy", kWhy, 180, 56, 10);
    lblWhy->setFixedWidth(430);
    brwShipLoc = new QTextBrowser(this);
    brwShipLoc->setObjectName("brwShipLoc");
    brwShipLoc->setGeometry(180, 80, 432, 250);
    // A click on a link in the page does not make the viewer load another page.
    brwShipLoc->setOpenLinks(false);

    setFixedSize(628, 346);
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(AppPath(state))));
    txtShiploc->installEventFilter(this);
    // textEdited fires for typing but not for setText, so the handler can rewrite the box without
    // calling itself.
    connect(txtShiploc, &QLineEdit::textEdited, this, &frmShipLoc::txtShiploc_Change);
    connect(lblAdd, &ClickableLabel::clicked, this, &frmShipLoc::lblAdd_Click);
    connect(lblOK, &ClickableLabel::clicked, this, &frmShipLoc::lblOK_Click);
    connect(lblCancel, &ClickableLabel::clicked, this, &frmShipLoc::lblCancel_Click);
    connect(lblDelete, &ClickableLabel::clicked, this, &frmShipLoc::lblDelete_Click);
    connect(lblExit, &ClickableLabel::clicked, this, &frmShipLoc::lblExit_Click);
    // Comes last because it touches widgets from all over the constructor, which must exist by
    // then.
    setAddMode(false);
}

// A command of the left column; under the pointer it turns blue and every
// other label but the heading black.
ClickableLabel* frmShipLoc::placeCommand(const char* name, const char* text, int top) {
    auto* label = new ClickableLabel(this);
    label->setObjectName(name);
    label->setText(text);
    label->setFont(VerdanaBold(12));
    label->move(24, top);
    label->adjustSize();
    connect(label, &ClickableLabel::hovered, this,
            [this, label] { HighlightLabelBlue(*label, *this); });
    return label;
}

void frmShipLoc::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Qt sends a show event at every showing; the flag limits the page and list loading to the
    // first.
    if (m_activated) return;
    m_activated = true;
    Form_Activate();
}

void frmShipLoc::Form_Activate() {
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(AppPath(m_state))));
    // The null caption leaves the heading given in the constructor as it is.
    showPage(kListPage, nullptr);
    fillList();
    QPalette palette = Line1->palette();
    palette.setColor(QPalette::WindowText, QColor(50, 70, 132));
    Line1->setPalette(palette);
}

// Rebuilds the list from the stored locations. If reading them throws, the list has already been
// emptied and stays so after the message.
void frmShipLoc::fillList() {
    cmbShipLoc->clear();
    try {
        for (const std::string& key : ShippingLocationList(m_state))
            cmbShipLoc->addItem(QString::fromStdString(key));
    } catch (const std::exception& e) {
        message(e.what(), kStyleOk, "Error");
    }
    // The first location becomes the current one; on an empty list this selects nothing.
    cmbShipLoc->setCurrentIndex(0);
}

void frmShipLoc::showPage(const char* page, const char* caption) {
    // A page the folder lacks is named in the viewer, never left blank.
    ShowLocalPage(*brwShipLoc, QString::fromStdString(AppPath(m_state)) + page);
    if (caption != nullptr) lblWhy->setText(caption);
}

void frmShipLoc::setAddMode(bool adding) {
    cmbShipLoc->setVisible(!adding);
    lblAdd->setVisible(!adding);
    lblDelete->setVisible(!adding);
    txtShiploc->setVisible(adding);
    lblOK->setVisible(adding);
    lblCancel->setVisible(adding);
}

void frmShipLoc::lblAdd_Click() {
    showPage(kNewPage, kWhat);
    setAddMode(true);
    // The box must be visible before it can take the focus, so this follows setAddMode. Gaining
    // the focus also selects the text left from an earlier entry, through eventFilter.
    txtShiploc->setFocus(Qt::OtherFocusReason);
}

// Also the way back to the list after a successful OK. The typed key stays in the hidden box.
void frmShipLoc::lblCancel_Click() {
    showPage(kListPage, kWhy);
    setAddMode(false);
}

void frmShipLoc::stayInAddMode() {
    showPage(kNewPage, kWhat);
    txtShiploc->setFocus(Qt::OtherFocusReason);
}

// Adds the typed key in three stages: a check that writes nothing, the writing itself, and the
// result. Each stage that fails shows its message and stays in add mode, so the list gains the key
// only when all have passed.
void frmShipLoc::lblOK_Click() {
    const std::string key = txtShiploc->text().toStdString();
    showPage(kAddingPage, kAdding);
    if (const auto refusal = CheckLocationKey(m_state, key)) {
        message(refusal->text, kStyleOk, refusal->title);
        return stayInAddMode();
    }
    AddLocationResult result;
    try {
        // Lives only inside the try block: if the writing throws, the ordinary pointer is back
        // before the handler shows its message.
        BusyPointer busy;
        result = AddShippingLocation(m_state, key);
    } catch (const std::exception& e) {
        // A DbError carries its own number; any other exception is reported under kErrDatabase.
        const auto* dbError = dynamic_cast<const DbError*>(&e);
        const int number = dbError != nullptr ? dbError->number() : kErrDatabase;
        m_dialogs.systemMessage(this, kAppTitle,
                                QString("Error number: %1\n%2").arg(number).arg(e.what()));
        return stayInAddMode();
    }
    // An existing key comes back as a result, not an exception, so it gets a message of its own
    // without an error number.
    if (result == AddLocationResult::Duplicate) {
        message("Duplicate shipping location.  Please try again.", kStyleOk, "Data Entry Error");
        return stayInAddMode();
    }
    // Appended at the end without rereading the table, so the key may stand elsewhere once
    // fillList next runs.
    cmbShipLoc->addItem(QString::fromStdString(key));
    lblCancel_Click();
}

void frmShipLoc::lblDelete_Click() {
    const std::string key = cmbShipLoc->currentText().toStdString();
    // The default profile's key is turned away before the question is asked, so confirming cannot
    // delete it.
    if (key == kDefaultProfileKey) {
        message(
            "You can't delete this location.  It is the default for all undefined location "
            "shipments.",
            kStyleOk, "Error!");
        return;
    }
    // Any answer but Yes leaves the location alone, including whatever closing the message
    // returns.
    if (message("Are you sure you want to delete " + key + "?", kStyleYesNo, "Confirm deletion") !=
        kAnswerYes) {
        return;
    }
    try {
        DeleteShippingLocation(m_state, key);
    } catch (const std::exception& e) {
        message(e.what(), kStyleOk, "Error");
    }
    // Runs after a failed deletion as well, so the list again matches the table. The current entry
    // goes back to the first one.
    fillList();
}

void frmShipLoc::lblExit_Click() {
    accept();
}

// Letters become upper case as they are typed; digits pass as they are.
void frmShipLoc::txtShiploc_Change(const QString& typed) {
    const QString upper = typed.toUpper();
    if (upper == typed) return;
    // setText moves the cursor to the end, so its place is kept. Typing b between A and C gives
    // AbC with the cursor at 2; after the change to ABC it would stand at 3 and is put back to 2.
    const int cursor = txtShiploc->cursorPosition();
    txtShiploc->setText(upper);
    txtShiploc->setCursorPosition(cursor);
}

bool frmShipLoc::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtShiploc && event->type() == QEvent::FocusIn) {
        // The key typed so far selected, so typing replaces it.
        const int length = static_cast<int>(trimBlanks(txtShiploc->text().toStdString()).size());
        // Queued, because a mouse click that brings the focus places the cursor after this event
        // and would undo a selection made now.
        QMetaObject::invokeMethod(
            txtShiploc, [this, length] { txtShiploc->setSelection(0, length); },
            Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

// Enter does what OK does while a key is typed, else Done; Esc what
// Cancel does while a key is typed, else Done.
void frmShipLoc::keyPressEvent(QKeyEvent* event) {
    // The visible key box is itself the sign of add mode; there is no separate flag to keep in
    // step.
    const bool adding = txtShiploc->isVisible();
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // These keys return without reaching QDialog, which would otherwise treat Esc as its
            // own reject, even in add mode.
            adding ? lblOK_Click() : lblExit_Click();
            return;
        case Qt::Key_Escape:
            adding ? lblCancel_Click() : lblExit_Click();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

// The pointer is over the window's background here, so the blue label and the finger pointer left
// by hovering are taken back.
void frmShipLoc::mouseMoveEvent(QMouseEvent* event) {
    SetLabelsBlack(*this);
    SetWindowArrowCursor(*this);
    QDialog::mouseMoveEvent(event);
}

// Returns the answer chosen, which the deletion compares with kAnswerYes; the other callers ignore
// it.
int frmShipLoc::message(const std::string& text, int style, const std::string& title) {
    return ShowMessage(m_state, m_dialogs, this, text, style, title);
}

}  // namespace tw
