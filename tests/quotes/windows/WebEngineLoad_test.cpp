// The web engine is loaded with the first web page, not with the program:
// before the web page window opens none of its libraries is in the process,
// and the window still shows its page in the engine's view. The program
// asks for shared GL contexts before its application object is made, as the
// engine needs, so the engine starts without complaining that it was loaded
// too late to render with them.

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "engine/AppState.h"
#include "engine/Settings.h"
#include "engine/TariffDatabase.h"
#include "platform/widgets/WebEngineSetup.h"
#include "quotes/BrowserPages.h"
#include "quotes/windows/frmBrowser.h"
#include "support/AppFolder.h"
#include "support/TempDir.h"
#include "support/windows/ScriptedDialogs.h"

namespace {

// Whether a library whose file name holds the text is mapped into this
// process.
bool libraryLoaded(const char* name) {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains(name);
}

}  // namespace

class WebEngineLoadTest : public QObject {
    Q_OBJECT

private slots:
    void theEngineComesWithTheFirstWebPage() {
        tw::test::TempDir app, user;
        tw::test::MakeAppFolder(app.path());
        app.write("site/home.html",
                  "<html><head><title>Carrier Home</title></head><body>home</body></html>");
        tw::AppState state(tw::AppPaths{app.path().string() + "/", user.path().string()});
        tw::OpenTariffDatabase(state);
        tw::SetConfigValue(state, "WEB_HomePage", "site/home.html");
        tw::SetConfigValue(state, "WEB_Host", "file://" + (app.path() / "site").string());
        state.mainWindow.BrowserPage = tw::kBrowserHomePage;
        tw::test::ScriptedDialogs dialogs;

        QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
        // (Without a display the engine still finds no GL to render with
        // and says so; that is no matter of when it was loaded.)
        QTest::failOnWarning(
            QRegularExpression("AA_ShareOpenGLContexts|initialized from a plugin"));
        QVERIFY(!libraryLoaded("libQt6WebEngineCore"));
        tw::frmBrowser window(state, dialogs);
        QVERIFY(libraryLoaded("libQt6WebEngineCore"));
        QCOMPARE(window.view()->metaObject()->className(), "QWebEngineView");
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QString("Carrier Home"), 30000);
    }
};

int main(int argc, char** argv) {
    tw::PrepareWebEngine();
    QApplication app(argc, argv);
    WebEngineLoadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WebEngineLoad_test.moc"
