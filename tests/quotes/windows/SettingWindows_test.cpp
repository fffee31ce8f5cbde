// The fuel-surcharge and exchange-rate windows refuse a figure that is no
// number (or an exchange rate of zero): a clear message, nothing stored,
// the cursor back in the box.

#include <QDialog>
#include <QTest>
#include <memory>

#include "engine/AppState.h"
#include "engine/Settings.h"
#include "engine/TariffDatabase.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "quotes/SettingNumbers.h"
#include "quotes/windows/frmCdnRate.h"
#include "quotes/windows/frmFuelSurcharge.h"
#include "support/AppFolder.h"
#include "support/TempDir.h"
#include "support/windows/ScriptedDialogs.h"

using tw::NumericMaskEdit;

namespace {

// Selecting the whole text first makes the keys replace the old value instead of adding to it.
// They arrive as real key events, so the box's own key handling sees each one. The name must
// belong to a NumericMaskEdit in the window, because the pointer is used without a check.
void retype(QDialog& window, const char* name, const QString& keys) {
    auto* box = window.findChild<NumericMaskEdit*>(name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, keys);
}

void clickDone(QDialog& window) {
    QTest::mouseClick(window.findChild<tw::ClickableLabel*>("lblDone"), Qt::LeftButton);
}

// Paired by index with kStoredFuel: kFuelKeys[4], "HI_FSC", starts at "14.50". The loops that
// store and compare them run to 5, so a key added here needs its value there and a new bound in
// both loops.
const char* const kFuelKeys[] = {"FSC_fsc", "AK_AIR_FSC", "AK_FSC", "AK_SPECIAL_FSC", "HI_FSC"};
const char* const kStoredFuel[] = {"18.5", "22.0", "16.5", "12.0", "14.50"};

}  // namespace

class SettingWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<tw::test::TempDir> m_app, m_user;
    // Declared after the two folders, so it is destroyed before them.
    std::unique_ptr<tw::AppState> m_state;
    tw::test::ScriptedDialogs m_dialogs;

    std::string setting(const char* key) { return tw::GetConfigValue(*m_state, key, "(none)"); }

    // Done on the window answers the refusal's message; the window stays.
    void expectRefusal(QDialog& window, const char* text) {
        // The answer is queued before the click because the message comes up, and is answered,
        // during the click itself.
        m_dialogs.expectKey('\r');
        clickDone(window);
        // Exactly one message counts from the start of the row, since init() renews m_dialogs. A
        // failed comparison in this helper returns from the helper only, and the calling test goes
        // on.
        QCOMPARE(m_dialogs.shown.size(), std::size_t{1});
        QCOMPARE(m_dialogs.shown[0].text, QString(text));
        QCOMPARE(m_dialogs.shown[0].title, QString("Data Entry Error"));
        QVERIFY(window.isVisible());
        QVERIFY(window.result() != QDialog::Accepted);
    }

private slots:
    // Runs before every data row, so no row sees what an earlier one stored.
    void init() {
        m_app = std::make_unique<tw::test::TempDir>();
        m_user = std::make_unique<tw::test::TempDir>();
        m_state = tw::test::OpenNewAppFolder(m_app->path(), m_user->path());
        tw::SetConfigValue(*m_state, "CDN_ExchangeRate", "1.2500");
        for (int i = 0; i < 5; ++i) tw::SetConfigValue(*m_state, kFuelKeys[i], kStoredFuel[i]);
        m_dialogs = tw::test::ScriptedDialogs();
    }
    void cleanup() {
        QCOMPARE(m_dialogs.unexpected, 0);
        QCOMPARE(m_dialogs.pending(), std::size_t(0));
        // The next init() replaces the folders before it replaces m_state, so the database has to
        // be closed by then.
        tw::CloseTariffDatabase(*m_state);
    }

    void exchangeRateThatIsNoPositiveNumberIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("zero") << "0";
        QTest::newRow("zero in the shape") << "0.0000";
        QTest::newRow("a decimal comma") << "1,25";
        QTest::newRow("two points") << "1.2.5";
    }
    void exchangeRateThatIsNoPositiveNumberIsRefused() {
        QFETCH(QString, typed);
        tw::frmCdnRate window(*m_state, m_dialogs);
        window.show();
        retype(window, "mskCdnRate", typed);
        expectRefusal(window, tw::kExchangeRateRefused);
        QCOMPARE(setting("CDN_ExchangeRate"), std::string("1.2500"));
        // The rate is also held in memory; a refusal that left the stored key alone but changed
        // this copy would show here.
        QCOMPARE(m_state->settings.ExchangeRate, std::string("1.2500"));
        QCOMPARE(window.focusWidget()->objectName(), QString("mskCdnRate"));
        // Typed again as a number, it is stored.
        retype(window, "mskCdnRate", "1.31");
        clickDone(window);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // The stored form has four decimals: "1.31" typed becomes "1.3100".
        QCOMPARE(setting("CDN_ExchangeRate"), std::string("1.3100"));
    }

    // One box that is no number: none of the five is stored, even those
    // typed correctly.
    void fuelSurchargeThatIsNoNumberIsRefused_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("carrier's, decimal comma") << "mskFSC"
                                                  << "18,5";
        QTest::newRow("Alaska's, two points") << "mskAkFsc"
                                              << "1.2.";
        QTest::newRow("Hawaii's, decimal comma") << "mskHiFsc"
                                                 << "14,25";
    }
    void fuelSurchargeThatIsNoNumberIsRefused() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        tw::frmFuelSurcharge window(*m_state, m_dialogs);
        window.show();
        // A good figure goes in first. 9.5 equals none of the stored values, so a window that
        // saved its boxes one by one would fail the loop below.
        retype(window, "mskAkAir", "9.5");
        retype(window, box.toUtf8().constData(), typed);
        expectRefusal(window, tw::kFuelSurchargeRefused);
        for (int i = 0; i < 5; ++i) QCOMPARE(setting(kFuelKeys[i]), std::string(kStoredFuel[i]));
        QCOMPARE(window.focusWidget()->objectName(), box);
        // The refused text stays as typed and wholly selected, so the next key replaces it.
        QCOMPARE(window.findChild<NumericMaskEdit*>(box)->selectedText(), typed);
    }
};

QTEST_MAIN(SettingWindowsTest)
#include "SettingWindows_test.moc"
