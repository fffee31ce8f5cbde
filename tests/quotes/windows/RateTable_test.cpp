// The rate table of a lane: the rated class behind each row, the gross and
// net rates against hand arithmetic and CalcBreakRate, the density bands of
// a lane within Canada, and switching between gross and net.

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/RateArithmetic.h"
#include "platform/widgets/ClickableLabel.h"
#include "quotes/RateTable.h"
#include "quotes/windows/frmRateTable.h"
#include "support/SampleTariff.h"

using tw::DrawnLine;

namespace {

// Grid row of the lane in cents: the minimum charge, then rows 1-10.
const std::array<std::int32_t, 12> kGrid = {9550, 2000, 1900, 1800, 1700, 1600,
                                            1500, 1400, 1300, 1200, 1100, 0};

// Puts a complete lane into the shared rating state, so a test needs to change only what it is
// about. Country 1 is Canada and 0 the United States; the postal code follows from the country
// alone, so a Canadian origin is B3H1A1 whichever province is passed.
void setLane(tw::AppState& state, const char* grid, std::uint8_t originCountry,
             const char* originState, std::uint8_t destCountry, const char* destState) {
    tw::RatingContext& r = state.rating;
    r.Lane.GridNumber = grid;
    r.Lane.GridRates = kGrid;
    // With all three factors at 1 the expected rates are just grid cents, class and discount. A
    // test of the factors sets them after this call.
    r.Lane.MarketFactor = r.Lane.OriginFactor = r.Lane.DestFactor = 1.0f;
    // Both ends are cleared first, so that nothing from the sample data or an earlier call remains
    // in the fields not set below.
    r.Origin = {};
    r.Dest = {};
    r.Origin.Country = originCountry;
    r.Origin.State = originState;
    r.Origin.PostalCode = originCountry == 1 ? "B3H1A1" : "60601";
    r.Dest.Country = destCountry;
    r.Dest.State = destState;
    r.Dest.PostalCode = destCountry == 1 ? "E1C4M3" : "30301";
    // The loop must come first, as it would overwrite the exception for break 4. Net rates are
    // therefore 0.45 of gross, but 0.60 at break 4, which lets a test notice a discount taken from
    // the wrong break.
    for (tw::BreakResult& b : r.Breaks) b.DiscountPercent = "55.0";
    r.Breaks[4].DiscountPercent = "40.0";
}

// front() needs a row with at least one text. That holds for the rows of PrintRateTable checked
// here, but not for a window's drawnLines(), which include blank lines.
std::vector<std::string> labels(const std::vector<DrawnLine>& rows) {
    std::vector<std::string> out;
    for (const DrawnLine& row : rows) out.push_back(row.front().text);
    return out;
}

// Blank lines are skipped, so this also works on a window's drawnLines(). The result is null when
// no label matches; otherwise it points into rows and is valid only while that vector exists
// unchanged.
const DrawnLine* rowOf(const std::vector<DrawnLine>& rows, const std::string& label) {
    for (const DrawnLine& row : rows)
        if (!row.empty() && row.front().text == label) return &row;
    return nullptr;
}

}  // namespace

// The tests set up their own SampleTariff and lane, so factors or discounts changed in one do not
// reach another.
class RateTableTest : public QObject {
    Q_OBJECT

private slots:
    // Rows as the linehaul rates them: classes 50-70 a little higher except on
    // grid "080". Cells: minimum charge 9550 / 100 = 95.50 gross, x 0.45 =
    // 42.975 -> 42.98 net; row 1 (2000 cents) = 20.00 x class / 100; row 4
    // (1700 cents, 40 % off) = 17.00 x class / 100, x 0.60 net.
    void rowsOfEachClass_data() {
        // The label is the class printed in the row, and ratedClass the one its rates are worked
        // out with. They differ where a class is rated a little higher, as 50 is at 51.
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("ratedClass");
        QTest::addColumn<QStringList>("gross");  // cells 0, 1, 4
        QTest::addColumn<QStringList>("net");
        QTest::newRow("50 as 51") << "123"
                                  << "50" << 51.0
                                  << QStringList{"95.50", "10.20", "8.67"}  // 20 x .51; 17 x .51
                                  << QStringList{"42.98", "4.59",
                                                 "5.20"};  // 10.20 x .45; 8.67 x .6
        // Same label as the row before, but this grid rates class 50 as it stands: 20.00 x 0.50 =
        // 10.00 and 17.00 x 0.50 = 8.50 gross, then x 0.45 = 4.50 and x 0.60 = 5.10 net.
        QTest::newRow("50 on grid 080") << "080"
                                        << "50" << 50.0 << QStringList{"95.50", "10.00", "8.50"}
                                        << QStringList{"42.98", "4.50", "5.10"};
        QTest::newRow("70 as 70.5")
            << "123"
            << "70" << 70.5 << QStringList{"95.50", "14.10", "11.99"}  // 17 x .705 = 11.985
            << QStringList{"42.98", "6.35", "7.19"};                   // 14.10 x .45 = 6.345
        QTest::newRow("77.5 unchanged")
            << "123"
            << "77.5" << 77.5 << QStringList{"95.50", "15.50", "13.18"}  // 13.175
            << QStringList{"42.98", "6.98", "7.91"};                     // 6.975; 7.905
        // 20.00 x 0.85 = 17.00 gross and x 0.45 = 7.65 net. The window tests read this same cell
        // to tell which table is showing.
        QTest::newRow("85") << "123"
                            << "85" << 85.0 << QStringList{"95.50", "17.00", "14.45"}
                            << QStringList{"42.98", "7.65", "8.67"};
        // The minimum charge does not depend on the class: it is still 95.50 here, although row 1
        // has risen to 20.00 x 5 = 100.00.
        QTest::newRow("500") << "123"
                             << "500" << 500.0 << QStringList{"95.50", "100.00", "85.00"}
                             << QStringList{"42.98", "45.00", "51.00"};
    }
    void rowsOfEachClass() {
        QFETCH(QString, grid);
        QFETCH(QString, label);
        QFETCH(double, ratedClass);
        QFETCH(QStringList, gross);
        QFETCH(QStringList, net);
        tw::test::SampleTariff sample;
        tw::AppState& state = sample.state();
        setLane(state, grid.toLatin1().constData(), 0, "IL", 0, "GA");
        // Both tables come from the same state, so printing the gross one must not disturb what
        // the net one is worked out from.
        for (std::uint8_t bytGN : {tw::kGrossRates, tw::kNetRates}) {
            const std::vector<DrawnLine> rows = tw::PrintRateTable(state, bytGN);
            // One row for each of the eighteen classes; headings and blank lines are not part of
            // this result.
            QCOMPARE(rows.size(), std::size_t(18));
            const DrawnLine* row = rowOf(rows, label.toStdString());
            QVERIFY(row != nullptr);
            QCOMPARE(row->front().column, 3);
            // The label and ten cells. The label takes index 0, so the cell of break b is at b + 1
            // throughout.
            QCOMPARE(row->size(), std::size_t(11));
            const QStringList& expected = bytGN == tw::kNetRates ? net : gross;
            // These are the minimum charge, an ordinary row at 55 % off and the one row at 40 %
            // off.
            const int spot[] = {0, 1, 4};
            for (int i = 0; i < 3; ++i)
                QCOMPARE(QString::fromStdString((*row)[spot[i] + 1].text), expected[i]);
            // The print columns are not evenly spaced, so they are listed and not computed.
            const int columns[] = {11, 20, 29, 37, 45, 53, 62, 70, 78, 86};
            for (int b = 0; b < 10; ++b) {
                QCOMPARE((*row)[b + 1].column, columns[b]);
                // The hand-worked figures cover three cells; this ties all ten to CalcBreakRate.
                // It is passed the rated class and not the label, so for label 50 on grid 123 it
                // gets 51.
                QCOMPARE((*row)[b + 1].text,
                         tw::CalcBreakRate(state, b, float(ratedClass), 1, 1, 1, bytGN));
            }
        }
    }

    void factorsApplyInTurn() {
        tw::test::SampleTariff sample;
        tw::AppState& state = sample.state();
        setLane(state, "123", 0, "IL", 0, "GA");
        // Set after setLane, which puts all the factors back to 1. OriginFactor stays at 1, so the
        // other two alone raise the rate.
        state.rating.Lane.MarketFactor = 1.1f;
        state.rating.Lane.DestFactor = 1.05f;
        // Class 100, row 1: 20.00 x 1.1 = 22.0000, x 1.05 = 23.1000.
        const DrawnLine* row = rowOf(tw::PrintRateTable(state, tw::kGrossRates), "100");
        QVERIFY(row != nullptr);
        QCOMPARE((*row)[2].text, std::string("23.10"));
    }

    void withinCanadaRowsAreDensityBands_data() {
        QTest::addColumn<QString>("originState");
        QTest::addColumn<QString>("destState");
        QTest::addColumn<QStringList>("rowOne");  // row 1 (2000 cents) of every band
        // Nova Scotia to New Brunswick: the band's class, never substituted
        // (50, 55, 60, 65, 100, 110, 125, 150, 250, 300, 400).
        QTest::newRow("NS to NB") << "NS"
                                  << "NB" << QStringList{"10.00", "11.00", "12.00", "13.00",
                                                         "20.00", "22.00", "25.00", "30.00",
                                                         "50.00", "60.00", "80.00"};
        // Quebec to Ontario: every density at class 100.
        QStringList all100;
        // Class 100 leaves the grid rate as it is, 2000 cents x 100 / 100 = 20.00, in all eleven
        // bands.
        for (int i = 0; i < 11; ++i) all100 << "20.00";
        QTest::newRow("QC to ON") << "QC"
                                  << "ON" << all100;
    }
    // Canada at both ends turns the rows from classes into density bands. The two data rows share
    // the same postal codes and differ only in their provinces, so it is the provinces that decide
    // between a class per band and class 100 throughout.
    void withinCanadaRowsAreDensityBands() {
        QFETCH(QString, originState);
        QFETCH(QString, destState);
        QFETCH(QStringList, rowOne);
        tw::test::SampleTariff sample;
        tw::AppState& state = sample.state();
        setLane(state, "123", 1, originState.toLatin1().constData(), 1,
                destState.toLatin1().constData());
        const std::vector<DrawnLine> rows = tw::PrintRateTable(state, tw::kGrossRates);
        // The bands run from the densest freight to the lightest, so on the Nova Scotia lane the
        // rates rise down the table. The order matters, as the loop below matches them by
        // position.
        const std::vector<std::string> expectedLabels = {"< 99.99", "< 49.99", "< 34.99", "< 29.99",
                                                         "< 22.49", "< 9.99",  "< 7.99",  "< 5.99",
                                                         "< 3.99",  "< 1.99",  "< .99"};
        QCOMPARE(labels(rows), expectedLabels);
        for (int i = 0; i < 11; ++i) {
            // Density labels start at column 1, while class labels start at column 3.
            QCOMPARE(rows[i].front().column, 1);
            // Index 0 is the label and 1 the minimum charge, so 2 is grid row 1. On the Nova
            // Scotia lane the first band gives 20.00 x 0.50 = 10.00, not the 10.20 that class 50
            // gets when rated at 51.
            QCOMPARE(QString::fromStdString(rows[i][2].text), rowOne[i]);
        }
        QCOMPARE(tw::RateTableHeading(state).front(), (tw::DrawnText{1, "Density"}));
    }

    void windowSwitchesBetweenGrossAndNet() {
        tw::test::SampleTariff sample;
        tw::AppState& state = sample.state();
        setLane(state, "123", 0, "IL", 1, "ON");  // to Canada: classes, not bands
        tw::frmRateTable window(state);
        window.show();
        // The title takes the postal codes that setLane derived from the two countries.
        QCOMPARE(window.windowTitle(), QString("Halvorn Freight Rates for 60601 to E1C4M3"));
        auto* gross = window.findChild<tw::ClickableLabel*>("lblGross");
        auto* net = window.findChild<tw::ClickableLabel*>("lblNet");
        // Fetches the drawn lines afresh at each call, so it reads the table on show at that
        // moment. Index 2 is grid row 1.
        const auto cell85 = [&] { return rowOf(window.drawnLines(), "85")->at(2).text; };

        const std::vector<DrawnLine>& lines = window.drawnLines();
        // The window puts a blank line, the heading and another blank line above the table, hence
        // the 3 + 18 lines counted below.
        QVERIFY(lines[0].empty());
        QCOMPARE(lines[1].front(), (tw::DrawnText{3, "Class"}));
        QCOMPARE(lines[1].back(), (tw::DrawnText{85, "25,000"}));
        QVERIFY(lines[2].empty());
        QCOMPARE(lines.size(), std::size_t(3 + 18));
        QVERIFY(window.rulesShown());
        QCOMPARE(cell85(), std::string("17.00"));
        // The underline marks which table is showing. The window opens on gross rates, and exactly
        // one of the two commands is underlined.
        QVERIFY(gross->font().underline());
        QVERIFY(!net->font().underline());

        QTest::mouseClick(net, Qt::LeftButton);
        // The discount of 55 % has been taken off: 17.00 x 0.45 = 7.65.
        QCOMPARE(cell85(), std::string("7.65"));
        QCOMPARE(window.drawnLines().size(), std::size_t(3 + 18));  // redrawn, not added
        QVERIFY(net->font().underline());
        QVERIFY(!gross->font().underline());

        QTest::mouseClick(gross, Qt::LeftButton);
        QCOMPARE(cell85(), std::string("17.00"));
        QVERIFY(gross->font().underline());

        QTest::mouseClick(window.findChild<tw::ClickableLabel*>("lblDone"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    // From the keyboard alone: Tab reaches "Net Rates" and "Gross Rates",
    // Enter or Space runs the focused one, and Enter on Done closes.
    void keysSwitchTablesAndEnterIsDone() {
        tw::test::SampleTariff sample;
        tw::AppState& state = sample.state();
        setLane(state, "123", 0, "IL", 1, "ON");
        tw::frmRateTable window(state);
        window.show();
        // Keyboard focus needs an active window. Without this wait focusWidget() could be null,
        // and the key presses below would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Returns "(none)" when nothing has the focus, so a lost focus fails the comparison with a
        // readable name.
        const auto focused = [] {
            QWidget* w = QApplication::focusWidget();
            return w != nullptr ? w->objectName() : QString("(none)");
        };
        const auto cell85 = [&] { return rowOf(window.drawnLines(), "85")->at(2).text; };
        // The focus starts on Done, and Tab goes on to Gross and then Net. The presses below
        // depend on this order.
        QCOMPARE(focused(), QString("lblDone"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), QString("lblGross"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), QString("lblNet"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(cell85(), std::string("7.65"));
        // Enter on Net must only switch the table; it closes the window only when Done has the
        // focus.
        QVERIFY(window.isVisible());
        // Goes back from Net to Gross, so that Space is tried on the other command and the switch
        // back to gross is seen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(cell85(), std::string("17.00"));
        // Two Tabs go from Gross over Net and round to Done, which shows that the focus order is a
        // closed ring.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), QString("lblDone"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!window.isVisible());
    }
};

// Provides the application object that the focus calls and the windows rely on.
QTEST_MAIN(RateTableTest)
#include "RateTable_test.moc"
