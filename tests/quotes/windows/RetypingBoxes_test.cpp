// A value typed again over the old one, as a clerk does it, in the windows
// the main window opens on the sample tariff: with Ctrl+A, or with a click
// by hand that gives the box the focus. The new value replaces the old one
// whole: the ocean volume "10" retyped "100" is 100 cu ft, not 10100; the
// default profile's U.S.-to-Canada discount 52.0, refused at 45 and retyped
// 55, is stored 55.0 rather than left at 52.0 by a full box dropping the
// keys; a bill's empty consignee box clicked and typed "Peach" reads
// "Peach", not the prompt with the name inside it.

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "engine/TariffDatabase.h"
#include "platform/db/Database.h"
#include "platform/widgets/ClickableLabel.h"
#include "pricing/PricingTables.h"
#include "support/windows/MainWindowFixture.h"
#include "support/windows/TypeOver.h"

using namespace tw;
using namespace tw::test;

namespace {

// The point before the first character of the box's text.
QPoint textStart(const QLineEdit& box) {
    return {3, box.height() / 2};
}

// The middle of the box's text.
QPoint textMiddle(const QLineEdit& box) {
    return {3 + box.fontMetrics().horizontalAdvance(box.text()) / 2, box.height() / 2};
}

void ctrlA(QWidget* box) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
}

}  // namespace

class RetypingBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void oceanVolumeIsReplaced_data() {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("Ctrl+A in the box") << false;
        QTest::newRow("a click into the box from the weight box") << true;
    }
    void oceanVolumeIsReplaced() {
        QFETCH(bool, byClick);
        MainWindowFixture f(MainWindowFixture::OnSample{});
        f.enterLane("60601", "honolulu oahu");
        QCOMPARE(f.dialogs.unexpected, 0);
        auto* volume = f.find<QLineEdit>("txtOceanDensity");
        QVERIFY(volume->isVisible());
        f.typeInto("txtOceanDensity", "10");
        if (byClick) {
            f.typeInto("txtweight_0", "800");
            ClickByHand(volume, textStart(*volume));
            QCOMPARE(f.focused(), QString("txtOceanDensity"));
        } else {
            ctrlA(volume);
        }
        QTest::keyClicks(volume, "100");
        QCOMPARE(volume->text(), QString("100"));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    void refusedDiscountRetypedIsStored_data() {
        QTest::addColumn<bool>("byClick");
        // The box keeps the focus after the refusal; the clerk clicks into
        // it, which places the cursor, and selects the text with Ctrl+A.
        QTest::newRow("a click into it, then Ctrl+A") << false;
        // Or the clerk goes to another box and clicks back into this one.
        QTest::newRow("a click back into it from another box") << true;
    }
    void refusedDiscountRetypedIsStored() {
        QFETCH(bool, byClick);
        MainWindowFixture f(MainWindowFixture::OnSample{});
        // With no shipping location on file, Discounts opens the default
        // profile's window.
        f.state().db().dbTariff->execute("DELETE FROM shipzips");
        QString refusal;
        f.dialogs.expect([&](QDialog& d) {
            QVERIFY(QTest::qWaitForWindowActive(&d));
            auto* box = d.findChild<QLineEdit*>("txtUSAtoCanada");
            QCOMPARE(box->text(), QString("52.0"));
            TypeOver(d, "txtUSAtoCanada", "45");
            f.dialogs.expectKey('\r');
            QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
            refusal = f.dialogs.shown.back().text;
            QCOMPARE(box->text(), QString("52.0"));
            // The desktop gives the window back its activation when the
            // message closes; the offscreen one does not.
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), box);
            if (byClick) {
                auto* canada = d.findChild<QLineEdit*>("txtCanada");
                ClickByHand(canada, textStart(*canada));
                ClickByHand(box, textStart(*box));
            } else {
                ClickByHand(box, textMiddle(*box));
                ctrlA(box);
            }
            QVERIFY(box->hasFocus());
            QTest::keyClicks(box, "55");
            QTest::mouseClick(d.findChild<ClickableLabel*>("lblDone"), Qt::LeftButton);
        });
        f.click("lblDiscounts");
        QCOMPARE(refusal, QString("Discount must be 52% or greater. Please try again"));
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(f.dialogs.pending(), std::size_t(0));
        QVERIFY(FindDiscountRecord(f.state(), "ALL", 4, 0));
        QStringList stored;
        for (const std::string& discount : CurrentDiscounts(f.state()))
            stored << QString::fromStdString(discount);
        QCOMPARE(stored, QStringList(kDiscountFields, "55.0"));  // a flat row
    }

    void clickedPartyPromptIsReplaced() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        QString typed, prompt;
        f.dialogs.expect([&](QDialog& bill) {
            QVERIFY(QTest::qWaitForWindowActive(&bill));
            QTest::mouseClick(bill.findChild<ClickableLabel*>("mlblNew"), Qt::LeftButton);
            QApplication::processEvents();
            auto* consignee = bill.findChild<QComboBox*>("cmbConsignee");
            prompt = consignee->currentText();
            ClickByHand(consignee->lineEdit(), textMiddle(*consignee->lineEdit()));
            QTest::keyClicks(consignee, "Peach");
            typed = consignee->currentText();
            // Abandon the new bill, then Done.
            f.dialogs.expectKey('Y');
            QTest::mouseClick(bill.findChild<ClickableLabel*>("mlblDelete"), Qt::LeftButton);
            QApplication::processEvents();
            QTest::mouseClick(bill.findChild<ClickableLabel*>("mlblDone"), Qt::LeftButton);
        });
        f.click("lblBOL");
        QCOMPARE(prompt, QString("...choose a consignee"));
        QCOMPARE(typed, QString("Peach"));
        QCOMPARE(f.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(RetypingBoxesTest)
#include "RetypingBoxes_test.moc"
