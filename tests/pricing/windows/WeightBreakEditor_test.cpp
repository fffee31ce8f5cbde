// The weight-break discount editor on the sample tariff's default profile
// rows: what it shows, what leaving a box and Enter do, what Done writes and
// hands back, and the reports of a missing row or a stored discount of
// another shape. The sample's ("ALL", 1, 0) row reads 45.0 45.0 45.0 47.5
// 50.0 52.5 55.0 55.0 57.5 57.5 60.0.

#include <QApplication>
#include <QTest>

#include "engine/AppState.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "pricing/WeightBreakDiscounts.h"
#include "pricing/windows/frmDiscWtBrks.h"
#include "support/SampleTariff.h"
#include "support/windows/ScriptedDialogs.h"

using tw::NumericMaskEdit;
using tw::PricingKey;

namespace {

// Object names run from mskWtBrks_0 to mskWtBrks_10, so i must stay within 0 to 10: findChild
// returns null for a name it cannot find, and the callers use the pointer at once.
NumericMaskEdit* box(QWidget& editor, int i) {
    return editor.findChild<NumericMaskEdit*>(QString("mskWtBrks_%1").arg(i));
}

QString boxes(QWidget& editor) {
    QStringList texts;
    for (int i = 0; i < 11; ++i) texts << box(editor, i)->text();
    return texts.join(' ');
}

// Reads the row back through ReadWeightBreaks instead of from the editor, so a test can tell what
// was written from what is merely shown. After split(' ') the positions match the box numbers.
QString stored(tw::AppState& state, const PricingKey& key) {
    const auto texts = tw::ReadWeightBreaks(state, key);
    if (!texts) return "missing";
    QStringList joined;
    for (const auto& t : *texts) joined << QString::fromStdString(t);
    return joined.join(' ');
}

// Focus and key handling depend on an active window, hence the wait. A failed QVERIFY records the
// failure but returns from this helper only; the calling test runs on.
void showActive(QWidget& editor) {
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
}

// Clearing first makes the result depend on keys alone; with empty keys the box is simply left
// empty. Taking the focus also makes the box that had it count as left.
void retype(NumericMaskEdit* edit, const QString& keys) {
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, keys);
}

const PricingKey kDomestic{"ALL", 1, 0};

// The row an opener has chosen for the editor.
tw::AppState& editing(tw::AppState& state, const PricingKey& row) {
    // The editor's constructor receives no key, so the row travels through profileEdit and must be
    // set before the editor is built. Returning the same state lets the call stand inside the
    // constructor's argument.
    state.profileEdit.ShipLocZip = row.zip;
    state.profileEdit.Region = row.region;
    state.profileEdit.Ibob = row.ibob;
    return state;
}

}  // namespace

// Each test builds its own tariff, dialogs and editor in that order, so the editor is destroyed
// before the objects it was given. The row is loaded, and any trouble with it reported, inside the
// constructor; an answer to such a report must therefore be scripted before the editor is created.
class WeightBreakEditorTest : public QObject {
    Q_OBJECT

private slots:
    // The window is not shown here: texts, captions and tooltip are all in place once the
    // constructor returns.
    void showsTheRowsElevenDiscountsUnderTheirCaptions() {
        tw::test::SampleTariff tariff;
        tw::test::ScriptedDialogs dialogs;
        tw::frmDiscWtBrks editor(editing(tariff.state(), kDomestic), dialogs);
        QCOMPARE(boxes(editor), QString("45.0 45.0 45.0 47.5 50.0 52.5 55.0 55.0 57.5 57.5 60.0"));
        QCOMPARE(editor.findChild<QLabel*>("lblWtBrk_0")->text(), QString("Min Chg"));
        QCOMPARE(editor.findChild<QLabel*>("lblWtBrk_10")->text(), QString("30,000 lbs"));
        QCOMPARE(editor.findChild<QLabel*>("lblDone")->toolTip(), QString("  Back to main page  "));
        QVERIFY(dialogs.shown.empty());
    }

    // The stored shape is two digits, a point and one digit. Missing whole digits are filled with
    // zeros on the left and a missing tenth on the right: "5" becomes "05.0" and ".5" becomes
    // "00.5".
    void leavingABoxBringsItToTheStoredShape_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("emptied") << ""
                                 << "00.0";
        QTest::newRow("one digit") << "5"
                                   << "05.0";
        QTest::newRow("two digits") << "12"
                                    << "12.0";
        QTest::newRow("two digits and a point") << "12."
                                                << "12.0";
        QTest::newRow("a tenth") << ".5"
                                 << "00.5";
        QTest::newRow("digit and tenth") << "1.5"
                                         << "01.5";
        QTest::newRow("whole shape") << "12.5"
                                     << "12.5";
    }
    void leavingABoxBringsItToTheStoredShape() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        tw::test::SampleTariff tariff;
        tw::test::ScriptedDialogs dialogs;
        tw::frmDiscWtBrks editor(editing(tariff.state(), kDomestic), dialogs);
        showActive(editor);
        retype(box(editor, 4), keys);
        QTest::keyClick(box(editor, 4), Qt::Key_Tab);
        QCOMPARE(box(editor, 4)->text(), shown);
        // Box 4 is the fifth discount, 50.0 in the sample. None of the data rows ends as 50.0, so
        // a write made on leaving the box would show up here.
        QCOMPARE(stored(tariff.state(), kDomestic).split(' ')[4], QString("50.0"));  // not yet
    }

    void enterWalksTheBoxesAndInTheLastOneDoesWhatDoneDoes() {
        tw::test::SampleTariff tariff;
        tw::test::ScriptedDialogs dialogs;
        tw::frmDiscWtBrks editor(editing(tariff.state(), kDomestic), dialogs);
        showActive(editor);
        box(editor, 0)->setFocus();
        // Ten rounds cover boxes 0 to 9. Keys go to whichever widget holds the focus, so a wrong
        // step fails the next comparison. Nothing is cleared first: a single "3" ends as 03.0, so
        // it replaces the old text instead of adding to it.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClicks(QApplication::focusWidget(), "3");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), box(editor, i + 1));
            QCOMPARE(box(editor, i)->text(), QString("03.0"));
        }
        QTest::keyClicks(box(editor, 10), "33");
        QTest::keyClick(box(editor, 10), Qt::Key_Return);
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(stored(tariff.state(), kDomestic),
                 QString("03.0 03.0 03.0 03.0 03.0 03.0 03.0 03.0 03.0 03.0 33.0"));
        // Ten discounts of 03.0 and one of 33.0 differ, and the opener gets "tier"; when all
        // eleven agree it gets the common value, as the next test shows.
        QCOMPARE(*editor.openerText(), QString("tier"));
    }

    void doneNormalisesTheFocusedBoxToo() {
        tw::test::SampleTariff tariff;
        tw::test::ScriptedDialogs dialogs;
        tw::frmDiscWtBrks editor(editing(tariff.state(), kDomestic), dialogs);
        showActive(editor);
        // Each pass moves the focus on, so boxes 0 to 9 are normalised by being left. Only box 10
        // still depends on Done to bring it to shape before the write.
        for (int i = 0; i < 11; ++i) {
            retype(box(editor, i), "7");
        }
        // The last box still has the focus and shows "7"; the Done label
        // takes no focus.
        QCOMPARE(box(editor, 10)->text(), QString("7"));
        QTest::mouseClick(editor.findChild<tw::ClickableLabel*>("lblDone"), Qt::LeftButton);
        QCOMPARE(stored(tariff.state(), kDomestic),
                 QString("07.0 07.0 07.0 07.0 07.0 07.0 07.0 07.0 07.0 07.0 07.0"));
        QCOMPARE(*editor.openerText(), QString("07.0"));
        // A row of another region keeps its 52.0 throughout, so the write reached only the chosen
        // key.
        QCOMPARE(stored(tariff.state(), {"ALL", 4, 0}),
                 QString("52.0 52.0 52.0 52.0 52.0 52.0 52.0 52.0 52.0 52.0 52.0"));
    }

    void aStoredDiscountOfAnotherShapeIsReportedAndNotWritten() {
        tw::test::SampleTariff tariff;
        // d5c is the third discount and d30m the eleventh, which are boxes 2 and 10.
        tariff.state().db().dbTariff->execute(
            "UPDATE discounts SET d5c = '5', d30m = 'abc' WHERE zip = 'ALL' AND region = 4 AND "
            "IBOB = 1");
        tw::test::ScriptedDialogs dialogs;
        dialogs.expectKey('\r');
        tw::frmDiscWtBrks editor(editing(tariff.state(), {"ALL", 4, 1}), dialogs);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(dialogs.shown[0].title, QString("Error"));
        QVERIFY2(dialogs.shown[0].text.contains("d5c '5'") &&
                     dialogs.shown[0].text.contains("d30m 'abc'"),
                 qPrintable(dialogs.shown[0].text));
        // The box shows the padded form of '5', while the table below still holds the raw "5" and
        // "abc": opening the editor repairs nothing in storage.
        QCOMPARE(box(editor, 2)->text(), QString("05.0"));
        QCOMPARE(stored(tariff.state(), {"ALL", 4, 1}),
                 QString("60.0 60.0 5 60.0 60.0 60.0 60.0 60.0 60.0 60.0 abc"));
    }

    void aMissingRowIsReportedAndDoneWritesNothing() {
        tw::test::SampleTariff tariff;
        tw::test::ScriptedDialogs dialogs;
        dialogs.expectKey('\r');
        tw::frmDiscWtBrks editor(editing(tariff.state(), {"ALL", 2, 0}), dialogs);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QVERIFY2(dialogs.shown[0].text.contains("ALL, region 2, IBOB 0"),
                 qPrintable(dialogs.shown[0].text));
        showActive(editor);
        // Typing a valid discount first proves that Done does not create the row even when there
        // is something to save; the editor ends as rejected and has no text for its opener.
        retype(box(editor, 0), "12");
        QTest::mouseClick(editor.findChild<tw::ClickableLabel*>("lblDone"), Qt::LeftButton);
        QCOMPARE(editor.result(), int(QDialog::Rejected));
        QVERIFY(!editor.openerText());
        QCOMPARE(stored(tariff.state(), {"ALL", 2, 0}), QString("missing"));
        QCOMPARE(dialogs.unexpected, 0);
    }
};

QTEST_MAIN(WeightBreakEditorTest)
#include "WeightBreakEditor_test.moc"
