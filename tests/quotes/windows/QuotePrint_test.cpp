// Printing a quote: the character columns of each kind of row, one line per
// row, the text read back from a printed PDF, and a cancelled printer
// dialog printing nothing.

#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "quotes/QuotePrint.h"
#include "quotes/QuoteSheet.h"
#include "quotes/windows/QuotePrinting.h"
#include "support/TempDir.h"
#include "support/windows/ScriptedDialogs.h"

using tw::QuoteColumn;
using tw::QuoteSheet;

namespace {

struct Row {
    const char* cls;
    const char* weight;
    const char* rate;
    const char* charge;
};

// A sheet as the quote builder leaves it: rows 1-17 with a single space in
// the weight, rate and charge cells before the rows are written.
QuoteSheet makeSheet(const std::vector<Row>& rows, const char* discount) {
    QuoteSheet sheet;
    for (int r = 1; r < QuoteSheet::kLaidOutRows; ++r)
        for (QuoteColumn c : {QuoteColumn::Weight, QuoteColumn::Rate, QuoteColumn::Charge})
            sheet.setText(r, c, " ");
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        sheet.setText(r, QuoteColumn::Class, rows[r].cls);
        sheet.setText(r, QuoteColumn::Weight, rows[r].weight);
        sheet.setText(r, QuoteColumn::Rate, rows[r].rate);
        sheet.setText(r, QuoteColumn::Charge, rows[r].charge);
    }
    sheet.originText = "60601 -- CHICAGO, IL";
    sheet.destText = "30301 -- ATLANTA, GA";
    sheet.discountText = discount;
    return sheet;
}

const char* const kDiscountCaption = "Halvorn Freight          % Discount Saves You";
const QString kRuleLine = "<rule>";

// A lined quote: one rated line, a deficit row, the discount, the net, the
// fuel line and the total.
const std::vector<Row> kLined = {
    {"85", "500", "$12.34", "$61.70"},          {"", "Deficit", "$10.00", "$5.00"},
    {"", " ", kDiscountCaption, "$36.62"},      {"", " ", "Net Charges", "$30.08"},
    {"", " ", "Fuel Surcharge 18.5%", "$5.56"}, {"", " ", "TOTAL CHARGES", "$35.64"},
};

// The rows of the print between the heading line and the closing rule.
std::vector<std::string> rowLines(const std::vector<tw::PrintLine>& lines) {
    std::vector<std::string> rows;
    bool inRows = false;
    for (const tw::PrintLine& line : lines) {
        const std::string text = tw::LineText(line);
        if (text.rfind("-----", 0) == 0 && inRows) break;
        if (inRows) rows.push_back(text);
        if (line.underline) inRows = true;
    }
    return rows;
}

// The text of a PDF, one entry per non-empty line, runs of blanks made one.
QStringList pdfLines(const QString& pdf) {
    QProcess run;
    run.start("pdftotext", {"-layout", pdf, "-"});
    if (!run.waitForFinished(30000)) return {"pdftotext did not finish"};
    QStringList lines;
    for (QString line : QString::fromUtf8(run.readAllStandardOutput()).split('\n')) {
        line = line.simplified();
        // The rule's hyphens are drawn stretched across its columns; how
        // many of them the reader counts depends on its spacing.
        if (line.size() >= 40 && line.count('-') == line.size()) line = kRuleLine;
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

// The words of a PDF with their right edges (points), as pdftotext -bbox
// reads them.
QList<QPair<QString, double>> pdfWordEdges(const QString& pdf) {
    QProcess run;
    run.start("pdftotext", {"-bbox", pdf, "-"});
    if (!run.waitForFinished(30000)) return {};
    QList<QPair<QString, double>> words;
    static const QRegularExpression word("<word [^>]*xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    for (auto it = word.globalMatch(QString::fromUtf8(run.readAllStandardOutput()));
         it.hasNext();) {
        const auto match = it.next();
        words.append({match.captured(2), match.captured(1).toDouble()});
    }
    return words;
}

// The printed lines as the reader lays them out, blanks kept.
QStringList pdfLayout(const QString& pdf) {
    QProcess run;
    run.start("pdftotext", {"-layout", pdf, "-"});
    if (!run.waitForFinished(30000)) return {};
    return QString::fromUtf8(run.readAllStandardOutput()).split('\n');
}

}  // namespace

class QuotePrintTest : public QObject {
    Q_OBJECT

private slots:
    void rowsStandInTheirColumns() {
        const std::vector<std::string> rows =
            rowLines(tw::QuotePrintLines(makeSheet(kLined, "55.0")));
        QCOMPARE(rows.size(), std::size_t(18));  // one line per row, empty ones too
        // Class right-aligned in 5 from column 5, weight in 9 from 20, a "$"
        // rate in 8 from 46 (ending at 53), the charge in 9 from 63.
        QCOMPARE(rows[0], std::string(4, ' ') + "   85" + std::string(10, ' ') + "      500" +
                              std::string(17, ' ') + "  $12.34" + std::string(9, ' ') +
                              "   $61.70");
        QCOMPARE(rows[0].find("$12.34") + 6, std::size_t(53));
        // A caption in 43 from column 11 also ends at 53.
        QCOMPARE(rows[5].find("TOTAL CHARGES") + 13, std::size_t(53));
        QCOMPARE(rows[5].substr(0, 9), std::string(9, ' '));  // the empty class as blanks
        // The discount row names the box's percentage; 40 characters do not
        // fit the 37 from column 17 and print whole, to column 56.
        QCOMPARE(rows[2].substr(16, 40), std::string("Halvorn Freight 55.0% Discount Saves You"));
        QCOMPARE(rows[2].find("   $36.62"), std::size_t(62));
        // An empty row is its blank class cell only.
        QCOMPARE(rows[17], std::string(9, ' '));
    }

    void guaranteedLineAndEmptyCellsKeepOneLinePerRow() {
        QuoteSheet sheet = makeSheet({{"100", "1,200", "", ""},  // a minimum-charge quote's row 0
                                      {"", " ", "Halvorn GUARANTEED! Service", "$45.00"}},
                                     "60.0");
        const std::vector<std::string> rows = rowLines(tw::QuotePrintLines(sheet));
        QCOMPARE(rows.size(), std::size_t(18));
        QCOMPARE(rows[0], std::string(6, ' ') + "100" + std::string(10, ' ') + "    1,200");
        QCOMPARE(rows[1].find("Halvorn GUARANTEED! Service") + 27, std::size_t(53));
    }

    void rowsPastTheLayoutArePrintedToo() {
        QuoteSheet sheet = makeSheet(kLined, "55.0");
        sheet.setText(18, QuoteColumn::Rate, "Charges in CN Funds at exchange rate of 1.0500");
        sheet.setText(18, QuoteColumn::Charge, "$37.42");
        const std::vector<std::string> rows = rowLines(tw::QuotePrintLines(sheet));
        QCOMPARE(rows.size(), std::size_t(19));
        QVERIFY(rows[18].find("1.0500") != std::string::npos);
    }

    void printedPdfReadsBack_data() {
        QTest::addColumn<int>("shipment");
        QTest::addColumn<QStringList>("expected");
        const QString rule = kRuleLine;
        const QStringList head = {"Halvorn Freight Tollwise 2008",
                                  rule,
                                  "Origin zip code -- 60601 -- CHICAGO, IL",
                                  "Destination zip code -- 30301 -- ATLANTA, GA",
                                  rule,
                                  "Class Weight Rate Charge"};
        QTest::newRow("lined quote")
            << 0
            << head + QStringList{"85 500 $12.34 $61.70",
                                  "Deficit $10.00 $5.00",
                                  "Halvorn Freight 55.0% Discount Saves You $36.62",
                                  "Net Charges $30.08",
                                  "Fuel Surcharge 18.5% $5.56",
                                  "TOTAL CHARGES $35.64",
                                  rule};
        QTest::newRow("two lines, guaranteed")
            << 1
            << head + QStringList{"70 800 $20.10 $160.80", "150 250 $41.00 $102.50",
                                  "Halvorn GUARANTEED! Service $52.66", "TOTAL CHARGES $315.96",
                                  rule};
    }
    void printedPdfReadsBack() {
        QFETCH(int, shipment);
        QFETCH(QStringList, expected);
        const std::vector<std::vector<Row>> shipments = {
            kLined,
            {{"70", "800", "$20.10", "$160.80"},
             {"150", "250", "$41.00", "$102.50"},
             {"", " ", "Halvorn GUARANTEED! Service", "$52.66"},
             {"", " ", "TOTAL CHARGES", "$315.96"}}};
        const QuoteSheet sheet = makeSheet(shipments[shipment], "55.0");
        tw::test::TempDir dir;
        tw::test::ScriptedDialogs dialogs;
        dialogs.printPdfPath = QString::fromStdString((dir.path() / "quote.pdf").string());
        tw::PrintQuote(sheet, dialogs, nullptr);
        QCOMPARE(dialogs.printerDialogs, 1);
        QCOMPARE(pdfLines(dialogs.printPdfPath), expected);
    }

    // In the printer's proportional font the charges still form one
    // right-aligned column: every amount, and the "Charge" heading, ends at
    // one edge (so the amounts line up on their decimal points), and the
    // rules reach that edge and beyond.
    void chargesLineUpAndTheRulesReachThem() {
        QuoteSheet sheet = makeSheet(kLined, "55.0");
        sheet.setText(6, QuoteColumn::Rate, "Charges in CN Funds at exchange rate of 1.2500");
        sheet.setText(6, QuoteColumn::Charge, "$1,044.55");
        tw::test::TempDir dir;
        tw::test::ScriptedDialogs dialogs;
        dialogs.printPdfPath = QString::fromStdString((dir.path() / "quote.pdf").string());
        tw::PrintQuote(sheet, dialogs, nullptr);

        const QStringList amounts = {"Charge", "$61.70", "$5.00",  "$36.62",
                                     "$30.08", "$5.56",  "$35.64", "$1,044.55"};
        QList<double> edges;
        double ruleEdge = 0;
        for (const auto& [text, right] : pdfWordEdges(dialogs.printPdfPath)) {
            if (amounts.contains(text)) edges << right;
            if (text.startsWith("-----")) ruleEdge = right;
        }
        QCOMPARE(edges.size(), amounts.size());
        for (double edge : edges)
            QVERIFY2(std::abs(edge - edges.front()) < 0.01,
                     qPrintable(QString("%1 against %2").arg(edge).arg(edges.front())));
        QVERIFY2(ruleEdge >= edges.front(), qPrintable(QString::number(ruleEdge)));

        // Laid out as text: each rule ends at or past every amount's end.
        int amountEnd = 0, shortestRule = 1000;
        for (const QString& line : pdfLayout(dialogs.printPdfPath)) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith("-----"))
                shortestRule = std::min<int>(shortestRule, line.size());
            else if (trimmed.contains('$'))
                amountEnd = std::max<int>(amountEnd, line.size());
        }
        QVERIFY(amountEnd > 0);
        QVERIFY2(shortestRule >= amountEnd,
                 qPrintable(QString("rule to %1, amounts to %2").arg(shortestRule).arg(amountEnd)));
    }

    // On A4 as on Letter paper the rules end on the page: they reach the
    // charges' edge and stop short of the paper's right-hand edge.
    void rulesStayOnThePaper_data() {
        QTest::addColumn<int>("paper");
        QTest::newRow("A4") << int(QPageSize::A4);
        QTest::newRow("Letter") << int(QPageSize::Letter);
    }
    void rulesStayOnThePaper() {
        QFETCH(int, paper);
        QuoteSheet sheet = makeSheet(kLined, "55.0");
        tw::test::TempDir dir;
        tw::test::ScriptedDialogs dialogs;
        dialogs.printPdfPath = QString::fromStdString((dir.path() / "quote.pdf").string());
        dialogs.printPageSize = QPageSize::PageSizeId(paper);
        tw::PrintQuote(sheet, dialogs, nullptr);
        const double paperWidth =
            QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Point).width();
        double chargeEdge = 0;
        int rules = 0;
        for (const auto& [text, right] : pdfWordEdges(dialogs.printPdfPath)) {
            if (text == "Charge") chargeEdge = right;
            if (!text.startsWith("-----")) continue;
            ++rules;
            QVERIFY2(right <= paperWidth,
                     qPrintable(QString("rule to %1 on paper %2 wide").arg(right).arg(paperWidth)));
            QVERIFY2(right >= chargeEdge, qPrintable(QString::number(right)));
        }
        QVERIFY(chargeEdge > 0);
        QVERIFY(rules >= 2);
    }

    void cancelledDialogPrintsNothingAndSaysNothing() {
        tw::test::TempDir dir;
        tw::test::ScriptedDialogs dialogs;  // no printer: the dialog is cancelled
        tw::PrintQuote(makeSheet(kLined, "55.0"), dialogs, nullptr);
        QCOMPARE(dialogs.printerDialogs, 1);
        QVERIFY(dialogs.shown.empty());
        QVERIFY(dialogs.systemMessages.empty());
        QCOMPARE(dialogs.beeps, 0);
        QVERIFY(std::filesystem::is_empty(dir.path()));
    }
};

QTEST_MAIN(QuotePrintTest)
#include "QuotePrint_test.moc"
