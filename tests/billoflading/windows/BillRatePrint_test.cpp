// The bill window's Rate, Print and Config commands on a scratch copy of the
// sample tariff: the quote window shown for the bill, the lane nobody
// serves, the PDF written and handed to the viewer, the quote printed with
// it, and the print settings window.

#include <QCheckBox>
#include <QTest>

#include "../BLPdfReadBack.h"
#include "BillWindowFixture.h"
#include "billoflading/windows/frmBL.h"
#include "engine/Settings.h"
#include "support/TempDir.h"

using namespace tw;
using namespace tw::test;

namespace {

// The window on the fixture's parties with bill 1001 (Chicago to Toronto,
// 3 Bolts of 75 lb) stored and shown, its files going to a scratch folder.
struct RatePrintFixture {
    RatePrintFixture() {
        f.state().paths.outputDir = output.path().string();
        f.storeBill("1001");
        window = f.open<frmBL>();
    }
    BillWindowFixture f;
    TempDir output;
    std::unique_ptr<frmBL> window;
};

}  // namespace

class BillRatePrintTest : public QObject {
    Q_OBJECT

private slots:
    void rateShowsTheBillsQuoteUntilDone() {
        RatePrintFixture t;
        QCOMPARE(Text(*t.window, "cmbBillNbr"), QString("1001"));
        int totalWeightShown = 0;
        t.f.dialogs.expect([&](QDialog& quote) {
            totalWeightShown = t.f.state().rating.Totals.TotalWeight;
            Click(quote, "mlblDone");
        });
        Click(*t.window, "mlblRate");
        QCOMPARE(t.f.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(t.f.dialogs.shown[0].name, QString("frmQPO"));
        QCOMPARE(totalWeightShown, 75);
        QCOMPARE(t.f.state().rating.Dest.State, std::string("ON"));
        QVERIFY(!t.f.state().billOfLading.KeepLines);
        QCOMPARE(t.f.dialogs.unexpected, 0);
    }

    void aLaneNobodyServesShowsNoServiceAndNoQuote() {
        RatePrintFixture t;
        SaveParty(t.f.db(), {0, "Iqaluit Depot", "1 Airport Rd", "IQALUIT", "NU", "X0A0H0", 2},
                  false);
        BillRecord bill = *LoadBill(t.f.db(), FindBLID(t.f.db(), "1001"));
        bill.ConsigneeID = 4;
        SaveBill(t.f.db(), bill, true);
        t.f.dialogs.expectKey('\r');
        Click(*t.window, "mlblRate");
        QCOMPARE(t.f.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(t.f.dialogs.shown[0].title, QString("No Service"));
        QCOMPARE(Focused(*t.window), QString("cmbBillNbr"));
        QCOMPARE(t.f.dialogs.unexpected, 0);
    }

    void printWritesTheBillAndOpensItInTheViewer() {
        RatePrintFixture t;
        Click(*t.window, "mlblPrint");
        const QString written = QString::fromStdString((t.output.path() / "BL.pdf").string());
        QCOMPARE(t.f.dialogs.openedDocuments, std::vector<QString>{written});
        const ReadBackPdf pdf = ReadBack(written.toStdString());
        QCOMPARE(pdf.fields.at("SN#").value, std::string("1001"));
        QCOMPARE(pdf.fields.at("ConCityStateZip").value, std::string("TORONTO, ON  M5V2T6"));
        QCOMPARE(pdf.fields.at("Weight1").value, std::string("75"));
        QVERIFY(t.f.dialogs.shown.empty());
        QCOMPARE(t.f.dialogs.printerDialogs, 0);
        QVERIFY(!t.f.state().billOfLading.PrintingBill);
    }

    void printWithRatesPrintsTheQuoteToo() {
        RatePrintFixture t;
        SetConfigValue(t.f.state(), "BL_PrintRates", "yes");
        SetConfigValue(t.f.state(), "BL_Copies", "2");
        t.f.dialogs.printPdfPath = QString::fromStdString((t.output.path() / "quote.pdf").string());
        Click(*t.window, "mlblPrint");
        QCOMPARE(t.f.dialogs.openedDocuments.size(), std::size_t(2));
        QCOMPARE(t.f.dialogs.printerDialogs, 2);
        const std::string quote = PdfText(t.output.path() / "quote.pdf");
        QVERIFY2(quote.find("TORONTO") != std::string::npos, quote.c_str());
    }

    void configSetsTheSwitchesAndTheSettings() {
        RatePrintFixture t;
        t.f.dialogs.expect([](QDialog& config) {
            Find<QCheckBox>(config, "chkPrintRates")->setChecked(true);
            Click(config, "mlblDone");
        });
        Click(*t.window, "mlblConfig");
        QCOMPARE(t.f.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(t.f.dialogs.shown[0].name, QString("frmBLConfig"));
        QCOMPARE(GetConfigValue(t.f.state(), "BL_PrintRates", ""), std::string("yes"));
        QVERIFY(t.window->printSwitches.boolPrintRates);
        QCOMPARE(t.f.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(BillRatePrintTest)
#include "BillRatePrint_test.moc"
