// The rate-sheet window on the sample tariff: its lists, the refusals, a
// sheet printed to PDF and read back (headings, rows, pages), the scratch
// table empty after every print request, the points of a city, and Done.
// The rows' numbers are worked by hand in tests/utilities/RateSheet_test.cpp.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "engine/AppState.h"
#include "engine/TariffDatabase.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"
#include "support/windows/FindControl.h"
#include "support/windows/MainWindowFixture.h"
#include "support/windows/ScriptedDialogs.h"
#include "utilities/RateSheet.h"
#include "utilities/windows/frmRateSheet.h"

namespace {

// The text of a PDF, one entry per non-empty line with runs of blanks made
// one, and its page count (pages are parted by form feeds).
struct PdfText {
    QStringList lines;
    // Stays 0 when pdftotext does not finish, so a comparison with an expected page count fails.
    int pages = 0;
};

// Whether the PDF's pages are wider than high.
bool landscape(const QString& pdf) {
    QProcess run;
    // Poppler's pdfinfo has to be on the path. If it cannot start or takes over 30 seconds, the
    // answer is false, the same as for a portrait page.
    run.start("pdfinfo", {pdf});
    if (!run.waitForFinished(30000)) return false;
    // The two groups capture width and height. For "Page size: 792 x 612 pts" the test is 792 >
    // 612, which is true; with the numbers swapped it is false, and output without a size line
    // gives false too.
    const QRegularExpression size(R"(Page size:\s+([\d.]+) x ([\d.]+))");
    const auto match = size.match(QString::fromUtf8(run.readAllStandardOutput()));
    return match.hasMatch() && match.captured(1).toDouble() > match.captured(2).toDouble();
}

// Runs pdftotext and tidies its output for exact comparison. The -layout switch keeps the columns
// of a table row on one text line, and the final "-" sends the text to standard output instead of
// a file.
PdfText readPdf(const QString& pdf) {
    QProcess run;
    run.start("pdftotext", {"-layout", pdf, "-"});
    // The failure comes back as an ordinary line, so a test that prints the lines on a mismatch
    // shows the reason.
    if (!run.waitForFinished(30000)) return {{"pdftotext did not finish"}, 0};
    const QString text = QString::fromUtf8(run.readAllStandardOutput());
    PdfText result;
    // pdftotext closes each page with a form feed, the last one included, so the count of form
    // feeds is the page count without adding one.
    result.pages = int(text.count('\f'));
    for (QString line : text.split('\n')) {
        // A form feed counts as white space here, so simplified() also strips the one that sticks
        // to the first line of a following page. Without that, the first line of page two would
        // not equal the same line of page one.
        line = line.simplified();
        if (!line.isEmpty()) result.lines << line;
    }
    return result;
}

// One open rate-sheet window with its own sample tariff, scratch folder and scripted dialogs, so
// no test sees rows or files left by another. The helpers find controls by object name and drive
// them with mouse events.
struct RateSheetWindow {
    RateSheetWindow() : window(sample.state(), dialogs) {
        dialogs.printPdfPath = QString::fromStdString((dir.path() / "sheet.pdf").string());
        window.show();
    }
    template <typename T>
    T* find(const char* name) {
        return tw::test::Find<T>(window, name);
    }
    // Each call replaces the earlier selection. An unknown city ends the whole run through qFatal,
    // because a QVERIFY in a helper would only leave the helper and let the test go on with too
    // few destinations.
    void select(const QStringList& cities) {
        auto* list = find<QListWidget>("lstTo");
        list->clearSelection();
        for (const QString& city : cities) {
            const auto items = list->findItems(city, Qt::MatchExactly);
            if (items.isEmpty()) qFatal("no city %s", qPrintable(city));
            items.first()->setSelected(true);
        }
    }
    // The count must not exceed the list's length: item(i) is null past the end and is used
    // unchecked.
    void selectFirst(int count) {
        auto* list = find<QListWidget>("lstTo");
        list->clearSelection();
        for (int i = 0; i < count; ++i) list->item(i)->setSelected(true);
    }
    void print() { QTest::mouseClick(find<tw::ClickableLabel>("lblRate"), Qt::LeftButton); }
    void rightPress(const QString& city) {
        auto* list = find<QListWidget>("lstTo");
        // The city must be in the list, since first() is called on the matches without a check.
        QListWidgetItem* item = list->findItems(city, Qt::MatchExactly).first();
        // visualItemRect gives viewport coordinates, so a row scrolled out of sight would have its
        // centre outside the viewport. Scrolling first makes the press land on the row. Only a
        // press is sent, with no release.
        list->scrollToItem(item);
        QTest::mousePress(list->viewport(), Qt::RightButton, {},
                          list->visualItemRect(item).center());
    }
    QStringList items(const char* listName) {
        QStringList texts;
        auto* list = find<QListWidget>(listName);
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
    // Reads the scratch rows through the same state the window works on, so it sees what a print
    // request left behind.
    bool sheetEmpty() { return tw::RateSheetRows(sample.state()).empty(); }

    // Member order matters. The window's constructor is handed the sample's state and the dialogs,
    // so both are declared before it; destruction runs the other way and takes the window down
    // first.
    tw::test::SampleTariff sample;
    tw::test::TempDir dir;
    tw::test::ScriptedDialogs dialogs;
    tw::frmRateSheet window;
};

}  // namespace

class RateSheetWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheCitiesAndTheDefaultDensity() {
        RateSheetWindow w;
        auto* from = w.find<QComboBox>("cmbFrom");
        // 139 base zones, one city each, and a second city in E2A, G8A, J2A,
        // J6A, K1A, T1A and V1A: 139 + 7 = 146.
        QCOMPARE(from->count(), 146);
        // An origin is chosen from the start, which is why the tests that never touch cmbFrom
        // still have one.
        QCOMPARE(from->currentIndex(), 0);
        QCOMPARE(w.items("lstTo").size(), 146);
        // Each city once: a second "TORONTO, ON" would stand for another zone.
        const QStringList to = w.items("lstTo");
        // The set drops duplicates, so equal sizes mean that no city name occurs twice.
        QCOMPARE(QSet<QString>(to.begin(), to.end()).size(), to.size());
        QCOMPARE(to.count("TORONTO, ON"), 1);
        QCOMPARE(to.count("VANCOUVER, BC"), 1);
        QCOMPARE(w.find<QListWidget>("lstTo")->selectionMode(),
                 QAbstractItemView::ExtendedSelection);
        // The mask keeps the leading zero; the printed sheet shows the same density as 9.9.
        QCOMPARE(w.find<tw::NumericMaskEdit>("mskDensity")->text(), QString("09.9"));
        QCOMPARE(w.find<tw::ClickableLabel>("lblRate")->text(), QString("Print "));
        QVERIFY(w.find<QListWidget>("lstCities")->isHidden());
    }

    void printedSheetReadsBack() {
        RateSheetWindow w;
        w.find<QComboBox>("cmbFrom")->setCurrentText("CALGARY, AB");
        // Named in another order than the list's: the rows expected below run Halifax, Iqaluit,
        // Toronto, Winnipeg, so the sheet does not follow this call. Iqaluit adds a destination
        // that prints text in place of amounts.
        w.select({"WINNIPEG, MB", "TORONTO, ON", "HALIFAX, NS", "IQALUIT, NU"});
        w.print();
        QCOMPARE(w.dialogs.printerDialogs, 1);
        QVERIFY(w.dialogs.shown.empty());
        const PdfText pdf = readPdf(w.dialogs.printPdfPath);
        QCOMPARE(pdf.pages, 1);
        // The destinations in the list's order.
        const QStringList expected = {"Domestic Rate Tariff",
                                      "FROM: CALGARY, AB DENSITY: 9.9 lbs per cubic foot",
                                      "Destination Cities M/C L5C 500 1000 2000 5000 10000",
                                      "HALIFAX, NS 137.95 150.39 120.31 99.26 75.20 51.32 34.97",
                                      "IQALUIT, NU No Service",
                                      "TORONTO, ON 118.94 116.94 93.55 77.18 58.47 39.91 27.19",
                                      "WINNIPEG, MB 92.26 69.97 55.98 46.18 34.99 27.29 21.69",
                                      "Rates are expressed in Canadian dollars per CWT"};
        // indexOf gives -1 when the title is absent, and the failure then prints all the text
        // read. The comparison takes eight lines from the title on, so any text above it does not
        // matter.
        const int first = int(pdf.lines.indexOf("Domestic Rate Tariff"));
        QVERIFY2(first >= 0, qPrintable(pdf.lines.join('\n')));
        QCOMPARE(pdf.lines.mid(first, expected.size()), expected);
        QVERIFY2(pdf.lines.last().startsWith(
                     "Rates effective " +
                     QString::fromStdString(w.sample.state().settings.EffectiveDate)),
                 qPrintable(pdf.lines.last()));
        // The last line carries the effective date at its start and the page number at its end.
        QVERIFY(pdf.lines.last().endsWith(" 1"));
        QVERIFY(w.sheetEmpty());
    }

    void truckloadColumnsAndPages_data() {
        QTest::addColumn<int>("destinations");
        QTest::addColumn<bool>("truckload");
        QTest::addColumn<int>("pages");
        // These two rows hold the page limit from both sides: 32 destinations still fit on one
        // page, and the 33rd starts a second.
        QTest::newRow("32 destinations, one page") << 32 << false << 1;
        QTest::newRow("33 destinations, two pages") << 33 << false << 2;
        QTest::newRow("33 with truckload rates") << 33 << true << 2;
    }
    void truckloadColumnsAndPages() {
        QFETCH(int, destinations);
        QFETCH(bool, truckload);
        QFETCH(int, pages);
        RateSheetWindow w;
        w.find<QComboBox>("cmbFrom")->setCurrentText("CALGARY, AB");
        // Each of these first cities must have service from Calgary. A "No Service" line has no
        // amounts, would not match the row pattern below, and would leave the row count short.
        w.selectFirst(destinations);
        w.find<QCheckBox>("chkTruckLoadRates")->setChecked(truckload);
        w.find<tw::NumericMaskEdit>("mskDensity")->setMaskedText("12.5");
        w.print();
        const PdfText pdf = readPdf(w.dialogs.printPdfPath);
        QCOMPARE(pdf.pages, pages);
        const QString heading = truckload ? "Destination Cities M/C L5C 500 1000 2000 5000 "
                                            "10000 15000 20000 25000"
                                          : "Destination Cities M/C L5C 500 1000 2000 5000 10000";
        // The headings repeat on each page, so on a two-page sheet both lines must be found twice.
        QCOMPARE(pdf.lines.count(heading), pages);
        QCOMPARE(pdf.lines.count("FROM: CALGARY, AB DENSITY: 12.5 lbs per cubic foot"), pages);
        // Every row prints whole: a city and its seven or ten amounts.
        const QRegularExpression row(QString(R"(^\D+( \d+\.\d\d){%1}$)").arg(truckload ? 10 : 7));
        int rows = 0;
        for (const QString& line : pdf.lines) rows += row.match(line).hasMatch() ? 1 : 0;
        QCOMPARE(rows, destinations);
        if (pages == 2) QVERIFY(pdf.lines.last().endsWith(" 2"));
        // The three extra truckload columns go with a landscape page; without them the sheet must
        // not be wider than high.
        QCOMPARE(landscape(w.dialogs.printPdfPath), truckload);
        QVERIFY(w.sheetEmpty());
    }

    void cancelledPrinterPrintsNothingAndEmptiesTheSheet() {
        RateSheetWindow w;
        w.dialogs.printPdfPath.clear();  // the printer dialog is cancelled
        w.select({"WINNIPEG, MB"});
        w.print();
        QCOMPARE(w.dialogs.printerDialogs, 1);
        QVERIFY(w.dialogs.shown.empty());
        QVERIFY(w.sheetEmpty());
        // The next sheet holds only its own rows.
        w.dialogs.printPdfPath = QString::fromStdString((w.dir.path() / "next.pdf").string());
        w.select({"HALIFAX, NS"});
        w.print();
        const PdfText pdf = readPdf(w.dialogs.printPdfPath);
        // The origin is unchanged and only Halifax is chosen now, so a Winnipeg line could come
        // only from rows the cancelled request left behind.
        QVERIFY(!pdf.lines.join('\n').contains("WINNIPEG"));
        QVERIFY(pdf.lines.join('\n').contains("HALIFAX, NS"));
    }

    void refusals_data() {
        QTest::addColumn<bool>("origin");
        QTest::addColumn<QString>("text");
        QTest::newRow("no origin")
            << false << "You did not specify an Origin City.  Please try again.";
        QTest::newRow("no destination")
            << true << "You did not specify any destination cities.  Please try again.";
    }
    void refusals() {
        QFETCH(bool, origin);
        QFETCH(QString, text);
        RateSheetWindow w;
        // Each case lacks one thing only. Here index -1 takes the origin away while a destination
        // is chosen; in the other case the preselected origin stays and the destination list is
        // left without a selection.
        if (!origin) {
            w.find<QComboBox>("cmbFrom")->setCurrentIndex(-1);
            w.select({"WINNIPEG, MB"});
        }
        // The answer is queued before the click, because the message opens and is closed while the
        // click is still being handled.
        w.dialogs.expectKey('\r');
        w.print();
        QCOMPARE(int(w.dialogs.shown.size()), 1);
        QCOMPARE(w.dialogs.shown[0].title, QString("Data Entry Error"));
        QCOMPARE(w.dialogs.shown[0].text, text);
        // The refusal comes before the printer is asked for, and no rows are written to the
        // scratch table.
        QCOMPARE(w.dialogs.printerDialogs, 0);
        QVERIFY(w.sheetEmpty());
    }

    void aCityNoListHoldsIsAnErrorAndPrintsNothing() {
        RateSheetWindow w;
        // The new base zone puts "NOWHERE, MB" among the destinations, yet printing it ends in an
        // error message. The window inside w was built earlier and does not list the city, so a
        // second window is made on the same state.
        w.sample.state().db().dbTariff->execute(
            "INSERT INTO basezone00 (city, state, zip) VALUES ('NOWHERE', 'MB', 'R2C')");
        tw::frmRateSheet window(w.sample.state(), w.dialogs);  // lists made after the row
        auto* list = window.findChild<QListWidget*>("lstTo");
        for (const char* city : {"WINNIPEG, MB", "NOWHERE, MB"})
            list->findItems(city, Qt::MatchExactly).first()->setSelected(true);
        w.dialogs.expectKey('\r');
        // The print helper clicks in w.window, so the second window's label is found and clicked
        // directly.
        QTest::mouseClick(window.findChild<tw::ClickableLabel*>("lblRate"), Qt::LeftButton);
        QCOMPARE(int(w.dialogs.shown.size()), 1);
        QCOMPARE(w.dialogs.shown[0].title, QString("Error"));
        QVERIFY2(w.dialogs.shown[0].text.contains("NOWHERE, MB"),
                 qPrintable(w.dialogs.shown[0].text));
        QCOMPARE(w.dialogs.printerDialogs, 0);
        // Winnipeg was chosen along with the failing city; its row must not stay behind either.
        QVERIFY(w.sheetEmpty());
    }

    void rightPressShowsThePointsOfACity() {
        RateSheetWindow w;
        w.select({"WINNIPEG, MB"});
        w.rightPress("CHARLOTTETOWN, PE");
        auto* points = w.find<QListWidget>("lstCities");
        QVERIFY(!points->isHidden());
        QCOMPARE(w.items("lstCities"),
                 QStringList({"CHARLOTTETOWN, PE", "STRATFORD, PE", "SUMMERSIDE, PE"}));
        QCOMPARE(w.find<QLabel>("hdlRightClick")->text(),
                 QString("Click anywhere on this list when you're done"));
        // A second city's points join the first's, sorted.
        w.rightPress("MONTAGUE, PE");
        // The second press adds Montague and Portage to the three points already there, and the
        // five are sorted as one list instead of being appended in two groups.
        QCOMPARE(w.items("lstCities"),
                 QStringList({"CHARLOTTETOWN, PE", "MONTAGUE, PE", "PORTAGE, PE", "STRATFORD, PE",
                              "SUMMERSIDE, PE"}));
        // The right presses left the destinations chosen as they were.
        QCOMPARE(w.find<QListWidget>("lstTo")->selectedItems().size(), 1);
        QTest::mouseClick(points->viewport(), Qt::LeftButton);
        QVERIFY(points->isHidden());
        // Hiding also empties the list, so a later right press would not join its points to these.
        QCOMPARE(points->count(), 0);
        QVERIFY(w.find<QLabel>("hdlRightClick")->text().startsWith("Right click on any"));
    }

    void doneGivesBackTheRatingStateItFound() {
        RateSheetWindow w;
        // A copy, not a reference: printing changes the shared rating state, and the old values
        // are needed after Done.
        const tw::RatingContext found = w.sample.state().rating;
        w.select({"WINNIPEG, MB"});
        w.print();
        // These two checks show that printing did change the state. Without them the comparisons
        // after Done would also hold if nothing had been touched.
        QCOMPARE(w.sample.state().rating.Dest.Country, tw::kCountryCanada);
        QVERIFY(w.sample.state().rating.Lane.RateBase != found.Lane.RateBase);
        QTest::mouseClick(w.find<tw::ClickableLabel>("lblDone"), Qt::LeftButton);
        QVERIFY(!w.window.isVisible());
        const tw::RatingContext& back = w.sample.state().rating;
        QCOMPARE(back.Origin.PostalCode, found.Origin.PostalCode);
        QCOMPARE(back.Origin.Country, found.Origin.Country);
        QCOMPARE(back.Dest.PostalCode, found.Dest.PostalCode);
        QCOMPARE(back.Dest.Country, found.Dest.Country);
        QCOMPARE(back.Lane.RateBase, found.Lane.RateBase);
        QCOMPARE(back.Lane.GridRates, found.Lane.GridRates);
    }

    void theMainWindowOpensItFromRateSheets() {
        tw::test::MainWindowFixture main(tw::test::MainWindowFixture::OnSample{});
        bool flagWhileOpen = false;
        // The flag is read inside the handler because it is on only while the child window is
        // open. After the click on the main window returns, it must be off again.
        main.dialogs.expect([&](QDialog& d) {
            flagWhileOpen = main.state().mainWindow.ChildWindowOpen;
            QTest::mouseClick(d.findChild<tw::ClickableLabel*>("lblDone"), Qt::LeftButton);
        });
        main.click("lblRateSheets");
        QCOMPARE(int(main.dialogs.shown.size()), 1);
        QCOMPARE(main.dialogs.shown[0].name, QString("frmRateSheet"));
        QVERIFY(flagWhileOpen);
        QVERIFY(!main.state().mainWindow.ChildWindowOpen);
        QCOMPARE(main.dialogs.unexpected, 0);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated .moc must be included after it for
// the test to build and its slots to be found.
QTEST_MAIN(RateSheetWindowTest)
#include "RateSheetWindow_test.moc"
