// The location and default-profile FAK windows on the sample tariff: the
// strips, Ctrl-clicks in the actual-class strip, the picked FAK column,
// Apply writing faktable.profil, the reset signs, Cancel and Done, the
// enabled states, and a broken stored profile.
//
// Class indexes: 50 (00), 55 (01), 60 (02), 65 (03), 70 (04), 77.5 (05),
// 85 (06) ... 500 (17).

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "engine/AppState.h"
#include "engine/FakProfile.h"
#include "platform/widgets/ClickableLabel.h"
#include "pricing/ShippingLocations.h"
#include "pricing/windows/frmFAK.h"
#include "pricing/windows/frmSimpleFAK.h"
#include "support/SampleTariff.h"
#include "support/windows/ScriptedDialogs.h"

namespace {

// The profile that changes nothing: pair n holds n, so each of the eighteen classes is rated as
// itself.
constexpr const char* kIdentity = "000102030405060708091011121314151617";

// A misspelt or renamed strip ends the run with its name instead of a null pointer used later on.
QListWidget* strip(QWidget& w, const char* name) {
    auto* list = w.findChild<QListWidget*>(name);
    if (list == nullptr) qFatal("no strip %s", name);
    return list;
}

// One joined string lets a single comparison cover the number of columns, their order and their
// texts.
QString shown(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts.join(' ');
}

// The click goes to the viewport, where an item view takes its mouse events, at the middle of the
// cell. The column number equals the class index, so column 4 is class 70.
void clickColumn(QListWidget* list, int column, Qt::KeyboardModifiers mods = {}) {
    const QRect cell = list->visualItemRect(list->item(column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, cell.center());
}

QPushButton* button(QWidget& w, const char* name) {
    return w.findChild<QPushButton*>(name);
}

// Reads the stored row, not the window. The lookup makes the row current before its text is read,
// and a row that isn't there gives "missing", which matches no profile. Direction comes before
// region in the arguments.
std::string profile(tw::AppState& state, const char* zip, int ibob, int region) {
    if (!tw::FindFAKRecord(state, zip, std::uint8_t(ibob), std::uint8_t(region))) return "missing";
    return state.db().rsFAKTable->text("profil");
}

void showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// The location and region the location window has chosen.
tw::AppState& editing(tw::AppState& state, const char* key, int region) {
    // The window gets no location or region of its own, only the state, so both must be set there
    // before it is constructed. Returning the state lets the call stand inside the constructor's
    // argument list.
    state.profileEdit.ShipLocZip = key;
    state.profileEdit.Region = std::uint8_t(region);
    return state;
}

// A scratch copy of the sample tariff, the scripted answers to its modal
// windows, and the location FAK window opened on it.
struct LocationFak {
    // The window refers to the tariff's state and to the dialogs. Declared last, it is destroyed
    // first, while both still exist.
    tw::test::SampleTariff tariff;
    tw::test::ScriptedDialogs dialogs;
    std::unique_ptr<tw::frmFAK> window;

    tw::AppState& state() { return tariff.state(); }
    // The window for the location and region, shown and active.
    tw::frmFAK& open(const char* key, int region) {
        // The broken-profile test depends on this order: its message is already counted when this
        // function returns, so any row changes and scripted answers must be in place before the
        // call.
        window = std::make_unique<tw::frmFAK>(editing(state(), key, region), dialogs);
        showActive(*window);
        return *window;
    }
};

// The strip's texts in index order, as they appear when the profile is the identity.
const QString kAllClasses = "50 55 60 65 70 77.5 85 92.5 100 110 125 150 175 200 250 300 400 500";

}  // namespace

// Each test adds location 600 to a fresh tariff, so the profiles it starts from are the ones that
// adding a location creates.
class FakEditorsTest : public QObject {
    Q_OBJECT

private slots:
    // With no actual class picked there is nothing to rate differently, so both FAK strips, Apply
    // and Cancel are disabled. Done stays enabled, as the way out.
    void aNewLocationShowsTheActualClassesInEveryStrip() {
        LocationFak f;
        QCOMPARE(tw::AddShippingLocation(f.state(), "600"), tw::AddLocationResult::Added);
        tw::frmFAK& window = f.open("600", 1);
        QCOMPARE(window.findChild<QLabel*>("lblFAKTitle")->text(),
                 QString("FAK Profile for shipments between 600 and Region 1"));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 38, 9));
        for (const char* name :
             {"lstActualClass_0", "lstActualClass_1", "lstFAKClass_0", "lstFAKClass_1"}) {
            QCOMPARE(shown(strip(window, name)), kAllClasses);
        }
        QVERIFY(!strip(window, "lstFAKClass_0")->isEnabled());
        QVERIFY(!strip(window, "lstFAKClass_1")->isEnabled());
        QVERIFY(!button(window, "cmdApply")->isEnabled());
        QVERIFY(!button(window, "cmdCancel")->isEnabled());
        QVERIFY(button(window, "cmdDone")->isEnabled());
    }

    // Picking 55, 60 and 65 (01 to 03) and then column 4 puts 04 in those three pairs. Pair 4 was
    // 04 already, which gives the run 04040404 after the leading 00.
    void ctrlClickedClassesTakeThePickedColumnOnApply() {
        LocationFak f;
        tw::AppState& state = f.state();
        QCOMPARE(tw::AddShippingLocation(state, "600"), tw::AddLocationResult::Added);
        tw::frmFAK& window = f.open("600", 1);
        QListWidget* actual = strip(window, "lstActualClass_0");
        QListWidget* fak = strip(window, "lstFAKClass_0");
        clickColumn(actual, 1);
        // A plain click starts a new selection; Ctrl adds to it. Without the modifier only the
        // last class would take the new column.
        clickColumn(actual, 2, Qt::ControlModifier);
        clickColumn(actual, 3, Qt::ControlModifier);
        QVERIFY(fak->isEnabled());
        // The selection opens the FAK strip of its own direction only, so an outbound pick can't
        // be given an inbound column.
        QVERIFY(!strip(window, "lstFAKClass_1")->isEnabled());
        QVERIFY(button(window, "cmdApply")->isEnabled());
        QVERIFY(button(window, "cmdCancel")->isEnabled());
        clickColumn(fak, 4);  // under 70
        QTest::mouseClick(button(window, "cmdApply"), Qt::LeftButton);
        QCOMPARE(profile(state, "600", 0, 1), std::string("000404040405060708091011121314151617"));
        // The inbound row of the same region keeps the identity: Apply writes the direction being
        // edited.
        QCOMPARE(profile(state, "600", 1, 1), std::string(kIdentity));
        QCOMPARE(shown(fak), QString("50 70 70 70 70 77.5 85 92.5 100 110 125 150 175 200 250 300 "
                                     "400 500"));
        // Apply ends the edit: the picks are gone and the controls are back to their first state,
        // so another change starts with an actual class again.
        QVERIFY(!fak->isEnabled());
        QVERIFY(!button(window, "cmdApply")->isEnabled());
        QVERIFY(actual->selectedItems().isEmpty());

        // The second column now shows 70 but stands for 55.
        clickColumn(actual, 4);
        clickColumn(fak, 1);
        QTest::mouseClick(button(window, "cmdApply"), Qt::LeftButton);
        // Column 1 writes its index 01, not the 04 its text suggests. Pair 4 changes from 04 to
        // 01, so 70 is rated at 55, while pairs 1 to 3 keep the 04 of the first Apply.
        QCOMPARE(profile(state, "600", 0, 1), std::string("000404040105060708091011121314151617"));
    }

    // Three ways to leave class 77.5 as it was. Each starts with the same pick in the inbound
    // strip, and the stored row is read after each, so a write shows up at the step that made it.
    void applyWithoutAColumnCancelAndDoneWriteNothing() {
        LocationFak f;
        tw::AppState& state = f.state();
        QCOMPARE(tw::AddShippingLocation(state, "600"), tw::AddLocationResult::Added);
        tw::frmFAK& window = f.open("600", 2);
        clickColumn(strip(window, "lstActualClass_1"), 5);
        // An actual class is picked but no FAK column, so Apply has no index to write and the row
        // stays as it is.
        QTest::mouseClick(button(window, "cmdApply"), Qt::LeftButton);
        QCOMPARE(profile(state, "600", 1, 2), std::string(kIdentity));

        clickColumn(strip(window, "lstActualClass_1"), 5);
        clickColumn(strip(window, "lstFAKClass_1"), 8);
        QTest::mouseClick(button(window, "cmdCancel"), Qt::LeftButton);
        QVERIFY(strip(window, "lstActualClass_1")->selectedItems().isEmpty());
        QVERIFY(!strip(window, "lstFAKClass_1")->isEnabled());
        QCOMPARE(profile(state, "600", 1, 2), std::string(kIdentity));

        clickColumn(strip(window, "lstActualClass_1"), 5);
        clickColumn(strip(window, "lstFAKClass_1"), 8);
        QTest::mouseClick(button(window, "cmdDone"), Qt::LeftButton);
        // Accepted says only that the window was closed with Done. The pending pick of column 8
        // was dropped, so a caller can't take the result as a sign that something was saved.
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(profile(state, "600", 1, 2), std::string(kIdentity));
        // Not even the pick thrown away by Done brings up a question or a message.
        QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
    }

    void escDropsThePicksAndEnterClosesWithoutSaving() {
        LocationFak f;
        tw::AppState& state = f.state();
        QCOMPARE(tw::AddShippingLocation(state, "600"), tw::AddLocationResult::Added);
        tw::frmFAK& window = f.open("600", 1);
        clickColumn(strip(window, "lstActualClass_0"), 2);
        clickColumn(strip(window, "lstFAKClass_0"), 9);
        // A QDialog closes on Escape by default; here the key clears the picks as Cancel does and
        // the window stays open.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QVERIFY(strip(window, "lstActualClass_0")->selectedItems().isEmpty());
        QVERIFY(!button(window, "cmdCancel")->isEnabled());
        clickColumn(strip(window, "lstActualClass_0"), 2);
        clickColumn(strip(window, "lstFAKClass_0"), 9);
        // The same picks are made again so that Enter has something to lose: the window closes and
        // the outbound row still holds the identity.
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(!window.isVisible());
        QCOMPARE(profile(state, "600", 0, 1), std::string(kIdentity));
    }

    void theInboundSignResetsTheInboundProfileAtOnce() {
        LocationFak f;
        tw::AppState& state = f.state();
        QCOMPARE(tw::AddShippingLocation(state, "600"), tw::AddLocationResult::Added);
        // Both directions get the same changed profile, with 50, 55 and 60 rated at 100 (08), so
        // whichever row is reset stands out. The lookup has to come first because the edit applies
        // to the row it makes current.
        for (int ibob : {0, 1}) {
            QVERIFY(tw::FindFAKRecord(state, "600", std::uint8_t(ibob), 1));
            state.db().rsFAKTable->edit();
            state.db().rsFAKTable->set("profil", "080808030405060708091011121314151617");
            state.db().rsFAKTable->update();
        }
        tw::frmFAK& window = f.open("600", 1);
        // An outbound pick is pending when the inbound sign is clicked, which shows that the sign
        // acts on its own direction and not on the one being edited.
        clickColumn(strip(window, "lstActualClass_0"), 3);  // editing outbound
        QTest::mouseClick(window.findChild<tw::ClickableLabel*>("Text1"), Qt::LeftButton);
        QCOMPARE(profile(state, "600", 1, 1), std::string(kIdentity));
        QCOMPARE(profile(state, "600", 0, 1), std::string("080808030405060708091011121314151617"));
        // The reset request is off again afterwards, so it doesn't linger in the shared rating
        // state.
        QVERIFY(!state.rating.Fak.ResetToActual);
        QCOMPARE(shown(strip(window, "lstFAKClass_1")), kAllClasses);
        // Outbound still shows 100 for its first three classes and 65 for the fourth, in line with
        // its stored 08 08 08 03.
        QVERIFY(shown(strip(window, "lstFAKClass_0")).startsWith("100 100 100 65"));
        QVERIFY(button(window, "cmdApply")->isEnabled());  // left as it was
        // The reset also ends the pending outbound edit: Cancel and the outbound FAK strip are
        // disabled again.
        QVERIFY(!button(window, "cmdCancel")->isEnabled());
        QVERIFY(!strip(window, "lstFAKClass_0")->isEnabled());
    }

    // Indexes run from 00 to 17, so the closing 99 names no class. It is the eighteenth pair,
    // hence "position 18" in the message.
    void aBrokenStoredProfileIsReportedAndNeverWrittenBack() {
        LocationFak f;
        tw::AppState& state = f.state();
        QCOMPARE(tw::AddShippingLocation(state, "600"), tw::AddLocationResult::Added);
        state.db().dbTariff->execute(
            "UPDATE faktable SET profil = '000102030405060708091011121314151699' WHERE zip = '600' "
            "AND region = 1 AND IBOB = 0");
        // The answer is queued before the window opens, because the message comes up during
        // opening and needs its key at once.
        f.dialogs.expectKey('\r');
        tw::frmFAK& window = f.open("600", 1);
        QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(f.dialogs.shown[0].title, QString("Error"));
        // The message has to give both the place in the profile and the keys of the row, so that
        // the bad entry can be found in the table.
        QVERIFY2(f.dialogs.shown[0].text.contains("position 18") &&
                     f.dialogs.shown[0].text.contains("600, region 1, IBOB 0"),
                 qPrintable(f.dialogs.shown[0].text));
        // Only the strip of the broken direction is locked; the inbound one can still be edited.
        QVERIFY(!strip(window, "lstActualClass_0")->isEnabled());
        // Editing the inbound profile and applying leaves the broken row alone.
        clickColumn(strip(window, "lstActualClass_1"), 0);
        // Class 50 takes index 02, so the inbound profile starts with 02, while the outbound row
        // must keep its 99 through the Apply.
        clickColumn(strip(window, "lstFAKClass_1"), 2);
        f.dialogs.expectKey('\r');  // shown again as the profiles are reloaded
        QTest::mouseClick(button(window, "cmdApply"), Qt::LeftButton);
        QCOMPARE(profile(state, "600", 1, 1), std::string("020102030405060708091011121314151617"));
        QCOMPARE(profile(state, "600", 0, 1), std::string("000102030405060708091011121314151699"));
        // Its sign writes the identity.
        QTest::mouseClick(window.findChild<tw::ClickableLabel*>("Text4"), Qt::LeftButton);
        QCOMPARE(profile(state, "600", 0, 1), std::string(kIdentity));
        // Once the stored profile can be read again, the outbound strip is unlocked without
        // reopening the window.
        QVERIFY(strip(window, "lstActualClass_0")->isEnabled());
        // Two messages were expected, one on opening and one on the reload after Apply; any
        // further window would be counted here.
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // The choice is region x 10 + direction: 10 gives region 1, outbound; 40 gives region 4,
    // outbound; 41 gives region 4, inbound.
    void theDefaultProfileWindowEditsTheChosenAllRow_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("ibob");
        QTest::newRow("U.S. domestic") << 10 << 1 << 0;
        QTest::newRow("U.S. to Canada") << 40 << 4 << 0;
        QTest::newRow("Canada to U.S.") << 41 << 4 << 1;
    }
    void theDefaultProfileWindowEditsTheChosenAllRow() {
        QFETCH(int, choice);
        QFETCH(int, region);
        QFETCH(int, ibob);
        tw::test::SampleTariff tariff;
        tw::AppState& state = tariff.state();
        tw::test::ScriptedDialogs dialogs;
        // The choice must be set before the window is constructed, since the constructor splits it
        // into region and direction. Both are checked before the window is even shown.
        state.profileEdit.SimpleFakChoice = std::uint8_t(choice);
        tw::frmSimpleFAK window(state, dialogs);
        QCOMPARE(int(state.profileEdit.SimpleFakRegion), region);
        QCOMPARE(int(state.profileEdit.SimpleFakIbob), ibob);
        showActive(window);
        QCOMPARE(window.findChild<QLabel*>("lblFAKTitle")->text(),
                 QString("FAK Profile for shipments with no defined shipping location"));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(27, 86, 167));
        QVERIFY(!strip(window, "lstFAKClass_0")->isEnabled());
        // Columns 16 and 17 are the last two classes, and column 13 puts 13 in both of their
        // pairs, so the profile ends in 1313 instead of 1617.
        clickColumn(strip(window, "lstActualClass_0"), 16);
        clickColumn(strip(window, "lstActualClass_0"), 17, Qt::ControlModifier);
        clickColumn(strip(window, "lstFAKClass_0"), 13);
        QTest::mouseClick(button(window, "cmdApply"), Qt::LeftButton);
        const std::string expected = "000102030405060708091011121314151313";  // 400, 500 at 200
        QCOMPARE(profile(state, "ALL", ibob, region), expected);
        // The three "ALL" rows differ only in region and direction. The two that weren't chosen
        // must keep the identity, or the edit went to the wrong row.
        for (const auto& [r, i] : {std::pair{1, 0}, std::pair{4, 0}, std::pair{4, 1}}) {
            if (r != region || i != ibob)
                QCOMPARE(profile(state, "ALL", i, r), std::string(kIdentity));
        }
        // Like the signs of the location window, this label writes the identity at once, with no
        // Apply.
        QTest::mouseClick(window.findChild<tw::ClickableLabel*>("lblActual"), Qt::LeftButton);
        QCOMPARE(profile(state, "ALL", ibob, region), std::string(kIdentity));
    }
};

// As the test class is defined in this source file, its moc output must be included below for the
// test to link.
QTEST_MAIN(FakEditorsTest)
#include "FakEditors_test.moc"
