#include "support/windows/MainWindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <fstream>

#include <SQLiteCpp/Database.h>

#include "app/SubsystemWindowTable.h"
#include "engine/AppPaths.h"
#include "platform/widgets/ClickableLabel.h"
#include "support/SampleTariff.h"
#include "support/windows/TypeOver.h"

namespace tw::test {

namespace {

const std::vector<std::string> kRows = {
    "INSERT INTO tblConfig VALUES ('DC_defclass0','70'),('DC_defclass1','100'),"
    "('DC_defclass2','100'),('DC_defclass3','100'),('DC_defclass4','85'),('DC_origin',''),"
    "('HELP_OffshorePhone','1-800-555-0199'),('WEB_Address','www.halvorn.example')",
    "INSERT INTO us_cities VALUES ('60601','CHICAGO','IL'),('10001','NEW YORK','NY'),"
    "('30301','ATLANTA','GA'),('62701','SPRINGFIELD','IL'),('01101','SPRINGFIELD','MA'),"
    "('99501','ANCHORAGE','AK')",
    "INSERT INTO can_cities VALUES ('M5V2','TORONTO','ON'),('H2X1','MONTREAL','QC')",
    "INSERT INTO can3 VALUES ('M5V','T01'),('H2X','Q01')",
    "INSERT INTO ziplist VALUES ('606',1),('100',2),('303',3),('627',4),('011',5),('995',6),"
    "('T01',7),('Q01',8)",
    "INSERT INTO Fullzip VALUES ('60601','PCH'),('10001','PNY')",
    "INSERT INTO svcctrs (SIC, subscript, Name) VALUES ('PCH',1,'Chicago'),('PNY',2,'New York')",
    "INSERT INTO IndPts VALUES ('10001')",
    "INSERT INTO accessorials (Name, apply) VALUES ('C.O.D.',0),('HCDR High cost',0),"
    "('Liftgate service',0),('Residential delivery',0)",
};

// The lane byte of the three rate-base matrices at a 1-based position.
void writeLane(const std::filesystem::path& app, std::int64_t position, const char bytes[3]) {
    const char* names[] = {"pqgrd.dat", "pqlns.dat", "pqmap.dat"};
    for (int i = 0; i < 3; ++i) {
        std::fstream f(app / "data" / names[i], std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(position - 1);
        f.put(bytes[i]);
    }
}

}  // namespace

MainWindowFixture::MainWindowFixture(const AppFolderOptions& options,
                                     const std::vector<std::string>& extraRows) {
    MakeAppFolder(m_appDir.path(), options);
    const std::filesystem::path db = m_appDir.path() / "data" / "z2008.db";
    if (!options.leaveOutTables.count("tblConfig")) {
        RunSql(db, kRows);
        RunSql(db, extraRows);
        // Chicago (1) to Atlanta (3) is not served: rate base 099099.
        const char unserved[3] = {9, 90, 99};
        writeLane(m_appDir.path(), (1 - 1) * 1053 + 3, unserved);
        // Chicago's centre (1) to New York's (2): 2 days.
        std::string days(575 * 575, '\0');
        days[(1 - 1) * 575 + 2 - 1] = 2;
        m_appDir.write("data/svc.dat", days);
    }
    start(m_appDir.path().string() + "/");
}

MainWindowFixture::MainWindowFixture(OnSample) {
    std::string appDir = SampleAppDir();
    if (appDir.back() != '/') appDir += '/';
    start(appDir);
}

void MainWindowFixture::start(const std::string& appDir) {
    m_state = std::make_unique<AppState>(AppPaths{appDir, m_userDir.path().string()});
    m_window = std::make_unique<Form3>(*m_state, dialogs, SubsystemWindowTable());
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get())) qWarning("main window not active");
    QTest::qWait(20);  // the first activation runs after the show
    // The pointer rests on the window's empty background, whatever an
    // earlier test left it over.
    QTest::mouseMove(m_window.get(), QPoint(700, 60));
}

MainWindowFixture::~MainWindowFixture() {
    m_window.reset();
    m_state.reset();
}

void MainWindowFixture::typeInto(const char* box, const QString& text) {
    TypeOver(*m_window, box, text);
}

void MainWindowFixture::tab() {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : m_window.get(), Qt::Key_Tab);
    QApplication::processEvents();
}

void MainWindowFixture::click(const char* label) {
    QTest::mouseClick(find<ClickableLabel>(label), Qt::LeftButton);
    QApplication::processEvents();
}

QString MainWindowFixture::focused() const {
    // The window's own focus: after a modal window it may not be the
    // active window yet, but the focus it returns to is set.
    QWidget* focus = m_window->focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

void MainWindowFixture::enterLane(const QString& origin, const QString& dest) {
    typeInto("txtozip", origin);
    tab();
    typeInto("txtdzip", dest);
    tab();
}

std::string MainWindowFixture::config(const std::string& key) {
    // Read from the file itself, so it also answers after the window closed
    // the database.
    SQLite::Database db(UserDatabasePath(m_state->paths), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT valuef FROM tblConfig WHERE keyf = ?");
    query.bind(1, key);
    return query.executeStep() ? query.getColumn(0).getString() : "<missing>";
}

}  // namespace tw::test
