// The batch-rating test window on the sample tariff: its stages and access
// codes, the entry refusals, Run's question about old rows, Test's files,
// and the main window's hidden trigger.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/AppState.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"
#include "support/windows/FindControl.h"
#include "support/windows/MainWindowFixture.h"
#include "support/windows/ScriptedDialogs.h"
#include "utilities/PonyRun.h"
#include "utilities/windows/frmPony.h"

namespace {

// Binary mode keeps the carriage returns, on which both the byte-for-byte comparison and the
// search for the first line's end rely. A file that cannot be opened gives an empty string, so
// callers check the size as well.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The window shown on the sample tariff, its files in a scratch output folder.
struct PonyWindow {
    // The window is built on the sample's state and the scripted dialogs, so both are declared
    // before it. The output folder is set before the window is shown and before a test can write
    // to it.
    PonyWindow() : window(sample.state(), dialogs) {
        sample.state().paths.outputDir = output.path().string();
        // Raised here so that a later check for false shows that the window itself lowered it.
        sample.state().mainWindow.ChildWindowOpen = true;  // as the main window opens it
        window.show();
    }
    template <typename T>
    T* find(const char* name) {
        return tw::test::Find<T>(window, name);
    }
    // The box is cleared first because it opens with placeholder text, and key clicks would add to
    // that. In the two code stages cmdRun submits the code; after them the same button starts a
    // run.
    void typeCode(const QString& code) {
        auto* box = find<QLineEdit>("txtPwd");
        box->clear();
        QTest::keyClicks(box, code);
        find<QPushButton>("cmdRun")->click();
    }
    // The order matters: the first code takes bytFormMode from 0 to 2, the second from 2 to 1.
    // Either code typed at the wrong stage hides the window.
    void unlock() {
        typeCode("tw08");
        typeCode("halvrn");
    }
    // Needs unlock() first, since a click on cmdRun in a code stage is taken as a code. Texts are
    // set directly, without moving the focus, so the check made on leaving the origin box is not
    // what these tests exercise.
    void runFrom(const QString& origin, const QString& discount = "00.0") {
        find<QLineEdit>("txtozip")->setText(origin);
        find<tw::NumericMaskEdit>("mskDiscount")->setText(discount);
        find<QPushButton>("cmdRun")->click();
    }
    // Answers the next system question with the button, keeping its texts.
    void answerQuestion(QMessageBox::StandardButton button) {
        // Must be queued before the click that raises the question, because that click does not
        // return until the box is answered. The button is captured by value, as the handler runs
        // after this method has returned. A dialog of another kind leaves its own text in
        // questions, so the comparison there fails with a readable reason.
        dialogs.expect([this, button](QDialog& d) {
            auto* box = qobject_cast<QMessageBox*>(&d);
            questions << (box ? box->windowTitle() + ": " + box->text() : "not a message box");
            if (box) box->button(button)->click();
        });
    }
    // Members are destroyed in reverse order, so the window goes before the dialogs, the folder
    // and the state it was given.
    tw::test::SampleTariff sample;
    tw::test::TempDir output;
    tw::test::ScriptedDialogs dialogs;
    tw::frmPony window;
    QStringList questions;
};

// Hidden until both codes are accepted, then all shown together.
const QStringList kWorkingControls = {"lblOzip", "txtozip",     "lblNMFC",
                                      "cboNMFC", "lblDiscount", "mskDiscount"};

}  // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name. Every test builds its own fixture, so output rows, stages and flags do not carry
// over.
class PonyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void bothCodesUnlockRun() {
        PonyWindow w;
        QCOMPARE(w.window.windowTitle(), QString("Pony 2008"));
        QCOMPARE(w.window.bytFormMode, 0);
        QCOMPARE(w.find<QLineEdit>("txtPwd")->text().size(), 6);  // the placeholder
        // As the default button it takes the Enter key while a code is typed. In the working stage
        // it no longer is, so Enter in an entry box does not start a run.
        QVERIFY(w.find<QPushButton>("cmdRun")->isDefault());
        // isHidden() asks about the control's own state, so the answer does not depend on whether
        // its parent is on screen.
        for (const QString& name : kWorkingControls)
            QVERIFY2(w.find<QWidget>(qPrintable(name))->isHidden(), qPrintable(name));
        QCOMPARE(w.find<QComboBox>("cboNMFC")->count(), 18);
        QCOMPARE(w.find<QComboBox>("cboNMFC")->currentText(), QString("50"));

        w.typeCode("tw08");
        QCOMPARE(w.window.bytFormMode, 2);
        QCOMPARE(w.find<QLabel>("lblPwd")->text(), QString("Password 2"));
        QVERIFY(w.find<QLineEdit>("txtPwd")->text().isEmpty());
        QVERIFY(w.window.isVisible());

        w.typeCode("halvrn");
        QCOMPARE(w.window.bytFormMode, 1);
        QVERIFY(w.find<QWidget>("txtPwd")->isHidden());
        for (const QString& name : kWorkingControls)
            QVERIFY2(!w.find<QWidget>(qPrintable(name))->isHidden(), qPrintable(name));
        QCOMPARE(w.find<QPushButton>("cmdRun")->text(), QString("&Run"));
        QVERIFY(!w.find<QPushButton>("cmdRun")->isDefault());
        QCOMPARE(w.find<QPushButton>("cmdExit")->text(), QString("E&xit"));
        QVERIFY(w.dialogs.shown.empty());
    }

    void aWrongCodeHidesTheWindow_data() {
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("first code") << QStringList{"tw09"};
        QTest::newRow("first code, letter case") << QStringList{"TW08"};
        // The first code passes and the second has a trailing blank, so this row shows that codes
        // are compared without trimming.
        QTest::newRow("second code") << QStringList{"tw08", "halvrn "};
        QTest::newRow("codes swapped") << QStringList{"halvrn"};
    }
    void aWrongCodeHidesTheWindow() {
        QFETCH(QStringList, codes);
        PonyWindow w;
        for (const QString& code : codes) w.typeCode(code);
        QVERIFY(!w.window.isVisible());
        QVERIFY(w.dialogs.shown.empty());  // no message
        QVERIFY(!w.sample.state().mainWindow.ChildWindowOpen);
        // Shown again, it asks for the first code, its class list unchanged.
        w.window.show();
        QCOMPARE(w.window.bytFormMode, 0);
        QCOMPARE(w.find<QLabel>("lblPwd")->text(), QString("Password"));
        // Still 18: filling the list again on each showing would have given 36.
        QCOMPARE(w.find<QComboBox>("cboNMFC")->count(), 18);
    }

    void exitClearsTheOpenWindowFlag() {
        PonyWindow w;
        w.find<QPushButton>("cmdExit")->click();
        QVERIFY(!w.window.isVisible());
        QVERIFY(!w.sample.state().mainWindow.ChildWindowOpen);
    }

    void originAndDiscountRefusals_data() {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Two blanks count as no origin, which is a different refusal from a code that is not
        // found.
        QTest::newRow("no origin") << "  "
                                   << "10.0"
                                   << "Date Entry Error"
                                   << "Origin is missing.  Please try again";
        QTest::newRow("origin not found") << "99999"
                                          << "10.0"
                                          << "Date Entry Error"
                                          << "Origin not verified.  Please try again";
        // The origin is a good one here, so the discount alone causes the refusal.
        QTest::newRow("discount over 100") << "30301"
                                           << "150.0"
                                           << "Error"
                                           << "Illegal discount level";
    }
    void originAndDiscountRefusals() {
        QFETCH(QString, origin);
        QFETCH(QString, discount);
        QFETCH(QString, title);
        QFETCH(QString, text);
        PonyWindow w;
        w.unlock();
        const bool system = title == "Error";  // the system's box, not the message window
        // The message window waits for a key, so Return is queued before the run. The system's box
        // needs no scripted answer and is recorded in systemMessages.
        if (!system) w.dialogs.expectKey('\r');
        w.runFrom(origin, discount);
        const auto& shown = system ? w.dialogs.systemMessages : w.dialogs.shown;
        QCOMPARE(int(shown.size()), 1);
        QCOMPARE(shown[0].title, title);
        QCOMPARE(shown[0].text, text);
        // Nothing left pending means the queued Return was really used; the row count then shows
        // that the refusal came before any output.
        QCOMPARE(w.dialogs.pending(), std::size_t(0));
        QCOMPARE(tw::PonyOutRowCount(w.sample.state()), std::int64_t(0));
        QCOMPARE(w.dialogs.beeps, system ? 0 : 1);  // the message window's own beep
    }

    void leavingTheOriginBoxChecksIt() {
        PonyWindow w;
        w.unlock();
        w.window.activateWindow();
        // Focus events reach the boxes only in an active window, so without this wait the check on
        // leaving might not fire.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        auto* origin = w.find<QLineEdit>("txtozip");
        auto* classes = w.find<QComboBox>("cboNMFC");
        origin->setFocus();
        origin->setText("99999");
        // Queued before the focus moves, since the message opens during setFocus() itself.
        w.dialogs.expectKey('\r');
        classes->setFocus();
        QCOMPARE(int(w.dialogs.shown.size()), 1);
        QCOMPARE(w.dialogs.shown[0].text, QString("Origin not verified.  Please try again"));
        QCOMPARE(w.window.focusWidget(), origin);  // the focus back in the box
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // Exit and Test do not use the origin: moving to them checks nothing.
        w.find<QPushButton>("cmdExit")->setFocus();
        // The box still holds 99999, so a check on the way to either button would raise a second
        // message and the count would not stay at 1.
        origin->setFocus();
        w.find<QPushButton>("cmdTest")->setFocus();
        QCOMPARE(int(w.dialogs.shown.size()), 1);
        // A code found becomes the origin, without blanks and in upper case.
        origin->setFocus();
        origin->setText(" t2p1a1 ");
        classes->setFocus();
        QCOMPARE(int(w.dialogs.shown.size()), 1);
        QCOMPARE(origin->text(), QString("T2P1A1"));
        QCOMPARE(w.sample.state().rating.Origin.PostalCode, std::string("T2P1A1"));
        QCOMPARE(w.sample.state().rating.Origin.Country, tw::kCountryCanada);
    }

    void runAsksBeforeDeletingOldRows() {
        PonyWindow w;
        w.unlock();
        w.find<QComboBox>("cboNMFC")->setCurrentText("100");
        w.runFrom("30301");  // an empty table: no question
        const std::int64_t once = tw::PonyOutRowCount(w.sample.state());
        // The exact count depends on the tariff, so the first run's is kept as the measure for the
        // next two; the lower bound shows that the run covered many cases.
        QVERIFY(once > 40000);
        QCOMPARE(w.dialogs.beeps, 4);
        QVERIFY(w.questions.isEmpty());

        // No keeps the old rows and the run adds its own, giving twice the first count. Yes then
        // deletes both sets before writing, which brings the count back to one run's.
        w.answerQuestion(QMessageBox::No);
        w.runFrom("30301");
        QCOMPARE(tw::PonyOutRowCount(w.sample.state()), 2 * once);
        w.answerQuestion(QMessageBox::Yes);
        w.runFrom("30301");
        QCOMPARE(tw::PonyOutRowCount(w.sample.state()), once);
        QCOMPARE(w.questions,
                 QStringList(2, "Help: Pony output file is not empty.  Delete all records?"));
        // Four beeps a run, three runs: 4 x 3 = 12. The questions add none.
        QCOMPARE(w.dialogs.beeps, 12);
        QCOMPARE(w.sample.state().rating.Origin.PostalCode, std::string("30301"));
    }

    void testWritesTheResultsFile_data() {
        QTest::addColumn<char>("answer");
        QTest::newRow("Yes: every case at a break rated") << 'Y';
        QTest::newRow("No: nothing rated") << 'N';
    }
    void testWritesTheResultsFile() {
        QFETCH(char, answer);
        PonyWindow w;  // locked: Test works in every stage
        w.dialogs.expectKey(answer);
        w.find<QPushButton>("cmdTest")->click();
        QCOMPARE(int(w.dialogs.shown.size()), 1);
        QCOMPARE(w.dialogs.shown[0].title, QString("Rates Batch Test"));
        QCOMPARE(w.dialogs.shown[0].text, QString("Do you want TW rates?"));
        const std::string written = readFile(w.output.path() / "zub" / "TESTDATA.TXT");
        const std::string expected =
            readFile(std::filesystem::path(TW_SOURCE_DATA_DIR) / "zub" / "TESTDATA.TXT");
        // Guards the comparison below: two unreadable files would both be empty and so equal, and
        // a missing result would pass as different in the No case.
        QCOMPARE(written.size() > 1000, true);
        // One check serves both answers: with Y the file must match the reference byte for byte,
        // with N it must differ from it.
        QCOMPARE(written == expected, answer == 'Y');
        // Not rated: the first case ends with its own columns 228-236.
        if (answer == 'N')
            QCOMPARE(written.substr(0, written.find('\r')),
                     std::string("58266  24572   3 125.0 Q820483   112.75    563.75"));
        QVERIFY(w.window.isVisible());
    }

    void aMissingTestFileIsNamed() {
        PonyWindow w;
        // With the folder already there but empty, the test file is not found in it. The test
        // above starts without the folder and succeeds.
        std::filesystem::create_directories(w.output.path() / "zub");  // a folder of the user's
        // The answers are used in order: Y for the question about rates, then Return to close the
        // error message.
        w.dialogs.expectKey('Y');
        w.dialogs.expectKey('\r');
        w.find<QPushButton>("cmdTest")->click();
        QCOMPARE(int(w.dialogs.shown.size()), 2);
        QCOMPARE(w.dialogs.shown[1].title, QString("Error"));
        QVERIFY2(w.dialogs.shown[1].text.contains("RTQCtest.TXT"),
                 qPrintable(w.dialogs.shown[1].text));
        QVERIFY(!std::filesystem::exists(w.output.path() / "zub" / "TESTDATA.TXT"));
    }

    void theMainWindowsHiddenTriggerOpensIt() {
        tw::test::MainWindowFixture main(tw::test::MainWindowFixture::OnSample{});
        auto* pony = main.find<tw::ClickableLabel>("lblPony");
        // A right press without all three keys, or a left press with them,
        // opens nothing.
        QTest::mousePress(pony, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
        QTest::mousePress(pony, Qt::LeftButton,
                          Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(main.dialogs.shown.empty());
        bool flagWhileOpen = false;
        // Queued before the press, which does not return until the window closes. The flag is read
        // before Exit is clicked, because Exit clears it.
        main.dialogs.expect([&](QDialog& d) {
            flagWhileOpen = main.state().mainWindow.ChildWindowOpen;
            d.findChild<QPushButton*>("cmdExit")->click();
        });
        QTest::mousePress(pony, Qt::RightButton,
                          Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(int(main.dialogs.shown.size()), 1);
        QCOMPARE(main.dialogs.shown[0].name, QString("frmPony"));
        QVERIFY(flagWhileOpen);
        QVERIFY(!main.state().mainWindow.ChildWindowOpen);
        QCOMPARE(main.dialogs.unexpected, 0);
    }
};

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(PonyWindowTest)
#include "PonyWindow_test.moc"
