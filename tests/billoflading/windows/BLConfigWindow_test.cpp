// The bill-of-lading print settings window on a scratch copy of the sample
// tariff: the ticks it shows from the stored settings, the copies box's
// typing rule, the refusal of no copies, what Done writes, and the installer
// link drawn clear of the picture beside it.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "billoflading/BLConfig.h"
#include "billoflading/windows/frmBLConfig.h"
#include "engine/Settings.h"
#include "engine/windows/WindowPrompter.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "support/SampleTariff.h"
#include "support/windows/FindControl.h"
#include "support/windows/ScriptedDialogs.h"

using tw::test::ScriptedDialogs;

namespace {

// Plants print settings in a scratch tariff, opens the settings window on them, works its boxes
// with simulated keys and clicks, then reads back what was stored. Each test builds its own
// Fixture, so no stored value carries over to the next. Results show up in two places: the stored
// texts, which change on Done, and the switches object handed to the window, which follows the
// boxes earlier. The values stay strings because their exact form matters, as with "Yes" against
// "yes" or "05" against "5".
struct Settings {
    std::string printRates, useSpecial, discount, copies, printBack;
};

// The braces fill Settings by position, so their order must match the order of its fields.
Settings Stored(tw::AppState& state) {
    const tw::BLConfigTexts t = tw::ReadBLConfig(state);
    return {t.printRates, t.useSpecialDiscount, t.discount, t.copies, t.printBack};
}

// Writes past the window, so a test can plant texts such as "Yes" or "yes " that a tick box would
// not produce.
void Store(tw::AppState& state, const Settings& s) {
    tw::SetConfigValue(state, tw::kBLPrintRates, s.printRates);
    tw::SetConfigValue(state, tw::kBLUseSpecialDiscount, s.useSpecial);
    tw::SetConfigValue(state, tw::kBLDiscount, s.discount);
    tw::SetConfigValue(state, tw::kBLCopies, s.copies);
    tw::SetConfigValue(state, tw::kBLPrintBack, s.printBack);
}

// The window on the sample tariff with the given settings stored.
struct Fixture {
    // The settings must be stored before the window is created, or it would load the sample
    // tariff's own values.
    explicit Fixture(const Settings& stored) {
        Store(tariff.state(), stored);
        window = std::make_unique<tw::frmBLConfig>(tariff.state(), dialogs, prompter, switches);
        window->show();
    }
    template <typename T>
    T* find(const char* name) {
        return tw::test::Find<T>(*window, name);
    }
    void done() { QTest::mouseClick(find<tw::ClickableLabel>("mlblDone"), Qt::LeftButton); }

    // Order matters here: prompter is built from tariff and dialogs, and window, declared last, is
    // destroyed first, while the objects handed to it still exist.
    tw::test::SampleTariff tariff;
    ScriptedDialogs dialogs;
    tw::WindowPrompter prompter{tariff.state(), dialogs, nullptr};
    tw::BLPrintSwitches switches;
    std::unique_ptr<tw::frmBLConfig> window;
};

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once per row.
class BLConfigWindowTest : public QObject {
    Q_OBJECT

private slots:
    void ticksFollowTheStoredValues_data() {
        QTest::addColumn<QString>("printRates");
        QTest::addColumn<QString>("useSpecial");
        QTest::addColumn<QString>("printBack");
        QTest::newRow("all yes") << "yes"
                                 << "yes"
                                 << "yes";
        QTest::newRow("all no") << "no"
                                << "no"
                                << "no";
        // A tick needs exactly "yes": other capitals or a trailing blank leave the box clear.
        QTest::newRow("capital Yes is not yes") << "Yes"
                                                << "YES"
                                                << "yes ";
        QTest::newRow("mixed") << "no"
                               << "yes"
                               << "Yes";
    }
    void ticksFollowTheStoredValues() {
        QFETCH(QString, printRates);
        QFETCH(QString, useSpecial);
        QFETCH(QString, printBack);
        Fixture f({printRates.toStdString(), useSpecial.toStdString(), "12.5", "3",
                   printBack.toStdString()});
        QCOMPARE(f.find<QCheckBox>("chkPrintRates")->isChecked(), printRates == "yes");
        QCOMPARE(f.find<QCheckBox>("chkUseSpecialDiscount")->isChecked(), useSpecial == "yes");
        QCOMPARE(f.find<QCheckBox>("chkBackOfBL")->isChecked(), printBack == "yes");
        QCOMPARE(f.find<tw::NumericMaskEdit>("txtBLDiscount")->maskedText(), QString("12.5"));
        QCOMPARE(f.find<QLineEdit>("txtBLCopies")->text(), QString("3"));
        // The bill window's switches follow the stored values on load.
        QCOMPARE(f.switches.strPrintRates, printRates.toStdString());
        // In the "Yes" row strPrintRates keeps the text "Yes" while this flag is false, so the
        // text and the flag can disagree after loading.
        QCOMPARE(f.switches.boolPrintRates, printRates == "yes");
        QCOMPARE(f.switches.boolSpecialDiscount, useSpecial == "yes");
        QCOMPARE(f.switches.blnPrintBack, printBack == "yes");
    }

    void captionsAreTheProgramsOwn() {
        Fixture f({"no", "no", "00.0", "1", "no"});
        QCOMPARE(f.window->windowTitle(), QString("Bill of Lading Configuration"));
        // Qt reads a single & in a caption as a shortcut mark, so the text holds && to show one
        // ampersand.
        QCOMPARE(
            f.find<QCheckBox>("chkBackOfBL")->text(),
            QString("Always print a copy of the Terms && Conditions page of the Bill of Lading"));
        QCOMPARE(f.find<tw::ClickableLabel>("labReader")->text(),
                 QString("Click here to install Adobe Reader") + QChar(0x00AE));
    }

    void copiesBoxTakesTwoDigitsOnly() {
        Fixture f({"no", "no", "00.0", "1", "no"});
        QLineEdit* copies = f.find<QLineEdit>("txtBLCopies");
        copies->setFocus();
        copies->clear();
        // The letters, the minus sign and the point are dropped, 3 and 4 fill the box, and 5 finds
        // it full. Backspace must still get through the filter.
        QTest::keyClicks(copies, "a-3x.45");
        QCOMPARE(copies->text(), QString("34"));
        QTest::keyClick(copies, Qt::Key_Backspace);
        QCOMPARE(copies->text(), QString("3"));
    }

    void noCopiesIsRefusedAndNothingWritten_data() {
        QTest::addColumn<QString>("copies");
        QTest::newRow("zero") << "0";
        // "00" is refused like "0", so the rule goes by the number and not the text; an empty box
        // counts as no copies too.
        QTest::newRow("double zero") << "00";
        QTest::newRow("empty") << "";
    }
    void noCopiesIsRefusedAndNothingWritten() {
        QFETCH(QString, copies);
        const Settings before{"no", "no", "00.0", "2", "no"};
        Fixture f(before);
        // This tick differs from the stored "no", so a write made before the copies check would
        // show up below.
        f.find<QCheckBox>("chkPrintRates")->setChecked(true);
        f.find<QLineEdit>("txtBLCopies")->setText(copies);
        // The answer is queued before Done is clicked, because the message is put up and answered
        // within that click.
        f.dialogs.expectKey('\r');
        f.done();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].title, QString("Oops!"));
        QCOMPARE(f.dialogs.shown[0].text,
                 QString("The number of Bill of Lading copies must be greater than zero (0).  "
                         "Please correct."));
        QVERIFY(f.window->isVisible());
        // Zero is QDialog::Rejected and also the starting result; with the window still visible it
        // means Done did not close it.
        QCOMPARE(f.window->result(), 0);
        const Settings after = Stored(f.tariff.state());
        QCOMPARE(after.printRates, before.printRates);
        QCOMPARE(after.copies, before.copies);
        // The switches already follow the boxes.
        QVERIFY(f.switches.boolPrintRates);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    void doneWritesTheFiveSettings() {
        Fixture f({"Yes", "no", "00.0", "1", "no"});
        f.find<QCheckBox>("chkUseSpecialDiscount")->setChecked(true);
        f.find<QCheckBox>("chkBackOfBL")->setChecked(true);
        tw::NumericMaskEdit* discount = f.find<tw::NumericMaskEdit>("txtBLDiscount");
        discount->clear();
        QTest::keyClicks(discount, "7.5");
        QLineEdit* copies = f.find<QLineEdit>("txtBLCopies");
        copies->clear();
        QTest::keyClicks(copies, "05");
        f.done();
        QCOMPARE(f.window->result(), int(QDialog::Accepted));
        const Settings after = Stored(f.tariff.state());
        QCOMPARE(after.printRates, std::string("no"));  // "Yes" was shown unticked
        QCOMPARE(after.useSpecial, std::string("yes"));
        // The typed "7.5" is stored with a leading zero, in the same two-digit form as "00.0".
        QCOMPARE(after.discount, std::string("07.5"));
        // The copies text is stored as typed, leading zero included.
        QCOMPARE(after.copies, std::string("05"));
        QCOMPARE(after.printBack, std::string("yes"));
        // Loading put "Yes" here; after Done it holds the text that matches the clear box.
        QCOMPARE(f.switches.strPrintRates, std::string("no"));
        QVERIFY(!f.switches.boolPrintRates);
        QVERIFY(f.switches.boolSpecialDiscount);
        QVERIFY(f.switches.blnPrintBack);
        QVERIFY(f.dialogs.shown.empty());
    }

    void readerLinkIsClearOfThePicture() {
        Fixture f({"no", "no", "00.0", "1", "no"});
        // geometry() is relative to the parent widget, so the two rectangles compare only while
        // both controls share one parent.
        const QRect link = f.find<QWidget>("labReader")->geometry();
        const QRect picture = f.find<QWidget>("Image1")->geometry();
        QVERIFY2(
            !link.intersects(picture),
            qPrintable(
                QString("link ends at %1, picture at %2").arg(link.right()).arg(picture.left())));
    }

    void readerLinkSaysSorry() {
        Fixture f({"no", "no", "00.0", "1", "no"});
        QTest::mouseClick(f.find<tw::ClickableLabel>("imgReader"), Qt::LeftButton);
        // The apology arrives in systemMessages, a separate list from the shown dialogs the other
        // tests check.
        QCOMPARE(f.dialogs.systemMessages.size(), std::size_t{1});
        QCOMPARE(f.dialogs.systemMessages[0].title, QString("Sorry!"));
        QVERIFY(f.dialogs.systemMessages[0].text.startsWith(
            "The installation file(s) for Acrobat Reader\nare not available"));
        QVERIFY(f.window->isVisible());
    }

    // After the boxes Tab reaches the installer link, then Done; Enter on
    // Done writes the settings and closes the window.
    void tabReachesTheLinkAndDone() {
        Fixture f({"no", "no", "00.0", "1", "no"});
        // Keyboard focus is reliable only in an active window; without this wait focusWidget()
        // could be null.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.find<QCheckBox>("chkBackOfBL")->setFocus(Qt::OtherFocusReason);
        QStringList visited;
        for (int i = 0; i < 2; ++i) {
            // The key goes to whichever control has focus, so the second Tab starts from where the
            // first one landed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"labReader", "mlblDone"}));
        f.find<QLineEdit>("txtBLCopies")->setText("3");
        // setText does not move the focus, so Return still reaches mlblDone.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!f.window->isVisible());
        QCOMPARE(Stored(f.tariff.state()).copies, std::string("3"));
    }
};

QTEST_MAIN(BLConfigWindowTest)
#include "BLConfigWindow_test.moc"
