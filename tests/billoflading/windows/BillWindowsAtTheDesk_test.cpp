// The bill-of-lading windows as a clerk meets them: a command that cannot be
// used while a record is being added must look dimmed even after the pointer
// has passed over the other commands (the hover colours every label); Esc
// abandons a record being added, after the question, and is Done while
// viewing, wherever the focus is; Enter in the bill number box of a viewed
// bill is Done, Enter in a box of a record being added is Save; Tab reaches
// every command that can be used; a window of the bill window's Tools gives
// the focus back to the number box when it closes.

#include <QCheckBox>
#include <QImage>
#include <QTest>

#include "BillWindowFixture.h"
#include "billoflading/windows/frmBL.h"
#include "billoflading/windows/frmBLParties.h"
#include "billoflading/windows/frmCommodities.h"

using namespace tw;
using namespace tw::test;

namespace {

// The darkest pixel of the label as it is drawn: 0 for black text.
int darkestPixel(QWidget& form, const char* name) {
    const QImage image = Find<QWidget>(form, name)->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, QColor(image.pixel(x, y)).lightness());
    }
    return darkest;
}

// New record, then the pointer over Save, which colours every command.
template <typename Window>
void addAndHoverSave(BillWindowFixture& f, std::unique_ptr<Window>& w) {
    w = f.open<Window>();
    Click(*w, "mlblNew");
    emit Find<ClickableLabel>(*w, "mlblSave")->hovered();
    QApplication::processEvents();
}

template <typename Window>
void checkDoneLooksDimmed() {
    BillWindowFixture f;
    std::unique_ptr<Window> w;
    addAndHoverSave(f, w);
    QVERIFY(!Enabled(*w, "mlblDone"));
    QVERIFY(Enabled(*w, "mlblDelete"));  // "Abandon", drawn in black
    const int done = darkestPixel(*w, "mlblDone");
    const int abandon = darkestPixel(*w, "mlblDelete");
    QVERIFY2(done > abandon + 60,
             qPrintable(QString("Done %1, Abandon %2").arg(done).arg(abandon)));
}

// New record, a name typed, then Esc from the name box: Abandon's question,
// answered Yes, ends the mode.
template <typename Window>
void checkEscAbandons(const char* nameBox) {
    BillWindowFixture f;
    auto w = f.open<Window>();
    Click(*w, "mlblNew");
    TypeInto(*w, nameBox, "Zed");
    f.dialogs.expectKey('Y');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(f.dialogs.shown.back().title, QString("Confirm Abandon"));
    QCOMPARE(Text(*w, "mlblDelete"), QString("Delete"));
    QVERIFY(Enabled(*w, "mlblDone"));
    QVERIFY(w->isVisible());
    QCOMPARE(f.dialogs.unexpected, 0);
}

// One of the three windows, shown and active, with a bill on file.
std::unique_ptr<QDialog> openWindow(BillWindowFixture& f, const QString& window) {
    f.storeBill("900");
    if (window == "bill") return f.open<frmBL>();
    if (window == "parties") return f.open<frmBLParties>();
    return f.open<frmCommodities>();
}

// The controls the focus visits, Tab by Tab, from the box given.
QStringList tabStops(QWidget& w, const char* from, int tabs) {
    Find<QWidget>(w, from)->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QStringList visited;
    for (int i = 0; i < tabs; ++i) {
        Tab(w);
        visited << Focused(w);
    }
    return visited;
}

}  // namespace

class BillWindowsAtTheDeskTest : public QObject {
    Q_OBJECT
private slots:
    void disabledCommandsStayDimmedAfterHover_bill() { checkDoneLooksDimmed<frmBL>(); }
    void disabledCommandsStayDimmedAfterHover_parties() { checkDoneLooksDimmed<frmBLParties>(); }
    void disabledCommandsStayDimmedAfterHover_commodities() {
        checkDoneLooksDimmed<frmCommodities>();
    }
    void escAbandonsTheNewRecord_bill() { checkEscAbandons<frmBL>("cmbBillNbr"); }
    void escAbandonsTheNewRecord_parties() { checkEscAbandons<frmBLParties>("cmbName"); }
    void escAbandonsTheNewRecord_commodities() { checkEscAbandons<frmCommodities>("cmbName"); }

    // Esc while viewing closes the window as Done does: no question, no
    // refusal of a typed key, whichever control holds the focus.
    void escWhileViewingIsDone_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("textField");  // the key goes to the combo box's text field
        QTest::newRow("bill, number box") << "bill"
                                          << "cmbBillNbr" << false;
        QTest::newRow("bill, number box's text field") << "bill"
                                                       << "cmbBillNbr" << true;
        QTest::newRow("bill, a command reached by Tab") << "bill"
                                                        << "mlblConfig" << false;
        QTest::newRow("parties, name box") << "parties"
                                           << "cmbName" << false;
        QTest::newRow("parties, name box's text field") << "parties"
                                                        << "cmbName" << true;
        QTest::newRow("commodities, description's text field") << "commodities"
                                                               << "cmbName" << true;
        QTest::newRow("commodities, weight box") << "commodities"
                                                 << "txtweight" << false;
    }
    void escWhileViewingIsDone() {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(bool, textField);
        BillWindowFixture f;
        auto w = openWindow(f, window);
        QWidget* target = Find<QWidget>(*w, focus);
        target->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QCOMPARE(Focused(*w), focus);
        if (textField) target = Find<QComboBox>(*w, focus)->lineEdit();
        QTest::keyClick(textField ? target : QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
        QCOMPARE(f.dialogs.systemMessages.size(), std::size_t(0));
        QVERIFY(!w->isVisible());
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    // The command that opened a window of the Tools, reached by Tab, held
    // the focus; when the window closes the focus is back in the number
    // box, so Enter is Done and does not open the window again.
    void toolWindowGivesTheFocusBackToTheNumberBox_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("backtabs");  // from the number box; 0: the command is clicked
        QTest::newRow("Config, by Backtab and Enter") << "mlblConfig" << 1;
        QTest::newRow("Config, by a click") << "mlblConfig" << 0;
        QTest::newRow("Commodities, by Backtab and Enter") << "mlblCommodities" << 2;
        QTest::newRow("B/L Parties, by Backtab and Enter") << "mlblBLParties" << 3;
    }
    void toolWindowGivesTheFocusBackToTheNumberBox() {
        QFETCH(QString, command);
        QFETCH(int, backtabs);
        BillWindowFixture f;
        auto w = openWindow(f, "bill");
        Find<QWidget>(*w, "cmbBillNbr")->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < backtabs; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QApplication::processEvents();
        }
        QCOMPARE(Focused(*w), backtabs > 0 ? command : QString("cmbBillNbr"));
        QString opened;
        f.dialogs.expect([&opened](QDialog& d) {
            opened = d.objectName();
            Click(d, "mlblDone");
        });
        if (backtabs > 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            Click(*w, command.toUtf8().constData());
        }
        QApplication::processEvents();
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(opened, command == "mlblConfig"        ? QString("frmBLConfig")
                         : command == "mlblCommodities" ? QString("frmCommodities")
                                                        : QString("frmBLParties"));
        QCOMPARE(Focused(*w), QString("cmbBillNbr"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(f.dialogs.unexpected, 0);
        QVERIFY(!w->isVisible());
    }

    void enterInABoxSavesTheNewRecord_bill() {
        BillWindowFixture f;
        auto w = f.open<frmBL>();
        Click(*w, "mlblNew");
        TypeInto(*w, "cmbBillNbr", "1001");
        Pick(*w, "cmbShipper", "Acme Freight");
        Pick(*w, "cmbConsignee", "Birch Lumber");
        Pick(*w, "cmbItem_0", "Bolts");
        TypeInto(*w, "txtQuantity_0", "3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
        QCOMPARE(f.dialogs.systemMessages.size(), std::size_t(0));
        const auto bill = LoadBill(f.db(), FindBLID(f.db(), "1001"));
        QVERIFY(bill.has_value());
        QCOMPARE(bill->Lines.at(0).Weight, std::string("75"));  // 3 x 25 lb, weighed by Save
        QVERIFY(!f.state().billOfLading.Adding);
        QVERIFY(w->isVisible());
    }
    void enterInABoxSavesTheNewRecord_parties() {
        BillWindowFixture f;
        auto w = f.open<frmBLParties>();
        Click(*w, "mlblNew");
        TypeInto(*w, "cmbName", "Dune Haulage");
        TypeInto(*w, "txtAddress", "3 Sand Rd");
        TypeInto(*w, "txtZip", "60601");
        QTest::mouseClick(Find<QCheckBox>(*w, "chkShipper"), Qt::LeftButton);
        TypeInto(*w, "txtCity", "CHICAGO");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
        QCOMPARE(FindPartyID(f.db(), "Dune Haulage"), RecordKey(4));
        QVERIFY(!w->boolAdding);
        QVERIFY(w->isVisible());
    }
    void enterInABoxSavesTheNewRecord_commodities() {
        BillWindowFixture f;
        auto w = f.open<frmCommodities>();
        Click(*w, "mlblNew");
        TypeInto(*w, "cmbName", "Nuts");
        TypeInto(*w, "txtweight", "10");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
        QCOMPARE(FindCommodityID(f.db(), "Nuts"), RecordKey(3));
        QVERIFY(!w->boolAdding);
        QVERIFY(w->isVisible());
    }

    // After the boxes Tab reaches the commands that can be used, then comes
    // round to the first box; Enter on a command runs that command.
    void tabReachesTheCommands_bill() {
        BillWindowFixture f;
        f.storeBill("900");
        auto w = f.open<frmBL>();
        QCOMPARE(
            tabStops(*w, "cmbBillNbr", 10),
            QStringList({"mlblRate", "mlblPrint", "mlblNew", "mlblEdit", "mlblDelete", "mlblDone",
                         "mlblBLParties", "mlblCommodities", "mlblConfig", "cmbBillNbr"}));
        Click(*w, "mlblNew");
        QCOMPARE(tabStops(*w, "txtweight_4", 3),
                 QStringList({"mlblSave", "mlblDelete", "cmbBillNbr"}));
        tabStops(*w, "txtweight_4", 2);
        f.dialogs.expectKey('N');
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(f.dialogs.shown[0].title, QString("Confirm Abandon"));
    }
    void tabReachesTheCommands_parties() {
        BillWindowFixture f;
        auto w = f.open<frmBLParties>();
        QCOMPARE(tabStops(*w, "cmbName", 6), QStringList({"mlblNew", "mlblEdit", "mlblDelete",
                                                          "mlblDone", "cmbName", "mlblNew"}));
        Click(*w, "mlblNew");
        QCOMPARE(tabStops(*w, "chkBillTo", 3), QStringList({"mlblSave", "mlblDelete", "cmbName"}));
    }
    void tabReachesTheCommands_commodities() {
        BillWindowFixture f;
        auto w = f.open<frmCommodities>();
        Click(*w, "mlblNew");
        QCOMPARE(tabStops(*w, "chkHazMat", 3), QStringList({"mlblSave", "mlblDelete", "cmbName"}));
    }

    // The number box holds the focus whenever a bill is shown: Enter there
    // leaves the window as Done does, with no refusal.
    void enterInTheNumberBoxOfAViewedBillIsDone() {
        BillWindowFixture f;
        f.storeBill("900");
        auto w = f.open<frmBL>();
        auto* number = Find<QComboBox>(*w, "cmbBillNbr");
        number->setFocus();
        QTest::keyClick(number->lineEdit(), Qt::Key_Return);
        QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(BillWindowsAtTheDeskTest)
#include "BillWindowsAtTheDesk_test.moc"
