// The windows that rate through the shared rating state for their own ends
// (the batch test, the rate sheets, a stored bill's rating) give that state
// back when they are done: the main window's Rate quotes the shipment its
// boxes show, the same quote before and after the other window was used.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "billoflading/windows/frmBL.h"
#include "engine/AppState.h"
#include "engine/TariffDatabase.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "quotes/windows/frmQPO.h"
#include "support/ChicagoTorontoBill.h"
#include "support/TempDir.h"
#include "support/windows/FindControl.h"
#include "support/windows/MainWindowFixture.h"

using namespace tw;
using namespace tw::test;

namespace {

using Cells = QList<QStringList>;

Cells readCells(const frmQPO& quote) {
    Cells rows;
    for (int r = 0; quote.cellLabel(r, QuoteColumn::Class); ++r) {
        QStringList row;
        for (int c = 0; c < 4; ++c) row << quote.cellLabel(r, QuoteColumn(c))->text().trimmed();
        rows << row;
    }
    return rows;
}

void clickLabel(QWidget& window, const char* name) {
    QTest::mouseClick(Find<ClickableLabel>(window, name), Qt::LeftButton);
}

// Chicago to Toronto, 1,200 lb of the saved first class, typed and verified.
struct MainWindowLane {
    MainWindowLane() {
        main.state().paths.outputDir = output.path().string();
        main.enterLane("60601", "M5V 2T6");
        main.typeInto("txtweight_0", "1200");
        main.tab();
    }
    // Rate on the main window; the quote window's cells, empty when no
    // quote window opened.
    Cells rate() {
        Cells cells;
        main.dialogs.expect([&](QDialog& d) {
            if (auto* quote = qobject_cast<frmQPO*>(&d)) cells = readCells(*quote);
            clickLabel(d, "mlblDone");
        });
        main.click("lblRate");
        return cells;
    }

    MainWindowFixture main{MainWindowFixture::OnSample{}};
    TempDir output;
};

}  // namespace

class RateAfterOtherWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void theBatchTestGivesTheMainWindowItsShipmentBack() {
        MainWindowLane m;
        const Cells before = m.rate();
        QVERIFY(!before.isEmpty());
        QVERIFY(before[2].join(' ').contains("Net Charges"));

        m.main.dialogs.expect([&](QDialog& pony) {
            auto code = [&](const char* text) {
                auto* box = Find<QLineEdit>(pony, "txtPwd");
                box->clear();
                QTest::keyClicks(box, text);
                Find<QPushButton>(pony, "cmdRun")->click();
            };
            // Test rates the file's cases, the last one another lane.
            m.main.dialogs.expectKey('Y');
            Find<QPushButton>(pony, "cmdTest")->click();
            code("tw08");
            code("halvrn");
            Find<QComboBox>(pony, "cboNMFC")->setCurrentText("100");
            Find<QLineEdit>(pony, "txtozip")->setText("30301");
            Find<NumericMaskEdit>(pony, "mskDiscount")->setText("00.0");
            Find<QPushButton>(pony, "cmdRun")->click();
            Find<QPushButton>(pony, "cmdExit")->click();
        });
        QTest::mousePress(m.main.find<ClickableLabel>("lblPony"), Qt::RightButton,
                          Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m.main.dialogs.shown.at(1).name, QString("frmPony"));
        QCOMPARE(m.main.dialogs.shown.at(2).text, QString("Do you want TW rates?"));

        QCOMPARE(m.rate(), before);
        QCOMPARE(m.main.dialogs.unexpected, 0);
    }

    void rateSheetsGiveTheMainWindowItsShipmentBack() {
        MainWindowLane m;
        const Cells before = m.rate();
        QVERIFY(!before.isEmpty());

        m.main.dialogs.printPdfPath =
            QString::fromStdString((m.output.path() / "sheet.pdf").string());
        m.main.dialogs.expect([&](QDialog& sheet) {
            auto* to = Find<QListWidget>(sheet, "lstTo");
            to->findItems("WINNIPEG, MB", Qt::MatchExactly).first()->setSelected(true);
            clickLabel(sheet, "lblRate");
            clickLabel(sheet, "lblDone");
        });
        m.main.click("lblRateSheets");
        QCOMPARE(m.main.dialogs.shown.at(1).name, QString("frmRateSheet"));
        QVERIFY(std::filesystem::exists(m.output.path() / "sheet.pdf"));

        QCOMPARE(m.rate(), before);
        QCOMPARE(m.main.dialogs.unexpected, 0);
    }

    void aStoredBillsRatingGivesTheMainWindowItsShipmentBack() {
        MainWindowLane m;
        const Cells before = m.rate();
        QVERIFY(!before.isEmpty());

        // Toronto to Chicago, 3,000 lb of class 70: another lane and weight.
        Database& db = *m.main.state().db().dbTariff;
        SaveChicagoTorontoBill(db, BillDirection::TorontoToChicago);
        frmBL bills(m.main.state(), m.main.dialogs);
        bills.show();
        Cells billed;
        m.main.dialogs.expect([&](QDialog& quote) {
            billed = readCells(static_cast<frmQPO&>(quote));
            clickLabel(quote, "mlblDone");
        });
        clickLabel(bills, "mlblRate");
        QVERIFY(!billed.isEmpty());
        QVERIFY(billed != before);
        bills.close();

        QCOMPARE(m.rate(), before);
        QCOMPARE(m.main.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(RateAfterOtherWindowsTest)
#include "RateAfterOtherWindows_test.moc"
