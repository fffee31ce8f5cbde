// The upgrader opened from the main window of the sample tariff: its
// questions and messages in order, the pickers' start places, the tables of
// the picked current database afterwards, and Done ending the program. The
// pickers and questions are answered by the dialog seam's script.

#include <SQLiteCpp/SQLiteCpp.h>
#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "engine/AppPaths.h"
#include "platform/widgets/ClickableLabel.h"
#include "support/AppFolder.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"
#include "support/windows/MainWindowFixture.h"

using tw::test::MainWindowFixture;

namespace {

namespace fs = std::filesystem;

// An earlier edition's database with one shipping location and one bill,
// and a current one with a location of its own and no bills: copies of the
// shipped database.
struct Editions {
    tw::test::TempDir dir;
    QString from, to;
    Editions() {
        const fs::path shipped = fs::path(tw::test::SampleAppDir()) / "data" / "z2008.db";
        const fs::path earlier = dir.path() / "z2007.db";
        const fs::path current = dir.path() / "z2008.db";
        fs::copy_file(shipped, earlier);
        fs::copy_file(shipped, current);
        tw::test::RunSql(earlier,
                         {"DELETE FROM shipzips", "INSERT INTO shipzips VALUES ('606')",
                          "INSERT INTO Bills VALUES (1, '5001', '1/7/2008', '', '', 1, 2, 0)"});
        tw::test::RunSql(current, {"DELETE FROM shipzips", "INSERT INTO shipzips VALUES ('100')"});
        from = QString::fromStdString(earlier.string());
        to = QString::fromStdString(current.string());
    }
    QStringList column(const char* sql) const {
        SQLite::Database db(to.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement q(db, sql);
        QStringList values;
        while (q.executeStep()) values << QString::fromStdString(q.getColumn(0).getString());
        return values;
    }
};

QStringList seen(const std::vector<tw::test::ShownWindow>& messages) {
    QStringList out;
    for (const auto& m : messages) out << m.name + ": " + m.title;
    return out;
}

// Opens the upgrader, runs the action on it, then closes it by the frame
// (back to the main window) unless the action finished it.
void withUpgrader(MainWindowFixture& f, const std::function<void(QDialog&)>& action) {
    f.dialogs.expect([action](QDialog& upgrader) {
        action(upgrader);
        if (upgrader.isVisible()) upgrader.reject();
    });
    f.click("lblUpgrader");
}

void check(QDialog& d, const char* box) {
    d.findChild<QCheckBox*>(box)->setChecked(true);
}

void upgrade(QDialog& d) {
    QTest::mouseClick(d.findChild<tw::ClickableLabel*>("lblUpgrade"), Qt::LeftButton);
}

}  // namespace

class frmUpgradeTest : public QObject {
    Q_OBJECT

private slots:
    void nothingCheckedAsksForNoFile() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        withUpgrader(f, [](QDialog& d) { upgrade(d); });
        QCOMPARE(seen(f.dialogs.systemMessages), QStringList{"system: Nothing To Do"});
        QCOMPARE(f.dialogs.systemMessages[0].text,
                 QString("You have chosen nothing to upgrade.  \n"
                         "Please check at least one box and try again."));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // No earlier edition beside the user's data folder: the first picker
    // starts on the edition's shipped sample, or in the samples folder when
    // none is shipped for it.
    void thePickerStartsAmongTheShippedSamples_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("start");  // under the application folder
        QTest::newRow("2007: its sample") << "opt2007"
                                          << "samples/Tollwise2007/z2007.db";
        QTest::newRow("2005: no sample, the folder") << "opt2005"
                                                     << "samples";
    }
    void thePickerStartsAmongTheShippedSamples() {
        QFETCH(QString, edition);
        QFETCH(QString, start);
        MainWindowFixture f(MainWindowFixture::OnSample{});
        f.dialogs.fileAnswers = {QString()};
        withUpgrader(f, [edition](QDialog& d) {
            d.findChild<QRadioButton*>(edition)->setChecked(true);
            check(d, "chkBL");
            upgrade(d);
        });
        QCOMPARE(f.dialogs.systemMessages.size(), std::size_t(1));
        const fs::path app = f.state().paths.appDir;
        QCOMPARE(f.dialogs.systemMessages[0].text,
                 QString::fromStdString((app / start.toStdString()).lexically_normal().string()));
        QVERIFY(fs::exists(f.dialogs.systemMessages[0].text.toStdString()));
    }

    // No to the profiles, Yes to the bills: only the bills are copied, and
    // the pickers start among the shipped samples (no earlier edition stands
    // beside the user's data folder) and at the user's own database.
    void noThenYesCopiesOnlyTheBills() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        Editions e;
        f.dialogs.fileAnswers = {e.from, e.to};
        f.dialogs.questionAnswers = {false, true};
        withUpgrader(f, [](QDialog& d) {
            d.findChild<QRadioButton*>("opt2005")->setChecked(true);
            check(d, "chkDiscounts");
            check(d, "chkBL");
            upgrade(d);
        });
        QCOMPARE(seen(f.dialogs.systemMessages),
                 (QStringList{"file: Where is your the database from which you are upgrading?",
                              "file: Where is your Tollwise2008 database?", "question: Confirm",
                              "system: Action canceled", "question: Confirm",
                              "information: Thanks for choosing Halvorn Freight!"}));
        const fs::path userDir = f.state().paths.userDataDir;
        QVERIFY(!fs::exists(userDir.parent_path() / "Tollwise2005"));
        QCOMPARE(f.dialogs.systemMessages[0].text,
                 QString::fromStdString(
                     (fs::path(f.state().paths.appDir) / "samples").lexically_normal().string()));
        QCOMPARE(f.dialogs.systemMessages[1].text,
                 QString::fromStdString(tw::UserDatabasePath(f.state().paths)));
        QVERIFY(f.dialogs.systemMessages[2].text.contains("your\nTollwise2005.  Are you sure?"));
        QCOMPARE(f.dialogs.systemMessages[5].text, QString("Upgrade finished"));
        QCOMPARE(e.column("SELECT \"BL number\" FROM Bills"), QStringList{"5001"});
        QCOMPARE(e.column("SELECT zip FROM shipzips"), QStringList{"100"});
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    void bothNoStillEndsWithUpgradeFinished() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        Editions e;
        f.dialogs.fileAnswers = {e.from, e.to};
        f.dialogs.questionAnswers = {false, false};
        withUpgrader(f, [](QDialog& d) {
            check(d, "chkDiscounts");
            check(d, "chkBL");
            upgrade(d);
        });
        QCOMPARE(f.dialogs.systemMessages.back().text, QString("Upgrade finished"));
        QCOMPARE(e.column("SELECT zip FROM shipzips"), QStringList{"100"});
        QVERIFY(e.column("SELECT \"BL number\" FROM Bills").isEmpty());
    }

    void yesCopiesTheProfilesInPlaceOfTheCurrentOnes() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        Editions e;
        f.dialogs.fileAnswers = {e.from, e.to};
        f.dialogs.questionAnswers = {true};
        withUpgrader(f, [](QDialog& d) {
            check(d, "chkDiscounts");
            upgrade(d);
        });
        QCOMPARE(e.column("SELECT zip FROM shipzips"), QStringList{"606"});
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // The same file twice would empty the tables it copies from: refused
    // before any question.
    void theSameFileTwiceIsRefused() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        Editions e;
        f.dialogs.fileAnswers = {e.to, e.to};
        withUpgrader(f, [](QDialog& d) {
            check(d, "chkDiscounts");
            upgrade(d);
        });
        QCOMPARE(f.dialogs.systemMessages.back().title, QString("Error"));
        QVERIFY(f.dialogs.systemMessages.back().text.contains("the same file"));
        QCOMPARE(e.column("SELECT zip FROM shipzips"), QStringList{"100"});
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    void aFileThatIsNoDatabaseGivesTheOpeningMessage() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        tw::test::TempDir dir;
        const fs::path junk = dir.write("z2007.db", "this is not a database, only text\n");
        f.dialogs.fileAnswers = {QString::fromStdString(junk.string())};
        withUpgrader(f, [](QDialog& d) {
            check(d, "chkBL");
            upgrade(d);
        });
        QCOMPARE(f.dialogs.systemMessages.back().title, QString("Error"));
        QVERIFY(f.dialogs.systemMessages.back().text.startsWith(
            "There was a problem opening your\nTollwise2007 customization\ndatabase.  Error number "
            "is "));
    }

    void cancelledPickerEndsSilently() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        f.dialogs.fileAnswers = {QString()};
        withUpgrader(f, [](QDialog& d) {
            check(d, "chkBL");
            upgrade(d);
        });
        QCOMPARE(seen(f.dialogs.systemMessages),
                 QStringList{"file: Where is your the database from which you are upgrading?"});
    }

    void doneEndsTheProgram() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        withUpgrader(f, [](QDialog& d) {
            QTest::mouseClick(d.findChild<tw::ClickableLabel*>("lblDone"), Qt::LeftButton);
        });
        QVERIFY(!f.window().isVisible());
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    void enterIsDone() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        withUpgrader(f, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); });
        QVERIFY(!f.window().isVisible());
    }

    // Esc with nothing copied goes back to the main window; once a group has
    // been copied under the running program, Esc ends it as Done does.
    void escEndsTheProgramOnlyAfterACopy() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        withUpgrader(f, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        QVERIFY(f.window().isVisible());

        Editions e;
        f.dialogs.fileAnswers = {e.from, e.to};
        f.dialogs.questionAnswers = {true};
        withUpgrader(f, [](QDialog& d) {
            check(d, "chkDiscounts");
            upgrade(d);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QCOMPARE(e.column("SELECT zip FROM shipzips"), QStringList{"606"});
        QVERIFY(!f.window().isVisible());
        QCOMPARE(f.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(frmUpgradeTest)
#include "frmUpgrade_test.moc"
