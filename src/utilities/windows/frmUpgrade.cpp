/*
 * Copies groups of tables from an earlier edition's database into the current one, each group only
 * after the user confirms it. lblUpgrade_Click runs the steps in order: pick and open the source,
 * pick the target, refuse one file for both, open the target, then copy the ticked groups. Both
 * databases are held in members, and copyGroup needs both open. m_copied remembers that a group
 * went through, so that closing the window afterwards counts as Done, which OpenUpgrader's caller
 * learns from the result.
 */
#include "utilities/windows/frmUpgrade.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/WindowLook.h"
#include "utilities/Upgrader.h"

namespace tw {

namespace {

const QString kCurrent = "Tollwise2008";
const QString kFilter = "Databases (*.db)";

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

frmUpgrade::frmUpgrade(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs) {
    PrepareSmallDialog(this, "frmUpgrade", "Halvorn Freight Tollwise2008 Upgrader");
    SetWindowFingerCursor(*this, LoadFingerCursor(qs(state.paths.appDir)));

    auto* heading = new QLabel("Tollwise2008 Upgrader", this);
    heading->setObjectName("hdlUpgrade");
    heading->setFont(VerdanaBold(14));
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet("background-color: rgb(27, 86, 167); color: white;");
    heading->setGeometry(0, 0, 560, 40);

    auto* frame1 = new QGroupBox("Step 1:  Choose the upgrade path -- Import the data from", this);
    frame1->setObjectName("Frame1");
    frame1->setFont(VerdanaBold(9));
    frame1->setGeometry(16, 56, 528, 64);
    // Newest first, an order editionDigit depends on when it turns a button's index into a year
    // digit.
    const char* names[] = {"opt2007", "opt2006", "opt2005", "opt2004", "opt2003"};
    const char* captions[] = {"TW2007", "TW2006", "TW2005", "TW2004", "TW2003"};
    for (int i = 0; i < 5; ++i) {
        m_options[i] = new QRadioButton(captions[i], frame1);
        m_options[i]->setObjectName(names[i]);
        m_options[i]->setGeometry(16 + i * 100, 28, 96, 24);
    }
    // Radio buttons in one group box exclude each other, so with this one set there is a choice
    // from the start.
    m_options[0]->setChecked(true);

    auto* frame2 = new QGroupBox("Step 2:  Choose the Items to Upgrade", this);
    frame2->setObjectName("Frame2");
    frame2->setFont(VerdanaBold(9));
    frame2->setGeometry(16, 132, 528, 88);
    // A doubled ampersand shows as one.
    chkDiscounts = new QCheckBox("Discount && F.A.K. Profile (&& Shipping Locations)", frame2);
    chkDiscounts->setObjectName("chkDiscounts");
    chkDiscounts->setGeometry(16, 26, 500, 24);
    chkBL = new QCheckBox("Bills of Lading", frame2);
    chkBL->setObjectName("chkBL");
    chkBL->setGeometry(16, 54, 500, 24);

    lblUpgrade = PlaceCommand(this, "lblUpgrade", "Upgrade", 300, 236);
    lblDone = PlaceCommand(this, "lblDone", "Done", 460, 236);
    PlacePicture(this, "Image1", state.paths.appDir, "truck.png", QRect(16, 230, 200, 40));
    setFixedSize(560, 284);

    connect(lblUpgrade, &ClickableLabel::clicked, this, &frmUpgrade::lblUpgrade_Click);
    connect(lblDone, &ClickableLabel::clicked, this, &frmUpgrade::lblDone_Click);
}

// Defined here, where Database is a complete type, as a unique_ptr needs to delete what it holds.
frmUpgrade::~frmUpgrade() = default;

int frmUpgrade::editionDigit() const {
    for (int i = 0; i < 5; ++i) {
        // The index counts down from 2007: opt2007 at 0 gives 7, opt2005 at 2 gives 5 and opt2003
        // at 4 gives 3.
        if (m_options[i]->isChecked()) return 7 - i;
    }
    return 7;
}

void frmUpgrade::lblUpgrade_Click() {
    const int digit = editionDigit();
    const QString edition = qs(EditionName(digit));
    if (!chkDiscounts->isChecked() && !chkBL->isChecked()) {
        m_dialogs.systemMessage(this, "Nothing To Do",
                                "You have chosen nothing to upgrade.  \n"
                                "Please check at least one box and try again.");
        return;
    }
    // A cancelled picker ends the upgrade without a message, here and for the target below.
    if (!PickDBFrom(digit)) return;
    // Any number but 0 is an error. The source is opened before the target is asked for, so a bad
    // source is reported at once.
    if (const int number = openDatabase(strDBFrom, dbFrom)) return showOpenError(edition, number);
    if (!PickDB2008()) return;
    // Copying a database onto itself would empty the tables it copies from.
    if (SameDatabaseFile(strDBFrom.toStdString(), strDB2008.toStdString())) {
        // The members outlive a single press of Upgrade, so this lets go of a target still open
        // from an earlier one.
        db2008.reset();
        m_dialogs.systemMessage(this, "Error",
                                "The database to upgrade from and the " + kCurrent +
                                    " database are the same file.\n"
                                    "Please choose two different databases.");
        return;
    }
    if (const int number = openDatabase(strDB2008, db2008)) return showOpenError(kCurrent, number);
    UpgradeDatabases(edition);
    m_dialogs.systemInformation(this, "Thanks for choosing Halvorn Freight!", "Upgrade finished");
}

void frmUpgrade::showOpenError(const QString& edition, int number) {
    m_dialogs.systemMessage(this, "Error",
                            "There was a problem opening your\n" + edition +
                                " customization\ndatabase.  Error number is " +
                                QString::number(number) +
                                "\nPlease correct the problem and \ntry again.");
}

// The earlier edition's database, looked for first in the folder that
// edition keeps beside this one's user data folder. Where that folder does
// not exist the picker starts among the shipped samples, on the edition's
// own sample when there is one, so it never opens on a place that is not.
bool frmUpgrade::PickDBFrom(int digit) {
    const QString edition = qs(EditionName(digit));
    // The year digit completes the file name: 5 gives z2005.db.
    const QString file = "z200" + QString::number(digit) + ".db";
    QDir parent(qs(m_state.paths.userDataDir));
    // Goes from this edition's user data folder to the one above it, where the folders of the
    // other editions are looked for.
    parent.cdUp();
    const QDir samples(qs(AppPath(m_state)) + "samples");
    QString start = parent.filePath(edition + "/" + file);
    if (!parent.exists(edition))
        start = samples.exists(edition) ? samples.filePath(edition + "/" + file) : samples.path();
    strDBFrom = m_dialogs.openFileName(
        this, "Where is your the database from which you are upgrading?", start, kFilter);
    // The picker returns an empty name when it is cancelled.
    return !strDBFrom.isEmpty();
}

bool frmUpgrade::PickDB2008() {
    strDB2008 = m_dialogs.openFileName(this, "Where is your " + kCurrent + " database?",
                                       qs(UserDatabasePath(m_state.paths)), kFilter);
    return !strDB2008.isEmpty();
}

int frmUpgrade::openDatabase(const QString& path, std::unique_ptr<Database>& db) {
    // Lets go of any database from an earlier attempt first, so a failed open leaves db null
    // rather than pointing at the old file.
    db.reset();
    try {
        db = OpenUpgradeDatabase(path.toStdString());
        return 0;
    } catch (const DbError& e) {
        return e.number();
    }
}

// A refusal is acknowledged with a message and skips only the group asked about; the other group
// still gets its own question.
bool frmUpgrade::confirm(const QString& text) {
    if (m_dialogs.systemQuestion(this, "Confirm", text)) return true;
    m_dialogs.systemMessage(this, "Action canceled", "Click OK.");
    return false;
}

void frmUpgrade::copyGroup(const std::vector<std::string>& tables) {
    // Override cursors are stacked, so this one needs exactly one restore on each way out. On
    // failure that comes before the message, or the wait cursor would stay over the message box.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        UpgradeGroup(*dbFrom, *db2008, tables);
        // Reached only when UpgradeGroup returns normally. It is not cleared when a later group
        // fails, because the earlier group has still been copied.
        m_copied = true;
        QApplication::restoreOverrideCursor();
    } catch (const DbError& e) {
        QApplication::restoreOverrideCursor();
        m_dialogs.systemMessage(this, "Error",
                                qs(e.what()) + "\nNothing of this group was copied.");
    }
}

// The two groups are independent: each has its own question and its own copy, so an error in the
// first does not stop the second.
void frmUpgrade::UpgradeDatabases(const QString& edition) {
    if (chkDiscounts->isChecked() &&
        confirm("This will remove all discount\ncustomizations you have made to\nyour " + kCurrent +
                " and replace\nthem with the values from your\n" + edition + ".  Are you sure?")) {
        copyGroup(PricingProfileTables());
    }
    if (chkBL->isChecked() &&
        confirm("This will remove all Bill of Lading\nentries you have made using your\n" +
                kCurrent + " and replace them\nwith your all the Bill of Lading\ndata from your " +
                edition +
                " system.\nThis includes the B/Ls themselves, as\nwell as all B/L parties and "
                "commodities.\nAre you sure?")) {
        copyGroup(BillOfLadingTables());
    }
}

void frmUpgrade::lblDone_Click() {
    // Set before accept, which ends the dialog's loop and lets OpenUpgrader go on to read the
    // result.
    m_finished = true;
    accept();
}

// Esc and the frame's close button arrive here. Once something has been copied the target has
// changed, so leaving this way reports the same as Done.
void frmUpgrade::reject() {
    if (m_copied) return lblDone_Click();
    QDialog::reject();
}

// Enter does what Done does.
void frmUpgrade::keyPressEvent(QKeyEvent* event) {
    // Esc is not handled here: QDialog turns it into reject, which decides by m_copied.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return lblDone_Click();
    QDialog::keyPressEvent(event);
}

void frmUpgrade::mouseMoveEvent(QMouseEvent* event) {
    PointerOverBackground(*this);
    QDialog::mouseMoveEvent(event);
}

// The window lives on the stack until exec returns, so its result can still be read. Done gives
// true even when nothing was copied.
bool OpenUpgrader(AppState& state, DialogSeam& dialogs, QWidget* parent) {
    frmUpgrade window(state, dialogs, parent);
    dialogs.exec(window);
    return window.finished();
}

}  // namespace tw
