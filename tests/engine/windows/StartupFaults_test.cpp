// The main window on broken or busy data, as a clerk meets it: a damaged or
// foreign database and a data folder that cannot be used give the start-up
// error message and a window where only Exit works; a lock another copy of
// the program holds is an "Error" message in the point boxes and at
// start-up, and the program goes on.

#include <QLineEdit>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/AppState.h"
#include "platform/widgets/ClickableLabel.h"
#include "quotes/windows/Form3.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"
#include "support/windows/ScriptedDialogs.h"

namespace fs = std::filesystem;

namespace {

// The main window on the sample tariff, with the user's data folder given.
struct Started {
    explicit Started(const std::string& dataFolder)
        : state(tw::AppPaths{tw::test::SampleAppDir(), dataFolder, dataFolder}) {
        window = std::make_unique<tw::Form3>(state, dialogs);
        window->show();
        activate();
    }
    void activate() {
        window->activateWindow();
        QTest::qWaitForWindowActive(window.get());
        QTest::qWait(20);
    }
    template <typename T>
    T* find(const char* name) {
        return window->findChild<T*>(name);
    }
    tw::AppState state;
    tw::test::ScriptedDialogs dialogs;
    std::unique_ptr<tw::Form3> window;
};

fs::path copySample(const fs::path& folder) {
    const fs::path db = folder / "z2008.db";
    fs::copy_file(fs::path(tw::test::SampleAppDir()) / "data/z2008.db", db);
    return db;
}

}  // namespace

class StartupFaultsTest : public QObject {
    Q_OBJECT

    // One start-up message naming the fault, then only Exit works.
    void checkOnlyExit(Started& s, const QString& named) {
        QCOMPARE(s.dialogs.systemMessages.size(), std::size_t{1});
        QVERIFY2(s.dialogs.systemMessages[0].text.contains(named),
                 qPrintable(s.dialogs.systemMessages[0].text));
        QVERIFY(!s.find<QLineEdit>("txtozip")->isEnabled());
        QVERIFY(!s.find<tw::ClickableLabel>("lblRate")->isEnabled());
        QVERIFY(s.find<tw::ClickableLabel>("lblExit")->isEnabled());
        QVERIFY(s.window->isVisible());
    }

private slots:
    void damagedOrForeignDatabaseLeavesOnlyExit_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("named");
        QTest::newRow("settings index page damaged") << 0 << QString("malformed");
        QTest::newRow("no database at all") << 1 << QString("z2008.db");
        QTest::newRow("cut short") << 2 << QString("z2008.db");
    }
    void damagedOrForeignDatabaseLeavesOnlyExit() {
        QFETCH(int, kind);
        QFETCH(QString, named);
        tw::test::TempDir user;
        const fs::path db = copySample(user.path());
        if (kind == 0) {
            std::fstream f(db, std::ios::binary | std::ios::in | std::ios::out);
            f.seekp(32768);
            f.put('\xff');
        } else {
            const auto cut = kind == 1 ? 0 : 40960;
            fs::resize_file(db, cut);
            if (kind == 1) std::ofstream(db, std::ios::binary) << std::string(5000, 'x');
        }
        Started s(user.path().string());
        checkOnlyExit(s, named);
    }

    void unusableDataFolderLeavesOnlyExit() {
        tw::test::TempDir root;
        const fs::path loop = root.path() / "loop";
        fs::create_symlink(loop, loop);
        Started s(loop.string());
        checkOnlyExit(s, QString::fromStdString(loop.string()));
    }

    void lockHeldAtStartUpLeavesOnlyExit() {
        tw::test::TempDir user;
        const fs::path db = copySample(user.path());
        SQLite::Database other(db.string(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");
        Started s(user.path().string());
        checkOnlyExit(s, "locked");
        other.exec("ROLLBACK");
    }

    // Held after start-up: the point box reports it (the point is found in
    // the tariff's rows held in memory; whether it is a shipping location is
    // read from the user's database, which waits for the lock) and stays to
    // be entered again; once the lock is gone the same entry is found.
    void lockHeldInThePointBoxIsAnError() {
        tw::test::TempDir user;
        const fs::path db = copySample(user.path());
        Started s(user.path().string());
        QCOMPARE(s.dialogs.systemMessages.size(), std::size_t{0});
        SQLite::Database other(db.string(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");
        auto* origin = s.find<QLineEdit>("txtozip");
        s.dialogs.expectKey('\r');
        origin->setFocus();
        QTest::keyClicks(origin, "60601");
        QTest::keyClick(origin, Qt::Key_Tab);
        QCOMPARE(s.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(s.dialogs.shown[0].title, QString("Error"));
        QVERIFY2(s.dialogs.shown[0].text.contains("locked"), qPrintable(s.dialogs.shown[0].text));
        QVERIFY(s.window->isVisible());
        other.exec("ROLLBACK");
        s.activate();  // the message window took the activation
        origin->setFocus();
        origin->selectAll();
        QTest::keyClicks(origin, "60601");
        QTest::keyClick(origin, Qt::Key_Tab);
        QCOMPARE(s.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(int(s.state.rating.Origin.Country), 0);
    }
};

QTEST_MAIN(StartupFaultsTest)
#include "StartupFaults_test.moc"
