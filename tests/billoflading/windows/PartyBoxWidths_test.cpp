// The parties window's name, address and city boxes take only what the
// printed bill shows whole. The form's party boxes are 202 pt wide with 2 pt
// margins, 198 pt inside, one line high, and the smallest size the form
// prints at is 5 pt: a text may be 198 x 1000 / 5 = 39,600 units of
// Helvetica (1/1000 em) wide. Widths: W 944, a 556, @ 1015 (the widest),
// the blank 278. The city is followed by ", ST  ZIP": a comma and three
// blanks (4 x 278 = 1,112) and up to 2 + 10 characters of the state and
// the ZIP box (12 x 1015 = 12,180), which leaves it 39,600 - 13,292 =
// 26,308 units.

#include <QCheckBox>
#include <QTest>

#include "../BLPdfReadBack.h"
#include "BillWindowFixture.h"
#include "billoflading/windows/frmBL.h"
#include "billoflading/windows/frmBLParties.h"
#include "support/TempDir.h"

using namespace tw;
using namespace tw::test;

class PartyBoxWidthsTest : public QObject {
    Q_OBJECT

private slots:
    void aBoxTakesOnlyWhatPrintsWhole_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        // 41 x 944 = 38,704 <= 39,600; 42 x 944 = 39,648 > 39,600.
        QTest::newRow("name of W") << "cmbName" << QString(60, 'W') << 41;
        // 71 x 556 = 39,476 <= 39,600; 72 x 556 = 40,032: a 240-character
        // address is not taken past its 71st character.
        QTest::newRow("address of a") << "txtAddress" << QString(240, 'a') << 71;
        // 39 x 1015 = 39,585 <= 39,600; 40 x 1015 = 40,600.
        QTest::newRow("address of the widest") << "txtAddress" << QString(60, '@') << 39;
        // 47 x 556 = 26,132 <= 26,308; 48 x 556 = 26,688.
        QTest::newRow("city of a") << "txtCity" << QString(240, 'a') << 47;
        // "Unit 4, 1200 Industrial Pkwy" is U 722 + n 556 + i 222 + t 278,
        // blank 278, 4 556 + comma 278, blank, 1200 4 x 556, blank,
        // Industrial 278 + 556 + 556 + 556 + 500 + 278 + 333 + 222 + 556 +
        // 222, blank, Pkwy 667 + 500 + 722 + 500: 1,778 + 278 + 834 + 278 +
        // 2,224 + 278 + 4,057 + 278 + 2,389 = 12,394. Three of it with a
        // blank after each of the first two: 37,738; then " Uni" (278 + 722 +
        // 556 + 222) makes 39,516 of 86 + 4 = 90 characters. The "t" (278)
        // would make 39,794 > 39,600, and no key after it is narrower than
        // the 84 units left (i and l are 222): the typing stops there.
        QTest::newRow("address of words")
            << "txtAddress"
            << "Unit 4, 1200 Industrial Pkwy Unit 4, 1200 Industrial Pkwy Unit 4, 1200 "
               "Industrial Pkwy Unit 4, 1200 Industrial Pkwy"
            << 90;
    }

    void aBoxTakesOnlyWhatPrintsWhole() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, kept);
        BillWindowFixture f;
        auto w = f.open<frmBLParties>();
        Click(*w, "mlblNew");
        TypeInto(*w, qPrintable(box), typed);
        QCOMPARE(Text(*w, qPrintable(box)), typed.left(kept));
        QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
    }

    // A party stored longer than its boxes take (carried over from an
    // earlier edition) is shown whole, and so found by its name; its text
    // can be cut down.
    void aLongerStoredPartyIsShownWhole() {
        BillWindowFixture f;
        const std::string name = "Acme " + std::string(55, 'W');  // shown first, as "Acme Freight"
        const std::string address(240, 'a');
        SaveParty(f.db(), {1, name, address, "CHICAGO", "IL", "60601", 1}, true);
        auto w = f.open<frmBLParties>();
        QCOMPARE(Text(*w, "cmbName"), QString::fromStdString(name));
        QCOMPARE(Text(*w, "txtAddress"), QString::fromStdString(address));
        Click(*w, "mlblEdit");
        auto* box = Find<QLineEdit>(*w, "txtAddress");
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString(239, 'a'));
    }

    // The longest texts the boxes take, typed and saved, print whole on the
    // bill: the page shows each of them in full.
    void theLongestTextsTakenPrintWhole() {
        BillWindowFixture f;
        TempDir output;
        f.state().paths.outputDir = output.path().string();
        {
            auto w = f.open<frmBLParties>();
            Click(*w, "mlblNew");
            TypeInto(*w, "cmbName", QString(41, 'W'));
            TypeInto(*w, "txtAddress", QString(39, '@'));
            TypeInto(*w, "txtCity", QString(47, 'a'));
            TypeInto(*w, "txtZip", "60601");
            Tab(*w);
            QTest::mouseClick(Find<QCheckBox>(*w, "chkShipper"), Qt::LeftButton);
            Click(*w, "mlblSave");
            QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
        }
        const RecordKey shipper = FindPartyID(f.db(), std::string(41, 'W'));
        QVERIFY(shipper != 0);
        BillRecord bill;
        bill.BLNumber = "1001";
        bill.Date = "1/15/2008";
        bill.ShipperID = shipper;
        bill.ConsigneeID = 2;
        bill.Lines = {{1, "3", "75"}};
        SaveBill(f.db(), bill, false);
        auto window = f.open<frmBL>();
        Click(*window, "mlblPrint");
        const std::string text = Squeezed(PdfText(output.path() / "BL.pdf"));
        for (const std::string& shown :
             {std::string(41, 'W'), std::string(39, '@'), std::string(47, 'a') + ", IL 60601"})
            QVERIFY2(text.find(shown) != std::string::npos, text.c_str());
    }
};

QTEST_MAIN(PartyBoxWidthsTest)
#include "PartyBoxWidths_test.moc"
