// The quote window from the keyboard and at its full length: Tab reaches
// the tool commands, Enter or Space runs them, the accessorial list is
// picked from with the keys; a lone Alt closes the quote; a long quote
// makes the window grow so every row shows, the offer below the grid.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "platform/widgets/ClickableLabel.h"
#include "quotes/QuoteBuilder.h"
#include "quotes/windows/frmQPO.h"
#include "support/QuoteFixture.h"
#include "support/windows/QuoteWindowFixture.h"
#include "support/windows/ScriptedDialogs.h"

using tw::QuoteColumn;
using tw::test::QuoteFixture;

namespace {

// The one-line quote's window, active once opened, as the keys go to it.
struct ShownQuote : tw::test::OneLineQuoteWindow {
    tw::frmQPO& open() {
        OneLineQuoteWindow::open();
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("quote window not active");
        return *w;
    }
};

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString("(none)");
}

void press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus != nullptr, "no control has the focus");
    QTest::keyClick(focus, key);
}

// The rectangle of a widget in its window's coordinates.
QRect inWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

}  // namespace

class QuoteWindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    // The focus starts on Done; Tab goes round the six commands in the
    // panel's order, with the discount box (it opens the discount change)
    // after "Discounts", and nothing else.
    void tabGoesRoundTheCommands() {
        ShownQuote q;
        q.open();
        QCOMPARE(focusName(), QString("mlblDone"));
        const char* order[] = {"mlblAccess", "mlblCDNExch", "mlblDiscounts", "txtChgDisc",
                               "mlblRates",  "mlblPrint",   "mlblDone"};
        for (const char* name : order) {
            press(Qt::Key_Tab);
            QCOMPARE(focusName(), QString(name));
        }
        press(Qt::Key_Backtab);
        QCOMPARE(focusName(), QString("mlblPrint"));
    }

    // Enter or Space on the discount box opens the discount change, as a
    // click on it does; the box's text is not touched by the keys.
    void discountChangeFromTheKeyboard() {
        ShownQuote q;
        tw::frmQPO& w = q.open();
        QSignalSpy changes(&w, &tw::frmQPO::discountChangeRequested);
        auto* box = w.findChild<QLineEdit*>("txtChgDisc");
        w.findChild<tw::ClickableLabel*>("mlblDiscounts")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("txtChgDisc"));
        press(Qt::Key_Return);
        QCOMPARE(changes.count(), 1);
        press(Qt::Key_Space);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(box->text(), QString("55.0"));
    }

    // Enter or Space runs the focused command; a mouse click runs one
    // without taking the focus from where it is.
    void enterOrSpaceRunsTheFocusedCommand() {
        ShownQuote q;
        tw::frmQPO& w = q.open();
        QSignalSpy printed(&w, &tw::frmQPO::printRequested);
        QSignalSpy rateTable(&w, &tw::frmQPO::rateTableRequested);
        w.findChild<tw::ClickableLabel*>("mlblPrint")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QCOMPARE(printed.count(), 1);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("mlblDone"));
        QTest::mouseClick(w.findChild<tw::ClickableLabel*>("mlblRates"), Qt::LeftButton);
        QCOMPARE(rateTable.count(), 1);
        QCOMPARE(focusName(), QString("mlblDone"));  // the click took no focus
        w.findChild<tw::ClickableLabel*>("mlblRates")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QCOMPARE(rateTable.count(), 2);
        w.findChild<tw::ClickableLabel*>("mlblDone")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(int(w.outcome()), int(tw::QuoteOutcome::Done));
    }

    // "Accessorials" run by Enter hands the focus to the list; the arrows
    // and Enter pick a service, which re-rates as a click does.
    void accessorialsArePickedWithTheKeys() {
        ShownQuote q;
        tw::frmQPO& w = q.open();
        w.findChild<tw::ClickableLabel*>("mlblAccess")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        auto* list = w.findChild<QListWidget*>("lstAccessorials");
        QVERIFY(list->isVisible());
        QCOMPARE(focusName(), QString("lstAccessorials"));
        const int target = list->row(list->findItems("Sort and segregate", Qt::MatchExactly).at(0));
        while (list->currentRow() < target) press(Qt::Key_Down);
        press(Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(int(w.outcome()), int(tw::QuoteOutcome::ReRate));
        QCOMPARE(q.f.flag("Sort and segregate", "temp on"), 1);
    }

    // A lone Alt is Done; Alt+Tab (the window loses the focus before Alt
    // comes up) leaves the quote open.
    void onlyALoneAltCloses() {
        ShownQuote q;
        tw::frmQPO& w = q.open();
        QWidget* focus = QApplication::focusWidget();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(focus, &down);
        QEvent away(QEvent::WindowDeactivate);
        QApplication::sendEvent(&w, &away);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(focus, &up);
        QVERIFY(w.isVisible());
        QTest::keyClick(focus, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(!w.isVisible());
        QCOMPARE(int(w.outcome()), int(tw::QuoteOutcome::Done));
    }

    // Twenty-five rows: the window grows by seven rows of 16 pixels, every
    // row is in sight without scrolling, and the offer lines, the closing
    // line and Done sit below the grid, inside the window.
    void aLongQuoteGrowsTheWindow() {
        ShownQuote q;
        const int designHeight =
            tw::frmQPO(q.f.state(), q.f.sheet, q.f.prompter, q.dialogs).height();
        q.f.sheet.setText(24, QuoteColumn::Rate, "TOTAL CHARGES");
        q.f.sheet.setText(24, QuoteColumn::Charge, "$1,234.56");
        tw::frmQPO& w = q.open();
        QCOMPARE(w.height(), designHeight + 7 * 16);
        auto* rows = w.findChild<QScrollArea*>("scrRows");
        QCOMPARE(rows->verticalScrollBar()->maximum(), 0);
        const QLabel* last = w.cellLabel(24, QuoteColumn::Charge);
        QVERIFY(rows->viewport()->rect().contains(
            QRect(last->mapTo(rows->viewport(), QPoint(0, 0)), last->size())));
        const int gridBottom = inWindow(*last).bottom();
        for (const char* name : {"qmrqQPO1", "qmrqQPO2", "lblGuarantee", "Picture1", "mlblDone"}) {
            const QWidget* below = w.findChild<QWidget*>(name);
            QVERIFY2(w.rect().contains(inWindow(*below)), name);
            if (QString(name) != "mlblDone") QVERIFY2(inWindow(*below).top() > gridBottom, name);
        }
    }

    // A quote longer than the screen stops growing at the screen's height;
    // its last rows scroll.
    void aQuoteLongerThanTheScreenScrolls() {
        ShownQuote q;
        q.f.sheet.setText(80, QuoteColumn::Rate, "TOTAL CHARGES");
        tw::frmQPO& w = q.open();
        const QRect screen = w.screen()->availableGeometry();
        QVERIFY2(
            w.frameGeometry().height() <= screen.height(),
            qPrintable(QString("%1 > %2").arg(w.frameGeometry().height()).arg(screen.height())));
        QVERIFY(w.findChild<QScrollArea*>("scrRows")->verticalScrollBar()->maximum() > 0);
        const QLabel* offer = w.findChild<QLabel*>("qmrqQPO1");
        const QWidget* rows = w.findChild<QScrollArea*>("scrRows");
        QVERIFY(inWindow(*offer).top() >= inWindow(*rows).bottom());
    }
};

QTEST_MAIN(QuoteWindowKeysTest)
#include "QuoteWindowKeys_test.moc"
