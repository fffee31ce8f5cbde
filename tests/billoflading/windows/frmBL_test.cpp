// The bill-of-lading window driven as a user drives it: a new bill typed,
// checked and saved into Bills, BLdetail and BL Notes; each refusal of the
// checks; the key filters; Edit, Abandon and Delete with their questions;
// the modes' enabled states; a bill whose party is missing; and the main
// window's label that opens it.

#include <QDate>
#include <QPlainTextEdit>
#include <QTest>

#include "BillWindowFixture.h"
#include "billoflading/BillChecks.h"
#include "billoflading/windows/BillWindowLook.h"
#include "billoflading/windows/frmBL.h"
#include "support/windows/MainWindowFixture.h"
#include "support/windows/TypeOver.h"

using namespace tw;
using namespace tw::test;

namespace {

// A new bill filled in completely: number, PRO, shipper, consignee, line 1
// of 3 Bolts (weight by Tab), instructions.
void typeGoodBill(frmBL& w, const QString& number) {
    // The steps follow the order of a clerk's work, and the commodity has to come before the
    // quantity: leaving the quantity on a line without a commodity weighs nothing.
    Click(w, "mlblNew");
    TypeInto(w, "cmbBillNbr", number);
    TypeInto(w, "txtProNumber", "123456782");
    Pick(w, "cmbShipper", "Acme Freight");
    Pick(w, "cmbConsignee", "Birch Lumber");
    Pick(w, "cmbItem_0", "Bolts");
    TypeInto(w, "txtQuantity_0", "3");
    // Leaving the quantity box is what fills the weight, 3 x 25 = 75. A bill typed here passes
    // every check of Save, so a test that spoils one box knows which check answers.
    Tab(w);
    // The apostrophe is deliberate test data: it has to come back unchanged from BL Notes.
    TypeInto(w, "txtInstructions", "Call O'Brien before delivery");
}

}  // namespace

// Each test, and each row of a data-driven one, starts from a fresh BillWindowFixture, so the
// first bill stored has key 1 and the second key 2. The window's mode is read in two ways that
// must agree: the Adding and Editing flags of the state, and the text of mlblDelete, which is
// Abandon while a bill is being changed.
class frmBLTest : public QObject {
    Q_OBJECT
private slots:
    void newBillIsSavedWithItsLineAndNotes();
    void refusalsShowTheirMessageAndFocusTheirBox_data();
    void refusalsShowTheirMessageAndFocusTheirBox();
    void numberBoxesTakeDigitsAndBackspaceOnly();
    void numberOfAViewedBillCannotBeTyped();
    void pickingABillWhileAddingIsRefused();
    void newNumberBeginningAStoredOneIsKept();
    void editThenAbandonNoKeepsTheChangesYesRestores();
    void abandonedNewBillShowsTheFirstBillAgain();
    void deleteAsksAndTheLastBillLeavesAnEmptyWindow();
    void editedBillKeepsExactlyItsFilledLines();
    void lineWeightPastTheLimitIsRefused();
    void refusedLineWeightIsNeverStored_data();
    void refusedLineWeightIsNeverStored();
    void lineWithACommodityAndNoWeightIsRefused();
    void changedCommodityKeepsNoWeightOfTheOldOne_data();
    void changedCommodityKeepsNoWeightOfTheOldOne();
    void billWithAMissingPartyShowsItEmptyWithAnError();
    void mainWindowLabelOpensTheWindowAndDoneReturns();
};

void frmBLTest::newBillIsSavedWithItsLineAndNotes() {
    BillWindowFixture f;
    auto w = f.open<frmBL>();
    // No bill stored: Edit, Delete, Rate and Print are off.
    for (const char* off : {"mlblEdit", "mlblDelete", "mlblRate", "mlblPrint", "mlblSave"})
        QVERIFY2(!Enabled(*w, off), off);
    // The number box stays on even with nothing to pick, because it serves as the list of bills;
    // the other boxes are off until New or Edit.
    QVERIFY(Enabled(*w, "cmbBillNbr"));
    QVERIFY(!Enabled(*w, "txtDate"));

    Click(*w, "mlblNew");
    QVERIFY(f.state().billOfLading.Adding);
    QCOMPARE(Text(*w, "mlblDelete"), QString("Abandon"));
    for (const char* off : {"mlblBLParties", "mlblCommodities", "mlblConfig", "mlblEdit", "mlblNew",
                            "mlblPrint", "mlblRate", "mlblDone"})
        QVERIFY2(!Enabled(*w, off), off);
    // The date a new bill starts with is today's and passes its own check.
    const QDate today = QDate::currentDate();
    QCOMPARE(Text(*w, "txtDate").toStdString(),
             BillDateText(today.year(), today.month(), today.day()));
    // The default date must be in the form the date check accepts, or a bill saved with it
    // untouched would be refused.
    QVERIFY(IsBillDate(Text(*w, "txtDate").toStdString()));

    // This clicks New a second time; the label is already off, so the add begun above simply goes
    // on.
    typeGoodBill(*w, "1001");
    QCOMPARE(Text(*w, "txtweight_0"), QString("75"));  // 3 x 25 lb
    Click(*w, "mlblSave");
    // Messages are recorded in two lists, the window's own in shown and the system's boxes in
    // systemMessages. A save without complaint must leave both empty.
    QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
    QCOMPARE(f.dialogs.systemMessages.size(), std::size_t(0));

    const RecordKey key = FindBLID(f.db(), "1001");
    QCOMPARE(key, RecordKey(1));
    const auto bill = LoadBill(f.db(), key);
    QCOMPARE(bill->ProNumber, std::string("123456782"));
    QCOMPARE(bill->ShipperID, RecordKey(1));
    QCOMPARE(bill->ConsigneeID, RecordKey(2));
    // No bill-to was picked, which is stored as key 0. A bill may lack one, while shipper and
    // consignee are required.
    QCOMPARE(bill->BillToID, RecordKey(0));
    QCOMPARE(bill->Instructions.value_or(""), std::string("Call O'Brien before delivery"));
    // The window has more item lines than this, but those left at their prompt are not stored.
    QCOMPARE(bill->Lines.size(), std::size_t(1));
    QCOMPARE(bill->Lines[0].CommodityID, RecordKey(1));
    QCOMPARE(bill->Lines[0].Quantity, std::string("3"));
    QCOMPARE(bill->Lines[0].Weight, std::string("75"));

    // Back to viewing the saved bill.
    QVERIFY(!f.state().billOfLading.Adding);
    QCOMPARE(Text(*w, "mlblDelete"), QString("Delete"));
    QCOMPARE(Text(*w, "cmbBillNbr"), QString("1001"));
    QCOMPARE(Focused(*w), QString("cmbBillNbr"));
    for (const char* on :
         {"mlblEdit", "mlblDelete", "mlblRate", "mlblPrint", "mlblNew", "mlblDone"})
        QVERIFY2(Enabled(*w, on), on);
    QVERIFY(!Enabled(*w, "cmbShipper"));
    // The saved bill must have joined the list itself, at its first place, and not just stand in
    // the edit box.
    QCOMPARE(Find<QComboBox>(*w, "cmbBillNbr")->findText("1001"), 0);
}

// Each row spoils one box of a bill that is otherwise good. The column systemBox tells which kind
// of message answers: true for the system's box, false for the window's own, which needs a key to
// close it.
void frmBLTest::refusalsShowTheirMessageAndFocusTheirBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("systemBox");
    QTest::newRow("no number") << "cmbBillNbr"
                               << ""
                               << "Every B/L must have a number.\nPlease try again."
                               << "Oops!"
                               << "cmbBillNbr" << true;
    // 17 characters, past the 16 that the message names.
    QTest::newRow("long number")
        << "cmbBillNbr"
        << "12345678901234567"
        << "B/L number must be less\nthan 16 characters.\nPlease try again."
        << "Oops!"
        << "cmbBillNbr" << true;
    // The blanks around the number are ignored in the search, so " 900 " meets the stored 900.
    QTest::newRow("number on file")
        << "cmbBillNbr"
        << " 900 "
        << "A B/L is already on\nfile with this number.\nPlease try again."
        << "Oops!"
        << "cmbBillNbr" << true;
    QTest::newRow("no date") << "txtDate"
                             << ""
                             << "Every B/L must have a date.\nPlease try again."
                             << "Oops!"
                             << "txtDate" << true;
    QTest::newRow("bad date") << "txtDate"
                              << "13/45/2008"
                              << "Date is invalid.\nPlease try again."
                              << "Oops!"
                              << "txtDate" << true;
    // Nine digits, as many as the accepted 123456782 and differing only in the last, so it is not
    // the length that is refused.
    QTest::newRow("PRO") << "txtProNumber"
                         << "123456789"
                         << "This is not a valid HALVORN PRO Number.  Please try again."
                         << "Check PRO #"
                         << "txtProNumber" << false;
    // This name is in no list, so the box ends up with no choice at all; the consignee row below
    // tests the prompt instead. Both count as no party.
    QTest::newRow("shipper") << "cmbShipper"
                             << "Nobody Inc"
                             << "Please define a shipping party for this B/L."
                             << "Data entry error"
                             << "cmbShipper" << false;
    QTest::newRow("consignee") << "cmbConsignee"
                               << "...choose a consignee"
                               << "Please define a consignee for this B/L."
                               << "Data entry error"
                               << "cmbConsignee" << false;
    QTest::newRow("first line") << "cmbItem_0"
                                << "...add a commodity"
                                << "Every B/L must include at least one commodity."
                                << "Data entry error"
                                << "cmbItem_0" << false;
    // Zero counts as no quantity, although the weight box still holds the 75 of the earlier 3
    // Bolts.
    QTest::newRow("quantity") << "txtQuantity_0"
                              << "0"
                              << "Any commodity must a quantity (number)."
                              << "Data entry error"
                              << "txtQuantity_0" << false;
    // The focus goes to the quantity and not to the empty weight, since leaving the quantity is
    // what works the weight out.
    QTest::newRow("weight") << "txtweight_0"
                            << ""
                            << "Any commodity must a weight (number)."
                            << "Data entry error"
                            << "txtQuantity_0" << false;
}

void frmBLTest::refusalsShowTheirMessageAndFocusTheirBox() {
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, focus);
    QFETCH(bool, systemBox);
    BillWindowFixture f;
    // Bill 900 is there for the row "number on file"; the other rows do not depend on it.
    f.storeBill("900");
    auto w = f.open<frmBL>();
    typeGoodBill(*w, "1001");
    // findChild gives null when the named box is not a combo box, and the value then goes into a
    // line edit. Setting the text directly passes by the key filters, so values can be tried that
    // could not be typed.
    if (auto* combo = w->findChild<QComboBox*>(box)) {
        const int index = combo->findText(value);
        if (combo->isEditable()) {
            combo->setEditText(value);
        } else {
            // For a name that is not in the list findText gives -1, and setCurrentIndex(-1) leaves
            // the box without a choice.
            combo->setCurrentIndex(index);
        }
    } else {
        Find<QLineEdit>(*w, box.toUtf8().constData())->setText(value);
    }
    // Only the window's own messages wait for a queued key; the system's are recorded without one.
    if (!systemBox) f.dialogs.expectKey('\r');
    Click(*w, "mlblSave");
    const auto& shown = systemBox ? f.dialogs.systemMessages : f.dialogs.shown;
    QCOMPARE(shown.size(), std::size_t(1));
    QCOMPARE(shown[0].text, message);
    QCOMPARE(shown[0].title, title);
    QCOMPARE(Focused(*w), focus);
    // Nothing written, still adding.
    QCOMPARE(FindBLID(f.db(), "1001"), RecordKey(0));
    QVERIFY(f.state().billOfLading.Adding);
    QCOMPARE(Text(*w, "mlblDelete"), QString("Abandon"));
}

void frmBLTest::numberBoxesTakeDigitsAndBackspaceOnly() {
    BillWindowFixture f;
    auto w = f.open<frmBL>();
    Click(*w, "mlblNew");
    for (const char* box : {"txtProNumber", "txtQuantity_2", "txtweight_4"}) {
        TypeInto(*w, box, "1a2.b3-");
        QCOMPARE(Text(*w, box), QString("123"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(Text(*w, box), QString("12"));
    }
    // The box still holds 12, so seven of the ten digits fit, 4567890, and the last three are
    // dropped.
    TypeInto(*w, "txtProNumber", "4567890123");
    QCOMPARE(Text(*w, "txtProNumber"), QString("124567890"));  // at most 9 digits
    // The instructions keep at most 255 characters.
    auto* notes = Find<QPlainTextEdit>(*w, "txtInstructions");
    // The letter takes two bytes in UTF-8, so this also shows that the limit counts characters and
    // not bytes.
    notes->setPlainText(QString(300, QChar(0xE9)));
    QCOMPARE(notes->toPlainText(), QString(255, QChar(0xE9)));
}

void frmBLTest::numberOfAViewedBillCannotBeTyped() {
    BillWindowFixture f;
    f.storeBill("900");
    f.storeBill("901");
    auto w = f.open<frmBL>();
    QCOMPARE(Text(*w, "cmbBillNbr"), QString("900"));
    // Queued before the typing, because the first key typed into the box already brings the
    // message up.
    f.dialogs.expectKey('\r');
    TypeInto(*w, "cmbBillNbr", "7");
    QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(f.dialogs.shown[0].text,
             QString("You cannot change a B/L number.  Add a new B/L instead."));
    QCOMPARE(f.dialogs.shown[0].title, QString("Error"));
    QCOMPARE(Text(*w, "cmbBillNbr"), QString("900"));
    // The arrow keys still move through the list.
    QTest::keyClick(Find<QComboBox>(*w, "cmbBillNbr"), Qt::Key_Down);
    // Lets events still waiting after the key press be handled before the box is read.
    QApplication::processEvents();
    QCOMPARE(Text(*w, "cmbBillNbr"), QString("901"));
    // The record shown must follow the list as well as its text: 901 was stored second and has key
    // 2.
    QCOMPARE(w->shownKey(), RecordKey(2));
}

void frmBLTest::pickingABillWhileAddingIsRefused() {
    BillWindowFixture f;
    f.storeBill("900");
    auto w = f.open<frmBL>();
    Click(*w, "mlblNew");
    // A number unlike the stored one, so that the check after the refusal can tell the typed text
    // from the picked one.
    TypeInto(*w, "cmbBillNbr", "1002");
    f.dialogs.expectKey('\r');
    Pick(*w, "cmbBillNbr", "900");
    QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(f.dialogs.shown[0].text.toStdString(), std::string(kFinishFirst));
    // The pick must not replace the number typed, or Save would then look at bill 900's number.
    QCOMPARE(Text(*w, "cmbBillNbr"), QString("1002"));
    QVERIFY(f.state().billOfLading.Adding);
    QVERIFY(Enabled(*w, "mlblSave"));
    QVERIFY(!Enabled(*w, "mlblBLParties"));
}

// 900 is on file; 90 is typed, the other boxes filled (leaving the number
// box) and Save clicked: 90 is stored with no message.
void frmBLTest::newNumberBeginningAStoredOneIsKept() {
    BillWindowFixture f;
    f.storeBill("900");
    auto w = f.open<frmBL>();
    // 90 is the beginning of 900. If the box completed it when left, Save would find 900 on file
    // and refuse the new bill.
    typeGoodBill(*w, "90");
    QCOMPARE(Text(*w, "cmbBillNbr"), QString("90"));
    Click(*w, "mlblSave");
    QCOMPARE(f.dialogs.unexpected, 0);
    QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
    QCOMPARE(f.dialogs.systemMessages.size(), std::size_t(0));
    QCOMPARE(FindBLID(f.db(), "90"), RecordKey(2));
    QCOMPARE(Text(*w, "cmbBillNbr"), QString("90"));
}

void frmBLTest::editThenAbandonNoKeepsTheChangesYesRestores() {
    BillWindowFixture f;
    f.storeBill("900");
    auto w = f.open<frmBL>();
    Click(*w, "mlblEdit");
    QVERIFY(f.state().billOfLading.Editing);
    // The number box is off while editing, so a stored bill keeps its number.
    QVERIFY(!Enabled(*w, "cmbBillNbr"));
    QVERIFY(Enabled(*w, "txtPONbr"));
    TypeInto(*w, "txtPONbr", "PO-1");
    // Answering No must leave both the mode and the typed text as they were, which the two checks
    // after the title show.
    f.dialogs.expectKey('N');
    Click(*w, "mlblDelete");
    QCOMPARE(f.dialogs.shown.back().text,
             QString("Are you sure you want to cancel editing this record?"));
    QCOMPARE(f.dialogs.shown.back().title, QString("Confirm Abandon"));
    QVERIFY(f.state().billOfLading.Editing);
    QCOMPARE(Text(*w, "txtPONbr"), QString("PO-1"));
    f.dialogs.expectKey('Y');
    Click(*w, "mlblDelete");
    QVERIFY(!f.state().billOfLading.Editing);
    // Yes reads the bill back as stored, where the PO number is empty; PO-1 was only ever in the
    // box.
    QCOMPARE(Text(*w, "txtPONbr"), QString(""));
    QCOMPARE(Text(*w, "mlblDelete"), QString("Delete"));
    QVERIFY(!Enabled(*w, "txtPONbr"));
    QCOMPARE(LoadBill(f.db(), 1)->PONbr, std::string(""));
}

void frmBLTest::abandonedNewBillShowsTheFirstBillAgain() {
    BillWindowFixture f;
    f.storeBill("900");
    f.storeBill("901");
    auto w = f.open<frmBL>();
    // Moves away from the first bill, so that seeing 900 at the end proves the window goes to the
    // first bill and not back to the one viewed before New.
    Pick(*w, "cmbBillNbr", "901");
    typeGoodBill(*w, "1001");
    f.dialogs.expectKey('N');
    Click(*w, "mlblDelete");
    QCOMPARE(f.dialogs.shown.back().text,
             QString("Are you sure you want to cancel adding this record?"));
    QVERIFY(f.state().billOfLading.Adding);
    QCOMPARE(Text(*w, "cmbBillNbr"), QString("1001"));
    // After No the focus goes to the number box, ready to go on with the new bill.
    QCOMPARE(Focused(*w), QString("cmbBillNbr"));
    f.dialogs.expectKey('Y');
    Click(*w, "mlblDelete");
    QVERIFY(!f.state().billOfLading.Adding);
    QCOMPARE(Text(*w, "cmbBillNbr"), QString("900"));  // the first bill in key order
    // Bill 900 has no PRO number, so an empty box proves that the 123456782 typed for the
    // abandoned bill is gone.
    QCOMPARE(Text(*w, "txtProNumber"), QString(""));
    QCOMPARE(Text(*w, "mlblDelete"), QString("Delete"));
    QCOMPARE(FindBLID(f.db(), "1001"), RecordKey(0));
}

void frmBLTest::deleteAsksAndTheLastBillLeavesAnEmptyWindow() {
    BillWindowFixture f;
    f.storeBill("900");
    auto w = f.open<frmBL>();
    f.dialogs.expectKey('N');
    Click(*w, "mlblDelete");
    QCOMPARE(f.dialogs.shown.back().text,
             QString("Are you sure you want to delete this Bill of Lading?"));
    QCOMPARE(f.dialogs.shown.back().title, QString("Confirm Delete"));
    // Answering No must leave the bill in the database.
    QVERIFY(LoadBill(f.db(), 1).has_value());
    f.dialogs.expectKey('Y');
    Click(*w, "mlblDelete");
    QVERIFY(!LoadBill(f.db(), 1).has_value());
    // Deleting a bill must take its lines and its notes with it, or rows would be left that belong
    // to no bill.
    QCOMPARE(f.db().query("SELECT count(*) FROM BLdetail").front()[0], Value(std::int64_t(0)));
    QCOMPARE(f.db().query("SELECT count(*) FROM \"BL Notes\"").front()[0], Value(std::int64_t(0)));
    // With no bill left the window must show none: an empty number, an empty list, and the labels
    // that need a bill turned off.
    QCOMPARE(Text(*w, "cmbBillNbr"), QString(""));
    QCOMPARE(Find<QComboBox>(*w, "cmbBillNbr")->count(), 0);
    for (const char* off : {"mlblEdit", "mlblDelete", "mlblRate", "mlblPrint"})
        QVERIFY2(!Enabled(*w, off), off);
}

void frmBLTest::editedBillKeepsExactlyItsFilledLines() {
    BillWindowFixture f;
    BillRecord bill;
    bill.BLNumber = "900";
    bill.Date = "1/15/2008";
    bill.ShipperID = 1;
    bill.ConsigneeID = 2;
    bill.BillToID = 3;
    bill.Instructions = "Dock 4";
    // Each line is commodity key, quantity and weight: 3 x 25 = 75 lb of Bolts, 1 x 150 of Anvils,
    // 2 x 25 = 50 of Bolts. The differing weights tell the two Bolts lines apart after the save.
    bill.Lines = {{1, "3", "75"}, {2, "1", "150"}, {1, "2", "50"}};
    SaveBill(f.db(), bill, false);
    auto w = f.open<frmBL>();
    QCOMPARE(Text(*w, "cmbBillTo"), QString("Cedar Billing"));
    QCOMPARE(Text(*w, "cmbItem_1"), QString("Anvils"));
    Click(*w, "mlblEdit");
    // The prompt and empty boxes: the line is not stored (a weight left
    // beside the prompt is refused).
    Find<QComboBox>(*w, "cmbItem_1")->setCurrentIndex(0);
    Find<QLineEdit>(*w, "txtQuantity_1")->clear();
    Find<QLineEdit>(*w, "txtweight_1")->clear();
    // Picking the prompt takes the bill-to party off again, which is stored as key 0.
    Pick(*w, "cmbBillTo", "...choose a bill-to party");
    Find<QPlainTextEdit>(*w, "txtInstructions")->clear();
    Click(*w, "mlblSave");
    const auto stored = LoadBill(f.db(), 1);
    // Emptying the middle line leaves no gap: the former third line, 50 lb, becomes the second.
    QCOMPARE(stored->Lines.size(), std::size_t(2));
    QCOMPARE(stored->Lines[1].Weight, std::string("50"));
    QCOMPARE(stored->BillToID, RecordKey(0));
    // The fallback "x" tells absent instructions from empty ones, so this passes only when an
    // empty text is really stored.
    QCOMPARE(stored->Instructions.value_or("x"), std::string(""));
    QCOMPARE(Text(*w, "cmbItem_1"), QString("Bolts"));  // line 3 now shows on line 2
    QCOMPARE(Find<QPlainTextEdit>(*w, "txtInstructions")->toPlainText(), QString(""));
}

void frmBLTest::lineWeightPastTheLimitIsRefused() {
    BillWindowFixture f;
    auto w = f.open<frmBL>();
    Click(*w, "mlblNew");
    Pick(*w, "cmbItem_0", "Anvils");
    f.dialogs.expectKey('\r');
    // 667 is the first quantity too heavy, as 666 x 150 = 99,900 lb is still under the limit.
    TypeInto(*w, "txtQuantity_0", "667");  // 150 x 667 = 100,050 lb
    Tab(*w);
    QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(f.dialogs.shown[0].text, QString("The weight of a B/L must be less than 100,000 lb."));
    // The refused weight is not put in the box, so it cannot be saved by mistake.
    QCOMPARE(Text(*w, "txtweight_0"), QString(""));
    // A quantity on a line without a commodity leaves the weight alone.
    TypeInto(*w, "txtweight_1", "12");
    TypeInto(*w, "txtQuantity_1", "4");
    Tab(*w);
    QCOMPARE(Text(*w, "txtweight_1"), QString("12"));
}

// The three rows cover the two moments a line is weighed, on leaving the quantity box and in Save.
// The stored values stay 3 and 450 where the new quantity is refused.
void frmBLTest::refusedLineWeightIsNeverStored_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("leftByTab");  // else Save is clicked with the box still focused
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("storedQuantity");
    QTest::addColumn<QString>("storedWeight");
    const QString tooHeavy = "The weight of a B/L must be less than 100,000 lb.";
    // Anvils weigh 150 lb: 700 x 150 = 105,000 lb, refused; 4 x 150 = 600.
    QTest::newRow("refused, then Save")
        << "700" << true << QStringList{tooHeavy, "Any commodity must a weight (number)."} << "3"
        << "450";
    QTest::newRow("refused by Save itself") << "700" << false << QStringList{tooHeavy} << "3"
                                            << "450";
    QTest::newRow("weighed by Save itself") << "4" << false << QStringList{} << "4"
                                            << "600";
}

// A stored line of 3 Anvils (450 lb) edited to another quantity: the weight
// stored is always the new quantity's, or nothing is stored.
void frmBLTest::refusedLineWeightIsNeverStored() {
    QFETCH(QString, quantity);
    QFETCH(bool, leftByTab);
    QFETCH(QStringList, messages);
    QFETCH(QString, storedQuantity);
    QFETCH(QString, storedWeight);
    BillWindowFixture f;
    f.storeBill("900", {{2, "3", "450"}});
    auto w = f.open<frmBL>();
    Click(*w, "mlblEdit");
    // One key for each message of the whole test. In the first row the first key answers Tab and
    // the second answers Save.
    for (int i = 0; i < messages.size(); ++i) f.dialogs.expectKey('\r');
    // TypeOver replaces the stored 3, where TypeInto would add to it.
    TypeOver(*w, "txtQuantity_0", quantity);
    if (leftByTab) {
        Tab(*w);
        // The old 450 must be emptied as well, or Save would store it beside the refused 700.
        QCOMPARE(Text(*w, "txtweight_0"), QString(""));
    }
    Click(*w, "mlblSave");
    QCOMPARE(ShownTexts(f.dialogs), messages);
    const auto stored = LoadBill(f.db(), 1);
    QCOMPARE(QString::fromStdString(stored->Lines.at(0).Quantity), storedQuantity);
    QCOMPARE(QString::fromStdString(stored->Lines.at(0).Weight), storedWeight);
    // A refusal leaves the window editing; only the row without messages is saved and goes back to
    // viewing.
    QCOMPARE(f.state().billOfLading.Editing, !messages.isEmpty());
}

// 500 lb, a commodity with no weight, 600 lb: refused, naming line 2.
void frmBLTest::lineWithACommodityAndNoWeightIsRefused() {
    BillWindowFixture f;
    auto w = f.open<frmBL>();
    typeGoodBill(*w, "1001");
    Pick(*w, "cmbItem_1", "Anvils");
    Pick(*w, "cmbItem_2", "Bolts");
    TypeInto(*w, "txtQuantity_2", "24");
    Tab(*w);
    QCOMPARE(Text(*w, "txtweight_2"), QString("600"));
    f.dialogs.expectKey('\r');
    Click(*w, "mlblSave");
    QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(f.dialogs.shown[0].title, QString("Data entry error"));
    QVERIFY2(f.dialogs.shown[0].text.startsWith("Line 2 has a commodity but no weight."),
             qPrintable(f.dialogs.shown[0].text));
    QCOMPARE(Focused(*w), QString("txtQuantity_1"));
    QCOMPARE(FindBLID(f.db(), "1001"), RecordKey(0));
    QVERIFY(f.state().billOfLading.Adding);
}

void frmBLTest::changedCommodityKeepsNoWeightOfTheOldOne_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("weightShown");  // line 2's weight box before Save
    QTest::addColumn<QString>("refusal");      // empty when the bill is saved
    QTest::addColumn<QString>("storedLine2");  // item, quantity, weight after Save
    const QString noWeight =
        "Line 2 has a commodity but no weight.  Please enter its quantity "
        "or weight, or remove the commodity.";
    const QString asStored = "Anvils, 3, 450";  // 3 x 150 lb
    // "clear": line 2's quantity emptied and the box left with Tab; "bolts":
    // Bolts picked on line 2; "weigh 80": 80 typed into line 2's weight box.
    QTest::newRow("quantity cleared, then Bolts")
        << QStringList{"clear", "bolts"} << "" << noWeight << asStored;
    QTest::newRow("Bolts, then quantity cleared")
        << QStringList{"bolts", "clear"} << "" << noWeight << asStored;
    // Picking Bolts alone leaves 450 in the box until Save, which weighs the kept quantity again,
    // 3 x 25 = 75, before anything is stored.
    QTest::newRow("quantity kept: weighed again by Save") << QStringList{"bolts"} << "450"
                                                          << ""
                                                          << "Bolts, 3, 75";  // 3 x 25 lb
    // A weight typed by hand is enough without a quantity: the line is stored with its quantity
    // empty and 80 lb.
    QTest::newRow("weight typed after the change is the clerk's")
        << QStringList{"clear", "bolts", "weigh 80"} << "80"
        << ""
        << "Bolts, , 80";
}

// Stored: line 1 3 x Bolts 75 lb, line 2 3 x Anvils 450 lb. Line 2 is given
// Bolts: with no quantity to weigh, the Anvils' 450 lb must not stay beside
// Bolts, so Save refuses the line by its missing weight.
void frmBLTest::changedCommodityKeepsNoWeightOfTheOldOne() {
    QFETCH(QStringList, steps);
    QFETCH(QString, weightShown);
    QFETCH(QString, refusal);
    QFETCH(QString, storedLine2);
    BillWindowFixture f;
    f.storeBill("900", {{1, "3", "75"}, {2, "3", "450"}});
    auto w = f.open<frmBL>();
    Click(*w, "mlblEdit");
    // The steps run in the order of the row, since clearing before or after the change of
    // commodity must end the same way.
    for (const QString& step : steps) {
        if (step == "clear") {
            TypeOverAndTab(*w, "txtQuantity_1", "");
        } else if (step == "bolts") {
            Pick(*w, "cmbItem_1", "Bolts");
        } else {
            // Any step but the two above is a weight; section(' ', 1) takes what follows the first
            // blank, so "weigh 80" types 80.
            TypeOver(*w, "txtweight_1", step.section(' ', 1));
        }
    }
    // Read before Save, because Save may weigh the line again and change the box.
    QCOMPARE(Text(*w, "txtweight_1"), weightShown);
    if (!refusal.isEmpty()) f.dialogs.expectKey('\r');
    Click(*w, "mlblSave");
    QCOMPARE(f.dialogs.unexpected, 0);
    QCOMPARE(ShownTexts(f.dialogs), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
    QCOMPARE(f.state().billOfLading.Editing, !refusal.isEmpty());
    const auto stored = LoadBill(f.db(), 1);
    QCOMPARE(stored->Lines.size(), std::size_t(2));
    const BillLine& line = stored->Lines[1];
    // The commodity is looked up by the stored key, so the check sees which item was saved beside
    // which weight.
    const auto commodity = LoadCommodity(f.db(), line.CommodityID);
    QCOMPARE(
        QString::fromStdString(commodity->Description + ", " + line.Quantity + ", " + line.Weight),
        storedLine2);
}

void frmBLTest::billWithAMissingPartyShowsItEmptyWithAnError() {
    BillWindowFixture f;
    f.storeBill("900");
    // Written straight into the tables, because the window offers only parties and commodities
    // that exist. Keys 99 and 98 belong to none.
    f.db().execute("UPDATE Bills SET \"Consignee ID\" = 99");
    f.db().execute("UPDATE BLdetail SET \"commodity ID\" = 98");
    // Queued before the window is opened, since the message comes up while the first bill is being
    // shown.
    f.dialogs.expectKey('\r');
    auto w = f.open<frmBL>();
    QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(f.dialogs.shown[0].title, QString("Error"));
    QCOMPARE(Text(*w, "cmbShipper"), QString("Acme Freight"));
    // A missing party or commodity falls back to the prompt of its box, while the shipper and the
    // quantity, which are sound, are still shown.
    QCOMPARE(Text(*w, "cmbConsignee"), QString("...choose a consignee"));
    QCOMPARE(Text(*w, "cmbItem_0"), QString("...add a commodity"));
    QCOMPARE(Text(*w, "txtQuantity_0"), QString("3"));
}

void frmBLTest::mainWindowLabelOpensTheWindowAndDoneReturns() {
    MainWindowFixture main;
    bool childFlag = false;
    QString caption;
    // The flag and the caption are taken while the window is open, because the flag is down again
    // once it has closed. The locals are captured by reference and outlive the click that runs
    // this script.
    main.dialogs.expect([&](QDialog& d) {
        childFlag = main.state().mainWindow.ChildWindowOpen;
        caption = d.windowTitle();
        QCOMPARE(d.objectName(), QString("frmBL"));
        d.close();  // no close box: the frame does not close it
        QVERIFY(d.isVisible());
        Click(d, "mlblDone");
    });
    main.click("lblBOL");
    // No script left waiting proves that the window really opened and the checks inside it ran.
    QCOMPARE(main.dialogs.pending(), std::size_t(0));
    QCOMPARE(main.dialogs.unexpected, 0);
    QVERIFY(childFlag);
    // The blank at the end is part of the caption and must be kept.
    QCOMPARE(caption, QString("Halvorn Freight Bill of Lading Management Utility "));
    QVERIFY(!main.state().mainWindow.ChildWindowOpen);
}

QTEST_MAIN(frmBLTest)
#include "frmBL_test.moc"
