// The default-profile window opening its editors: a double click on a
// discount box opens the weight-break editor on that box's "ALL" row and
// the box shows the row as Done left it; a "Set FAK" label opens the
// default FAK window on its row. The sample's ("ALL", 4, 0) row is flat at
// 40.0.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "engine/AppState.h"
#include "engine/FakProfile.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "pricing/WeightBreakDiscounts.h"
#include "pricing/windows/frmSimpleDiscount.h"
#include "support/SampleTariff.h"
#include "support/windows/ScriptedDialogs.h"

namespace {

// The window has to be active before a test types into it, since keyboard focus takes effect only
// in an active window.
void showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

}  // namespace

// Every test function builds its own tariff, dialogs and window, so a row edited in one is back at
// its sample values in the next.
class DefaultProfileEditorsTest : public QObject {
    Q_OBJECT

private slots:
    // The first break goes from 52.0 to 45.0 while the second stays at 52.0. The eleven texts are
    // then no longer equal, so the box shows "tier" instead of a number.
    void aDoubleClickedDiscountOpensItsRowsBreaksAndDoneRefreshesTheBox() {
        tw::test::SampleTariff tariff;
        tw::AppState& state = tariff.state();
        tw::test::ScriptedDialogs dialogs;
        tw::frmSimpleDiscount window(state, dialogs);
        QVERIFY(window.Form_Load());
        showActive(window);
        QString editorSawFirstBox;
        // The script is queued before the double click because the editor opens, is worked and
        // closes within that one call. It keeps what it saw in a variable of the test, to be
        // compared once the click returns.
        dialogs.expect([&](QDialog& editor) {
            editorSawFirstBox = editor.findChild<tw::NumericMaskEdit*>("mskWtBrks_0")->text();
            // The pointer label shows only while the editor is open; it is checked here and again,
            // hidden, after Done.
            QVERIFY(window.findChild<QLabel*>("imgPoint")->isVisible());
            auto* first = editor.findChild<tw::NumericMaskEdit*>("mskWtBrks_0");
            first->setFocus();
            // With the old text selected, the typed "45" replaces it. The row then holds "45.0",
            // so the text was brought to the stored shape on the way to the table.
            first->selectAll();
            QTest::keyClicks(first, "45");
            QTest::mouseClick(editor.findChild<tw::ClickableLabel*>("lblDone"), Qt::LeftButton);
        });
        auto* box = window.findChild<QLineEdit*>("txtUSAtoCanada");
        QTest::mouseDClick(box, Qt::LeftButton);
        QCOMPARE(editorSawFirstBox, QString("52.0"));
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(dialogs.shown[0].name, QString("frmDiscWtBrks"));
        QCOMPARE(box->text(), QString("tier"));
        QVERIFY(!window.findChild<QLabel*>("imgPoint")->isVisible());
        // Read from the table rather than from the window, so the check covers what was stored and
        // not just what is displayed.
        const auto row = tw::ReadWeightBreaks(state, {"ALL", 4, 0});
        QCOMPARE(QString::fromStdString((*row)[0]), QString("45.0"));
        QCOMPARE(QString::fromStdString((*row)[1]), QString("52.0"));
    }

    // Region and direction are the keys of the "ALL" row that the label must lead to. The two
    // Canada labels share region 4 and differ in direction alone.
    void eachSetFakLabelOpensTheDefaultFakWindowOnItsRow_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("ibob");
        QTest::newRow("U.S. domestic") << "lblUSAFAK" << 1 << 0;
        QTest::newRow("U.S. to Canada") << "lblFAKUSAtoCanada" << 4 << 0;
        QTest::newRow("Canada to U.S.") << "lblFAKCanadatoUSA" << 4 << 1;
    }
    void eachSetFakLabelOpensTheDefaultFakWindowOnItsRow() {
        QFETCH(QString, label);
        QFETCH(int, region);
        QFETCH(int, ibob);
        tw::test::SampleTariff tariff;
        tw::AppState& state = tariff.state();
        tw::test::ScriptedDialogs dialogs;
        tw::frmSimpleDiscount window(state, dialogs);
        QVERIFY(window.Form_Load());
        showActive(window);
        // The actual class is picked before the FAK column, which says what it will be rated at.
        // Apply then writes the row and Done closes the window, letting the click on the label
        // return.
        dialogs.expect([](QDialog& fak) {
            auto* actual = fak.findChild<QListWidget*>("lstActualClass_0");
            auto* column = fak.findChild<QListWidget*>("lstFAKClass_0");
            QTest::mouseClick(actual->viewport(), Qt::LeftButton, {},
                              actual->visualItemRect(actual->item(0)).center());
            QTest::mouseClick(column->viewport(), Qt::LeftButton, {},
                              column->visualItemRect(column->item(8)).center());
            QTest::mouseClick(fak.findChild<QPushButton*>("cmdApply"), Qt::LeftButton);
            QTest::mouseClick(fak.findChild<QPushButton*>("cmdDone"), Qt::LeftButton);
        });
        QTest::mouseClick(window.findChild<tw::ClickableLabel*>(label), Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(dialogs.shown[0].name, QString("frmSimpleFAK"));
        // The lookup also makes the found row current, and the next check reads its profile from
        // there. It takes direction before region, the reverse of the keys used for discount rows.
        QVERIFY(tw::FindFAKRecord(state, "ALL", std::uint8_t(ibob), std::uint8_t(region)));
        // The profile is eighteen two-digit class indexes: the position stands for the actual
        // class, the pair for the class it is rated at. Item 0 picked with column 8 turns the
        // first pair from 00 to 08 and leaves the other seventeen.
        QCOMPARE(QString::fromStdString(state.db().rsFAKTable->text("profil")),
                 QString("080102030405060708091011121314151617"));  // 50 rated at 100
    }
};

// The moc include has to follow because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(DefaultProfileEditorsTest)
#include "DefaultProfileEditors_test.moc"
