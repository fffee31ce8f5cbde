// The web page window on pages of its own: which page it opens, its caption
// while a page loads and after, Stop, Print, and Home and Exit closing it.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <filesystem>
#include <memory>

#include "engine/AppState.h"
#include "engine/Settings.h"
#include "engine/TariffDatabase.h"
#include "platform/widgets/WebEngineSetup.h"
#include "quotes/BrowserPages.h"
#include "quotes/windows/frmBrowser.h"
#include "support/AppFolder.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"
#include "support/windows/ScriptedDialogs.h"

namespace {

// Pages of this scheme never finish loading until stopped, so the window's
// busy caption can be seen for certain.
constexpr const char* kHoldScheme = "tollwise-hold";

// Keeps the request without replying to it or failing it, which leaves the load started but never
// finished. Only the latest request is held.
class HoldingHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override { held = job; }
    // The engine owns the job and may delete it, for instance once the load is stopped; QPointer
    // then turns null instead of dangling.
    QPointer<QWebEngineUrlRequestJob> held;
};

// The window's web view as the engine's own class.
QWebEngineView* web(const tw::frmBrowser& window) {
    // The cast gives null for a view of another class, and the tests use the result unchecked.
    return qobject_cast<QWebEngineView*>(window.view());
}

}  // namespace

// One application folder, one state and one set of scripted dialogs serve all the tests, so a test
// that changes a setting or the print path has to put it back for those that follow. Tests that
// need other settings build a state of their own.
class WebPageTest : public QObject {
    Q_OBJECT

private:
    tw::test::TempDir m_app, m_user;
    std::unique_ptr<tw::AppState> m_state;
    tw::test::ScriptedDialogs m_dialogs;
    HoldingHandler* m_holder = nullptr;

    // The window is given only the state and the dialogs, so the page number has to be in the
    // state before the window is made. The caller owns the window and must keep it while using its
    // view.
    std::unique_ptr<tw::frmBrowser> open(std::uint8_t page) {
        m_state->mainWindow.BrowserPage = page;
        auto window = std::make_unique<tw::frmBrowser>(*m_state, m_dialogs);
        window->show();
        return window;
    }

private slots:
    void initTestCase() {
        tw::test::MakeAppFolder(m_app.path());
        m_app.write("site/home.html",
                    "<html><head><title>Carrier Home</title></head><body>home</body></html>");
        m_app.write("site/en/tools_pricing/freight/fuel_surcharge", "fuel");
        m_state = std::make_unique<tw::AppState>(
            tw::AppPaths{m_app.path().string() + "/", m_user.path().string()});
        tw::OpenTariffDatabase(*m_state);
        tw::SetConfigValue(*m_state, "WEB_HomePage", "site/home.html");
        tw::SetConfigValue(*m_state, "WEB_Host", "file://" + (m_app.path() / "site").string());
        // The profile does not take ownership of the handler, so this test object is its parent.
        // The scheme itself has to be registered already, which main() does.
        m_holder = new HoldingHandler(this);
        QWebEngineProfile::defaultProfile()->installUrlSchemeHandler(kHoldScheme, m_holder);
    }

    void homePageShowsItsTitleOnceLoaded() {
        auto window = open(tw::kBrowserHomePage);
        // Read straight after open(), before the event loop has had a turn to deliver the page's
        // title; the next line runs the loop until the title arrives.
        QCOMPARE(window->windowTitle(), QString("Welcome to the Halvorn WebSite!"));
        QTRY_COMPARE(window->windowTitle(), QString("Carrier Home"));
        QCOMPARE(web(*window)->url().toLocalFile(),
                 QString::fromStdString((m_app.path() / "site/home.html").string()));
    }

    void fuelSurchargePageIsOnTheHost() {
        auto window = open(tw::kBrowserFuelSurchargePage);
        QTRY_COMPARE(web(*window)->url().toString(),
                     QString::fromStdString("file://" + m_app.path().string() +
                                            "/site/en/tools_pricing/freight/fuel_surcharge"));
    }

    void anyOtherPageOpensNothingUnderTheDesignCaption() {
        auto window = open(3);
        // That nothing loads cannot be waited for as a condition, so a fixed pause gives a wrongly
        // started load time to show itself.
        QTest::qWait(100);
        QVERIFY(web(*window)->url().isEmpty());
        QCOMPARE(window->windowTitle(), QString("Welcome to the Halvorn WebSite!"));
    }

    void homeAndExitCloseTheWindow_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("Home") << "Home";
        QTest::newRow("Exit") << "Exit";
    }
    void homeAndExitCloseTheWindow() {
        QFETCH(QString, key);
        auto window = open(tw::kBrowserHomePage);
        QTRY_COMPARE(window->windowTitle(), QString("Carrier Home"));
        window->button(key)->trigger();
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
        // Home closes; it does not go to the home page again.
        QCOMPARE(web(*window)->url().fileName(), QString("home.html"));
    }

    // Esc on the page is Exit: the window is left from the keyboard.
    void escOnThePageIsExit() {
        auto window = open(tw::kBrowserHomePage);
        QTRY_COMPARE(window->windowTitle(), QString("Carrier Home"));
        window->activateWindow();
        web(*window)->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The engine's view hands its focus to an inner widget that takes the keys, so Esc is sent
        // there; the view itself serves when it has no such proxy.
        QWidget* page = web(*window)->focusProxy() ? web(*window)->focusProxy() : web(*window);
        QTest::keyClick(page, Qt::Key_Escape);
        // The window may close some time after the key event returns, hence the wait instead of a
        // plain check.
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    void busyCaptionWhileLoadingAndStopShowsThePageName() {
        tw::SetConfigValue(*m_state, "WEB_HomePage", std::string(kHoldScheme) + ":page");
        auto window = open(tw::kBrowserHomePage);
        // Put back at once and not at the end, because a failed check below returns early and
        // would leave the held page to the later tests.
        tw::SetConfigValue(*m_state, "WEB_HomePage", "site/home.html");
        QTRY_VERIFY(window->isBusy());
        // The caption follows loading only from a toolbar click on.
        QCOMPARE(window->windowTitle(), QString("Welcome to the Halvorn WebSite!"));
        window->button("Refresh")->trigger();
        QTRY_COMPARE(window->windowTitle(), QString("Working..."));
        window->button("Stop")->trigger();
        // Compared without waiting: Stop has to set the caption within the click itself.
        QCOMPARE(window->windowTitle(), web(*window)->title());
        QVERIFY(window->windowTitle() != "Working...");
        QTest::qWait(50);  // the timer is off: the caption stays
        QVERIFY(window->windowTitle() != "Working...");
    }

    void refreshEndsWithThePageTitle() {
        auto window = open(tw::kBrowserHomePage);
        QTRY_COMPARE(window->windowTitle(), QString("Carrier Home"));
        // The spy is made after the first load has ended, so a count of 1 is the refresh alone.
        // The title could not show that, being "Carrier Home" before the click as well.
        QSignalSpy finished(web(*window), &QWebEngineView::loadFinished);
        window->button("Refresh")->trigger();
        QTRY_COMPARE(finished.count(), 1);
        QTRY_COMPARE(window->windowTitle(), QString("Carrier Home"));
        QVERIFY(!window->isBusy());
    }

    void printPutsTheWindowPictureOnTheDefaultPrinter() {
        auto window = open(tw::kBrowserHomePage);
        QTRY_COMPARE(window->windowTitle(), QString("Carrier Home"));
        const QString pdf = QString::fromStdString((m_user.path() / "window.pdf").string());
        // With a path set, the print ends up in this PDF file, where its content can be examined.
        m_dialogs.printPdfPath = pdf;
        window->button("Print")->trigger();
        // The dialogs are shared, and the test without a printer relies on this path being empty.
        m_dialogs.printPdfPath.clear();
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("/Image"));      // the picture, not an empty page
        QCOMPARE(m_dialogs.printerDialogs, 0);  // no dialog: the default printer
        QVERIFY(window->isVisible());
    }

    void printWithoutAPrinterDoesNothing() {
        auto window = open(tw::kBrowserHomePage);
        window->button("Print")->trigger();
        QVERIFY(window->isVisible());
        QVERIFY(m_dialogs.systemMessages.empty());
        QCOMPARE(m_dialogs.unexpected, 0);
    }

    // The sample tariff's settings point at the bundled carrier pages.
    void bundledPagesOfTheSampleTariff_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        // The numbers are the values put into BrowserPage: 0, 1 and 2 each have a page, while 3,
        // in the test above, opens nothing.
        QTest::newRow("home") << 0 << "Halvorn Freight - LTL Freight Across North America";
        QTest::newRow("fuel surcharge") << 1 << "Halvorn Freight - Fuel Surcharge";
        QTest::newRow("exchange rate") << 2 << "Halvorn Freight - Currency Exchange Rates";
    }
    void bundledPagesOfTheSampleTariff() {
        QFETCH(int, page);
        QFETCH(QString, title);
        tw::test::SampleTariff sample;
        // This state belongs to the sample tariff, so the settings made in initTestCase() play no
        // part here.
        sample.state().mainWindow.BrowserPage = static_cast<std::uint8_t>(page);
        tw::frmBrowser window(sample.state(), m_dialogs);
        window.show();
        QTRY_COMPARE(window.windowTitle(), title);
    }

    // The page settings are paths relative to the application folder: a
    // copied folder shows its own pages, and Search goes to its search page.
    void aCopiedApplicationFolderKeepsItsPagesAndSearch() {
        tw::test::TempDir copy, user;
        const std::filesystem::path app = copy.path() / "moved";
        // The copy lies outside the sample folder, so a setting that held a full path would open
        // the old page and fail the check on the address, even with the right title.
        std::filesystem::copy(tw::test::SampleAppDir(), app,
                              std::filesystem::copy_options::recursive);
        tw::AppState state(tw::AppPaths{app.string() + "/", user.path().string()});
        tw::OpenTariffDatabase(state);
        // The closing slash keeps a folder whose name merely begins with "web" from matching, and
        // lets "search.html" be appended directly.
        const QString moved = QString::fromStdString(app.string() + "/web/");
        const struct {
            std::uint8_t page;
            const char* title;
        } pages[] = {{tw::kBrowserHomePage, "Halvorn Freight - LTL Freight Across North America"},
                     {tw::kBrowserFuelSurchargePage, "Halvorn Freight - Fuel Surcharge"}};
        for (const auto& p : pages) {
            state.mainWindow.BrowserPage = p.page;
            tw::frmBrowser window(state, m_dialogs);
            window.show();
            QTRY_COMPARE(window.windowTitle(), QString(p.title));
            QVERIFY2(web(window)->url().toLocalFile().startsWith(moved),
                     qPrintable(web(window)->url().toString()));
            // Search is tried from the home page only; the fuel surcharge page ends its turn here.
            if (p.page != tw::kBrowserHomePage) continue;
            QVERIFY(window.button("Search")->isEnabled());
            window.button("Search")->trigger();
            QTRY_COMPARE(window.windowTitle(), QString("Halvorn Freight - Search"));
            QCOMPARE(web(window)->url().toLocalFile(), moved + "search.html");
        }
        tw::CloseTariffDatabase(state);
    }

    // Without a search page setting, Search has nowhere to go.
    void searchWithoutASearchPageIsOff() {
        auto window = open(tw::kBrowserHomePage);
        QVERIFY(!window->button("Search")->isEnabled());
    }

    // Closed once, after the last test, since all of them share this state.
    void cleanupTestCase() { tw::CloseTariffDatabase(*m_state); }
};

// Written out instead of using QTEST_MAIN, which would make the application object first: Qt wants
// custom schemes registered before that object exists, and the engine's preparation comes before
// it too.
int main(int argc, char** argv) {
    tw::PrepareWebEngine();
    QWebEngineUrlScheme hold(kHoldScheme);
    // Path syntax means an address is just the scheme and a path, as in "tollwise-hold:page", with
    // no host or port.
    hold.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(hold);
    QApplication app(argc, argv);
    WebPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WebPage_test.moc"
