// What the clerk sees of the main window, the quote window and the small
// windows: texts whole inside their rectangles, controls that do not cover
// each other, colours that read, a clear focus frame, and label buttons
// that go back to their colour when the pointer leaves them.

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "engine/AppState.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/LabelHover.h"
#include "quotes/QuoteBuilder.h"
#include "quotes/windows/frmChgDisc.h"
#include "quotes/windows/frmOceanDims.h"
#include "quotes/windows/frmQPO.h"
#include "support/QuoteFixture.h"
#include "support/windows/MainWindowFixture.h"
#include "support/windows/QuoteWindowFixture.h"
#include "support/windows/ScriptedDialogs.h"

using tw::QuoteColumn;
using tw::test::MainWindowFixture;
using tw::test::QuoteFixture;

namespace {

// The rectangle of a widget in its window's coordinates.
QRect inWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

QString rectText(const QRect& r) {
    return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A one-line label's text fits its width; a word-wrapped one's lines fit
// its height.
bool textFits(const QLabel& label) {
    if (label.wordWrap()) return label.heightForWidth(label.width()) <= label.height();
    return label.fontMetrics().horizontalAdvance(label.text()) <= label.contentsRect().width();
}

// Relative luminance and contrast ratio of two colours (WCAG's formula).
double luminance(const QColor& c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage picture(QWidget& widget) {
    return widget.grab().toImage();
}

// The one-line quote on a shown quote window, with an exchange rate for
// the Canadian-funds row.
struct ShownQuote : tw::test::OneLineQuoteWindow {
    ShownQuote()
        : OneLineQuoteWindow(
              {"INSERT INTO tblConfig (keyf, valuef) VALUES ('CDN_ExchangeRate', '1.2500')"}) {}
};

const QColor kMainGrey(152, 157, 175);
const QColor kMainBlue(27, 86, 167);

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // The pick list and its caption hide neither the city labels nor any
    // part of the five commodity lines, and the caption is whole.
    void pickListHidesNothing() {
        MainWindowFixture f;
        f.window().showCityPickList({"SPRINGFIELD, IL", "SPRINGFIELD, MA"});
        auto* caption = f.find<QLabel>("lblChooseCity");
        auto* list = f.find<QListWidget>("lstCities");
        QVERIFY(caption->isVisible() && list->isVisible());
        QVERIFY2(textFits(*caption), qPrintable(rectText(caption->geometry())));
        QStringList covered;
        for (const char* name : {"lblOrigCityState", "lblDestCityState", "txtozip", "txtdzip"})
            covered << name;
        for (int i = 0; i < 5; ++i)
            for (const char* prefix : {"lblweight_", "txtweight_", "lblclass_", "cmbclass_"})
                covered << QString(prefix) + QString::number(i);
        covered << "lblRate";
        for (const QString& name : covered) {
            const QWidget* other = f.find<QWidget>(qPrintable(name));
            for (const QWidget* shown :
                 {static_cast<QWidget*>(caption), static_cast<QWidget*>(list)})
                QVERIFY2(!shown->geometry().intersects(other->geometry()),
                         qPrintable(shown->objectName() + " covers " + name));
        }
        for (const QWidget* shown : {static_cast<QWidget*>(caption), static_cast<QWidget*>(list)})
            QVERIFY(f.window().rect().contains(shown->geometry()));
    }

    // "Offshore Charges Only" stands clear of the truck picture, whole.
    void offshoreOnlyBoxClearsTheTruck() {
        MainWindowFixture f;
        auto* box = f.find<QWidget>("chkHIOffshoreOnly");
        QVERIFY2(!box->geometry().intersects(f.find<QWidget>("Picture2")->geometry()),
                 qPrintable(rectText(box->geometry())));
        QVERIFY(box->sizeHint().width() <= box->width());
    }

    // The unfolded accessorial list shows whole rows, none cut at its foot;
    // the main window keeps one size.
    void accessorialListShowsWholeRowsAndTheWindowItsSize() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        auto* list = f.find<QListWidget>("lstAccessorials");
        f.find<tw::ClickableLabel>("lblApplyAccessorials")->click();
        QTRY_VERIFY(list->isVisible() && list->height() > 20);
        QTest::qWait(100);
        const int row = list->sizeHintForRow(0);
        QVERIFY(row > 0);
        QVERIFY2(
            list->viewport()->height() % row == 0,
            qPrintable(QString("%1 high, rows of %2").arg(list->viewport()->height()).arg(row)));
        QVERIFY(list->viewport()->height() / row >= 6);
        QCOMPARE(f.window().minimumSize(), f.window().maximumSize());
        QCOMPARE(f.window().size(), f.window().maximumSize());
    }

    // The focused class box wears a frame that stands out from the box
    // without the focus and from the panel behind it.
    void focusedClassBoxShowsAClearFrame() {
        MainWindowFixture f;
        auto* box = f.find<QComboBox>("cmbclass_1");
        f.find<QLineEdit>("txtweight_0")->setFocus();
        QApplication::processEvents();
        const QImage without = picture(*box);
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QVERIFY(box->hasFocus());
        const QImage with = picture(*box);
        const QPoint edge(0, box->height() / 2);
        const QColor frame = with.pixelColor(edge);
        QVERIFY2(contrast(frame, without.pixelColor(edge)) >= 3.0,
                 qPrintable(frame.name() + " against " + without.pixelColor(edge).name()));
        QVERIFY2(contrast(frame, kMainGrey) >= 3.0, qPrintable(frame.name()));
    }

    // The header's captions are whole; "Rates effective", "Charge" and the
    // offer line keep clear of the right edge; a long text of the rate
    // column keeps clear of the tool panel's separator.
    void quoteHeaderAndLongTextsHaveRoom() {
        ShownQuote q;
        q.f.sheet.setText(3, QuoteColumn::Rate, "Charges in CN Funds at exchange rate of 1.2500");
        q.f.sheet.setText(3, QuoteColumn::Charge, "$138.38");
        tw::frmQPO& w = q.open();
        for (const char* name : {"lblorigin", "lbldestination", "lblRatesEff", "lblClassHdl",
                                 "lblWeightHdl", "lblRateHdl", "lblChargeHdl", "qmrqQPO1"}) {
            const QLabel* label = w.findChild<QLabel*>(name);
            QVERIFY2(textFits(*label), name);
            QVERIFY2(inWindow(*label).right() <= w.width() - 8,
                     qPrintable(QString(name) + rectText(inWindow(*label))));
        }
        const int separatorRight = w.findChild<QWidget*>("Line1")->geometry().right();
        const QLabel* funds = w.cellLabel(3, QuoteColumn::Rate);
        QVERIFY2(inWindow(*funds).left() > separatorRight, qPrintable(rectText(inWindow(*funds))));
        QVERIFY(!inWindow(*funds).intersects(inWindow(*w.cellLabel(3, QuoteColumn::Charge))));
    }

    // The message window: a frame in the colour of its title band, a body
    // that is neither of the main window's colours, the white title on a
    // background it reads on.
    void messageWindowStandsOut() {
        tw::AppState state(tw::AppPaths{"/nonexistent/", "/nonexistent/"});
        tw::frmMssgBox box(state, "Origin was not verified.  Please try again.", 48,
                           "Data Entry Error");
        box.show();
        const QImage shown = picture(box);
        const QColor border = shown.pixelColor(0, box.height() / 2);
        const QColor body = shown.pixelColor(box.width() / 2, box.height() - 4);
        QVERIFY2(contrast(border, body) >= 3.0, qPrintable(border.name() + " " + body.name()));
        QVERIFY2(contrast(body, kMainGrey) >= 1.5 && contrast(body, kMainBlue) >= 1.5,
                 qPrintable(body.name()));
        const QLabel* title = box.findChild<QLabel*>("xlblTitle");
        QCOMPARE(tw::LabelColor(*title), QColor(Qt::white));
        const QRect titleArea = inWindow(*title);
        const QColor behindTitle = shown.pixelColor(titleArea.right() + 4, titleArea.center().y());
        QVERIFY2(contrast(Qt::white, behindTitle) >= 4.5, qPrintable(behindTitle.name()));
    }

    // The density calculator's white heading reads on its background.
    void calculatorHeadingReads() {
        MainWindowFixture f;
        QLineEdit volume;
        tw::frmOceanDims calculator(f.state(), volume);
        calculator.show();
        const QLabel* heading = calculator.findChild<QLabel*>("hdllHeader");
        QCOMPARE(tw::LabelColor(*heading), QColor(Qt::white));
        QVERIFY(textFits(*heading));
        const QImage shown = picture(calculator);
        const QRect area = inWindow(*heading);
        const QColor behind = shown.pixelColor(area.right() - 1, area.bottom() - 1);
        QVERIFY2(contrast(Qt::white, behind) >= 4.5, qPrintable(behind.name()));
    }

    // A label lit by the pointer goes back to its colour when the pointer
    // leaves it for another control, and lights again when it comes back.
    void hoverEndsWhenThePointerLeaves() {
        MainWindowFixture f;
        auto* rate = f.find<tw::ClickableLabel>("lblRate");
        auto leave = [](QWidget* label) {
            QEvent left(QEvent::Leave);
            QApplication::sendEvent(label, &left);
        };
        emit rate->hovered();
        QCOMPARE(tw::LabelColor(*rate), QColor(Qt::white));
        leave(rate);
        QCOMPARE(tw::LabelColor(*rate), QColor(Qt::black));
        emit rate->hovered();
        QCOMPARE(tw::LabelColor(*rate), QColor(Qt::white));

        tw::frmChgDisc discount(f.state());
        auto* done = discount.findChild<tw::ClickableLabel*>("lblDone");
        emit done->hovered();
        QCOMPARE(tw::LabelColor(*done), QColor(Qt::blue));
        leave(done);
        QCOMPARE(tw::LabelColor(*done), QColor(Qt::black));

        ShownQuote q;
        tw::frmQPO& w = q.open();
        auto* print = w.findChild<tw::ClickableLabel*>("mlblPrint");
        emit print->hovered();
        QCOMPARE(tw::LabelColor(*print), QColor(Qt::white));
        leave(print);
        QCOMPARE(tw::LabelColor(*print), QColor(Qt::black));
        emit print->hovered();
        QCOMPARE(tw::LabelColor(*print), QColor(Qt::white));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "WindowLayout_test.moc"
