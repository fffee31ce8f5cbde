// The commodities window driven as a user drives it: a commodity added and
// renamed, each refusal of Save with its title, the weight box's keys, a
// description typed while viewing, a commodity on a stored bill refused
// deletion, and the bill window's item lists refreshed when it closes.

#include <QCheckBox>
#include <QTest>

#include "BillWindowFixture.h"
#include "billoflading/windows/frmBL.h"
#include "billoflading/windows/frmCommodities.h"
#include "support/windows/TypeOver.h"

using namespace tw;
using namespace tw::test;

// Each slot builds its own BillWindowFixture, opens a window on it and works the widgets by object
// name through helpers such as Click, TypeInto and Pick. It then compares three things: what the
// widgets show, the window's boolAdding and boolEditing flags, and the records in the database.
// The fixture starts with Bolts under key 1 and Anvils under key 2, which the expected keys and
// counts rely on. Answers to dialogs are queued with expectKey or expect before the click that
// raises them. Qt Test pairs a slot with the one of the same name ending in _data and runs it once
// for each row.
class frmCommoditiesTest : public QObject {
    Q_OBJECT
private slots:
    void newCommodityIsStoredAndShownAfterSave();
    void refusalsOfSave_data();
    void refusalsOfSave();
    void renameLeavesOnlyTheNewDescriptionAndAbandonRestores();
    void weightTakesDigitsOnlyAndNamesCannotBeTypedWhileViewing();
    void commodityOnAStoredBillIsNotDeleted();
    void lastCommodityDeletedLeavesAnEmptyWindow();
    void doneRefreshesTheBillWindowsItems();
    void descriptionBoxKeepsWhatIsTypedAndOneOnFileIsRefused();
    void descriptionDifferingInLetterCaseOrBlanksIsTheSame_data();
    void descriptionDifferingInLetterCaseOrBlanksIsTheSame();
};

void frmCommoditiesTest::newCommodityIsStoredAndShownAfterSave() {
    BillWindowFixture f;
    auto w = f.open<frmCommodities>();
    // Sorted: Anvils before Bolts.
    QCOMPARE(Text(*w, "cmbName"), QString("Anvils"));
    QCOMPARE(Text(*w, "txtweight"), QString("150"));
    QCOMPARE(Text(*w, "cmbCommClass"), QString("85"));
    QVERIFY(Find<QCheckBox>(*w, "chkHazMat")->isChecked());
    QVERIFY(!Enabled(*w, "chkHazMat"));

    Click(*w, "mlblNew");
    // New starts from class 50 and not from the 85 of Anvils, which was on view, so the fields
    // were reset.
    QCOMPARE(Text(*w, "cmbCommClass"), QString("50"));
    QCOMPARE(Text(*w, "mlblDelete"), QString("Abandon"));
    // Done is disabled during an add, so the window cannot be left through it with a commodity
    // half entered.
    QVERIFY(!Enabled(*w, "mlblDone"));
    // The accented letters check that the description goes from the box to the database and back
    // without loss.
    TypeInto(*w, "cmbName", "Crème brûlée (frozen)");
    TypeInto(*w, "txtweight", "40");
    TypeInto(*w, "txtNMFC", "NMFC 1234-5");
    Find<QComboBox>(*w, "cmbCommClass")->setCurrentIndex(5);  // 77.5
    // One click gives a stored Hazmat of 1 only if New both enabled the box and cleared the tick
    // Anvils had: a disabled box ignores the click, and a ticked one would end at 0.
    QTest::mouseClick(Find<QCheckBox>(*w, "chkHazMat"), Qt::LeftButton);
    Click(*w, "mlblSave");
    QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
    const auto stored = LoadCommodity(f.db(), FindCommodityID(f.db(), "Crème brûlée (frozen)"));
    // QVERIFY returns from the slot when it fails, so the lines below never dereference an empty
    // optional.
    QVERIFY(stored.has_value());
    // Keys 1 and 2 are taken by the fixture, so the new commodity gets 3.
    QCOMPARE(stored->CommodityID, RecordKey(3));
    QCOMPARE(stored->Weight, std::int64_t(40));
    QCOMPARE(stored->Class, std::string("77.5"));
    QCOMPARE(stored->Nmfc, std::string("NMFC 1234-5"));
    QCOMPARE(stored->Hazmat, std::int64_t(1));
    // Viewing the commodity just saved, not the first of the list.
    QCOMPARE(Text(*w, "cmbName"), QString("Crème brûlée (frozen)"));
    QCOMPARE(Text(*w, "txtweight"), QString("40"));
    QCOMPARE(Text(*w, "cmbCommClass"), QString("77.5"));
    QVERIFY(!w->boolAdding);
    QCOMPARE(Text(*w, "mlblDelete"), QString("Delete"));
    QVERIFY(Find<QComboBox>(*w, "cmbName")->findText("Crème brûlée (frozen)") >= 0);
}

// Each row spoils one field and leaves the other two acceptable, so the message, title and focus
// belong to that one check.
void frmCommoditiesTest::refusalsOfSave_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("commodityClass");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no name") << ""
                             << "5"
                             << "70"
                             << "Every commodity must have a name."
                             << "Error!"
                             << "cmbName";
    // The title is compared exactly: a missing weight says "Error" without the exclamation mark
    // the other rows have.
    QTest::newRow("no weight") << "Pipe"
                               << ""
                               << "70"
                               << "Every commodity must include a weight."
                               << "Error"
                               << "txtweight";
    QTest::newRow("zero weight") << "Pipe"
                                 << "0"
                                 << "70"
                                 << "Every commodity must include a positive weight value."
                                 << "Error!"
                                 << "txtweight";
    // The class is matched as text, not as a number: "100 " and, in the next row, "100.0" both
    // equal 100 in value and are still refused.
    QTest::newRow("class with a blank") << "Pipe"
                                        << "5"
                                        << "100 "
                                        << "Illegal NMFC class."
                                        << "Error!"
                                        << "cmbCommClass";
    QTest::newRow("class 100.0") << "Pipe"
                                 << "5"
                                 << "100.0"
                                 << "Illegal NMFC class."
                                 << "Error!"
                                 << "cmbCommClass";
}

// Starts an add, fills in the row's three values and saves. A refusal must show one message, put
// the focus on the field at fault, keep the window adding and store nothing.
void frmCommoditiesTest::refusalsOfSave() {
    QFETCH(QString, description);
    QFETCH(QString, weight);
    QFETCH(QString, commodityClass);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, focus);
    BillWindowFixture f;
    auto w = f.open<frmCommodities>();
    Click(*w, "mlblNew");
    TypeInto(*w, "cmbName", description);
    TypeInto(*w, "txtweight", weight);
    // The class is set as edit text because the refused values are not entries of the list that
    // could be picked.
    Find<QComboBox>(*w, "cmbCommClass")->setEditText(commodityClass);
    f.dialogs.expectKey('\r');
    Click(*w, "mlblSave");
    // The count is compared first, since a mismatch returns before shown[0] is read.
    QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(f.dialogs.shown[0].text, message);
    QCOMPARE(f.dialogs.shown[0].title, title);
    QCOMPARE(Focused(*w), focus);
    QVERIFY(w->boolAdding);
    // Still just Bolts and Anvils.
    QCOMPARE(CommoditiesInKeyOrder(f.db()).size(), std::size_t(2));
}

void frmCommoditiesTest::renameLeavesOnlyTheNewDescriptionAndAbandonRestores() {
    BillWindowFixture f;
    auto w = f.open<frmCommodities>();
    Pick(*w, "cmbName", "Bolts");
    QCOMPARE(Text(*w, "txtweight"), QString("25"));
    Click(*w, "mlblEdit");
    QVERIFY(w->boolEditing);
    auto* name = Find<QComboBox>(*w, "cmbName");
    // With the old text selected, typing replaces it; otherwise the new letters would join
    // "Bolts".
    name->lineEdit()->selectAll();
    TypeInto(*w, "cmbName", "Bolts, steel");
    Click(*w, "mlblSave");
    QCOMPARE(name->findText("Bolts"), -1);
    QVERIFY(name->findText("Bolts, steel") >= 0);
    // The key is still 1, so the rename changed the stored record and did not add a second one.
    QCOMPARE(FindCommodityID(f.db(), "Bolts, steel"), RecordKey(1));
    QCOMPARE(Text(*w, "cmbName"), QString("Bolts, steel"));
    QCOMPARE(Text(*w, "txtweight"), QString("25"));

    // An edit abandoned shows the stored values and description again.
    Click(*w, "mlblEdit");
    name->lineEdit()->selectAll();
    TypeInto(*w, "cmbName", "Nuts");
    // 99 differs from the stored 25, so the check after the abandon fails if the weight is not
    // restored.
    Find<QLineEdit>(*w, "txtweight")->setText("99");
    // During an edit the mlblDelete button abandons instead of deleting. Answering No must keep
    // both the typed text and the edit; the Yes that follows drops them.
    f.dialogs.expectKey('N');
    Click(*w, "mlblDelete");
    QCOMPARE(Text(*w, "cmbName"), QString("Nuts"));
    QVERIFY(w->boolEditing);
    f.dialogs.expectKey('Y');
    Click(*w, "mlblDelete");
    QCOMPARE(f.dialogs.shown.back().text,
             QString("Are you sure you want to cancel editing this record?"));
    QVERIFY(!w->boolEditing);
    QCOMPARE(Text(*w, "cmbName"), QString("Bolts, steel"));
    QCOMPARE(Text(*w, "txtweight"), QString("25"));
}

void frmCommoditiesTest::weightTakesDigitsOnlyAndNamesCannotBeTypedWhileViewing() {
    BillWindowFixture f;
    auto w = f.open<frmCommodities>();
    // A key pressed while viewing brings up the message and is dropped, so the box goes on showing
    // Anvils.
    TypeInto(*w, "cmbName", "q");
    QCOMPARE(
        OnlySystemMessage(f.dialogs),
        QString("Error: Click the New or Edit button\n(as applicable) before trying\nto enter a "
                "commodity description."));
    QCOMPARE(Text(*w, "cmbName"), QString("Anvils"));
    Click(*w, "mlblNew");
    // The point and the x are dropped one by one and the digits around them stay: 1.5x2 becomes
    // 152.
    TypeInto(*w, "txtweight", "1.5x2");
    QCOMPARE(Text(*w, "txtweight"), QString("152"));
    // Backspace is no digit, yet it has to get past the filter: 152 becomes 15.
    QTest::keyClick(Find<QLineEdit>(*w, "txtweight"), Qt::Key_Backspace);
    QCOMPARE(Text(*w, "txtweight"), QString("15"));
    // 15 has room for three more digits, so 6, 7 and 8 go in and the 9 is refused.
    TypeInto(*w, "txtweight", "6789");
    QCOMPARE(Text(*w, "txtweight"), QString("15678"));  // at most 5 digits
}

void frmCommoditiesTest::commodityOnAStoredBillIsNotDeleted() {
    BillWindowFixture f;
    f.storeBill("1001");
    BillRecord second;
    second.BLNumber = "1002";
    second.ShipperID = 1;
    second.ConsigneeID = 2;
    // The first number of a line is the commodity's key. Bolts (1) stands on two lines of this
    // bill, which is why the message below names 1002 twice: it lists a bill once for each line.
    second.Lines = {{1, "1", "25"}, {2, "1", "150"}, {1, "2", "50"}};
    SaveBill(f.db(), second, false);
    auto w = f.open<frmCommodities>();
    Pick(*w, "cmbName", "Bolts");
    f.dialogs.expectKey('Y');
    Click(*w, "mlblDelete");
    // The confirmation comes first, and the bills on file are reported only after the Yes.
    QCOMPARE(f.dialogs.shown[0].text, QString("Are you sure you want to delete this commodity?"));
    QCOMPARE(f.dialogs.shown[0].title, QString("Confirm Delete"));
    QCOMPARE(OnlySystemMessage(f.dialogs), QString("Database error: Bolts\nis included on one or "
                                                   "more\nB/Ls that are still on file.\n\n 1001 "
                                                   "1002 1002\n\nCan not delete this commodity."));
    QCOMPARE(FindCommodityID(f.db(), "Bolts"), RecordKey(1));
    // No is no.
    f.dialogs.expectKey('N');
    Pick(*w, "cmbName", "Anvils");
    Click(*w, "mlblDelete");
    QCOMPARE(FindCommodityID(f.db(), "Anvils"), RecordKey(2));
}

void frmCommoditiesTest::lastCommodityDeletedLeavesAnEmptyWindow() {
    BillWindowFixture f;
    // Anvils is removed before the window opens, so Bolts is the only commodity the window ever
    // lists.
    DeleteCommodity(f.db(), 2);
    auto w = f.open<frmCommodities>();
    QCOMPARE(Text(*w, "cmbName"), QString("Bolts"));
    f.dialogs.expectKey('Y');
    Click(*w, "mlblDelete");
    QVERIFY(CommoditiesInKeyOrder(f.db()).empty());
    QCOMPARE(Text(*w, "cmbName"), QString(""));
    QCOMPARE(Find<QComboBox>(*w, "cmbName")->count(), 0);
    QCOMPARE(Text(*w, "txtweight"), QString(""));
    // With nothing to show, the class falls back to 50, as it does for a new commodity.
    QCOMPARE(Text(*w, "cmbCommClass"), QString("50"));
    // Edit and Delete need a commodity to act on, so only New stays open to the user.
    QVERIFY(!Enabled(*w, "mlblEdit"));
    QVERIFY(!Enabled(*w, "mlblDelete"));
    QVERIFY(Enabled(*w, "mlblNew"));
}

void frmCommoditiesTest::doneRefreshesTheBillWindowsItems() {
    BillWindowFixture f;
    f.storeBill("900");
    auto bills = f.open<frmBL>();
    // The handler must be in place before the click on mlblCommodities, because it works the
    // commodities window while that click is still being handled and closes it with Done.
    f.dialogs.expect([&](QDialog& d) {
        // Typing and focus need an active window, so the handler waits for it first.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        Pick(d, "cmbName", "Bolts");
        Click(d, "mlblEdit");
        Find<QComboBox>(d, "cmbName")->lineEdit()->selectAll();
        TypeInto(d, "cmbName", "Zinc bolts");
        Click(d, "mlblSave");
        Click(d, "mlblDone");
    });
    Click(*bills, "mlblCommodities");
    QCOMPARE(f.dialogs.unexpected, 0);
    auto* item = Find<QComboBox>(*bills, "cmbItem_0");
    QCOMPARE(item->findText("Bolts"), -1);
    // The new name was chosen to sort after Anvils, so the renamed commodity keeps position 2.
    QCOMPARE(item->itemText(2), QString("Zinc bolts"));          // prompt, Anvils, Zinc bolts
    // The bill's line refers to the commodity by key, so it follows the rename without being saved
    // again.
    QCOMPARE(Text(*bills, "cmbItem_0"), QString("Zinc bolts"));  // the bill shown again
}

// "Bol" is typed where Bolts is stored, the box left with Tab: "Bol" is a
// new commodity; then "Bolts" is refused as on file.
void frmCommoditiesTest::descriptionBoxKeepsWhatIsTypedAndOneOnFileIsRefused() {
    BillWindowFixture f;
    auto w = f.open<frmCommodities>();
    // The first pass must save without a dialog, and its success makes the window ready for the
    // second New.
    for (const QString& typed : {QString("Bol"), QString("Bolts")}) {
        Click(*w, "mlblNew");
        TypeInto(*w, "cmbName", typed);
        // An editable QComboBox by default completes typed text from its list, so leaving the box
        // could turn "Bol" into "Bolts". The text has to stay as typed.
        Tab(*w);
        QCOMPARE(Text(*w, "cmbName"), typed);
        TypeInto(*w, "txtweight", "10");
        if (typed == "Bolts") f.dialogs.expectKey('\r');
        Click(*w, "mlblSave");
    }
    QCOMPARE(f.dialogs.unexpected, 0);
    QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(f.dialogs.shown[0].text,
             QString("A commodity described as Bolts is already on file.  Please choose it from "
                     "the list, or give this commodity another description."));
    QCOMPARE(FindCommodityID(f.db(), "Bol"), RecordKey(3));
    // Bolts, Anvils and Bol: the refused second "Bolts" added no row.
    QCOMPARE(f.db().query("SELECT count(*) FROM Commodity").front()[0], Value(std::int64_t(3)));
    QVERIFY(w->boolAdding);
}

void frmCommoditiesTest::descriptionDifferingInLetterCaseOrBlanksIsTheSame_data() {
    QTest::addColumn<QString>("edited");  // the commodity edited; empty for a new one
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("onFile");  // the description refused as on file; empty when saved
    QTest::newRow("new, capitals") << ""
                                   << "BOLTS"
                                   << "Bolts";
    QTest::newRow("new, blanks around") << ""
                                        << " anvils "
                                        << "Anvils";
    // Matching È with è takes case folding beyond the ASCII letters.
    QTest::newRow("new, accented capitals") << ""
                                            << "CRÈME BRÛLÉE"
                                            << "Crème brûlée";
    QTest::newRow("renamed to another in small letters") << "Bolts"
                                                         << "anvils"
                                                         << "Anvils";
    // The commodity being edited must not count as its own duplicate, or changing only its
    // capitals would be refused.
    QTest::newRow("renamed to its own in capitals") << "Bolts"
                                                    << "BOLTS"
                                                    << "";
    QTest::newRow("new, a name of its own") << ""
                                            << "Brackets"
                                            << "";
}

// Bolts, Anvils and Crème brûlée on file. A description refused names the
// commodity on file; one saved is the commodity the window shows then, with
// the weight typed (12 lb), although the list puts it elsewhere.
void frmCommoditiesTest::descriptionDifferingInLetterCaseOrBlanksIsTheSame() {
    QFETCH(QString, edited);
    QFETCH(QString, typed);
    QFETCH(QString, onFile);
    BillWindowFixture f;
    // Stored before the window opens, so it is in the window's list, and it takes the third key.
    SaveCommodity(f.db(), {0, "Crème brûlée", "", "100", 40, 0}, false);
    auto w = f.open<frmCommodities>();
    if (edited.isEmpty()) {
        Click(*w, "mlblNew");
    } else {
        Pick(*w, "cmbName", edited);
        Click(*w, "mlblEdit");
        // Emptied first, so that only the typed description is left in the box.
        Find<QComboBox>(*w, "cmbName")->lineEdit()->clear();
    }
    TypeInto(*w, "cmbName", typed);
    // An edit starts with the stored weight in the box (25 for Bolts), so 12 has to replace it and
    // not be added to it.
    TypeOver(*w, "txtweight", "12");
    if (!onFile.isEmpty()) f.dialogs.expectKey('\r');
    Click(*w, "mlblSave");
    QCOMPARE(f.dialogs.unexpected, 0);
    const QString refusal = "A commodity described as " + onFile +
                            " is already on file.  Please choose it from the list, or give this "
                            "commodity another description.";
    // Comparing the whole list also proves that a saved description raised no message at all.
    QCOMPARE(ShownTexts(f.dialogs), onFile.isEmpty() ? QStringList{} : QStringList{refusal});
    QStringList stored;
    for (const CommodityRecord& c : CommoditiesInKeyOrder(f.db()))
        stored << QString::fromStdString(c.Description);
    // In key order, not in the sorted order of the window's list.
    QStringList expected = {"Bolts", "Anvils", "Crème brûlée"};
    if (onFile.isEmpty()) {
        if (edited.isEmpty()) {
            // A new commodity takes the next key and so comes last; a renamed one, below, keeps
            // the first place of Bolts.
            expected << typed;
        } else {
            expected[0] = typed;
        }
    }
    QCOMPARE(stored, expected);
    if (!onFile.isEmpty()) {
        // A refusal leaves the window in the mode it was in, so the user can correct the
        // description.
        QVERIFY(edited.isEmpty() ? w->boolAdding : w->boolEditing);
        return;
    }
    QVERIFY(!w->boolAdding && !w->boolEditing);
    QCOMPARE(Text(*w, "cmbName"), typed);
    QCOMPARE(Text(*w, "txtweight"), QString("12"));
}

// Supplies a main with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(frmCommoditiesTest)
#include "frmCommodities_test.moc"
