/*
 * Edits the default discount profile: four discounts and one minimum charge. Form_Load fills the
 * boxes, and each box keeps a saved text that a refused entry falls back to. Leaving a box puts it
 * on m_unchecked and queues its check, which runs once the focus has moved; a refusal brings the
 * focus back. A double click on a discount box first settles those waiting checks, then opens the
 * weight-break editor for that row. Done checks all the boxes again and saves them together.
 */
#include "pricing/windows/frmSimpleDiscount.h"

#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <exception>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/numtext/TextParts.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/WindowLook.h"
#include "pricing/PercentText.h"
#include "pricing/windows/DiscountBoxKeys.h"
#include "pricing/windows/ProfileWindows.h"

namespace tw {

namespace {

// Positions are given in twips and divided as whole numbers, dropping the remainder: the tops
// 2180, 3140, 3620 and 4100 become pixel rows 145, 209, 241 and 273.
constexpr int kTwipsPerPixel = 15;
constexpr int kBoxLeft = 470;

// Top of each discount box's row, in twips, where the pointer picture
// stands while its weight-break editor is open.
constexpr std::array<int, kDefaultDiscountBoxes> kPointTops = {2180, 3140, 3620, 4100};

constexpr const char* kHeadline =
    "This discount profile will apply to shipments to or from any shipping location not defined "
    "within this system.  Without defined shipping locations, Tollwise2008 cannot accurately "
    "determine what is an I/B or what is an O/B shipment.  The system will use the discount "
    "levels you specify here, but for a wider range of discount and F.A.K. customization "
    "features, please see Tollwise2008's help system.";

// The caption is placed 3 pixels lower than the box to line up with its text, and is named after
// the box, as in txtUSACaption.
QLineEdit* placeBox(QWidget* form, const char* name, const char* caption, int top, int maxLength) {
    PlaceLabel(form, (std::string(name) + "Caption").c_str(), caption, 24, top + 3, 9.75);
    auto* box = new QLineEdit(form);
    box->setObjectName(name);
    box->setFont(VerdanaBold(10));
    box->setMaxLength(maxLength);
    box->setGeometry(kBoxLeft, top, 64, 26);
    return box;
}

}  // namespace

frmSimpleDiscount::frmSimpleDiscount(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs) {
    PrepareSmallDialog(this, "frmSimpleDiscount",
                       "Discount profile for non-defined shipping locations");
    PlaceLabel(this, "Label7", "Set your own Discounts", 24, 12, 14);
    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setGeometry(24, 40, 642, 3);
    auto* headline = PlaceLabel(this, "hdlHeadline", kHeadline, 24, 50, 8.25);
    headline->setWordWrap(true);
    headline->setGeometry(24, 50, 642, 80);

    txtUSA = placeBox(this, "txtUSA", "Discount for domestic U.S.A. shipments",
                      kPointTops[0] / kTwipsPerPixel, 4);
    // The floor box sits 32 pixels under the first discount, at 177. It has no entry in kPointTops
    // because no weight-break editor opens from it, and it takes five characters where the
    // discounts take four.
    txtUSAFloor =
        placeBox(this, "txtUSAFloor", "Absolute Minimum Charge for domestic U.S.A. shipments",
                 kPointTops[0] / kTwipsPerPixel + 32, 5);
    txtUSAtoCanada =
        placeBox(this, "txtUSAtoCanada", "Discount for shipments from the U.S.A. to Canada",
                 kPointTops[1] / kTwipsPerPixel, 4);
    txtCanadatoUSA =
        placeBox(this, "txtCanadatoUSA", "Discount for shipments from Canada to the U.S.A.",
                 kPointTops[2] / kTwipsPerPixel, 4);
    txtCanada = placeBox(this, "txtCanada", "Discount for domestic Canadian shipments",
                         kPointTops[3] / kTwipsPerPixel, 4);
    setTabOrder(txtUSA, txtUSAFloor);
    setTabOrder(txtUSAFloor, txtUSAtoCanada);
    setTabOrder(txtUSAtoCanada, txtCanadatoUSA);
    setTabOrder(txtCanadatoUSA, txtCanada);

    lblUSAFAK = PlaceCommand(this, "lblUSAFAK", "Set FAK", 554, kPointTops[0] / kTwipsPerPixel, 10);
    lblFAKUSAtoCanada =
        PlaceCommand(this, "lblFAKUSAtoCanada", "Set FAK", 554, kPointTops[1] / kTwipsPerPixel, 10);
    lblFAKCanadatoUSA =
        PlaceCommand(this, "lblFAKCanadatoUSA", "Set FAK", 554, kPointTops[2] / kTwipsPerPixel, 10);
    lblBack = PlaceCommand(this, "lblBack", "Back", 470, 330);
    lblDone = PlaceCommand(this, "lblDone", "Done", 570, 330);
    // The picture is a text arrow at x = 440, just left of the boxes. Only its height changes
    // later, to match the row being edited.
    imgPoint = PlaceLabel(this, "imgPoint", QString::fromUtf8("\u27A4"), kBoxLeft - 30,
                          kPointTops[0] / kTwipsPerPixel, 14);
    imgPoint->hide();
    PlacePicture(this, "Image1", AppPath(state), "truck.png", QRect(24, 316, 150, 56));
    setFixedSize(690, 384);

    // The filter is what gives the boxes their saved texts, checks, key filter and double click; a
    // box left out would have none of these.
    for (QLineEdit* box : {txtUSA, txtUSAFloor, txtUSAtoCanada, txtCanadatoUSA, txtCanada})
        box->installEventFilter(this);
    connect(lblDone, &ClickableLabel::clicked, this, &frmSimpleDiscount::lblDone_Click);
    connect(lblBack, &ClickableLabel::clicked, this, &frmSimpleDiscount::lblBack_Click);
    connect(lblUSAFAK, &ClickableLabel::clicked, this, &frmSimpleDiscount::lblUSAFAK_Click);
    connect(lblFAKUSAtoCanada, &ClickableLabel::clicked, this,
            &frmSimpleDiscount::lblFAKUSAtoCanada_Click);
    connect(lblFAKCanadatoUSA, &ClickableLabel::clicked, this,
            &frmSimpleDiscount::lblFAKCanadatoUSA_Click);
}

// Reads the profile into the boxes and returns false, after a message, when that fails. The caller
// has to look at the result, since the window itself is neither closed nor disabled here.
bool frmSimpleDiscount::Form_Load() {
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(AppPath(m_state))));
    QPalette palette = Line1->palette();
    palette.setColor(QPalette::WindowText, QColor(50, 70, 132));
    Line1->setPalette(palette);
    // Set before loading and needed afterwards too: the double click looks up its record by this
    // key.
    m_state.profileEdit.ShipLocZip = kDefaultProfileKey;
    DefaultProfileTexts texts;
    // The texts are read as a whole before a box is touched, so a failed read leaves no
    // half-filled profile on show.
    try {
        texts = LoadDefaultProfile(m_state);
    } catch (const std::exception& e) {
        ShowMessage(m_state, m_dialogs, this, e.what(), kStyleOk, "Error");
        return false;
    }
    // The number b is at once the enum value, the index in texts.discounts and the index in
    // kPointTops. A new order in one of them must be made in all.
    for (int b = 0; b < kDefaultDiscountBoxes; ++b)
        showStored(discountBox(static_cast<DefaultDiscountBox>(b)),
                   texts.discounts[static_cast<std::size_t>(b)]);
    showStored(txtUSAFloor, texts.floor);
    return true;
}

// A text the program puts in a box is also what a refused entry there gives
// back, so that a box refused before it ever had the focus keeps its text.
void frmSimpleDiscount::showStored(QLineEdit* box, const std::string& text) {
    box->setText(QString::fromStdString(text));
    savedText(box) = text;
}

// CanadaDomestic leaves the switch for the final return, so a box is returned for whatever value
// comes in.
QLineEdit* frmSimpleDiscount::discountBox(DefaultDiscountBox box) const {
    switch (box) {
        case DefaultDiscountBox::UsDomestic:
            return txtUSA;
        case DefaultDiscountBox::UsToCanada:
            return txtUSAtoCanada;
        case DefaultDiscountBox::CanadaToUs:
            return txtCanadatoUSA;
        case DefaultDiscountBox::CanadaDomestic:
            break;
    }
    return txtCanada;
}

// Returns a reference so callers can both read and replace the saved text. A box not named here
// shares m_oldCanada, so a new box needs a line of its own.
std::string& frmSimpleDiscount::savedText(QLineEdit* box) {
    if (box == txtUSA) return strOldDisc;
    if (box == txtUSAFloor) return strOldFloor;
    if (box == txtUSAtoCanada) return m_oldUSAtoCanada;
    if (box == txtCanadatoUSA) return m_oldCanadatoUSA;
    return m_oldCanada;
}

// Shows the reason, puts the saved text back and returns the focus, in that order, so the user
// reads the message before the entry disappears. When the focus does come back, FocusIn saves the
// restored text again.
void frmSimpleDiscount::refuse(QLineEdit* box, const std::string& saved,
                               const DiscountRefusal& refusal) {
    ShowMessage(m_state, m_dialogs, this, refusal.text, kStyleOk, refusal.title);
    box->setText(QString::fromStdString(saved));
    // The box the focus is taken from is not being left by the user: its
    // own check stays quiet, so two refused boxes cannot pass the focus
    // back and forth.
    m_returningFocus = true;
    box->setFocus(Qt::OtherFocusReason);
    // setFocus delivers the focus events before it returns, so the flag can be dropped at once and
    // covers just this one change.
    m_returningFocus = false;
}

// Runs once the focus has moved on, so that a refusal can take it back.
void frmSimpleDiscount::boxLeft(QLineEdit* box) {
    // A box can be checked early by the double click, which empties the list itself. The queued
    // call then finds no entry and does nothing, so one leaving is not checked twice.
    const auto pending = std::find(m_unchecked.begin(), m_unchecked.end(), box);
    if (pending == m_unchecked.end()) return;  // checked already
    // Removed before the check, because a message may process further events while it is up and
    // they could reach this box again.
    m_unchecked.erase(pending);
    // After Done or Back the window is hidden, and a check still queued would raise a message over
    // a closed window.
    if (!isVisible()) return;
    std::string ignored = " ";
    if (box == txtUSAFloor) {
        checkFloorBox();
        return;
    }
    for (int b = 0; b < kDefaultDiscountBoxes; ++b) {
        const auto which = static_cast<DefaultDiscountBox>(b);
        if (discountBox(which) == box) checkDiscountBox(which, ignored);
    }
}

// Checks one discount and writes the normalised text into its box; false means the entry was
// refused and the old text restored. strDiscount receives the checked text even on a refusal, but
// keeps the caller's value when one of the first two returns is taken.
bool frmSimpleDiscount::checkDiscountBox(DefaultDiscountBox which, std::string& strDiscount) {
    // While a message is up the box counts as passed and is left as it is, so one message does not
    // set off another.
    if (m_state.message.Showing) return true;
    QLineEdit* box = discountBox(which);
    const std::string text = box->text().toStdString();
    // The tier text is not a number to be checked; it stays in the box as it stands.
    if (text == kTierText) return true;
    const CheckedEntry checked = CheckDefaultDiscount(which, text);
    strDiscount = checked.text;
    if (checked.refusal) {
        refuse(box, savedText(box), *checked.refusal);
        return false;
    }
    box->setText(QString::fromStdString(checked.text));
    return true;
}

// Works like checkDiscountBox for the minimum charge, but without the tier text exception, as that
// box has no weight breaks.
bool frmSimpleDiscount::checkFloorBox() {
    if (m_state.message.Showing) return true;
    const CheckedEntry checked = CheckDefaultFloor(txtUSAFloor->text().toStdString());
    if (checked.refusal) {
        refuse(txtUSAFloor, strOldFloor, *checked.refusal);
        return false;
    }
    txtUSAFloor->setText(QString::fromStdString(checked.text));
    return true;
}

// This and the next three drop the true or false of the check; a caller sees the outcome only in
// strDiscount and in the box.
void frmSimpleDiscount::EditUSUSDisc(std::string& strDiscount) {
    checkDiscountBox(DefaultDiscountBox::UsDomestic, strDiscount);
}
void frmSimpleDiscount::EditUSCNDisc(std::string& strDiscount) {
    checkDiscountBox(DefaultDiscountBox::UsToCanada, strDiscount);
}
void frmSimpleDiscount::EditCNUSDisc(std::string& strDiscount) {
    checkDiscountBox(DefaultDiscountBox::CanadaToUs, strDiscount);
}
void frmSimpleDiscount::EditCNCNDisc(std::string& strDiscount) {
    checkDiscountBox(DefaultDiscountBox::CanadaDomestic, strDiscount);
}

// Every box is checked and saved as it reads normalised, the floor and the
// box that still has the focus included; the first refused box stops Done
// with nothing written.
void frmSimpleDiscount::lblDone_Click() {
    DefaultProfileTexts texts;
    for (int b = 0; b < kDefaultDiscountBoxes; ++b) {
        const auto which = static_cast<DefaultDiscountBox>(b);
        std::string strDiscount = " ";
        // The check rewrites the box, so the text must be read after it; read before, the entry
        // would be saved as typed.
        if (!checkDiscountBox(which, strDiscount)) return;
        texts.discounts[static_cast<std::size_t>(b)] = discountBox(which)->text().toStdString();
    }
    if (!checkFloorBox()) return;
    texts.floor = txtUSAFloor->text().toStdString();
    // One call saves all the texts. If it throws, the window stays open with the entries still in
    // the boxes, and Done can be tried again.
    try {
        SaveDefaultProfile(m_state, texts);
    } catch (const std::exception& e) {
        ShowMessage(m_state, m_dialogs, this, e.what(), kStyleOk, "Error");
        return;
    }
    accept();
}

// The entries in the boxes are dropped without a check or a save.
void frmSimpleDiscount::lblBack_Click() {
    reject();
}

// The choice travels in the shared state because OpenDefaultFakEditor takes no argument for it, so
// it must be set before the call.
void frmSimpleDiscount::openFakEditor(std::uint8_t choice) {
    m_state.profileEdit.SimpleFakChoice = choice;
    OpenDefaultFakEditor(m_state, m_dialogs, *this);
}

// The three commands differ only in the number they pass. The domestic Canadian row has no such
// command.
void frmSimpleDiscount::lblUSAFAK_Click() {
    openFakEditor(10);
}
void frmSimpleDiscount::lblFAKUSAtoCanada_Click() {
    openFakEditor(40);
}
void frmSimpleDiscount::lblFAKCanadatoUSA_Click() {
    openFakEditor(41);
}

// The weight-break editor for the box's row, placed 1750 twips below this
// window's top and 4450 (4250 for the Canadian box) right of its left edge.
// When it was shown, the box then shows the row as the editor left it.
void frmSimpleDiscount::txtDiscount_DblClick(DefaultDiscountBox which) {
    // The boxes left on the way here are checked first; a refusal there
    // takes the focus back, and then nothing opens.
    while (!m_unchecked.empty()) boxLeft(m_unchecked.front());
    // A refusal above has moved the focus to another box. Going on would open an editor for this
    // row while the user still has that entry to correct.
    if (focusWidget() != discountBox(which)) return;
    ProfileEditContext& edit = m_state.profileEdit;
    const DefaultProfileRow row = DefaultProfileRowOf(which);
    const int b = static_cast<int>(which);
    // For UsToCanada, b is 1 and the arrow moves to 3140 / 15 = 209, the top of that box.
    imgPoint->move(imgPoint->x(), kPointTops[static_cast<std::size_t>(b)] / kTwipsPerPixel);
    imgPoint->show();
    // The editor is handed only the state, so region, direction and caller have to be in place
    // before it opens.
    edit.Region = row.region;
    edit.Ibob = row.ibob;
    edit.WtBrksCaller = kWtBrksFromDefaultProfile;
    bool shown = false;
    try {
        // Without a stored record no editor opens and no message appears; shown stays false and
        // the box keeps its text.
        if (FindDiscountRecord(m_state, edit.ShipLocZip, row.region, row.ibob)) {
            // In pixels the editor goes 296 to the right (4450 / 15), or 283 for the Canadian box
            // (4250 / 15), and 116 down (1750 / 15). mapToGlobal turns this into a screen
            // position.
            const int right = (which == DefaultDiscountBox::CanadaDomestic ? 4250 : 4450);
            const QPoint topLeft =
                mapToGlobal(QPoint(0, 0)) + QPoint(right / kTwipsPerPixel, 1750 / kTwipsPerPixel);
            shown = OpenWeightBreakEditor(m_state, m_dialogs, *this, topLeft);
        }
        // Done through showStored so the saved text follows as well; otherwise a later refusal
        // would bring back the discount from before the edit.
        if (shown) showStored(discountBox(which), DefaultDiscountText(m_state, which));
    } catch (const std::exception& e) {
        ShowMessage(m_state, m_dialogs, this, e.what(), kStyleOk, "Error");
    }
    // The handler above ends the exception, so the arrow is hidden after a failure too.
    imgPoint->hide();
}

bool frmSimpleDiscount::eventFilter(QObject* watched, QEvent* event) {
    for (QLineEdit* box : {txtUSA, txtUSAFloor, txtUSAtoCanada, txtCanadatoUSA, txtCanada})
        if (watched == box) return boxEvent(box, event);
    return QDialog::eventFilter(watched, event);
}

bool frmSimpleDiscount::boxEvent(QLineEdit* box, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn: {
            // Taken at each arrival, so a refusal returns to what the box held when the user
            // entered it, not to what was first loaded.
            savedText(box) = box->text().toStdString();
            const int length = static_cast<int>(trimBlanks(box->text().toStdString()).size());
            // Queued so that the click bringing the focus does not undo the selection. The box is
            // the context object, so the call is dropped if the box is gone by then.
            QMetaObject::invokeMethod(
                box, [box, length] { box->setSelection(0, length); }, Qt::QueuedConnection);
            return false;
        }
        case QEvent::FocusOut: {
            // A message or another window taking the focus is no leaving of
            // the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                m_returningFocus)
                return false;
            // The entry must be on the list before the queued call runs, as boxLeft ignores a box
            // it does not find there. Returning false lets the box handle the focus change itself.
            m_unchecked.push_back(box);
            QMetaObject::invokeMethod(
                this, [this, box] { boxLeft(box); }, Qt::QueuedConnection);
            return false;
        }
        case QEvent::KeyPress:
            // True stops the key before the box sees it; other keys go on to normal editing.
            return IsRefusedDiscountKey(*static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonDblClick:
            // The floor box matches none of the four, so a double click there falls through to the
            // usual selecting of text.
            for (int b = 0; b < kDefaultDiscountBoxes; ++b) {
                const auto which = static_cast<DefaultDiscountBox>(b);
                if (discountBox(which) == box) {
                    txtDiscount_DblClick(which);
                    return true;
                }
            }
            return false;
        default:
            return false;
    }
}

// Enter does what Done does, Esc what Back does.
void frmSimpleDiscount::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc stop here, so QDialog does not also act on them; Done may refuse and leave the
    // window open.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            lblDone_Click();
            return;
        case Qt::Key_Escape:
            lblBack_Click();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void frmSimpleDiscount::mouseMoveEvent(QMouseEvent* event) {
    PointerOverBackground(*this);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw
