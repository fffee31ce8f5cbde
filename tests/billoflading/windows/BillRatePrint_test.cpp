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
#include "quotes/windows/frmQPO.h"
#include "support/ChicagoTorontoBill.h"
#include "support/TempDir.h"
#include "support/windows/CodAmountAnswers.h"
#include "support/windows/MainWindowFixture.h"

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

// The quote window's grid as shown.
QList<QStringList> QuoteCells(QDialog& dialog) {
    auto& quote = static_cast<frmQPO&>(dialog);
    QList<QStringList> rows;
    for (int r = 0; quote.cellLabel(r, QuoteColumn::Class) != nullptr; ++r) {
        QStringList row;
        for (int c = 0; c < 4; ++c) row << quote.cellLabel(r, QuoteColumn(c))->text().trimmed();
        rows << row;
    }
    return rows;
}

}  // namespace

class BillRatePrintTest : public QObject {
    Q_OBJECT

private slots:
    void rateShowsTheBillsQuoteUntilDone() {
        RatePrintFixture t;
        QCOMPARE(Text(*t.window, "cmbBillNbr"), QString("1001"));
        // The main window's points, another lane.
        t.f.state().rating.Origin = {"10001", "100", "NY", "NEW YORK, NY", 1, kCountryUS};
        t.f.state().rating.Dest = {"30301", "303", "GA", "ATLANTA, GA", 1, kCountryUS};
        int totalWeightShown = 0;
        t.f.dialogs.expect([&](QDialog& quote) {
            totalWeightShown = t.f.state().rating.Totals.TotalWeight;
            Click(quote, "mlblDone");
        });
        Click(*t.window, "mlblRate");
        QCOMPARE(t.f.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(t.f.dialogs.shown[0].name, QString("frmQPO"));
        QCOMPARE(totalWeightShown, 75);
        // The main window's points are back as they were.
        QCOMPARE(t.f.state().rating.Origin.PostalCode, std::string("10001"));
        QCOMPARE(int(t.f.state().rating.Origin.Country), int(kCountryUS));
        QCOMPARE(t.f.state().rating.Dest.State, std::string("GA"));
        QCOMPARE(int(t.f.state().rating.Dest.Country), int(kCountryUS));
        QVERIFY(!t.f.state().billOfLading.KeepLines);
        QCOMPARE(t.f.dialogs.unexpected, 0);
    }

    // The bill's quote is the quote of the same shipment typed on the main
    // window: Chicago to Toronto, 3000 lb of class 70.
    void billQuoteEqualsTheMainWindowsQuote() {
        MainWindowFixture main(MainWindowFixture::OnSample{});
        main.enterLane("60601", "M5V 2T6");
        main.typeInto("txtweight_0", "3000");
        auto* classBox = main.find<QComboBox>("cmbclass_0");
        classBox->setCurrentIndex(classBox->findText("70"));
        QList<QStringList> typed, billed;
        main.dialogs.expect([&](QDialog& quote) {
            typed = QuoteCells(quote);
            Click(quote, "mlblDone");
        });
        main.click("lblRate");
        QCOMPARE(main.dialogs.shown.size(), std::size_t(1));

        Database& db = *main.state().db().dbTariff;
        SaveChicagoTorontoBill(db, BillDirection::ChicagoToToronto);
        frmBL window(main.state(), main.dialogs);
        window.show();
        main.dialogs.expect([&](QDialog& quote) {
            billed = QuoteCells(quote);
            Click(quote, "mlblDone");
        });
        Click(window, "mlblRate");
        QCOMPARE(main.dialogs.shown.size(), std::size_t(2));
        QCOMPARE(typed[0].mid(0, 2), (QStringList{"70", "3000 lbs"}));
        QVERIFY(typed[2].contains("Net Charges"));
        QCOMPARE(billed, typed);
        QCOMPARE(main.dialogs.unexpected, 0);
    }

    // A bill is a shipment of its own. With C.O.D. ticked on the main window
    // (its shipment given 5000, 0.03 x 5000 = $150.00, or not yet rated),
    // the bill's Rate and its Print with rates ask the bill's own amount,
    // offering none, and charge it (0.03 x 2000 = $60.00). The main window's
    // question and amount are left as they were: its next Rate charges its
    // own 5000 unasked, or asks, offering nothing of the bill's.
    void aBillIsAskedItsOwnCodAmount_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("billWindows");
        QTest::addColumn<bool>("mainRatedFirst");
        QTest::addColumn<QStringList>("mainWindowsAfter");
        const QStringList asked{"frmCOD", "frmQPO"};
        const QStringList quoted{"frmQPO"};
        const QStringList printed{"frmCOD"};
        QTest::newRow("Rate, the main window's shipment given 5000")
            << "mlblRate" << asked << true << quoted;
        QTest::newRow("Print with rates, the main window's shipment given 5000")
            << "mlblPrint" << printed << true << quoted;
        QTest::newRow("Rate, C.O.D. only ticked on the main window")
            << "mlblRate" << asked << false << asked;
        QTest::newRow("Print with rates, C.O.D. only ticked on the main window")
            << "mlblPrint" << printed << false << asked;
    }
    void aBillIsAskedItsOwnCodAmount() {
        QFETCH(QString, command);
        QFETCH(QStringList, billWindows);
        QFETCH(bool, mainRatedFirst);
        QFETCH(QStringList, mainWindowsAfter);
        MainWindowFixture main(MainWindowFixture::OnSample{});
        TempDir output;
        main.state().paths.outputDir = output.path().string();
        TickCod(main.window());
        main.enterLane("10001", "30301");
        main.typeInto("txtweight_0", "500");
        main.tab();
        auto rateMain = [&] {
            return RateAnsweringCod(
                main.dialogs, [&] { main.click("lblRate"); }, "5000");
        };
        if (mainRatedFirst) QCOMPARE(rateMain().charge, QString("$150.00"));

        // Chicago to Toronto, 3000 lb of class 70.
        SaveChicagoTorontoBill(*main.state().db().dbTariff, BillDirection::ChicagoToToronto);
        SetConfigValue(main.state(), "BL_PrintRates", "yes");
        const std::filesystem::path printed = output.path() / "quote.pdf";
        main.dialogs.printPdfPath = QString::fromStdString(printed.string());
        frmBL window(main.state(), main.dialogs);
        window.show();
        const CodRating billed = RateAnsweringCod(
            main.dialogs, [&] { Click(window, command.toLatin1().constData()); }, "2000");
        QCOMPARE(billed.windows, billWindows);
        QCOMPARE(billed.offered, QString());
        if (command == "mlblRate") {
            QCOMPARE(billed.charge, QString("$60.00"));
        } else {
            const std::string quote = PdfText(printed);
            QVERIFY2(quote.find("C.O.D. charge") != std::string::npos, quote.c_str());
            QVERIFY2(quote.find("$60.00") != std::string::npos, quote.c_str());
            QVERIFY2(quote.find("$150.00") == std::string::npos, quote.c_str());
        }
        window.close();

        const CodRating after = rateMain();
        QCOMPARE(after.windows, mainWindowsAfter);
        QCOMPARE(after.offered, QString());
        QCOMPARE(after.charge, QString("$150.00"));
        QCOMPARE(main.dialogs.unexpected, 0);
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
        // Two copies are two pages of the one file, opened once; the quote
        // is printed once.
        const std::filesystem::path written = t.output.path() / "BL.pdf";
        QCOMPARE(t.f.dialogs.openedDocuments,
                 std::vector<QString>{QString::fromStdString(written.string())});
        QCOMPARE(ReadBack(written).pages, std::size_t(2));
        QCOMPARE(t.f.dialogs.printerDialogs, 1);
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
