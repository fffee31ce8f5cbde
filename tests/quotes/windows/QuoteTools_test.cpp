// The fuel surcharge, exchange rate and discount dialogs: what they load,
// what Done stores, that closing otherwise stores nothing, and their links
// to the carrier's pages.

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "engine/AppState.h"
#include "engine/Linehaul.h"
#include "engine/Settings.h"
#include "engine/TariffDatabase.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "quotes/QuoteBuilder.h"
#include "quotes/windows/QuoteToolCommands.h"
#include "quotes/windows/QuoteWindows.h"
#include "quotes/windows/frmBrowser.h"
#include "quotes/windows/frmCdnRate.h"
#include "quotes/windows/frmChgDisc.h"
#include "quotes/windows/frmFuelSurcharge.h"
#include "quotes/windows/frmQPO.h"
#include "support/AppFolder.h"
#include "support/QuoteFixture.h"
#include "support/TempDir.h"
#include "support/windows/ScriptedDialogs.h"
#include "support/windows/WebEngineTestMain.h"

using tw::ClickableLabel;
using tw::NumericMaskEdit;

namespace {

// QVERIFY2 returns from this helper alone: a missing label marks the test failed, but the caller
// carries on with its next line, so later failures in the same test may only follow from this one.
void click(QWidget& form, const char* label) {
    auto* button = form.findChild<ClickableLabel*>(label);
    QVERIFY2(button != nullptr, label);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Gives null when the form has no such box. Callers use the result unchecked, so the names must
// match the form's object names.
NumericMaskEdit* box(QWidget& form, const char* name) {
    return form.findChild<NumericMaskEdit*>(name);
}

// Selecting everything first makes the first key replace the old figure instead of being typed
// into it. The keys pass through the box's own mask, so "7.5" ends up as "07.5".
void retype(QWidget& form, const char* name, const QString& keys) {
    NumericMaskEdit* edit = box(form, name);
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

// A quote really rated: 1200 lb of class 100 at 20.50 a hundredweight is
// 246.00 gross; 55 % off saves 135.30 and leaves 110.70.
void rateOneLine(tw::test::QuoteFixture& f) {
    // The lane and the lines come first, then the grid is overwritten with known rates. The rate
    // that applies is 2050, in hundredths: 12 hundredweight at 20.50 is the 246.00 above.
    f.usLane();
    f.lines({{"1200", "100"}}, 3);
    tw::LaneInfo& lane = f.state().rating.Lane;
    lane.GridNumber = "123";
    lane.GridRates = {9550, 3000, 2500, 2050, 1800, 1600, 1500, 1400, 1300, 1200, 1100, 0};
    lane.MarketFactor = lane.OriginFactor = lane.DestFactor = 1;
    // Every break gets the same percentage, so the discount is 55 % whichever break the weight is
    // rated in.
    for (tw::BreakResult& b : f.state().rating.Breaks) b.DiscountPercent = "55.0";
    f.state().rating.Totals.Floor = "0.00";
    // Order matters: the charges are computed into the state before the sheet is loaded and shown
    // from it. Afterwards row 1 of the sheet holds the saving and row 2 the net charge, the rows
    // the tests read.
    tw::ComputeLinehaul(f.state(), 0);
    tw::QuoteContext q = f.context();
    tw::LoadQuoteSheet(q);
    tw::ShowQuote(q, 0);
}

// The quote window with its tool commands, re-rating as the orchestrator does.
struct QuoteWithTools {
    // Keeps a reference to the fixture, which must outlive this object. The window works on the
    // fixture's own state, sheet and prompter, so tests can check results there.
    explicit QuoteWithTools(tw::test::QuoteFixture& f)
        : fixture(f), window(f.state(), f.sheet, f.prompter, dialogs) {
        // The callback holds this, so the object must stay where it was built. It runs once for
        // each accepted discount change, and reRatings counts those runs.
        tw::ConnectQuoteTools(window, f.state(), f.sheet, f.prompter, dialogs, [this] {
            ++reRatings;
            tw::ComputeLinehaul(fixture.state(), 0);
            // Unlike rateOneLine, this doesn't load the sheet again: ShowQuote brings the charges
            // of the sheet already on show up to date.
            tw::QuoteContext q = fixture.context();
            tw::ShowQuote(q, 0);
        });
        window.show();
    }
    QString discountBox() const { return window.findChild<QLineEdit*>("txtChgDisc")->text(); }
    std::string charge(int row) const { return fixture.sheet.text(row, tw::QuoteColumn::Charge); }
    // The answer is queued before the click because the dialog opens and closes inside that click.
    // When this returns, the change has been accepted or refused and the results can be read at
    // once.
    void changeDiscount(const QString& keys) {
        dialogs.expect([keys](QDialog& dialog) {
            QTest::keyClicks(dialog.findChild<NumericMaskEdit*>("mskChgDisc"), keys);
            click(dialog, "lblDone");
        });
        QTest::mouseClick(window.findChild<QLineEdit*>("txtChgDisc"), Qt::LeftButton);
    }

    tw::test::QuoteFixture& fixture;
    // Declared before the window, whose constructor is handed it. Members are built in this order
    // and destroyed in reverse, so the dialogs also outlast the window.
    tw::test::ScriptedDialogs dialogs;
    tw::frmQPO window;
    int reRatings = 0;
};

// The two arrays run in parallel: the setting at an index is the one shown in the box at the same
// index. Keep both in the same order, as the expected values in the tests follow it too.
const char* const kFuelKeys[] = {"FSC_fsc", "AK_AIR_FSC", "AK_FSC", "AK_SPECIAL_FSC", "HI_FSC"};
const char* const kFuelBoxes[] = {"mskFSC", "mskAkAir", "mskAkFsc", "mskAkSpec", "mskHiFsc"};

}  // namespace

// The fuel and exchange rate tests work on m_state, a new application folder for each test. The
// quote tests rate a line in a QuoteFixture with a state of its own, and reach the commands
// through QuoteWithTools or through the program's QuoteWindows.
class QuoteToolsTest : public QObject {
    Q_OBJECT

private:
    // Declared before the state so that the folders are destroyed after it.
    std::unique_ptr<tw::test::TempDir> m_app, m_user;
    std::unique_ptr<tw::AppState> m_state;
    tw::test::ScriptedDialogs m_dialogs;

    // The "(none)" default tells a key that was never stored from one stored as zero.
    std::string setting(const char* key) { return tw::GetConfigValue(*m_state, key, "(none)"); }

private slots:
    // Each test on a fresh tariff whose settings it writes itself.
    void init() {
        m_app = std::make_unique<tw::test::TempDir>();
        m_user = std::make_unique<tw::test::TempDir>();
        m_state = tw::test::OpenNewAppFolder(m_app->path(), m_user->path());
        // A local page under WEB_Host lets the link tests open the browser window without a
        // network.
        m_app->write("web/home.html", "<html><head><title>Carrier</title></head></html>");
        tw::SetConfigValue(*m_state, "WEB_Host", "file://" + m_app->path().string() + "/web");
        m_dialogs = tw::test::ScriptedDialogs();
    }
    void cleanup() {
        // No dialog may have opened without a queued answer, and no queued answer may be left
        // unused. This covers m_dialogs only; QuoteWithTools has its own dialogs, which its tests
        // check themselves.
        QCOMPARE(m_dialogs.unexpected, 0);
        QCOMPARE(m_dialogs.pending(), std::size_t(0));
        // The next init replaces the folders while the old state still exists, so the database is
        // closed first.
        tw::CloseTariffDatabase(*m_state);
    }

    void fuelWindowShowsTheStoredFigures() {
        tw::SetConfigValue(*m_state, "FSC_fsc", "5.5");  // three characters: "0" in front
        tw::SetConfigValue(*m_state, "AK_AIR_FSC", "22.0");
        tw::SetConfigValue(*m_state, "AK_FSC", "7");      // other lengths as they are
        tw::SetConfigValue(*m_state, "HI_FSC", "14.50");  // AK_SPECIAL_FSC missing: 00.0
        tw::frmFuelSurcharge window(*m_state, m_dialogs);
        const QString expected[] = {"05.5", "22.0", "07.0", "00.0", "14.50"};
        for (int i = 0; i < 5; ++i) QCOMPARE(box(window, kFuelBoxes[i])->text(), expected[i]);
    }

    void fuelDoneStoresEveryBoxAndAFreshWindowShowsThem() {
        tw::SetConfigValue(*m_state, "FSC_fsc", "18.5");
        tw::SetConfigValue(*m_state, "AK_FSC", "16.5");
        {
            tw::frmFuelSurcharge window(*m_state, m_dialogs);
            window.show();
            retype(window, "mskFSC", "7.5");
            retype(window, "mskAkAir", "9");
            retype(window, "mskHiFsc", "9.25");
            click(window, "lblDone");
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
        // Done writes all five boxes, touched or not: 16.5 goes back as loaded, and
        // AK_SPECIAL_FSC, never stored before, becomes 00.0. The typed "9" is filled out to 09.0,
        // while 9.25 keeps its second decimal.
        const std::string stored[] = {"07.5", "09.0", "16.5", "00.0", "09.25"};
        for (int i = 0; i < 5; ++i) QCOMPARE(setting(kFuelKeys[i]), stored[i]);
        tw::frmFuelSurcharge again(*m_state, m_dialogs);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(box(again, kFuelBoxes[i])->text().toStdString(), stored[i]);
    }

    void closingWithoutDoneStoresNothing() {
        tw::SetConfigValue(*m_state, "FSC_fsc", "18.5");
        tw::SetConfigValue(*m_state, "CDN_ExchangeRate", "1.2500");
        tw::frmFuelSurcharge fuel(*m_state, m_dialogs);
        fuel.show();
        retype(fuel, "mskFSC", "3");
        fuel.reject();
        tw::frmCdnRate rate(*m_state, m_dialogs);
        rate.show();
        retype(rate, "mskCdnRate", "1.4");
        rate.reject();
        QCOMPARE(setting("FSC_fsc"), std::string("18.5"));
        // The box for this key showed 00.0, but the key is still missing, so merely opening the
        // window writes no defaults.
        QCOMPARE(setting("AK_FSC"), std::string("(none)"));
        QCOMPARE(setting("CDN_ExchangeRate"), std::string("1.2500"));
    }

    void fuelLinkOpensTheFuelPageAndKeepsWhatWasTyped() {
        tw::frmFuelSurcharge window(*m_state, m_dialogs);
        window.show();
        retype(window, "mskFSC", "12.5");
        // Stays empty if no browser opens, so the comparison after the click fails in that case
        // too.
        QString opened;
        m_dialogs.expect([&](QDialog& browser) {
            opened = browser.objectName();
            QCOMPARE(int(m_state->mainWindow.BrowserPage), 1);
            // The click on the link returns only after the browser has closed, so the handler has
            // to leave it through Exit.
            static_cast<tw::frmBrowser&>(browser).button("Exit")->trigger();
        });
        click(window, "lblFSConWeb");
        QCOMPARE(opened, QString("frmBrowser"));
        QCOMPARE(box(window, "mskFSC")->maskedText(), QString("12.5"));
    }

    void exchangeRateLoadsStoresAndReloadsAfterThePage() {
        tw::frmCdnRate window(*m_state, m_dialogs);
        window.show();
        QCOMPARE(window.windowTitle(), QString("Canadian Exchange Rate"));
        // No stored rate: par, in the box's shape, selected for typing over.
        QCOMPARE(m_state->settings.ExchangeRate, std::string("1"));
        QCOMPARE(box(window, "mskCdnRate")->text(), QString("1.0000"));
        QCOMPARE(box(window, "mskCdnRate")->selectedText(), QString("1.0000"));

        // Stored behind the open window's back. 1.0500 differs from both the par first shown and
        // the 1.4 typed next, so the box can show it only by reading the setting again.
        tw::SetConfigValue(*m_state, "CDN_ExchangeRate", "1.0500");
        retype(window, "mskCdnRate", "1.4");
        m_dialogs.expect([&](QDialog& browser) {
            QCOMPARE(int(m_state->mainWindow.BrowserPage), 2);
            static_cast<tw::frmBrowser&>(browser).button("Exit")->trigger();
        });
        click(window, "lblExchFromWeb");
        // Back from the page: the stored rate again, not what was typed.
        QCOMPARE(box(window, "mskCdnRate")->text(), QString("1.0500"));

        retype(window, "mskCdnRate", "1.3");
        click(window, "lblDone");
        // The mask fills 1.3 out to four decimals, and Done puts that same text in the database
        // and in the settings held in memory.
        QCOMPARE(setting("CDN_ExchangeRate"), std::string("1.3000"));
        QCOMPARE(m_state->settings.ExchangeRate, std::string("1.3000"));
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    // 25 % off 246.00 saves 61.50 and leaves 184.50.
    void discountChangeReRatesTheQuoteInPlace() {
        tw::test::QuoteFixture f;
        rateOneLine(f);
        QuoteWithTools q(f);
        QCOMPARE(q.charge(2), std::string("$110.70"));
        q.changeDiscount("25");
        QCOMPARE(q.reRatings, 1);
        QCOMPARE(q.charge(1), std::string("$61.50"));
        QCOMPARE(q.charge(2), std::string("$184.50"));
        QCOMPARE(q.discountBox(), QString("25.0"));
        // All eleven breaks take the new percentage, not just the one the line was rated in.
        for (int b = 0; b <= 10; ++b)
            QCOMPARE(f.state().rating.Breaks[b].DiscountPercent, std::string("25.0"));
        QVERIFY(f.prompter.shown.empty());
        QVERIFY(q.window.isVisible());
        QCOMPARE(q.dialogs.unexpected, 0);
    }

    // The program's own quote window host connects the commands.
    void quoteWindowsHostReRatesWithTheRatedEntries() {
        tw::test::QuoteFixture f;
        rateOneLine(f);
        QString boxAfter;
        std::string netAfter;
        m_dialogs.expect([&](QDialog& quote) {
            // Queued from inside the outer handler, since the discount dialog opens while the
            // quote window is still being answered. It must be in place before the click below.
            m_dialogs.expect([](QDialog& dialog) {
                QTest::keyClicks(dialog.findChild<NumericMaskEdit*>("mskChgDisc"), "25");
                click(dialog, "lblDone");
            });
            QTest::mouseClick(quote.findChild<QLineEdit*>("txtChgDisc"), Qt::LeftButton);
            // Read while the quote window is open; the checks wait until ShowQuoteWindow has
            // returned.
            boxAfter = quote.findChild<QLineEdit*>("txtChgDisc")->text();
            netAfter = f.sheet.text(2, tw::QuoteColumn::Charge);
            click(quote, "mlblDone");
        });
        tw::QuoteWindows windows(f.state(), f.entries, f.prompter, m_dialogs, nullptr);
        QCOMPARE(windows.ShowQuoteWindow(f.sheet), tw::QuoteOutcome::Done);
        QCOMPARE(boxAfter, QString("25.0"));
        QCOMPARE(netAfter, std::string("$184.50"));
    }

    void refusedDiscountKeepsTheQuote_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("nothing typed") << "";
        QTest::newRow("zero") << "0";
    }
    void refusedDiscountKeepsTheQuote() {
        QFETCH(QString, keys);
        tw::test::QuoteFixture f;
        rateOneLine(f);
        QuoteWithTools q(f);
        q.changeDiscount(keys);
        // A refusal never reaches the re-rating callback. One message goes to the fixture's
        // prompter, and the box and the net charge keep their 55 % figures.
        QCOMPARE(q.reRatings, 0);
        QCOMPARE(f.prompter.shown.size(), std::size_t(1));
        QCOMPARE(f.prompter.shown[0].text,
                 std::string("Discount must be between 0.1% and 99.9%.  Please try again."));
        QCOMPARE(f.prompter.shown[0].title, std::string("Data Entry Error"));
        QCOMPARE(q.discountBox(), QString("55.0"));
        QCOMPARE(q.charge(2), std::string("$110.70"));
    }

    void printAndRateTableFromTheQuoteWindow() {
        tw::test::QuoteFixture f;
        rateOneLine(f);
        QuoteWithTools q(f);
        // With a path set, the scripted printer dialog is accepted and the print goes to this PDF;
        // without one it counts as cancelled.
        q.dialogs.printPdfPath = QString::fromStdString((m_user->path() / "q.pdf").string());
        QTest::mouseClick(q.window.findChild<ClickableLabel*>("mlblPrint"), Qt::LeftButton);
        QCOMPARE(q.dialogs.printerDialogs, 1);
        QVERIFY(QFile::exists(q.dialogs.printPdfPath));

        QString shown;
        q.dialogs.expect([&](QDialog& table) {
            shown = table.windowTitle();
            click(table, "lblDone");
        });
        QTest::mouseClick(q.window.findChild<ClickableLabel*>("mlblRates"), Qt::LeftButton);
        QCOMPARE(shown, QString("Halvorn Freight Rates for 60601 to 30301"));
        QCOMPARE(q.dialogs.unexpected, 0);
    }

    // The dialog on its own, with no quote behind it: the percentage comes back through
    // typedDiscount in the mask's shape, "7.5" as "07.5".
    void discountDialogHandsBackTheTypedPercentage() {
        tw::frmChgDisc window(*m_state);
        window.show();
        QTest::keyClicks(box(window, "mskChgDisc"), "7.5");
        click(window, "lblDone");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(window.typedDiscount(), QString("07.5"));
    }
};

// Used in place of QTEST_MAIN because the link tests open the browser window.
TW_WEBENGINE_TEST_MAIN(QuoteToolsTest)
#include "QuoteTools_test.moc"
