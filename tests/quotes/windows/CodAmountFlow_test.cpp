// The C.O.D. amount on the main window, on the sample tariff with C.O.D.
// ticked (3 % of the amount): 10001 to 30301, 500 lb of class 100, given
// 5000 (0.03 x 5000 = $150.00). Another shipment has the amount asked again,
// the amount window opening with the last amount selected; the same
// shipment rated again, or its discount changed in the quote, keeps it.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "quotes/windows/frmQPO.h"
#include "support/windows/CodAmountAnswers.h"
#include "support/windows/FindControl.h"
#include "support/windows/MainWindowFixture.h"

using namespace tw;
using namespace tw::test;

namespace {

void chooseClass(MainWindowFixture& main, const char* box, const QString& cls) {
    auto* classBox = main.find<QComboBox>(box);
    classBox->setCurrentIndex(classBox->findText(cls));
}

struct CodShipment {
    CodShipment() {
        TickCod(main.window());
        main.enterLane("10001", "30301");
        chooseClass(main, "cmbclass_0", "100");
        main.typeInto("txtweight_0", "500");
        main.tab();
    }

    // Rate on the main window, the amount window answered with `typed`.
    CodRating rate(const QString& typed, const std::function<void(frmQPO&)>& inQuote = {}) {
        const CodRating r = RateAnsweringCod(
            main.dialogs, [this] { main.click("lblRate"); }, typed, inQuote);
        // The main window is active again, as when the quote window closes
        // on the desktop, so the boxes' checks run as the clerk moves on.
        main.window().activateWindow();
        if (!QTest::qWaitForWindowActive(&main.window())) qWarning("main window not active");
        return r;
    }

    MainWindowFixture main{MainWindowFixture::OnSample{}};
};

}  // namespace

class CodAmountFlowTest : public QObject {
    Q_OBJECT

private slots:
    void anotherShipmentIsAskedAgain_data() {
        QTest::addColumn<QString>("change");  // the box changed before the second Rate
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("windows");
        QTest::addColumn<QString>("charge");
        const QStringList asked{"frmCOD", "frmQPO"};
        const QStringList quoted{"frmQPO"};
        QTest::newRow("nothing changed: kept, 0.03 x 5000") << ""
                                                            << "" << quoted << "$150.00";
        QTest::newRow("destination 60601, Enter keeps the amount: 0.03 x 5000")
            << "txtdzip"
            << "" << asked << "$150.00";
        QTest::newRow("destination 60601, 4000 typed: 0.03 x 4000") << "txtdzip"
                                                                    << "4000" << asked << "$120.00";
        QTest::newRow("weight 600, 4000 typed: 0.03 x 4000") << "txtweight_0"
                                                             << "4000" << asked << "$120.00";
        QTest::newRow("class 70, 4000 typed: 0.03 x 4000") << "cmbclass_0"
                                                           << "4000" << asked << "$120.00";
    }
    void anotherShipmentIsAskedAgain() {
        QFETCH(QString, change);
        QFETCH(QString, typed);
        QFETCH(QStringList, windows);
        QFETCH(QString, charge);
        CodShipment s;
        const CodRating first = s.rate("5000");
        QCOMPARE(first.windows, (QStringList{"frmCOD", "frmQPO"}));
        QCOMPARE(first.offered, QString());  // nothing entered before
        QCOMPARE(first.charge, QString("$150.00"));

        if (change == "txtdzip") {
            s.main.typeInto("txtdzip", "60601");
            s.main.tab();
        } else if (change == "txtweight_0") {
            s.main.typeInto("txtweight_0", "600");
            s.main.tab();
        } else if (change == "cmbclass_0") {
            chooseClass(s.main, "cmbclass_0", "70");
        }
        const CodRating second = s.rate(typed);
        QCOMPARE(second.windows, windows);
        if (windows.contains("frmCOD")) {
            QCOMPARE(second.offered, QString("$5000"));
            QCOMPARE(second.selected, QString("$5000"));
        }
        QCOMPARE(second.charge, charge);
        QCOMPARE(s.main.dialogs.unexpected, 0);
    }

    // A discount change re-rates the same shipment in the quote window: the
    // amount is charged unasked, and so is the next Rate of the shipment.
    void aDiscountChangeKeepsTheAmount() {
        CodShipment s;
        QString changed;
        const CodRating first = s.rate("5000", [&](frmQPO& quote) {
            s.main.dialogs.expect([](QDialog& discount) {
                QTest::keyClicks(Find<NumericMaskEdit>(discount, "mskChgDisc"), "25");
                QTest::mouseClick(Find<ClickableLabel>(discount, "lblDone"), Qt::LeftButton);
            });
            QTest::mouseClick(Find<QLineEdit>(quote, "txtChgDisc"), Qt::LeftButton);
            changed = Find<QLineEdit>(quote, "txtChgDisc")->text();
        });
        QCOMPARE(first.windows, (QStringList{"frmCOD", "frmQPO", "frmChgDisc"}));
        QCOMPARE(changed, QString("25.0"));
        QCOMPARE(first.charge, QString("$150.00"));  // 0.03 x 5000, read after the change
        const CodRating again = s.rate("4000");
        QCOMPARE(again.windows, QStringList{"frmQPO"});
        QCOMPARE(again.charge, QString("$150.00"));
        QCOMPARE(s.main.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(CodAmountFlowTest)
#include "CodAmountFlow_test.moc"
