// The pricing windows from the main window and the quote window, on the
// sample tariff and the real windows: a clerk rates 1200 lb of class 100
// from Chicago to Dallas as a third party, opens the discount profiles from
// the quote, adds Chicago's prefix 606 as a shipping location from the main
// window's menu, and rates again: the location's outbound row now prices
// the quote. 12 cwt x 59.19 = 710.28 gross; third party 47.5 % (the
// default profile's 1,000 lb break) saves 337.38, net 372.90; the location
// 40.0 % (DISC_USADefault in its region 2, Texas) saves 284.11, net 426.17.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/SubsystemWindowTable.h"
#include "engine/AppState.h"
#include "platform/widgets/ClickableLabel.h"
#include "quotes/windows/Form3.h"
#include "quotes/windows/frmQPO.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"
#include "support/windows/ScriptedDialogs.h"
#include "support/windows/TypeOver.h"

using tw::ClickableLabel;
using tw::QuoteColumn;

namespace {

// The discount saved and the net charges the quote window shows.
QStringList discountAndNet(const tw::frmQPO& quote) {
    return {quote.cellLabel(1, QuoteColumn::Charge)->text().trimmed(),
            quote.cellLabel(2, QuoteColumn::Charge)->text().trimmed()};
}

void click(QWidget& window, const char* label) {
    QTest::mouseClick(window.findChild<ClickableLabel*>(label), Qt::LeftButton);
    QApplication::processEvents();
}

}  // namespace

class PricingCommandsTest : public QObject {
    Q_OBJECT

    tw::test::TempDir m_user;

private slots:
    void aLocationAddedFromTheMenuPricesTheNextQuote() {
        tw::AppState state{tw::AppPaths{tw::test::SampleAppDir() + "/", m_user.path().string()}};
        tw::test::ScriptedDialogs dialogs;
        tw::Form3 main{state, dialogs, tw::SubsystemWindowTable()};
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main) && main.startedUp());

        tw::test::TypeOverAndTab(main, "txtozip", "60601");
        tw::test::TypeOverAndTab(main, "txtdzip", "75201");
        main.findChild<QComboBox*>("cmbclass_0")->setCurrentText("100");
        tw::test::TypeOverAndTab(main, "txtweight_0", "1200");

        // The quote's discount command closes it and opens the default
        // profile: the customer has no location yet.
        QStringList thirdParty, location;
        dialogs.expect([&](QDialog& d) {
            thirdParty = discountAndNet(static_cast<tw::frmQPO&>(d));
            click(d, "mlblDiscounts");
        });
        dialogs.expect([&](QDialog& d) {
            QCOMPARE(d.objectName(), QString("frmSimpleDiscount"));
            click(d, "lblBack");
        });
        click(main, "lblRate");
        QCOMPARE(thirdParty, (QStringList{"$337.38", "$372.90"}));

        bool childOpen = false;
        dialogs.expect([&](QDialog& d) {
            QCOMPARE(d.objectName(), QString("frmShipLoc"));
            childOpen = state.mainWindow.ChildWindowOpen;
            click(d, "lblAdd");
            QTest::keyClicks(d.findChild<QLineEdit*>("txtShiploc"), "606");
            click(d, "lblOK");
            click(d, "lblExit");
        });
        click(main, "lblShipLoc");
        QVERIFY(childOpen);
        QVERIFY(!state.mainWindow.ChildWindowOpen);

        dialogs.expect([&](QDialog& d) {
            location = discountAndNet(static_cast<tw::frmQPO&>(d));
            click(d, "mlblDone");
        });
        click(main, "lblRate");
        QCOMPARE(location, (QStringList{"$284.11", "$426.17"}));

        // With a location, the menu's discount command opens the location
        // profile window.
        dialogs.expect([&](QDialog& d) {
            QCOMPARE(d.objectName(), QString("frmDiscounts"));
            click(d, "lblExit");
        });
        click(main, "lblDiscounts");
        QCOMPARE(dialogs.unexpected, 0);
        QCOMPARE(dialogs.pending(), std::size_t{0});
        QCOMPARE(dialogs.shown.size(), std::size_t{5});
    }
};

QTEST_MAIN(PricingCommandsTest)
#include "PricingCommands_test.moc"
