/*
 * Leads the user through two access codes to a batch rating run, with a separate test that works
 * at each stage. One button serves as OK and as Run, and bytFormMode decides which of acceptCode
 * and runPony a press reaches. Form_Activate returns the window to the first code at every
 * showing. Focus changes arrive through eventFilter and set off the origin and discount checks,
 * which runPony repeats before it rates. The origin travels through the shared state, while class
 * and discount are read from the controls and passed on directly.
 */
#include "utilities/windows/frmPony.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/Settings.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "utilities/PonyRun.h"
#include "utilities/PonyTestFiles.h"
#include "utilities/windows/BusyPointer.h"

namespace tw {

namespace {

// The settings holding the access codes, with the codes shipped.
const char* const kCode1Key = "PONY_code1";
const char* const kCode1Default = "tw08";
const char* const kCode2Key = "PONY_code2";
const char* const kCode2Default = "halvrn";

// The password box's text before anything is typed: six characters, all
// selected when the box takes the focus so that typing replaces them.
const char* const kPasswordPlaceholder = "xxxxxx";

// The fixed width of 170 lets a label at x 16 end at 186, just short of the entry boxes at 190.
QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(x, y, 170, 22);
    return label;
}

QPushButton* placeButton(QWidget* parent, const char* name, const QString& text, int x) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(x, 150, 90, 30);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // whichever one has the focus. With that off, only the setDefault calls on cmdRun decide what
    // Enter does.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmPony::frmPony(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_ratingFound(state), m_dialogs(dialogs) {
    setObjectName("frmPony");
    setWindowTitle("Pony 2008");
    setModal(true);
    lblPwd = placeLabel(this, "lblPwd", "Password", 16, 16);
    txtPwd = new QLineEdit(kPasswordPlaceholder, this);
    txtPwd->setObjectName("txtPwd");
    txtPwd->setEchoMode(QLineEdit::Password);
    txtPwd->setGeometry(190, 16, 120, 24);
    // Takes the same place as the password row. The two are never meant to show together:
    // Form_Activate hides the working controls and unlock swaps them in.
    lblOzip = placeLabel(this, "lblOzip", "Origin zip/postal code", 16, 16);
    txtozip = new QLineEdit(this);
    txtozip->setObjectName("txtozip");
    txtozip->setGeometry(190, 16, 120, 24);
    lblNMFC = placeLabel(this, "lblNMFC", "NMFC Class", 16, 56);
    cboNMFC = new QComboBox(this);
    cboNMFC->setObjectName("cboNMFC");
    cboNMFC->setGeometry(190, 56, 120, 24);
    lblDiscount = placeLabel(this, "lblDiscount", "Discount", 16, 96);
    mskDiscount = new NumericMaskEdit("##.#", this);
    mskDiscount->setObjectName("mskDiscount");
    mskDiscount->setGeometry(190, 96, 60, 24);
    cmdRun = placeButton(this, "cmdRun", "OK", 16);
    cmdTest = placeButton(this, "cmdTest", "Test", 116);
    cmdExit = placeButton(this, "cmdExit", "Cancel", 216);
    setFixedSize(330, 196);

    // The class list is left out because its value can only be picked, not mistyped. The casts
    // give the braced list a single element type.
    for (QWidget* box : {static_cast<QWidget*>(txtPwd), static_cast<QWidget*>(txtozip),
                         static_cast<QWidget*>(mskDiscount)})
        box->installEventFilter(this);
    connect(cmdRun, &QPushButton::clicked, this, &frmPony::cmdRun_Click);
    connect(cmdTest, &QPushButton::clicked, this, &frmPony::cmdTest_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmPony::cmdExit_Click);
}

void frmPony::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

// However the window goes away (Exit, Esc, the frame, a wrong code), the
// main window's entry checks are on again and its shipment is back in the
// rating state, the batch's last lane gone.
void frmPony::hideEvent(QHideEvent* event) {
    m_state.mainWindow.ChildWindowOpen = false;
    m_ratingFound.restore();
    QDialog::hideEvent(event);
}

// Form_Activate hides and unlock shows exactly this set, so a control added to the locked part
// belongs here, with the array size raised in the header as well.
std::array<QWidget*, 6> frmPony::workingControls() const {
    return {lblOzip, txtozip, lblNMFC, cboNMFC, lblDiscount, mskDiscount};
}

void frmPony::Form_Activate() {
    // The window can be shown more than once, and filling the list again would repeat every class.
    if (cboNMFC->count() == 0) {
        for (const std::string& cls : m_state.lists.FreightClasses)
            cboNMFC->addItem(QString::fromStdString(cls));
    }
    // Puts the choice back on the first class at each showing; with no classes loaded the index
    // stays at -1.
    cboNMFC->setCurrentIndex(0);
    lblPwd->setText("Password");
    lblPwd->show();
    txtPwd->show();
    for (QWidget* w : workingControls()) w->hide();
    cmdRun->setText("OK");
    // Enter presses OK while the codes are being typed; unlock takes this away again.
    cmdRun->setDefault(true);
    cmdExit->setText("Cancel");
    bytFormMode = 0;
    txtPwd->setFocus();
}

bool frmPony::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == txtPwd || watched == txtozip)) {
        // Six characters cover the password placeholder and an unspaced postal code such as
        // K1A0B6. The box is also the timer's context, so the pending selection is dropped if the
        // box is destroyed first.
        auto* box = static_cast<QLineEdit*>(watched);
        // Deferred, or the click that brought the focus would undo the selection.
        QTimer::singleShot(0, box, [box] { box->setSelection(0, 6); });
    } else if (event->type() == QEvent::FocusOut &&
               checksOnLeaving(*static_cast<QFocusEvent*>(event))) {
        // isHidden keeps the checks silent during the code stages, when these boxes have been
        // hidden explicitly.
        if (watched == txtozip && !txtozip->isHidden()) txtozip_LostFocus();
        if (watched == mskDiscount && !mskDiscount->isHidden()) mskDiscount_LostFocus();
    }
    // The event is passed on rather than swallowed, so the box still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

// An entry is checked when the user moves on within the window, but not
// for Exit or Test (neither uses it), nor when another window or a list's
// popup takes the focus, nor while a check's own message is up.
bool frmPony::checksOnLeaving(const QFocusEvent& event) const {
    // Qt has already moved the focus when it delivers FocusOut, so this is the widget being
    // entered, not the one being left. It can be null when nothing takes the focus.
    const QWidget* next = QApplication::focusWidget();
    return !m_checking && isVisible() && next != cmdExit && next != cmdTest &&
           event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

void frmPony::cmdRun_Click() {
    if (bytFormMode == 1) {
        runPony();
    } else {
        acceptCode();
    }
}

// Moves the stage from 0 to 2 to 1, one accepted code at a time. The comparison is exact, so case
// and blanks count, and each stage looks only at its own setting.
void frmPony::acceptCode() {
    const std::string typed = txtPwd->text().toStdString();
    if (bytFormMode == 0 && typed == GetConfigValue(m_state, kCode1Key, kCode1Default)) {
        // Emptied so that the second code is not typed onto the end of the first.
        txtPwd->clear();
        lblPwd->setText("Password 2");
        bytFormMode = 2;
        txtPwd->setFocus();
    } else if (bytFormMode == 2 && typed == GetConfigValue(m_state, kCode2Key, kCode2Default)) {
        unlock();
    } else {
        hide();
    }
}

void frmPony::unlock() {
    lblPwd->hide();
    txtPwd->hide();
    // Shown before txtozip is given the focus below, since a hidden box cannot take it.
    for (QWidget* w : workingControls()) w->show();
    cmdRun->setText("&Run");
    // With no default button left, Enter in an entry box does not start a run.
    cmdRun->setDefault(false);
    cmdExit->setText("E&xit");
    bytFormMode = 1;
    txtozip->setFocus();
}

bool frmPony::txtozip_LostFocus() {
    const QString typed = txtozip->text().trimmed();
    const char* refusal = nullptr;
    if (typed.isEmpty()) {
        refusal = "Origin is missing.  Please try again";
    } else {
        // Only the box gets the capitals: " k1a0b6 " is shown as "K1A0B6", while SetPonyOrigin
        // receives "k1a0b6", trimmed but in the case typed.
        txtozip->setText(typed.toUpper());
        try {
            if (!SetPonyOrigin(m_state, typed.toStdString()))
                refusal = "Origin not verified.  Please try again";
        } catch (const DbError& error) {
            // The message takes the focus and so causes further FocusOut events; the flag stops
            // those from starting another check on top of this one.
            m_checking = true;
            message(error.what(), kStyleOk, "Error");
            m_checking = false;
            // The focus is not pulled back here, unlike for a refused entry, so a database that
            // keeps failing does not hold the user in the box.
            return false;
        }
    }
    if (refusal == nullptr) return true;
    m_checking = true;
    message(refusal, kStyleOk, "Date Entry Error");
    m_checking = false;
    txtozip->setFocus();
    return false;
}

bool frmPony::mskDiscount_LostFocus() {
    const double discount = LeadingNumber(mskDiscount->maskedText().toStdString());
    // Both ends are allowed: 0 and 100 pass, and anything outside them is refused.
    if (discount >= 0 && discount <= 100) return true;
    m_checking = true;
    m_dialogs.systemMessage(this, "Error", "Illegal discount level");
    m_checking = false;
    mskDiscount->setFocus();
    return false;
}

void frmPony::runPony() {
    // The origin is checked again: a Test since it was typed moves the
    // shared points to its cases.
    if (!txtozip_LostFocus() || !mskDiscount_LostFocus()) return;
    const double discount = LeadingNumber(mskDiscount->maskedText().toStdString());
    try {
        // Stays false when the output table is empty or the answer is not Yes; the run goes ahead
        // either way.
        bool clearFirst = false;
        if (PonyOutRowCount(m_state) > 0) {
            QMessageBox question(QMessageBox::Question, "Help",
                                 "Pony output file is not empty.  Delete all records?",
                                 QMessageBox::Yes | QMessageBox::No, this);
            clearFirst = m_dialogs.exec(question) == QMessageBox::Yes;
        }
        // Created after the question, so the user answers with the normal pointer. It goes out of
        // scope before the catch below shows its message.
        BusyPointer busy;
        // Paints at once, because no events are handled during the run and the area the question
        // covered would stay unpainted.
        repaint();
        RunPonyTable(m_state, cboNMFC->currentText().toStdString(), discount, clearFirst);
    } catch (const DbError& error) {
        message(error.what(), kStyleOk, "Error");
        return;
    }
    // Reached only after a completed run, since the error path has returned.
    for (int i = 0; i < 4; ++i) m_dialogs.beep();
}

// Reads none of the entry boxes. The answer only chooses whether TW rates are wanted: anything but
// Yes still runs the test, with rateCases false.
void frmPony::cmdTest_Click() {
    const bool rateCases =
        message("Do you want TW rates?", kStyleYesNo, "Rates Batch Test") == kAnswerYes;
    try {
        BusyPointer busy;
        RunPonyTestFiles(m_state, rateCases);
    } catch (const DbError& error) {
        message(error.what(), kStyleOk, "Error");
    }
}

void frmPony::cmdExit_Click() {
    // accept hides the window, and hideEvent then clears this flag again and restores the rating
    // state.
    m_state.mainWindow.ChildWindowOpen = false;
    accept();
}

int frmPony::message(const std::string& text, int style, const std::string& title) {
    return ShowMessage(m_state, m_dialogs, parentWidget(), text, style, title);
}

}  // namespace tw
