// The quote window on a filled quote sheet: the cells it shows, the
// accessorial list unfolding and re-rating, the Canadian-funds row, and the
// ways it closes.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/AppState.h"
#include "platform/widgets/ClickableLabel.h"
#include "quotes/QuoteBuilder.h"
#include "quotes/windows/frmCOD.h"
#include "quotes/windows/frmQPO.h"
#include "support/QuoteFixture.h"
#include "support/windows/QuoteWindowFixture.h"
#include "support/windows/ScriptedDialogs.h"

using tw::QuoteColumn;
using tw::test::QuoteFixture;

namespace {

// A missing label gives "(no cell)" instead of a null dereference, so a comparison on an absent
// row fails with readable text. A row that exists but is unused shows a single space, which is
// what the Canadian-funds tests look for.
QString cell(const tw::frmQPO& w, int row, QuoteColumn column) {
    const QLabel* label = w.cellLabel(row, column);
    return label ? label->text() : QString("(no cell)");
}

// With no position given, QTest clicks the middle of the widget.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

// A shown quote window on the fixture's one-line quote.
using OneLineQuote = tw::test::OneLineQuoteWindow;

}  // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for its
// namesake. The tests build their own fixture or dialog on the stack, so a changed pick, sheet
// text or scripted answer does not carry over to the next test.
class QuoteWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Checks the unaltered fixture quote. Its figures serve as the base for other tests: the net
    // charge of $110.70 is what the Canadian-funds row converts, and the guaranteed quote is 1.2
    // times it, 110.70 x 1.2 = 132.84.
    void showsTheSheet() {
        OneLineQuote q;
        tw::frmQPO& w = q.open();
        QCOMPARE(w.windowTitle(), QString("Tollwise2008"));
        QCOMPARE(cell(w, 0, QuoteColumn::Weight), QString("1200 lbs"));
        QCOMPARE(cell(w, 2, QuoteColumn::Rate), QString("Net Charges"));
        QCOMPARE(cell(w, 2, QuoteColumn::Charge), QString("$110.70"));
        // findChild goes by object name and returns null when nothing matches, so renaming a
        // control in the window breaks these lookups. The pointer is checked before its palette is
        // read.
        QLabel* saves = w.findChild<QLabel*>("lblcharge_1");
        QVERIFY(saves);
        QCOMPARE(saves->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(w.findChild<QLineEdit*>("txtChgDisc")->text(), QString("55.0"));
        QCOMPARE(w.findChild<QLineEdit*>("txtOriginZip")->text(), QString("60601 -- CHICAGO, IL"));
        QCOMPARE(w.findChild<QLabel*>("mlblService")->text(),
                 QString("Halvorn Freight Service Standard:\n3 Days"));
        QCOMPARE(w.findChild<QLabel*>("qmrqQPO2")->text(),
                 QString("Guaranteed Rate Quote $132.84"));
        // The command is enabled for this lane; offshoreQuoteHasNoRateTable covers the lane where
        // it is not.
        QVERIFY(w.findChild<QLabel*>("mlblRates")->isEnabled());
    }

    // A quote longer than the layout's eighteen rows keeps every row in
    // sight: the window grows and nothing needs scrolling.
    void rowsPastTheLayoutAreShown() {
        // Rows count from 0, so the eighteen layout rows are 0 to 17 and row 20 lies three past
        // the last of them. The texts go onto the sheet before open() so that the window has them
        // when it appears.
        OneLineQuote q;
        q.f.sheet.setText(20, QuoteColumn::Rate, "TOTAL CHARGES");
        q.f.sheet.setText(20, QuoteColumn::Charge, "$1,234.56");
        tw::frmQPO& w = q.open();
        QCOMPARE(cell(w, 20, QuoteColumn::Rate), QString("TOTAL CHARGES"));
        QCOMPARE(cell(w, 20, QuoteColumn::Charge), QString("$1,234.56"));
        auto* rows = w.findChild<QScrollArea*>("scrRows");
        QVERIFY(rows);
        // A maximum of 0 means the scrolled content is no taller than the viewport.
        QCOMPARE(rows->verticalScrollBar()->maximum(), 0);
        const QLabel* last = w.cellLabel(20, QuoteColumn::Charge);
        // The label's rectangle is moved into viewport coordinates, because its own position is
        // relative to its parent. contains() then demands the whole label, not just a part, inside
        // the visible area.
        const QRect inView(last->mapTo(rows->viewport(), QPoint(0, 0)), last->size());
        QVERIFY(rows->viewport()->rect().contains(inView));
    }

    // Texts that would be cut off: the service standard wraps inside the tool
    // panel (left of the separator at 2150 twips, 143 pixels) on as many
    // lines as it needs, the warranty line fits its label, and the narrow
    // discount box shows the percentage from its first digit.
    void longTextsAreShownWhole() {
        OneLineQuote q;
        tw::frmQPO& w = q.open();
        const QLabel* service = w.findChild<QLabel*>("mlblService");
        // right() is x + width - 1, the last pixel the label covers, so the limit of 143 is itself
        // excluded. The failure message prints x + width, which is one more than the value
        // compared.
        QVERIFY2(service->geometry().right() < 143,
                 qPrintable(QString::number(service->x() + service->width())));
        // heightForWidth gives the height the wrapped text needs at the label's present width; a
        // lower label would cut off its last lines.
        QVERIFY(service->height() >= service->heightForWidth(service->width()));
        const QLabel* warranty = w.findChild<QLabel*>("qmrqQPO1");
        QCOMPARE(warranty->text(),
                 QString("This  shipment  is  warranted  to  be  on-time  for  no  extra  charge"));
        // The text is measured in the label's own font, so a wider font or a longer sentence shows
        // up here. The next check makes sure the label itself does not run past the window's edge.
        QVERIFY(warranty->fontMetrics().horizontalAdvance(warranty->text()) <= warranty->width());
        QVERIFY(warranty->geometry().right() < w.width());
        // A line edit scrolls to keep its cursor in view. With the cursor at the end, a narrow box
        // would show the tail of the percentage and hide its first digit.
        QCOMPARE(w.findChild<QLineEdit*>("txtChgDisc")->cursorPosition(), 0);
    }

    // The list grows 270 twips a tick from 300 and stops past 2200, less 100.
    void accessorialListUnfoldsAndAPickReRates() {
        OneLineQuote q;
        QuoteFixture& f = q.f;
        tw::frmQPO& w = q.open();
        auto* list = w.findChild<QListWidget*>("lstAccessorials");
        QVERIFY(!list->isVisible());
        click(w.findChild<QLabel*>("mlblAccess"));
        QVERIFY(list->isVisible());
        // The list grows on timer ticks, so the test runs the event loop until the timer stops.
        // Clicking earlier could aim at an item that is not yet inside the visible part of the
        // list.
        QTRY_VERIFY(!w.unfoldTimer().isActive());
        // Seven ticks reach 300 + 7 x 270 = 2190, which is not yet past 2200. The eighth gives
        // 2460, and taking off 100 leaves 2360.
        QCOMPARE(w.accessorialListHeightTwips(), 2360);
        QCOMPARE(list->count(), 8);
        const QList<QListWidgetItem*> found =
            list->findItems("Sort and segregate", Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // An item view receives its mouse events on the viewport, and visualItemRect is in
        // viewport coordinates, so the click must go there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found[0]).center());
        // An accepted pick closes the window with ReRate and leaves the service's "temp on" flag
        // at 1, so the caller can rate again with it.
        QVERIFY(!w.isVisible());
        QCOMPARE(int(w.outcome()), int(tw::QuoteOutcome::ReRate));
        QCOMPARE(f.flag("Sort and segregate", "temp on"), 1);
    }

    // A click elsewhere in the window, here 5 pixels in from the bottom right corner, folds the
    // list. It comes without waiting for the unfold timer, so folding must work while the list is
    // still growing. The count stays at eight after the second unfolding, so reopening must not
    // append the services again.
    void theListFoldsAwayAndUnfoldsWithEachServiceOnce() {
        OneLineQuote q;
        tw::frmQPO& w = q.open();
        auto* list = w.findChild<QListWidget*>("lstAccessorials");
        click(w.findChild<QLabel*>("mlblAccess"));
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(w.width() - 5, w.height() - 5));
        QVERIFY(!list->isVisible());
        click(w.findChild<QLabel*>("mlblAccess"));
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 8);
    }

    // The liftgate is picked before the window opens, which rules out the guaranteed service. The
    // refusal must leave no trace except its one message: the window stays open, the list has no
    // selected item and the "temp on" flag remains 0.
    void aRefusedPickKeepsTheQuoteOpen() {
        OneLineQuote q;
        QuoteFixture& f = q.f;
        f.state().mainPicks.Liftgate = true;
        tw::frmQPO& w = q.open();
        click(w.findChild<QLabel*>("mlblAccess"));
        auto* list = w.findChild<QListWidget*>("lstAccessorials");
        QTRY_VERIFY(!w.unfoldTimer().isActive());
        QListWidgetItem* item = list->findItems("Halvorn GUARANTEED!", Qt::MatchExactly).at(0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        QVERIFY(w.isVisible());
        QCOMPARE(int(f.prompter.shown.size()), 1);
        QCOMPARE(QString::fromStdString(f.prompter.shown[0].text),
                 QString("Cannot Guarantee a Liftgate shipment.  "));
        QCOMPARE(list->selectedItems().size(), 0);
        QCOMPARE(f.flag("Halvorn GUARANTEED!", "temp on"), 0);
    }

    // Two clicks must leave one converted row. A second one would show up in row 4, which has to
    // keep its blank text.
    void canadianFundsRowIsAddedOnce() {
        OneLineQuote q(
            {"INSERT INTO tblConfig (keyf, valuef) VALUES ('CDN_ExchangeRate', '1.2500')"});
        tw::frmQPO& w = q.open();
        click(w.findChild<QLabel*>("mlblCDNExch"));
        click(w.findChild<QLabel*>("mlblCDNExch"));
        // 110.70 x 1.25 = 138.375 -> 138.38
        QCOMPARE(cell(w, 3, QuoteColumn::Rate),
                 QString("Charges in CN Funds at exchange rate of 1.2500"));
        QCOMPARE(cell(w, 3, QuoteColumn::Charge), QString("$138.38"));
        QCOMPARE(cell(w, 4, QuoteColumn::Rate), QString(" "));
    }

    // Here no exchange rate is configured, so the click asks a question instead of adding a row.
    // Answering Yes emits exchangeRateRequested, and row 3 stays blank.
    void canadianFundsAtParAsksAndAddsNothing() {
        OneLineQuote q;
        QuoteFixture& f = q.f;
        tw::frmQPO& w = q.open();
        bool asked = false;
        connect(&w, &tw::frmQPO::exchangeRateRequested, [&] { asked = true; });
        // The answer is queued before the click, because the prompt is put and answered while the
        // click is being handled.
        f.prompter.answers = {tw::kAnswerYes};
        click(w.findChild<QLabel*>("mlblCDNExch"));
        QCOMPARE(int(f.prompter.shown.size()), 1);
        QCOMPARE(QString::fromStdString(f.prompter.shown[0].title),
                 QString("No Exchange Rate set"));
        QVERIFY(asked);
        QCOMPARE(cell(w, 3, QuoteColumn::Rate), QString(" "));
    }

    void closingWaysAreDone_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Done") << "Done";
        QTest::newRow("Alt key") << "Alt";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Discounts") << "Discounts";
    }
    // Just one branch runs for a data row. A name in the table with no branch here would leave the
    // window open and fail at the visibility check.
    void closingWaysAreDone() {
        QFETCH(QString, how);
        OneLineQuote q;
        tw::frmQPO& w = q.open();
        // The key presses go to the window itself, so it must really be on screen before they are
        // sent.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (how == "Done") click(w.findChild<QLabel*>("mlblDone"));
        if (how == "Discounts") click(w.findChild<QLabel*>("mlblDiscounts"));
        if (how == "Alt") QTest::keyClick(&w, Qt::Key_Alt, Qt::AltModifier);  // a lone press
        if (how == "Esc") QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        const auto expected =
            how == "Discounts" ? tw::QuoteOutcome::Discounts : tw::QuoteOutcome::Done;
        QCOMPARE(int(w.outcome()), int(expected));
    }

    // The amount is the number the six digit places begin with.
    void codAmountIsTheTypedDollars_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("cursor");  // where the box was clicked
        QTest::addColumn<float>("amount");
        QTest::newRow("three digits") << "250" << 1 << 250.0f;
        // Six nines fill all the digit places, the largest amount the box can hold.
        QTest::newRow("six digits") << "999999" << 1 << 999999.0f;
        QTest::newRow("nothing") << "" << 1 << 0.0f;
        // The mask drops the x without leaving a gap, so 4 and 5 join to 45.
        QTest::newRow("letters are not taken") << "4x5" << 1 << 45.0f;
        // Typed after a click in the middle of the empty box: still the
        // amount typed, never blanks in front of it that read as nothing.
        QTest::newRow("clicked in the middle") << "5000" << 4 << 5000.0f;
    }
    void codAmountIsTheTypedDollars() {
        QFETCH(QString, typed);
        QFETCH(int, cursor);
        QFETCH(float, amount);
        tw::frmCOD dialog(QString(TW_APP_DIR) + "/");
        dialog.show();
        QLineEdit& box = dialog.mskCOD();
        box.setFocus();
        // The cursor is set after the focus, so that taking the focus cannot move it away from the
        // place under test.
        box.setCursorPosition(cursor);
        QTest::keyClicks(&box, typed);
        QTest::mouseClick(dialog.findChild<QLabel*>("lblDone"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // QCOMPARE allows floats a small relative difference. The amounts here are whole numbers
        // below 2^24, which a float holds exactly.
        QCOMPARE(dialog.amount(), amount);
    }

    // The amount is typed and Enter finishes the dialog, as Done does.
    void codEnterIsDone() {
        tw::frmCOD dialog(QString(TW_APP_DIR) + "/");
        dialog.show();
        QLineEdit& box = dialog.mskCOD();
        box.setFocus();
        QTest::keyClicks(&box, "250");
        // The key goes to the box, which has the focus, and not to the dialog, so this also covers
        // its way from the box to the dialog.
        QTest::keyClick(&box, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.amount(), 250.0f);
    }

    // Builds the quote step by step, since the offshore destination must be in place before
    // LoadQuoteSheet runs and the sheet must be loaded before the window is made from it. The
    // destination box joins BeyondZip and the city label.
    void offshoreQuoteHasNoRateTable() {
        QuoteFixture f;
        f.entries.destCityLabel = "HONOLULU, HI";
        f.state().rating.Offshore.BeyondZip = "96813";
        f.usLane();
        tw::QuoteContext q = f.context();
        tw::LoadQuoteSheet(q);
        tw::test::ScriptedDialogs dialogs;
        tw::frmQPO w(f.state(), f.sheet, f.prompter, dialogs);
        auto* rates = w.findChild<tw::ClickableLabel*>("mlblRates");
        QVERIFY(!rates->isEnabled());
        QCOMPARE(w.findChild<QLineEdit*>("txtDestZip")->text(), QString("96813 -- HONOLULU, HI"));
        // The pointer over the disabled command does not light it up.
        const QColor before = rates->palette().color(QPalette::WindowText);
        // The signal is emitted directly, so the test needs no real pointer movement and the
        // window need not be shown.
        emit rates->hovered();
        QCOMPARE(rates->palette().color(QPalette::WindowText), before);
        // Had the label been white from the start, an unchanged colour would prove nothing about
        // the highlight.
        QVERIFY(before != QColor(Qt::white));
    }
};

// Supplies main() with the application object the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(QuoteWindowTest)
#include "QuoteWindow_test.moc"
