// End to end: a tiered discount and a FAK profile set in the location
// window change the next quote's rows as the tariff's arithmetic says.
//
// 1200 lb of class 100 from Chicago 60601 (location 606, PLT) to Dallas
// 75201 (TX, PMD: the location's region 2), priced by the outbound row
// (606, 2, 0), created flat at DISC_USADefault 40.0 with floor
// FLOOR_jointline 61.00.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "engine/AppState.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "platform/numtext/NumText.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "pricing/ShippingLocations.h"
#include "pricing/windows/frmDiscounts.h"
#include "quotes/RateShipment.h"
#include "support/QuoteFixture.h"
#include "support/SampleTariff.h"
#include "support/windows/ScriptedDialogs.h"

namespace {

using Rows = std::vector<std::array<std::string, 4>>;

// Keeps one sample tariff alive across several quotes, so what a test changes in the tariff
// between two calls of rate shows in the next sheet. The reference s points into tariff and is
// bound while the members are constructed in declaration order, so tariff has to stay above it.
struct Quote {
    tw::test::SampleTariff tariff;
    tw::AppState& s = tariff.state();
    tw::ShipmentEntries entries;
    tw::test::ScriptedPrompter prompter;
    tw::test::FixedCodAmount cod;
    tw::QuoteSheet sheet;

    // The lane and line as the main window leaves them, then the rating.
    Rows rate(const std::string& origin, const std::string& dest, const std::string& weight,
              const std::string& cls) {
        // Origin and destination are written straight into the shared rating context. The two
        // lookups come before the rate base is read, because the lane's record number is worked
        // out from both GridIndex values. A failed lookup ends the test program through qFatal.
        tw::RatingContext& rc = s.rating;
        rc.Origin.PostalCode = origin;
        rc.Dest.PostalCode = dest;
        if (!tw::LookupZip(s, origin, 0) || !tw::LookupZip(s, dest, 1)) qFatal("lookup failed");
        tw::RefreshShipLocFlags(s);
        rc.Lane.RateBase = static_cast<std::int32_t>(tw::LeadingNumber(
            tw::ReadRateBase(s, tw::LaneRecordNumber(rc.Origin.GridIndex, rc.Dest.GridIndex))));
        rc.Lane.ServiceDays = tw::GetServiceDays(s, origin, dest);
        // The first line carries the weight and the other four are blanked, so nothing left from
        // an earlier call is rated along with it.
        for (int i = 0; i < 5; ++i) rc.Lines[i].Weight = i == 0 ? weight : "";
        entries.classes = {cls, "", "", "", ""};
        // A fresh sheet, so the returned rows belong to this rating and not to the one before.
        sheet = tw::QuoteSheet();
        tw::RateIntoSheet(s, entries, prompter, cod, sheet);
        return tw::test::SheetTexts(sheet);
    }
};

// Clicks the middle of one entry, counted from 0. The click goes to the viewport because
// visualItemRect answers in viewport coordinates.
void clickColumn(QListWidget* list, int column) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(column)).center());
}

}  // namespace

class LocationPricingEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    // Prices the same shipment three times: on the location's flat 40 %, after the 1,000 lb break
    // is raised to 50 %, and after class 100 is also rated as 70. The steps build on each other,
    // so their order matters.
    void aTieredDiscountAndAFakProfileSetInTheWindowsPriceTheNextQuote() {
        struct Expected {
            const char* rate;
            const char* gross;
            const char* saves;
            const char* net;
            const char* fuel;
            const char* total;
            const char* arithmetic;
        };
        // The lane's 1,000 lb grid rate is 5890 cents at class 100; the
        // origin factor is 1.005. Fuel is 18.5 % of the net.
        const Expected flat = {"$59.19",
                               "$710.28",
                               "$284.11",
                               "$426.17",
                               "$78.84",
                               "$505.01",
                               "58.90 x 1.005 = 59.1945 -> 59.19; 12 cwt = 710.28; 40 % = "
                               "284.112; net 426.17; fuel 78.84145"};
        // Gross stays at 710.28 and the discount alone moves. The deficit alternative costs 44.84
        // x 20 = 896.80 less 40 %, or 538.08, so the quote stays on the 1,000 lb break at 355.14.
        const Expected tiered = {"$59.19",
                                 "$710.28",
                                 "$355.14",
                                 "$355.14",
                                 "$65.70",
                                 "$420.84",
                                 "the 1,000 lb break now 50 %: 710.28 x .50 = 355.14; fuel "
                                 "65.7009 (2,000 lb deficit: 44.84 x 20 x .60 = 538.08, dearer)"};
        // The 50 % from the step before still applies here, which is why savings and net are equal
        // again, at half of 500.76.
        const Expected fak = {"$41.73",
                              "$500.76",
                              "$250.38",
                              "$250.38",
                              "$46.32",
                              "$296.70",
                              "100 rated as 70, which rates as 70.5: 58.90 x .705 = 41.5245 -> "
                              "41.52; x 1.005 = 41.7276 -> 41.73; 12 cwt = 500.76; 50 % = "
                              "250.38; fuel 46.3203"};
        Quote q;
        // Quotes the shipment and compares the first five rows as text. Most failures print the
        // arithmetic and the whole sheet, so a wrong cent can be traced without a debugger.
        const auto check = [&q](const Expected& e) {
            const Rows rows = q.rate("60601", "75201", "1200", "100");
            const std::string dump = e.arithmetic + std::string("\n") + tw::test::DumpRows(rows);
            // Checked first, because the lines below index rows 0 to 4.
            QVERIFY2(rows.size() >= 5, dump.c_str());
            QCOMPARE(rows[0][0], std::string("100"));  // the class as entered
            QCOMPARE(rows[0][2], std::string(e.rate));
            QCOMPARE(rows[0][3], std::string(e.gross));
            QVERIFY2(rows[1][3] == e.saves, dump.c_str());
            QCOMPARE(rows[2][2], std::string("Net Charges"));
            QVERIFY2(rows[2][3] == e.net, dump.c_str());
            QVERIFY2(rows[3][3] == e.fuel, dump.c_str());
            QCOMPARE(rows[4][2], std::string("TOTAL CHARGES"));
            QVERIFY2(rows[4][3] == e.total, dump.c_str());
        };
        // The location is added before the first quote, since its outbound row supplies the 40 %
        // discount.
        QCOMPARE(tw::AddShippingLocation(q.s, "606"), tw::AddLocationResult::Added);
        check(flat);

        tw::test::ScriptedDialogs dialogs;
        tw::frmDiscounts window(q.s, dialogs);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* regions = window.findChild<QComboBox*>("imgcboRegions");
        regions->setCurrentIndex(1);
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so the test emits it. Index 1 is region 2, where Dallas lies.
        emit regions->activated(1);

        // The 1,000 lb break (box 3) at 50, the others as they are.
        dialogs.expect([](QDialog& editor) {
            // This runs while the editor is open, so it is queued before the double click that
            // opens it. Selecting the old text first makes 50 replace it.
            auto* box = editor.findChild<tw::NumericMaskEdit*>("mskWtBrks_3");
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, "50");
            QTest::mouseClick(editor.findChild<tw::ClickableLabel*>("lblDone"), Qt::LeftButton);
        });
        QTest::mouseDClick(window.findChild<QLineEdit*>("txtOBDisc"), Qt::LeftButton);
        // The window is still open here: the quote already sees what the editor stored on Done.
        check(tiered);

        // Outbound, class 100 (column 8) rated as 70 (column 4).
        regions->setCurrentIndex(1);
        emit regions->activated(1);
        dialogs.expect([](QDialog& editor) {
            // Columns follow the class order 50, 55, 60, 65, 70, 77.5, 85, 92.5, 100 from 0. The
            // actual class is picked first, then the class it is rated as, and Apply comes before
            // Done.
            clickColumn(editor.findChild<QListWidget*>("lstActualClass_0"), 8);
            clickColumn(editor.findChild<QListWidget*>("lstFAKClass_0"), 4);
            QTest::mouseClick(editor.findChild<QPushButton*>("cmdApply"), Qt::LeftButton);
            QTest::mouseClick(editor.findChild<QPushButton*>("cmdDone"), Qt::LeftButton);
        });
        QTest::mouseClick(window.findChild<tw::ClickableLabel*>("lblFAKs"), Qt::LeftButton);
        check(fak);
        // The weight-break editor and the FAK window, with no message box in between.
        QCOMPARE(dialogs.shown.size(), std::size_t(2));
        QCOMPARE(dialogs.unexpected, 0);
    }
};

QTEST_MAIN(LocationPricingEndToEndTest)
#include "LocationPricingEndToEnd_test.moc"
