/*
 * Looks up the service centre for a typed ZIP or postal code and shows its details below the box.
 * The button and Enter both run mlblClickHere_Click, which either fills the six result lines or
 * hides them and shows a message. The lines are created hidden and appear only after a successful
 * search, one by one as the centre has text for them.
 */
#include "utilities/windows/frmFindSC.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <exception>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/WindowLook.h"
#include "utilities/ServiceCenterFinder.h"
#include "utilities/windows/ReferenceLook.h"

namespace tw {

namespace {

// Used for both failing outcomes, so the user reads the same words whether the code or its centre
// was not found.
constexpr const char* kNotOnFile = "ZIP/Postal Code not on file.  Please try again.";
constexpr const char* kNotOnFileTitle = "Data Entry Error";

// Shows a result line, or hides it when the centre's row has nothing for it.
void showLine(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
    label->setVisible(!text.empty());
}

}  // namespace

frmFindSC::frmFindSC(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs) {
    PrepareSmallDialog(this, "frmFindSC", "");
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(AppPath(state))));
    PlaceLabel(this, "Label1", "Enter a US ZIP or Canadian Postal Code", 24, 16, 12);
    txtZipCode = new QLineEdit(this);
    txtZipCode->setObjectName("txtZipCode");
    txtZipCode->setFont(VerdanaBold(12));
    txtZipCode->setGeometry(24, 52, 150, 30);
    mlblClickHere = PlaceCommand(this, "mlblClickHere", "Find Svc Ctr", 196, 56);
    PlaceBlueLine(this, "Line1", QRect(24, 96, 420, 3));

    // Pairs each label's name and first text with the address of the member that will point to it,
    // so one loop can create the labels and fill the members.
    const struct {
        const char* name;
        const char* placeholder;
        QLabel** label;
    } results[] = {
        {"lblServiceCenterName", "Name", &lblServiceCenterName},
        {"lblAddress", "Address", &lblAddress},
        {"lblCityStateZip", "City, ST  Zip", &lblCityStateZip},
        {"lblPhone", "Phone: (999) 999-9999", &lblPhone},
        {"lblFAX", "FAX:  (999) 999-9999", &lblFAX},
        {"lblTollFree", "Toll Free:  (999) 999-9999", &lblTollFree},
    };
    int y = 110;
    for (const auto& r : results) {
        *r.label = PlaceLabel(this, r.name, r.placeholder, 24, y);
        (*r.label)->setFixedWidth(420);
        (*r.label)->hide();
        // The lines stand 24 apart, from 110 to 230, which keeps them above the picture at 262 and
        // Done at 268.
        y += 24;
    }
    mlblDone = PlaceCommand(this, "mlblDone", "Done", 380, 268);
    PlacePicture(this, "Image1", AppPath(state), "truck.png", QRect(24, 262, 160, 40));
    setFixedSize(470, 312);

    // textEdited comes only from the user's edits. The setText in the handler does not raise it,
    // so the handler does not call itself.
    connect(txtZipCode, &QLineEdit::textEdited, this, &frmFindSC::txtZipCode_Edited);
    connect(mlblClickHere, &ClickableLabel::clicked, this, &frmFindSC::mlblClickHere_Click);
    connect(mlblDone, &ClickableLabel::clicked, this, &frmFindSC::mlblDone_Click);
}

// Letters of a Canadian postal code appear in capitals however they are
// typed or pasted; the cursor stays where the user left it.
void frmFindSC::txtZipCode_Edited(const QString& typed) {
    const QString upper = typed.toUpper();
    if (upper == typed) return;
    // setText moves the cursor to the end, so its place is read first. With the cursor after the
    // third character of "k1a0b1", it stays at 3 and does not jump to 6.
    const int cursor = txtZipCode->cursorPosition();
    txtZipCode->setText(upper);
    txtZipCode->setCursorPosition(cursor);
}

void frmFindSC::mlblClickHere_Click() {
    FinderResult result;
    try {
        // The search can throw; the user then gets the reason as a message and the typed code
        // stays in the box.
        result = FindServiceCentre(m_state, txtZipCode->text().toStdString());
    } catch (const std::exception& e) {
        message(e.what(), kStyleOk, "Error");
        return;
    }
    switch (result.outcome) {
        // A code not on file shows no centre: the last one found would read
        // as the answer for the code in the box.
        case FinderOutcome::NotOnFile:
            // The lines are hidden before the message opens, so no earlier centre is visible
            // behind it. The box is emptied afterwards, ready for another code.
            hideResults();
            message(kNotOnFile, kStyleOk, kNotOnFileTitle);
            txtZipCode->clear();
            return;
        // Gives the same message as a code not on file, but leaves the code in the box.
        case FinderOutcome::CentreMissing:
            hideResults();
            message(kNotOnFile, kStyleOk, kNotOnFileTitle);
            SetWindowArrowCursor(*this);
            return;
        case FinderOutcome::Found:
            break;
    }
    // The centre is read only for the Found outcome; the other cases have returned by now.
    const ServiceCentreLines& centre = *result.centre;
    // Each call sets both text and visibility, so a line left from an earlier search is replaced
    // or hidden. A hidden line leaves its gap, because the positions are fixed.
    showLine(lblServiceCenterName, centre.name);
    showLine(lblAddress, centre.address);
    showLine(lblCityStateZip, centre.cityStateZip);
    showLine(lblPhone, centre.phone);
    showLine(lblFAX, centre.fax);
    showLine(lblTollFree, centre.tollFree);
}

// Also empties the labels, so no text of an earlier centre remains in them while they are hidden.
void frmFindSC::hideResults() {
    for (QLabel* line :
         {lblServiceCenterName, lblAddress, lblCityStateZip, lblPhone, lblFAX, lblTollFree}) {
        line->hide();
        line->clear();
    }
}

void frmFindSC::mlblDone_Click() {
    accept();
}

// Shows the message over this window and passes back the answer, which the calls here do not need.
int frmFindSC::message(const std::string& text, int style, const std::string& title) {
    return ShowMessage(m_state, m_dialogs, this, text, style, title);
}

void frmFindSC::keyPressEvent(QKeyEvent* event) {
    // Enter searches and does not close the window, so a code can be typed and looked up without
    // the mouse. Escape goes on to QDialog, which closes it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        mlblClickHere_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmFindSC::mouseMoveEvent(QMouseEvent* event) {
    PointerOverBackground(*this);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw
