// The fuel surcharge, exchange rate and discount dialogs: what they load,
// what Done stores, that closing otherwise stores nothing, and their links
// to the carrier's pages.

#include <QTest>
#include <memory>

#include "engine/AppState.h"
#include "engine/Settings.h"
#include "engine/TariffDatabase.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "quotes/windows/frmBrowser.h"
#include "quotes/windows/frmCdnRate.h"
#include "quotes/windows/frmChgDisc.h"
#include "quotes/windows/frmFuelSurcharge.h"
#include "support/AppFolder.h"
#include "support/TempDir.h"
#include "support/windows/ScriptedDialogs.h"
#include "support/windows/WebEngineTestMain.h"

using tw::ClickableLabel;
using tw::NumericMaskEdit;

namespace {

void click(QWidget& form, const char* label) {
    auto* button = form.findChild<ClickableLabel*>(label);
    QVERIFY2(button != nullptr, label);
    QTest::mouseClick(button, Qt::LeftButton);
}

NumericMaskEdit* box(QWidget& form, const char* name) {
    return form.findChild<NumericMaskEdit*>(name);
}

void retype(QWidget& form, const char* name, const QString& keys) {
    NumericMaskEdit* edit = box(form, name);
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

const char* const kFuelKeys[] = {"FSC_fsc", "AK_AIR_FSC", "AK_FSC", "AK_SPECIAL_FSC", "HI_FSC"};
const char* const kFuelBoxes[] = {"mskFSC", "mskAkAir", "mskAkFsc", "mskAkSpec", "mskHiFsc"};

}  // namespace

class QuoteToolsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<tw::test::TempDir> m_app, m_user;
    std::unique_ptr<tw::AppState> m_state;
    tw::test::ScriptedDialogs m_dialogs;

    std::string setting(const char* key) { return tw::GetConfigValue(*m_state, key, "(none)"); }

private slots:
    // Each test on a fresh tariff whose settings it writes itself.
    void init() {
        m_app = std::make_unique<tw::test::TempDir>();
        m_user = std::make_unique<tw::test::TempDir>();
        tw::test::MakeAppFolder(m_app->path());
        m_app->write("web/home.html", "<html><head><title>Carrier</title></head></html>");
        m_state = std::make_unique<tw::AppState>(
            tw::AppPaths{m_app->path().string() + "/", m_user->path().string()});
        tw::OpenTariffDatabase(*m_state);
        tw::SetConfigValue(*m_state, "WEB_Host", "file://" + m_app->path().string() + "/web");
        m_dialogs = tw::test::ScriptedDialogs();
    }
    void cleanup() {
        QCOMPARE(m_dialogs.unexpected, 0);
        QCOMPARE(m_dialogs.pending(), std::size_t(0));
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
        QCOMPARE(setting("AK_FSC"), std::string("(none)"));
        QCOMPARE(setting("CDN_ExchangeRate"), std::string("1.2500"));
    }

    void fuelLinkOpensTheFuelPageAndKeepsWhatWasTyped() {
        tw::frmFuelSurcharge window(*m_state, m_dialogs);
        window.show();
        retype(window, "mskFSC", "12.5");
        QString opened;
        m_dialogs.expect([&](QDialog& browser) {
            opened = browser.objectName();
            QCOMPARE(int(m_state->mainWindow.BrowserPage), 1);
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
        QCOMPARE(setting("CDN_ExchangeRate"), std::string("1.3000"));
        QCOMPARE(m_state->settings.ExchangeRate, std::string("1.3000"));
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void discountDialogHandsBackTheTypedPercentage() {
        tw::frmChgDisc window(*m_state);
        window.show();
        QTest::keyClicks(box(window, "mskChgDisc"), "7.5");
        click(window, "lblDone");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(window.typedDiscount(), QString("07.5"));
    }
};

TW_WEBENGINE_TEST_MAIN(QuoteToolsTest)
#include "QuoteTools_test.moc"
