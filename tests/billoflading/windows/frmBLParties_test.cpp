// The parties window driven as a user drives it: the ZIP or postal code
// check when its box is left, a new party's roles, the refusals of Save,
// a party on stored bills refused deletion, and the bill window's lists
// refreshed when the window closes.

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "BillWindowFixture.h"
#include "billoflading/windows/frmBL.h"
#include "billoflading/windows/frmBLParties.h"

using namespace tw;
using namespace tw::test;

namespace {

// Answers the system's Yes/No question and keeps its text.
ScriptedDialogs::Action answerQuestion(QMessageBox::StandardButton button, QString* text) {
    // The lambda keeps the pointer and not a copy, so the caller's QString must still exist when
    // the box opens. The deletion test holds it as a local and reads it after the click.
    return [button, text](QDialog& dialog) {
        // The cast is unchecked, so this action may be queued only where the next dialog is a
        // QMessageBox.
        auto& box = static_cast<QMessageBox&>(dialog);
        *text = box.windowTitle() + "|" + box.text() + "|" +
                (box.defaultButton() == box.button(QMessageBox::No) ? "No" : "Yes");
        // The title, text and default button are read before this click, because the click ends
        // the box.
        box.button(button)->click();
    };
}

// Begins a new party and types the ZIP last, so the focus is still in that box on return and its
// check has not run. The caller either presses Tab to run it or goes on without leaving the box by
// Tab. No role is ticked here, and Save refuses a party without one.
void fillNewParty(QWidget& w, const QString& name, const QString& zip) {
    Click(w, "mlblNew");
    TypeInto(w, "cmbName", name);
    TypeInto(w, "txtAddress", "12 Rue d'Été");
    TypeInto(w, "txtCity", "Montréal");
    TypeInto(w, "txtZip", zip);
}

}  // namespace

// Each test builds its own BillWindowFixture, and so does each row of a data-driven one. Parties
// added or deleted in one test are therefore not seen by the next, and the keys stay predictable:
// three parties on file, a new one gets 4.
class frmBLPartiesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with the one of the same name without _data and runs that one once
    // for each row added here.
    void zipCheckOnLeavingTheBox_data();
    void zipCheckOnLeavingTheBox();
    void newPartyIsStoredWithItsRolesAndShownAfterSave();
    void saveRefusesAPartyWithoutARoleOrWithAnUncheckedCode();
    void typingANameWhileViewingIsRefused();
    void partyOnStoredBillsIsNotDeleted();
    void doneRefreshesTheBillWindowsLists();
    void nameBoxKeepsWhatIsTypedAndANameOnFileIsRefused_data();
    void nameBoxKeepsWhatIsTypedAndANameOnFileIsRefused();
};

void frmBLPartiesTest::zipCheckOnLeavingTheBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // the box after the check
    QTest::addColumn<QString>("state");  // lblState after the check
    QTest::addColumn<bool>("refused");
    QTest::newRow("US ZIP") << "60601"
                            << "60601"
                            << "IL" << false;
    // Small letters and the blank are accepted: "m5v 2t6" is put back into the box as M5V2T6, the
    // form that is also stored.
    QTest::newRow("Canadian, city table") << "m5v 2t6"
                                          << "M5V2T6"
                                          << "ON" << false;
    QTest::newRow("Canadian, rural table") << "A0A1H0"
                                           << "A0A1H0"
                                           << "NF" << false;
    // A refused code stays in the box as typed, and the state label stays empty.
    QTest::newRow("unknown ZIP") << "99999"
                                 << "99999"
                                 << "" << true;
    // Leaving the box empty is refused just like a wrong code.
    QTest::newRow("empty") << ""
                           << ""
                           << "" << true;
}

void frmBLPartiesTest::zipCheckOnLeavingTheBox() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, state);
    QFETCH(bool, refused);
    BillWindowFixture f;
    auto w = f.open<frmBLParties>();
    fillNewParty(*w, "Nord Ltée", typed);
    // The answer is queued before Tab, because Tab is the step that raises the message.
    if (refused) f.dialogs.expectKey('\r');
    Tab(*w);
    QCOMPARE(Text(*w, "txtZip"), shown);
    QCOMPARE(Text(*w, "lblState"), state);
    // The count comes before the indexing below: QCOMPARE leaves the test when it fails, so
    // shown[0] is not read from an empty list. In the accepted rows it proves that no message came
    // up.
    QCOMPARE(f.dialogs.shown.size(), std::size_t(refused ? 1 : 0));
    if (refused) {
        QCOMPARE(f.dialogs.shown[0].text, QString("This is not a legal ZIP or Postal code."));
        QCOMPARE(f.dialogs.shown[0].title, QString("Data entry error"));
        QCOMPARE(Focused(*w), QString("txtZip"));
    }
}

void frmBLPartiesTest::newPartyIsStoredWithItsRolesAndShownAfterSave() {
    BillWindowFixture f;
    auto w = f.open<frmBLParties>();
    // The window opens on party 1 in viewing mode, where its role is shown but neither roles nor
    // address can be changed.
    QCOMPARE(Text(*w, "cmbName"), QString("Acme Freight"));
    QCOMPARE(Text(*w, "lblState"), QString("IL"));
    QVERIFY(Find<QCheckBox>(*w, "chkShipper")->isChecked());
    QVERIFY(!Enabled(*w, "chkShipper"));
    QVERIFY(!Enabled(*w, "txtAddress"));

    fillNewParty(*w, "Nord Ltée", "h2x 1y4");
    Tab(*w);
    QTest::mouseClick(Find<QCheckBox>(*w, "chkConsignee"), Qt::LeftButton);
    QTest::mouseClick(Find<QCheckBox>(*w, "chkBillTo"), Qt::LeftButton);
    // The window's three flags must follow the clicks at once, before anything is saved.
    QVERIFY(w->boolConsignee && w->boolBillTo && !w->boolShipper);
    Click(*w, "mlblSave");
    QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
    const RecordKey key = FindPartyID(f.db(), "Nord Ltée");
    // Parties 1 to 3 are on file, so the new one gets the next key.
    QCOMPARE(key, RecordKey(4));
    const auto party = LoadParty(f.db(), key);
    QCOMPARE(party->Role, std::int64_t(6));  // consignee 2 + bill-to 4
    // The stored code is the one the check rewrote, not the "h2x 1y4" that was typed. The state
    // below was never typed either: it comes from the code.
    QCOMPARE(party->Zip, std::string("H2X1Y4"));
    QCOMPARE(party->State, std::string("QC"));
    QCOMPARE(party->Address, std::string("12 Rue d'Été"));
    // Viewing again, on the party just saved, with its two roles.
    QVERIFY(!w->boolAdding);
    // The same label cancels an add that is under way, so its text tells which mode the window is
    // in.
    QCOMPARE(Text(*w, "mlblDelete"), QString("Delete"));
    QCOMPARE(Text(*w, "cmbName"), QString("Nord Ltée"));
    QCOMPARE(Text(*w, "lblState"), QString("QC"));
    QVERIFY(!Enabled(*w, "txtAddress"));
    QVERIFY(Enabled(*w, "mlblEdit"));
    QVERIFY(Find<QCheckBox>(*w, "chkConsignee")->isChecked());
    QVERIFY(Find<QCheckBox>(*w, "chkBillTo")->isChecked());
    QVERIFY(!Find<QCheckBox>(*w, "chkShipper")->isChecked());
}

void frmBLPartiesTest::saveRefusesAPartyWithoutARoleOrWithAnUncheckedCode() {
    BillWindowFixture f;
    auto w = f.open<frmBLParties>();
    fillNewParty(*w, "Nord Ltée", "60601");
    // The code 60601 is a good one, so the missing role is the only thing Save can object to here.
    f.dialogs.expectKey('\r');
    Click(*w, "mlblSave");
    QCOMPARE(f.dialogs.shown.back().text,
             QString("Every B/L party must have a role.  Please choose one or more of the roles."));
    QCOMPARE(f.dialogs.shown.back().title, QString("Error"));
    QCOMPARE(Focused(*w), QString("chkShipper"));
    // A code typed and never left is checked on Save.
    QTest::mouseClick(Find<QCheckBox>(*w, "chkShipper"), Qt::LeftButton);
    // setText changes the code without moving the focus into the box, so no leaving of the box can
    // check it and Save has to.
    Find<QLineEdit>(*w, "txtZip")->setText("00000");
    f.dialogs.expectKey('\r');
    Click(*w, "mlblSave");
    QCOMPARE(f.dialogs.shown.back().text, QString("This is not a legal ZIP or Postal code."));
    // Neither refused Save wrote the party, and the window is still adding, so the clerk can
    // correct the entry.
    QCOMPARE(FindPartyID(f.db(), "Nord Ltée"), RecordKey(0));
    QVERIFY(w->boolAdding);
    // Abandon, answered No, keeps what was typed.
    f.dialogs.expectKey('N');
    Click(*w, "mlblDelete");
    QCOMPARE(f.dialogs.shown.back().text,
             QString("Are you sure you want to cancel adding this record?"));
    QCOMPARE(Text(*w, "cmbName"), QString("Nord Ltée"));
    QVERIFY(w->boolAdding);
}

void frmBLPartiesTest::typingANameWhileViewingIsRefused() {
    BillWindowFixture f;
    auto w = f.open<frmBLParties>();
    TypeInto(*w, "cmbName", "x");
    QCOMPARE(
        OnlySystemMessage(f.dialogs),
        QString(
            "Error: Click the New or Edit button\n(as applicable) before trying\nto enter a B/L "
            "party name."));
    // The typed letter must not stay in the box, or the window would show a name that belongs to
    // no party.
    QCOMPARE(Text(*w, "cmbName"), QString("Acme Freight"));
}

void frmBLPartiesTest::partyOnStoredBillsIsNotDeleted() {
    BillWindowFixture f;
    // The two bills get keys 1 and 2, which the deletions further down rely on.
    f.storeBill("7");
    f.storeBill("8");
    auto w = f.open<frmBLParties>();
    QString question;
    f.dialogs.expect(answerQuestion(QMessageBox::Yes, &question));
    Click(*w, "mlblDelete");
    QCOMPARE(question, QString("Confirm Delete|Are you sure you want to delete\nthis Bill of "
                               "Lading party?|No"));
    // The bills are looked up only after Yes is answered, and the message lists the number of each
    // one naming the party.
    QCOMPARE(OnlySystemMessage(f.dialogs), QString("Database error: Acme Freight\nis listed as a "
                                                   "party to one or\nmore B/Ls that are still on "
                                                   "file.\n\n 7 8\n\nCan not delete this party."));
    QCOMPARE(FindPartyID(f.db(), "Acme Freight"), RecordKey(1));

    // Once no bill names it, it goes; the window shows the first party left.
    DeleteBill(f.db(), 1);
    // Both bills have to go, since either one alone would still name Acme Freight.
    DeleteBill(f.db(), 2);
    f.dialogs.expect(answerQuestion(QMessageBox::Yes, &question));
    Click(*w, "mlblDelete");
    QCOMPARE(FindPartyID(f.db(), "Acme Freight"), RecordKey(0));
    QCOMPARE(Text(*w, "cmbName"), QString("Birch Lumber"));
    QCOMPARE(Text(*w, "lblState"), QString("ON"));
    // Three parties less the deleted one: the list is refilled and not merely moved to the next
    // name.
    QCOMPARE(Find<QComboBox>(*w, "cmbName")->count(), 2);
}

void frmBLPartiesTest::doneRefreshesTheBillWindowsLists() {
    BillWindowFixture f;
    f.storeBill("900");
    auto bills = f.open<frmBL>();
    // This script runs inside the click on mlblBLParties below, while the parties window is open
    // over the bill window. It must end with Done, which closes that window and lets the click
    // return.
    f.dialogs.expect([&](QDialog& d) {
        // Typed keys need an active window. A failing QVERIFY leaves only this lambda, not the
        // test around it.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        fillNewParty(d, "Nord Ltée", "H2X1Y4");
        Tab(d);
        QTest::mouseClick(Find<QCheckBox>(d, "chkShipper"), Qt::LeftButton);
        Click(d, "mlblSave");
        Click(d, "mlblDone");
    });
    Click(*bills, "mlblBLParties");
    QCOMPARE(f.dialogs.unexpected, 0);
    // findText gives -1 for a missing name, and "greater than 0" also rules out the first entry.
    // Only the shipper role was ticked, so the consignee list must not have the name.
    QVERIFY(Find<QComboBox>(*bills, "cmbShipper")->findText("Nord Ltée") > 0);
    QCOMPARE(Find<QComboBox>(*bills, "cmbConsignee")->findText("Nord Ltée"), -1);
    // The bill shown is shown again from the database.
    QCOMPARE(Text(*bills, "cmbBillNbr"), QString("900"));
    QCOMPARE(Text(*bills, "cmbShipper"), QString("Acme Freight"));
    QCOMPARE(Text(*bills, "txtQuantity_0"), QString("3"));
}

void frmBLPartiesTest::nameBoxKeepsWhatIsTypedAndANameOnFileIsRefused_data() {
    QTest::addColumn<QString>("edited");  // the party edited; empty for a new one
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");  // empty when saved
    QTest::newRow("new, the beginning of a stored name") << ""
                                                         << "Acme"
                                                         << "";
    // Only the whole name counts as taken: "Acme" in the row above is accepted, "Acme Freight" is
    // not.
    QTest::newRow("new, a stored name")
        << ""
        << "Acme Freight"
        << "A B/L party named Acme Freight is already on file.  Please choose it from the list, "
           "or give this party another name.";
    // The message names one character, the first of the name, and not the whole name.
    QTest::newRow("new, a letter the printed bill cannot show")
        << "" << QString::fromUtf8("Łódź Cartage")
        << QString::fromUtf8(
               "The character \"Ł\" cannot be printed on a bill of lading.  "
               "Please type another in its place.");
    QTest::newRow("renamed to the beginning of a stored name") << "Cedar Billing"
                                                               << "Acme"
                                                               << "";
    QTest::newRow("renamed to a stored name")
        << "Cedar Billing"
        << "Acme Freight"
        << "A B/L party named Acme Freight is already on file.  Please choose it from the list, "
           "or give this party another name.";
    // Letter case and the blanks around a name aside, it is the same name;
    // the message names the party as the list shows it.
    QTest::newRow("new, a stored name in capitals and a blank after")
        << ""
        << "ACME FREIGHT "
        << "A B/L party named Acme Freight is already on file.  Please choose it from the list, "
           "or give this party another name.";
    QTest::newRow("renamed to a stored name in small letters")
        << "Cedar Billing"
        << "birch lumber"
        << "A B/L party named Birch Lumber is already on file.  Please choose it from the list, "
           "or give this party another name.";
    // The party being edited must be left out of the search for a name already on file, or it
    // would clash with itself.
    QTest::newRow("renamed to its own name in capitals") << "Cedar Billing"
                                                         << "CEDAR BILLING"
                                                         << "";
}

// The name is typed, the box left with Tab, then Save: what was typed is
// stored, or refused when another party has it; Acme Freight (party 1) stays
// the only party of its name, so the bills naming it keep naming it. A party
// saved is the one the window shows then, whatever its place in the list.
void frmBLPartiesTest::nameBoxKeepsWhatIsTypedAndANameOnFileIsRefused() {
    QFETCH(QString, edited);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    BillWindowFixture f;
    auto w = f.open<frmBLParties>();
    if (edited.isEmpty()) {
        fillNewParty(*w, "", "60601");
        Tab(*w);
        // Without a role Save would refuse the party before its name could be tested.
        QTest::mouseClick(Find<QCheckBox>(*w, "chkBillTo"), Qt::LeftButton);
    } else {
        // The party is picked before Edit is clicked, so that Edit applies to it. Cedar Billing
        // already has the bill-to role, so nothing is ticked here.
        Pick(*w, "cmbName", edited);
        Click(*w, "mlblEdit");
    }
    // TypeInto adds to what the box holds, so without this a rename would give "Cedar Billing"
    // followed by the new name.
    Find<QComboBox>(*w, "cmbName")->lineEdit()->clear();
    TypeInto(*w, "cmbName", typed);
    Tab(*w);
    // Leaving the box must not complete "Acme" to "Acme Freight", nor change case or blanks.
    QCOMPARE(Text(*w, "cmbName"), typed);
    QCOMPARE(f.dialogs.shown.size(), std::size_t(0));  // no "Please Save or Abandon"
    if (!refusal.isEmpty()) f.dialogs.expectKey('\r');
    Click(*w, "mlblSave");
    QCOMPARE(f.dialogs.unexpected, 0);
    QCOMPARE(ShownTexts(f.dialogs), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
    // Key order puts the three parties of the fixture first and a new one last, whatever the names
    // are.
    const auto names = f.db().query("SELECT Name FROM \"BL parties\" ORDER BY \"Party ID\"");
    QStringList stored;
    for (const auto& row : names) stored << QString::fromStdString(valueText(row[0]));
    QStringList expected = {"Acme Freight", "Birch Lumber", "Cedar Billing"};
    if (refusal.isEmpty()) {
        if (edited.isEmpty()) {
            expected << typed;
        } else {
            // Index 2 is party 3, Cedar Billing, the one party the rename rows edit.
            expected[2] = typed;
        }
    }
    QCOMPARE(stored, expected);
    if (!refusal.isEmpty()) return;
    QVERIFY(!w->boolAdding && !w->boolEditing);
    QCOMPARE(Text(*w, "cmbName"), typed);
    // A rename leaves the rest of the record alone: 5 Elm Rd is the address Cedar Billing had
    // before.
    QCOMPARE(Text(*w, "txtAddress"), edited.isEmpty() ? QString("12 Rue d'Été") : "5 Elm Rd");
    QVERIFY(Find<QCheckBox>(*w, "chkBillTo")->isChecked());
}

// Supplies main() with a QApplication. The .moc below is needed because the class with Q_OBJECT is
// declared in this .cpp.
QTEST_MAIN(frmBLPartiesTest)
#include "frmBLParties_test.moc"
