/*
 * Loads the stored print settings into a small dialog and writes them back when Done accepts them.
 * The constructor places the controls first and then fills them. The print switches belong to the
 * caller and are changed through a reference at two moments: on loading, from the stored texts,
 * and on Done, from the boxes. The stored settings themselves are written in one place, after the
 * copies count has passed its check. Focus and mouse handling run beside this path, to select the
 * copies count and to reset cursors and label colors.
 */
#include "billoflading/windows/frmBLConfig.h"

#include <algorithm>

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "billoflading/BLConfig.h"
#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "platform/widgets/WindowLook.h"

namespace tw {

namespace {

// No reader installer is shipped with the program, so the link always
// answers with this.
const char* const kNoInstaller =
    "The installation file(s) for Acrobat Reader\n"
    "are not available in this diskette version\n"
    "of Halvorn Tollwise2008.  You can find the\n"
    "files you need on Adobe's website.";

QCheckBox* placeCheck(QWidget* parent, const char* name, const QString& text, int y) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    // The font is set before adjustSize measures the text, or the bold label could be wider than
    // its box.
    box->setFont(VerdanaBold(9));
    box->move(24, y);
    box->adjustSize();
    return box;
}

}  // namespace

// The four references are kept as members, so the objects behind them must outlive the dialog.
// CustomizeWindowHint together with the title hint alone gives a title bar without a close button.
frmBLConfig::frmBLConfig(AppState& state, DialogSeam& dialogs, Prompter& prompter,
                         BLPrintSwitches& switches, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_state(state),
      m_dialogs(dialogs),
      m_prompter(prompter),
      m_switches(switches) {
    PrepareSmallDialog(this, "frmBLConfig", "Bill of Lading Configuration");
    // The controls must exist before Form_Load, which uses their pointers unchecked; until
    // buildControls has run they are null.
    buildControls();
    Form_Load();
}

void frmBLConfig::buildControls() {
    chkPrintRates = placeCheck(this, "chkPrintRates",
                               "Print a rate sheet copy along with the Bill of Lading", 20);
    chkUseSpecialDiscount = placeCheck(
        this, "chkUseSpecialDiscount",
        "Use this discount for charges on a rate sheet accompanying a Bill of Lading", 52);
    txtBLDiscount = new NumericMaskEdit("##.#", this);
    txtBLDiscount->setObjectName("txtBLDiscount");
    QFont verdana("Verdana");
    verdana.setPointSizeF(9.75);
    txtBLDiscount->setFont(verdana);
    txtBLDiscount->setGeometry(48, 80, 60, 24);
    PlaceLabel(this, "Label1", "Print how many copies of the Bill of Lading?", 24, 122);
    txtBLCopies = new QLineEdit(this);
    txtBLCopies->setObjectName("txtBLCopies");
    // With the digit validator below, this keeps typed counts between 0 and 99. An empty box is
    // still possible, because the pattern also matches no digits, so mlblDone_Click has to pass
    // the text through CheckBLCopies.
    txtBLCopies->setMaxLength(2);
    // Only digits are typed (Backspace still edits).
    txtBLCopies->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), txtBLCopies));
    txtBLCopies->setGeometry(370, 118, 36, 24);
    txtBLCopies->installEventFilter(this);
    // The doubled ampersand shows as a single one; Qt would take a lone one as the mark of a
    // shortcut key.
    chkBackOfBL = placeCheck(
        this, "chkBackOfBL",
        "Always print a copy of the Terms && Conditions page of the Bill of Lading", 156);

    auto* line = new QFrame(this);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(24, 192, 560, 2);
    imgReader = new ClickableLabel(this);
    imgReader->setObjectName("imgReader");
    imgReader->setGeometry(24, 206, 40, 40);
    // The path is joined without a separator, so appDir must end with one for the picture to be
    // found. If it can't be loaded the label stays blank but still answers clicks. Scaling keeps
    // the proportions: a picture of 80 by 40 comes out as 40 by 20.
    const QPixmap picture(QString::fromStdString(m_state.paths.appDir) + "graphics/tb_print.png");
    if (!picture.isNull()) imgReader->setPixmap(picture.scaled(40, 40, Qt::KeepAspectRatio));
    labReader = new ClickableLabel(this);
    labReader->setObjectName("labReader");
    labReader->setFont(VerdanaBold(9));
    labReader->move(72, 218);
    PlacePicture(this, "Image1", m_state.paths.appDir, "truck.png", QRect(300, 206, 160, 40));
    mlblDone = PlaceCommand(this, "mlblDone", "Done", 500, 214);
    setFixedSize(600, 260);

    connect(mlblDone, &ClickableLabel::clicked, this, &frmBLConfig::mlblDone_Click);
    connect(imgReader, &ClickableLabel::clicked, this, &frmBLConfig::imgReader_Click);
    connect(labReader, &ClickableLabel::clicked, this, &frmBLConfig::imgReader_Click);
    // Tab reaches the link and Done after the boxes (their creation order);
    // a click on them still leaves the focus where it was.
    labReader->setFocusPolicy(Qt::TabFocus);
    mlblDone->setFocusPolicy(Qt::TabFocus);
    const QCursor finger = LoadFingerCursor(QString::fromStdString(m_state.paths.appDir));
    imgReader->setCursor(finger);
    labReader->setCursor(finger);
    SetWindowFingerCursor(*this, finger);
}

// Sets the caller's switches and the boxes from the same stored texts, so both agree once the
// dialog is up. strPrintRates holds the text as it was read; Done replaces it with the text YesNo
// gives.
void frmBLConfig::Form_Load() {
    labReader->setText(QStringLiteral("Click here to install Adobe Reader") + QChar(0x00AE));
    labReader->adjustSize();
    // The picture stands clear of the link, however wide the font draws it.
    if (auto* picture = findChild<QLabel*>("Image1")) {
        // The label must have its text and final size before this reads its right edge. Starting
        // at x 72, a label 200 wide ends at 271, and 271 + 16 = 287 leaves a picture at 300 in
        // place; one 240 wide ends at 311 and pushes the picture to 327.
        const int left = std::max(picture->x(), labReader->geometry().right() + 16);
        picture->move(left, picture->y());
    }
    const BLConfigTexts texts = ReadBLConfig(m_state);
    m_switches.strPrintRates = texts.printRates;
    m_switches.boolPrintRates = IsYes(texts.printRates);
    chkPrintRates->setChecked(m_switches.boolPrintRates);
    m_switches.boolSpecialDiscount = IsYes(texts.useSpecialDiscount);
    chkUseSpecialDiscount->setChecked(m_switches.boolSpecialDiscount);
    txtBLDiscount->setMaskedText(QString::fromStdString(texts.discount));
    txtBLCopies->setText(QString::fromStdString(texts.copies));
    m_switches.blnPrintBack = IsYes(texts.printBack);
    chkBackOfBL->setChecked(m_switches.blnPrintBack);
    // A plain QFrame line is drawn in the WindowText color. The change is made on a copy of the
    // palette, so the dialog's other texts keep theirs. The line is found by the object name given
    // in buildControls, and the two must stay the same.
    QPalette white = palette();
    white.setColor(QPalette::WindowText, Qt::white);
    findChild<QFrame*>("Line1")->setPalette(white);
}

void frmBLConfig::mlblDone_Click() {
    // The bill window's switches follow the boxes even when the copies
    // count is refused below.
    m_switches.boolPrintRates = chkPrintRates->checkState() == Qt::Checked;
    m_switches.strPrintRates = YesNo(m_switches.boolPrintRates);
    m_switches.boolSpecialDiscount = chkUseSpecialDiscount->checkState() == Qt::Checked;
    BLConfigTexts texts;
    texts.printRates = m_switches.strPrintRates;
    texts.useSpecialDiscount = YesNo(m_switches.boolSpecialDiscount);
    texts.discount = txtBLDiscount->maskedText().toStdString();
    texts.copies = txtBLCopies->text().toStdString();
    m_switches.blnPrintBack = chkBackOfBL->checkState() == Qt::Checked;
    texts.printBack = YesNo(m_switches.blnPrintBack);
    // The check comes before the write, so a refused count leaves the stored settings untouched
    // and the dialog open with the entries still in it.
    if (auto refusal = CheckBLCopies(texts.copies)) {
        m_prompter.ShowMessage(*refusal, kStyleOk, "Oops!");
        txtBLCopies->setFocus(Qt::OtherFocusReason);
        return;
    }
    WriteBLConfig(m_state, texts);
    accept();
}

void frmBLConfig::imgReader_Click() {
    setCursor(Qt::WaitCursor);
    m_dialogs.systemMessage(this, "Sorry!", kNoInstaller);
}

// Selects the count so that the next digit replaces it. Without the selection a box already
// holding two digits would take no more, because of its maximum length.
void frmBLConfig::txtBLCopies_GotFocus() {
    txtBLCopies->setSelection(0, txtBLCopies->text().trimmed().size());
}

bool frmBLConfig::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtBLCopies && event->type() == QEvent::FocusIn) {
        // After the box's own focus handling, which would move the cursor.
        QTimer::singleShot(0, this, &frmBLConfig::txtBLCopies_GotFocus);
    }
    // The filter only watches: the event goes on to the box, whose normal focus handling is still
    // needed.
    return QDialog::eventFilter(watched, event);
}

void frmBLConfig::keyPressEvent(QKeyEvent* event) {
    // Done is the only way out of the window; Enter is Done.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        mlblDone_Click();
        return;
    }
    // QDialog would treat Escape as a cancel and close, passing by the check and the write in
    // mlblDone_Click.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void frmBLConfig::mouseMoveEvent(QMouseEvent* event) {
    // The hourglass of the installer link ends here too.
    unsetCursor();
    SetWindowArrowCursor(*this);
    ResetLabelColors(*this, kHoverWhite);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw
