// The location discount-profile window on the sample tariff with two
// shipping locations: 600 (Illinois, operating region PLT) and 900
// (California, PKR). A new PLT location's rows: region 1 floor
// FLOOR_pltinter 63.00, regions 2 and 3 FLOOR_jointline 61.00, region 4
// FLOOR_canadaus 71.00; discounts DISC_USADefault 40.0, region 4 outbound
// DISC_USA_Canada 55.0 and inbound DISC_Canada_US 62.0; a created region
// like region 1. 600's states: IL region 1, CA (PKR) region 3.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "engine/FakProfile.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "platform/widgets/RegionMapWidget.h"
#include "pricing/PricingChange.h"
#include "pricing/PricingTables.h"
#include "pricing/ShippingLocations.h"
#include "pricing/WeightBreakDiscounts.h"
#include "pricing/windows/frmDiscounts.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"
#include "support/windows/ScriptedDialogs.h"
#include "support/windows/TypeOver.h"
#include "utilities/Upgrader.h"

namespace {

// Prepares a sample tariff with both locations but leaves the window closed, so a test can first
// change rows or paths that the window reads on opening. The helpers act on the controls as a user
// would and read the results back from the database, which tells a value merely shown from a value
// stored. A region is passed counted from 1, and ibob is 0 for outbound and 1 for inbound.
struct Window {
    // Two locations, so that a test can edit one and check that the other keeps its rows.
    Window() {
        QCOMPARE(tw::AddShippingLocation(state, "600"), tw::AddLocationResult::Added);
        QCOMPARE(tw::AddShippingLocation(state, "900"), tw::AddLocationResult::Added);
    }
    // Has to run before any helper that looks up a control. It waits until the window is active
    // because the tests depend on keyboard focus and on boxes being left.
    void open() {
        window = std::make_unique<tw::frmDiscounts>(state, dialogs);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Ends the test program with the control's name when nothing matches, so callers can use the
    // pointer without checking it.
    template <typename T>
    T* find(const char* name) {
        T* w = window->findChild<T*>(name);
        if (w == nullptr) qFatal("no control %s", name);
        return w;
    }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }
    // Takes a position counted from 0, so index 2 in the region list is region 3. The activated
    // signal is emitted by hand because setCurrentIndex does not send it.
    void choose(const char* combo, int index) {
        auto* box = find<QComboBox>(combo);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Types into a box as a user does and leaves it with Tab.
    void typeAndTab(const char* name, const QString& keys) {
        // The window is active again once a message has closed.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QLineEdit* box = find<QLineEdit>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        // The old text is removed before typing; otherwise "5" would be added to "63.00" instead
        // of replacing it.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
        // Tab takes the focus away, and leaving the box is what has its text checked and stored.
        QTest::keyClick(box, Qt::Key_Tab);
    }
    void click(const char* label) {
        QTest::mouseClick(find<tw::ClickableLabel>(label), Qt::LeftButton);
    }
    QStringList entries(const char* combo) {
        QStringList list;
        auto* box = find<QComboBox>(combo);
        for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
        return list;
    }
    // Finding the record makes it the current one, and CurrentFloor then reads from that record,
    // so the two calls belong together in this order. An absent row comes back as "missing" and
    // shows up in the comparison as such.
    std::string floorOf(const char* key, int region, int ibob) {
        if (!tw::FindDiscountRecord(state, key, std::uint8_t(region), std::uint8_t(ibob)))
            return "missing";
        return tw::CurrentFloor(state);
    }
    // Joins the row's weight-break texts with single spaces, lightest first, so a whole row can be
    // compared in one line with flat(...) or with a tiered pattern.
    std::string discountsOf(const char* key, int region, int ibob) {
        const auto texts =
            tw::ReadWeightBreaks(state, {key, std::uint8_t(region), std::uint8_t(ibob)});
        if (!texts) return "missing";
        std::string joined;
        for (const auto& t : *texts) joined += (joined.empty() ? "" : " ") + t;
        return joined;
    }
    // The table name is joined into the SQL because a name cannot be bound as a parameter; key and
    // region are bound. COUNT(*) returns one row even when nothing matches, so [0][0] exists.
    std::int64_t rows(const char* table, const char* key, int region) {
        return tw::valueInteger(state.db().dbTariff->query(
            std::string("SELECT COUNT(*) FROM ") + table + " WHERE zip = ? AND region = ?",
            {std::string(key), std::int64_t{region}})[0][0]);
    }
    // Like floorOf, this reads from the record just found. FindFAKRecord takes ibob before region,
    // the other way round from FindDiscountRecord, and swapping them would still compile.
    std::string fakProfile(const char* key, int region, int ibob) {
        if (!tw::FindFAKRecord(state, key, std::uint8_t(ibob), std::uint8_t(region)))
            return "missing";
        return state.db().rsFAKTable->text("profil");
    }
    // Needs a states row for this state and location, because the first result row is read without
    // a check.
    std::int64_t stateRegion(const char* code, const char* key) {
        return tw::valueInteger(
            state.db().dbTariff->query("SELECT region FROM states WHERE state = ? AND zip = ?",
                                       {std::string(code), std::string(key)})[0][0]);
    }
    // The map itself supplies a point inside the state's outline, so the click does not depend on
    // fixed pixel positions. A state that is not on the map fails with its name.
    void clickState(const char* name) {
        auto* map = find<tw::RegionMapWidget>("Rose1");
        const auto inside = map->interiorPoint(name);
        QVERIFY2(inside.has_value(), name);
        QTest::mouseClick(map, Qt::LeftButton, {}, *inside);
    }

    // The order matters at both ends: state refers into tariff, and window, which is given state
    // and dialogs, stands last so that it is destroyed before them.
    tw::test::SampleTariff tariff;
    tw::AppState& state = tariff.state();
    tw::test::ScriptedDialogs dialogs;
    std::unique_ptr<tw::frmDiscounts> window;
};

// Two digits for each of the 18 classes, counted from 00 in the order of the strip. Here each
// class points to itself, so the strip reads 50 55 60 and so on, unchanged.
constexpr const char* kIdentity = "000102030405060708091011121314151617";

// What discountsOf returns for a row with the same discount at its eleven weight breaks, the
// editor's boxes 0 to 10.
QString flat(const char* value) {
    QStringList all;
    for (int i = 0; i < 11; ++i) all << value;
    return all.join(' ');
}

}  // namespace

// Drives the location window through mouse and keyboard and checks three things together: what the
// boxes, lists and map show, which rows changed, and which dialogs appeared. Each test builds its
// own Window, so no rows carry over from one to the next. Answers to dialogs are queued before the
// action that opens them, because that action does not return until the dialog has closed.
class LocationProfileWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Nothing is chosen here: the first location and its region 1 must come up by themselves, with
    // labels, boxes and map colours already filled in.
    void opensOnTheFirstLocationsRegionOne() {
        Window w;
        w.open();
        QCOMPARE(w.window->windowTitle(), QString("Your custom discount profiles..."));
        QCOMPARE(w.entries("cboShipLoc"), QStringList({"600", "900", "ALL"}));
        QCOMPARE(
            w.find<QLabel>("lblShipLoc")->text(),
            QString("This discount program applies to your shipping location at ZIP/postal zone:"));
        QCOMPARE(w.find<QLabel>("lblZIPZone")->text(),
                 QString("Shipments between ZIP/Postal zone 600 and"));
        QCOMPARE(w.find<QLabel>("lblIBZone")->text(), QString("I/B to ZIP/Postal zone 600"));
        QCOMPARE(w.find<QLabel>("lblOBZone")->text(), QString("O/B from ZIP/Postal zone 600"));
        QCOMPARE(w.entries("imgcboRegions"),
                 QStringList({"Region1", "Region2", "Region3", "Region4"}));
        QCOMPARE(w.find<QComboBox>("imgcboRegions")->currentIndex(), 0);
        QCOMPARE(w.text("txtIBDisc"), QString("40.0"));
        QCOMPARE(w.text("txtOBDisc"), QString("40.0"));
        QCOMPARE(w.text("txtIBFloor"), QString("63.00"));
        QCOMPARE(w.text("txtOBFloor"), QString("63.00"));
        // This box appears while a weight-break editor is open, so it starts hidden.
        QVERIFY(!w.find<QLineEdit>("txtMC")->isVisible());
        auto* map = w.find<tw::RegionMapWidget>("Rose1");
        QVERIFY(map->buttonNames().contains("Illinois"));
        QCOMPARE(*map->buttonColor("Illinois"), QColor(255, 38, 9));     // region 1
        QCOMPARE(*map->buttonColor("California"), QColor(199, 115, 0));  // region 3
        QCOMPARE(w.dialogs.shown.size(), std::size_t(0));
    }

    void aLocationAndARegionChosenShowTheirRowsAndLeavingBoxesWritesThem() {
        Window w;
        w.open();
        // Region 3 is picked first so that the change of location has something to reset;
        // otherwise region 1 would prove nothing.
        w.choose("imgcboRegions", 2);
        w.choose("cboShipLoc", 1);  // another location: region 1 again
        QCOMPARE(w.find<QLabel>("lblIBZone")->text(), QString("I/B to ZIP/Postal zone 900"));
        // The stored region counts from 1 and the list's index from 0, so 1 and 0 name the same
        // region.
        QCOMPARE(int(w.state.profileEdit.Region), 1);
        QCOMPARE(w.find<QComboBox>("imgcboRegions")->currentIndex(), 0);
        QCOMPARE(w.text("txtIBFloor"), QString("66.00"));  // PKR: FLOOR_pkrinter
        // Region 4 has different inbound and outbound discounts, 62.0 and 55.0, so boxes showing
        // each other's row would be noticed here.
        w.choose("imgcboRegions", 3);
        QCOMPARE(w.text("txtOBDisc"), QString("55.0"));
        QCOMPARE(w.text("txtIBDisc"), QString("62.0"));
        QCOMPARE(w.text("txtOBFloor"), QString("71.00"));

        w.typeAndTab("txtOBDisc", "12.5");
        QCOMPARE(w.text("txtOBDisc"), QString("12.5"));
        // One value typed in the box fills the eleven breaks of the outbound row; the inbound row
        // keeps its 62.0.
        QCOMPARE(QString::fromStdString(w.discountsOf("900", 4, 0)), flat("12.5"));
        QCOMPARE(QString::fromStdString(w.discountsOf("900", 4, 1)), flat("62.0"));
        w.typeAndTab("txtIBFloor", "5");
        // A stored floor has two digits before the point and two after, so "5" becomes "05.00"
        // both in the box and in the row.
        QCOMPARE(w.text("txtIBFloor"), QString("05.00"));
        QCOMPARE(w.floorOf("900", 4, 1), std::string("05.00"));
        QCOMPARE(w.floorOf("900", 4, 0), std::string("71.00"));
        // The same region and direction at the other location, which must not follow.
        QCOMPARE(w.floorOf("600", 4, 1), std::string("71.00"));
        QCOMPARE(w.dialogs.shown.size(), std::size_t(0));
    }

    void aRefusedEntryIsShownAndPutBackAndTheWindowStaysWhereItWas() {
        Window w;
        w.open();
        // The second location and third region are used because a window that fell back to its
        // opening state after the message would then be noticed.
        w.choose("cboShipLoc", 1);
        w.choose("imgcboRegions", 2);
        // The key is queued first: the message opens while Tab is being handled and has to be
        // closed before typeAndTab can go on.
        w.dialogs.expectKey('\r');
        // Two points make this no number at all, so it is refused for its form and not for its
        // size.
        w.typeAndTab("txtIBDisc", "1.2.");
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(w.dialogs.shown[0].title, QString("Data Entry Error"));
        QCOMPARE(w.dialogs.shown[0].text,
                 QString("Discount must be between 00.0 and 99.9.  Please try again."));
        // The box shows the stored discount again and not the refused text; the row itself is
        // checked below.
        QCOMPARE(w.text("txtIBDisc"), QString("40.0"));
        // Retried while events are handled, because the focus may come back to the box only after
        // the message has closed.
        QTRY_COMPARE(w.window->focusWidget(), w.find<QLineEdit>("txtIBDisc"));
        QCOMPARE(w.find<QLabel>("lblIBZone")->text(), QString("I/B to ZIP/Postal zone 900"));
        QCOMPARE(int(w.state.profileEdit.Region), 3);
        QCOMPARE(QString::fromStdString(w.discountsOf("900", 3, 1)), flat("40.0"));

        w.dialogs.expectKey('\r');
        // Three digits do not fit the 99.99 form. The floor has its own message, different from
        // the one for discounts.
        w.typeAndTab("txtOBFloor", "123");
        QCOMPARE(w.dialogs.shown.size(), std::size_t(2));
        QCOMPARE(w.dialogs.shown[1].title, QString("Invalid format"));
        QCOMPARE(w.dialogs.shown[1].text,
                 QString("Floor must be in this format '99.99'.  Please try again"));
        QCOMPARE(w.text("txtOBFloor"), QString("61.00"));
        QCOMPARE(w.floorOf("900", 3, 0), std::string("61.00"));
        QCOMPARE(w.dialogs.unexpected, 0);
    }

    void regionsAreCreatedUpToThirteenEachOnceThenTheMaximumIsShown() {
        Window w;
        w.open();
        // Four regions exist already, so nine clicks lead from region 5 to region 13. After each
        // click the new region is the chosen one.
        for (int region = 5; region <= 13; ++region) {
            w.click("lblCreateNewRegion");
            QCOMPARE(w.find<QComboBox>("imgcboRegions")->count(), region);
            QCOMPARE(w.find<QComboBox>("imgcboRegions")->currentText(),
                     QString("Region%1").arg(region));
            QCOMPARE(int(w.state.profileEdit.Region), region);
            // One inbound and one outbound row in each table; a count of 4 would mean the region
            // had been created twice.
            QCOMPARE(w.rows("discounts", "600", region), 2);
            QCOMPARE(w.rows("faktable", "600", region), 2);
            QCOMPARE(w.text("txtIBFloor"), QString("63.00"));  // as region 1
        }
        // The fourteenth region is refused with a message. The counts below show that it left no
        // rows and that region 13 still has its two.
        w.dialogs.expectKey('\r');
        w.click("lblCreateNewRegion");
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(w.dialogs.shown[0].title, QString("No regions available"));
        QCOMPARE(w.dialogs.shown[0].text,
                 QString("The maximum number of discount regions has been reached."));
        QCOMPARE(w.rows("discounts", "600", 14), 0);
        QCOMPARE(w.rows("discounts", "600", 13), 2);
        QCOMPARE(w.find<QComboBox>("imgcboRegions")->count(), 13);
    }

    void aClickedStateTakesTheCurrentRegionsColourAndRow() {
        Window w;
        w.open();
        w.choose("imgcboRegions", 1);  // region 2
        w.clickState("California");
        auto* map = w.find<tw::RegionMapWidget>("Rose1");
        // The state takes region 2's colour on the map, and its row for this location moves from
        // region 3 to 2.
        QCOMPARE(*map->buttonColor("California"), QColor(0, 150, 72));
        QCOMPARE(w.stateRegion("CA", "600"), 2);
        QCOMPARE(w.stateRegion("CA", "900"), 1);  // the other location's row stays
        QCOMPARE(w.floorOf("600", 2, 1), std::string("61.00"));
    }

    // The location's own state makes a region intrastate: moving Illinois into region 5 replaces
    // the 63.00 copied from region 1 with 62.00, in both directions.
    void theOwnStateClickedInACreatedRegionSetsItsFloors() {
        Window w;
        w.open();
        w.click("lblCreateNewRegion");  // region 5, current
        w.clickState("Illinois");
        QCOMPARE(w.stateRegion("IL", "600"), 5);
        QCOMPARE(w.floorOf("600", 5, 1), std::string("62.00"));  // FLOOR_pltintra
        QCOMPARE(w.floorOf("600", 5, 0), std::string("62.00"));
        // The boxes must follow the new floors at once, without the region being chosen again.
        QCOMPARE(w.text("txtIBFloor"), QString("62.00"));
        QCOMPARE(w.text("txtOBFloor"), QString("62.00"));
        QCOMPARE(*w.find<tw::RegionMapWidget>("Rose1")->buttonColor("Illinois"),
                 QColor(51, 255, 0));
    }

    // Both directions run through the same test. The picture is what stands in place of the
    // discount box while its editor is open.
    void aDoubleClickedDiscountOpensItsEditorAndDoneRefreshesTheWindow_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("ibob");
        QTest::newRow("inbound") << "txtIBDisc"
                                 << "imgTieredIB" << 1;
        QTest::newRow("outbound") << "txtOBDisc"
                                  << "imgTieredOB" << 0;
    }
    void aDoubleClickedDiscountOpensItsEditorAndDoneRefreshesTheWindow() {
        QFETCH(QString, box);
        QFETCH(QString, picture);
        QFETCH(int, ibob);
        Window w;
        w.open();
        w.choose("imgcboRegions", 1);
        // Inbound becomes 33.0 while outbound stays at 40.0, so the editor's first box shows
        // whether it loaded the right row.
        w.typeAndTab("txtIBDisc", "33");  // written before the double click
        // Set on the last line of the handler. A check that fails inside it returns from the
        // handler alone and leaves this false, so the test also fails further down.
        bool sawEditorState = false;
        w.dialogs.expect([&](QDialog& editor) {
            QVERIFY(!w.find<QLineEdit>(qPrintable(box))->isVisible());
            QVERIFY(w.find<QLabel>(qPrintable(picture))->isVisible());
            QVERIFY(w.find<QLineEdit>("txtMC")->isVisible());
            QVERIFY(!w.find<QLineEdit>("txtDiscount")->isVisible());
            QCOMPARE(editor.findChild<tw::NumericMaskEdit*>("mskWtBrks_0")->text(),
                     QString(ibob ? "33.0" : "40.0"));
            // Box 10 is the last of eleven, and Enter in it acts as Done. The other ten keep their
            // discount, which makes the row tiered.
            auto* last = editor.findChild<tw::NumericMaskEdit*>("mskWtBrks_10");
            last->setFocus();
            last->selectAll();
            QTest::keyClicks(last, "25");
            QTest::keyClick(last, Qt::Key_Return);  // Done
            sawEditorState = true;
        });
        // The call comes back once the editor has closed, so the handler's result can be checked
        // right away.
        QTest::mouseDClick(w.find<QLineEdit>(qPrintable(box)), Qt::LeftButton);
        QVERIFY(sawEditorState);
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(w.dialogs.shown[0].name, QString("frmDiscWtBrks"));
        const char* before = ibob ? "33.0" : "40.0";
        // Ten unchanged breaks and the edited one. QString::arg fills each %1 with the same text.
        QCOMPARE(QString::fromStdString(w.discountsOf("600", 2, ibob)),
                 QString("%1 %1 %1 %1 %1 %1 %1 %1 %1 %1 25.0").arg(before));
        // Refreshed on the same region, both boxes shown again, the
        // tiered row as "tier".
        QCOMPARE(int(w.state.profileEdit.Region), 2);
        QCOMPARE(w.find<QComboBox>("imgcboRegions")->currentIndex(), 1);
        QVERIFY(w.find<QLineEdit>("txtIBDisc")->isVisible());
        QVERIFY(w.find<QLineEdit>("txtOBDisc")->isVisible());
        QVERIFY(!w.find<QLabel>(qPrintable(picture))->isVisible());
        QVERIFY(!w.find<QLineEdit>("txtMC")->isVisible());
        // Eleven breaks that differ cannot be shown as one number, so the box shows a word
        // instead.
        QCOMPARE(w.text(qPrintable(box)), QString("tier"));
        // A "tier" box is left without a message or a write.
        QLineEdit* tiered = w.find<QLineEdit>(qPrintable(box));
        QTest::mouseClick(tiered, Qt::LeftButton);
        QTest::keyClick(tiered, Qt::Key_Tab);
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));
        // The word "tier" was not written over the breaks when the box was left.
        QCOMPARE(QString::fromStdString(w.discountsOf("600", 2, ibob)),
                 QString("%1 %1 %1 %1 %1 %1 %1 %1 %1 %1 25.0").arg(before));
    }

    void allHandsOverToTheDefaultProfileWindow() {
        Window w;
        w.open();
        w.dialogs.expect([](QDialog& simple) {
            QCOMPARE(simple.objectName(), QString("frmSimpleDiscount"));
            simple.reject();
        });
        // With two locations, index 2 is the "ALL" entry at the end of the list.
        w.choose("cboShipLoc", 2);
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));
        // This window gives way to the other one: it is closed with Rejected and does not come
        // back when the default window is cancelled.
        QVERIFY(!w.window->isVisible());
        QCOMPARE(w.window->result(), int(QDialog::Rejected));
    }

    void theFakLabelOpensTheRegionsFakWindow() {
        Window w;
        w.open();
        // Region 3 is chosen so that the title proves the current region was passed on, not the
        // opening one.
        w.choose("imgcboRegions", 2);
        QString title;
        w.dialogs.expect([&](QDialog& fak) {
            title = fak.findChild<QLabel*>("lblFAKTitle")->text();
            fak.accept();
        });
        w.click("lblFAKs");
        QCOMPARE(title, QString("FAK Profile for shipments between 600 and Region 3"));
        // Closing the FAK window leaves the region as it was.
        QCOMPARE(int(w.state.profileEdit.Region), 3);
    }

    // The weight-break editor of either discount box, and the FAK window.
    void afterAnEditorClosesTheWindowStaysOnTheLocationAndRegionEdited_data() {
        QTest::addColumn<QString>("opener");   // the box double-clicked, or the FAK label
        QTest::addColumn<QString>("focused");  // the box with the focus afterwards
        QTest::addColumn<QString>("outboundShown");
        QTest::newRow("inbound tiers") << "txtIBDisc"
                                       << "txtIBDisc"
                                       << "40.0";
        QTest::newRow("outbound tiers") << "txtOBDisc"
                                        << "txtOBDisc"
                                        << "tier";
        QTest::newRow("FAKs") << "lblFAKs"
                              << "txtOBFloor"
                              << "40.0";
    }
    void afterAnEditorClosesTheWindowStaysOnTheLocationAndRegionEdited() {
        QFETCH(QString, opener);
        QFETCH(QString, focused);
        QFETCH(QString, outboundShown);
        Window w;
        w.open();
        // Neither the first location nor an original region, so a window that reloaded its opening
        // state after the editor would fail the checks below.
        w.choose("cboShipLoc", 1);      // 900
        w.click("lblCreateNewRegion");  // its region 5, current
        // One handler serves all three cases. The FAK window is told by its object name and closed
        // unchanged; anything else is treated as the weight-break editor.
        w.dialogs.expect([](QDialog& editor) {
            if (editor.objectName() == "frmFAK") {
                QTest::mouseClick(editor.findChild<QPushButton*>("cmdDone"), Qt::LeftButton);
                return;
            }
            // The 30,000 lb break at 25, then Enter in the last box (Done).
            auto* last = editor.findChild<tw::NumericMaskEdit*>("mskWtBrks_10");
            last->setFocus();
            last->selectAll();
            QTest::keyClicks(last, "25");
            QTest::keyClick(last, Qt::Key_Return);
        });
        if (opener == "lblFAKs") {
            // A floor typed and not left yet is kept before the FAK window
            // opens.
            tw::test::TypeOver(*w.window, "txtOBFloor", "9");
            w.click("lblFAKs");
            QCOMPARE(w.floorOf("900", 5, 0), std::string("09.00"));
            QCOMPARE(w.text("txtOBFloor"), QString("09.00"));
        } else {
            QTest::mouseDClick(w.find<QLineEdit>(qPrintable(opener)), Qt::LeftButton);
        }
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(w.find<QComboBox>("cboShipLoc")->currentText(), QString("900"));
        QCOMPARE(w.find<QLabel>("lblIBZone")->text(), QString("I/B to ZIP/Postal zone 900"));
        QCOMPARE(w.find<QComboBox>("imgcboRegions")->currentText(), QString("Region5"));
        QCOMPARE(int(w.state.profileEdit.Region), 5);
        // The tiered direction reads "tier" and the other still shows its flat 40.0.
        QCOMPARE(w.text("txtIBDisc"), QString(opener == "txtIBDisc" ? "tier" : "40.0"));
        QCOMPARE(w.text("txtOBDisc"), outboundShown);
        QTRY_COMPARE(w.window->focusWidget(), w.find<QLineEdit>(qPrintable(focused)));

        // What is typed next goes into region 5 of 900; region 1 of 600
        // and of 900 keep their rows.
        QApplication::setActiveWindow(w.window.get());
        // The editor had the focus until now, so the window has to be active again before the keys
        // are typed.
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        QLineEdit* box = w.find<QLineEdit>(qPrintable(focused));
        QCOMPARE(QApplication::focusWidget(), box);
        box->selectAll();
        QTest::keyClicks(box, "3");
        QTest::keyClick(box, Qt::Key_Tab);
        // For the FAK case this gives 0, since the box typed in is the outbound floor.
        const int ibob = focused == "txtIBDisc" ? 1 : 0;
        if (focused == "txtOBFloor") {
            QCOMPARE(w.floorOf("900", 5, 0), std::string("03.00"));
        } else {
            // A single number typed over "tier" makes the row flat again: "3" is stored as 03.0 at
            // the eleven breaks.
            QCOMPARE(QString::fromStdString(w.discountsOf("900", 5, ibob)), flat("03.0"));
        }
        // Rows of the first location, and of region 1 at the same location, are where a window
        // that had lost its place would have written.
        QCOMPARE(QString::fromStdString(w.discountsOf("600", 1, ibob)), flat("40.0"));
        QCOMPARE(QString::fromStdString(w.discountsOf("900", 1, ibob)), flat("40.0"));
        QCOMPARE(w.floorOf("600", 1, 0), std::string("63.00"));
        QCOMPARE(w.floorOf("900", 1, 0), std::string("66.00"));
        QCOMPARE(w.dialogs.unexpected, 0);
    }

    // A location carried over from an earlier edition may have discounts
    // rows and no faktable rows for a region.
    void aRegionWithoutFakRowsGetsThemWhenItsFakWindowOpens_data() {
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("missing");  // which faktable rows are deleted
        QTest::newRow("region 1, both") << 1 << "IBOB IN (0, 1)";
        QTest::newRow("region 2, outbound") << 2 << "IBOB = 0";
    }
    void aRegionWithoutFakRowsGetsThemWhenItsFakWindowOpens() {
        QFETCH(int, region);
        QFETCH(QString, missing);
        Window w;
        // Gives 600's rows a profile that differs from the default in its second pair, 02 instead
        // of 01. A row that was kept can then be told from one newly created.
        w.state.db().dbTariff->execute("UPDATE faktable SET profil = ? WHERE zip = '600'",
                                       {std::string("000202030405060708091011121314151617")});
        w.state.db().dbTariff->execute(
            "DELETE FROM faktable WHERE zip = '600' AND region = ? AND " + missing.toStdString(),
            {std::int64_t{region}});
        // Opened after the rows are gone, so the window meets the gap as it would in a
        // carried-over database.
        w.open();
        w.choose("imgcboRegions", region - 1);
        QString inbound;
        QString outbound;
        w.dialogs.expect([&](QDialog& fak) {
            // Both strips load, and the outbound "Actual Class" sign resets.
            const auto strip = [&fak](const char* name) {
                QStringList texts;
                auto* list = fak.findChild<QListWidget*>(name);
                for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
                return texts.join(' ');
            };
            QTest::mouseClick(fak.findChild<tw::ClickableLabel*>("Text4"), Qt::LeftButton);
            inbound = strip("lstFAKClass_1");
            outbound = strip("lstFAKClass_0");
            QTest::mouseClick(fak.findChild<QPushButton*>("cmdDone"), Qt::LeftButton);
        });
        w.click("lblFAKs");
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));  // no "Error" message
        QCOMPARE(w.dialogs.unexpected, 0);
        const QString identity =
            "50 55 60 65 70 77.5 85 92.5 100 110 125 150 175 200 250 300 400 500";
        // A kept inbound row keeps its profile (55 rated as 60).
        QCOMPARE(inbound, QString(region == 2 ? "50 60 60 65 70 77.5 85 92.5 100 110 125 150 175 "
                                                "200 250 300 400 500"
                                              : identity));
        QCOMPARE(outbound, identity);
        // Two rows again in either case: a missing row is added, and one that was there is not
        // doubled.
        QCOMPARE(w.rows("faktable", "600", region), 2);
        QCOMPARE(w.rows("discounts", "600", region), 2);
        QCOMPARE(w.fakProfile("600", region, 0), std::string(kIdentity));
        // In region 2 the inbound row was not deleted and keeps 55 rated as 60; in region 1 both
        // rows are new and hold the default.
        QCOMPARE(w.fakProfile("600", region, 1),
                 std::string(region == 2 ? "000202030405060708091011121314151617" : kIdentity));
    }

    // The shipped earlier edition's locations, carried over by the
    // upgrader: 303 and M5V have no faktable rows, 606 none for region 2.
    void theEarlierEditionsLocationsGetTheirFakRows_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("region");
        QTest::newRow("303") << "303" << 1;
        QTest::newRow("M5V") << "M5V" << 2;
        QTest::newRow("606 region 2") << "606" << 2;
    }
    void theEarlierEditionsLocationsGetTheirFakRows() {
        QFETCH(QString, key);
        QFETCH(int, region);
        Window w;
        {
            tw::Database earlier(tw::test::SampleAppDir() + "/samples/Tollwise2007/z2007.db");
            tw::UpgradeGroup(earlier, *w.state.db().dbTariff, tw::PricingProfileTables());
        }
        const std::string k = key.toStdString();
        // Makes sure the gap is really there, since the checks at the end would otherwise pass
        // without any row having been added.
        QCOMPARE(w.rows("faktable", k.c_str(), region), 0);
        w.open();
        // The fixture's 600 and 900 are gone from the list: the upgrade replaces the locations and
        // does not add to them.
        QCOMPARE(w.entries("cboShipLoc"), QStringList({"303", "606", "M5V", "ALL"}));
        // The position is looked up in the list, so the test does not depend on how the three keys
        // are sorted.
        w.choose("cboShipLoc", int(w.entries("cboShipLoc").indexOf(key)));
        w.choose("imgcboRegions", region - 1);
        QString outbound;
        w.dialogs.expect([&outbound](QDialog& fak) {
            QTest::mouseClick(fak.findChild<tw::ClickableLabel*>("Text4"), Qt::LeftButton);
            auto* list = fak.findChild<QListWidget*>("lstFAKClass_0");
            QStringList texts;
            for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
            outbound = texts.join(' ');
            QTest::mouseClick(fak.findChild<QPushButton*>("cmdDone"), Qt::LeftButton);
        });
        w.click("lblFAKs");
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(w.dialogs.unexpected, 0);
        QCOMPARE(outbound,
                 QString("50 55 60 65 70 77.5 85 92.5 100 110 125 150 175 200 250 300 400 500"));
        // Both directions get the default profile, although the test clicked in the outbound part
        // alone.
        QCOMPARE(w.fakProfile(k.c_str(), region, 0), std::string(kIdentity));
        QCOMPARE(w.fakProfile(k.c_str(), region, 1), std::string(kIdentity));
        QCOMPARE(w.rows("discounts", k.c_str(), region), 2);  // kept as they were
    }

    void fakRowsThatCannotAllBeWrittenAreNotWrittenAtAll() {
        Window w;
        w.state.db().dbTariff->execute("DELETE FROM faktable WHERE zip = '600' AND region = 1");
        // The second row (outbound) is refused: the inbound one written
        // before it must go too.
        w.state.db().dbTariff->execute(
            "CREATE TRIGGER refuse_outbound BEFORE INSERT ON faktable WHEN NEW.IBOB = 0 "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        w.open();
        w.dialogs.expectKey('\r');
        w.click("lblFAKs");
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(w.dialogs.shown[0].title, QString("Error"));
        QVERIFY2(w.dialogs.shown[0].text.contains("disk full"),
                 qPrintable(w.dialogs.shown[0].text));
        // Zero and not 1: the inbound row was taken back along with the refused one. A single row
        // left behind would be a half-made region.
        QCOMPARE(w.rows("faktable", "600", 1), 0);
        // The failure stops the FAK window from opening, but the profile window stays in use.
        QVERIFY(w.window->isVisible());
        QCOMPARE(w.dialogs.unexpected, 0);
    }

    // "Create a new Region" is a label that takes no focus: the box that
    // has it still holds what was typed.
    void aNewRegionKeepsTheValueTypedInTheFocusedBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("discounts");  // region 1's inbound row afterwards
        QTest::addColumn<QString>("floor");      // region 1's outbound floor afterwards
        QTest::newRow("discount") << "txtIBDisc"
                                  << "12.5" << flat("12.5") << "63.00";
        QTest::newRow("floor") << "txtOBFloor"
                               << "7" << flat("40.0") << "07.00";
    }
    void aNewRegionKeepsTheValueTypedInTheFocusedBox() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, discounts);
        QFETCH(QString, floor);
        Window w;
        w.open();
        QLineEdit* edit = w.find<QLineEdit>(qPrintable(box));
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        // No Tab before the click: the typed value has to be stored by the label's own handling,
        // while region 1 is still current.
        w.click("lblCreateNewRegion");
        QCOMPARE(QString::fromStdString(w.discountsOf("600", 1, 1)), discounts);
        QCOMPARE(w.floorOf("600", 1, 0), floor.toStdString());
        // The new region has its defaults, and shows them.
        QCOMPARE(int(w.state.profileEdit.Region), 5);
        // The typed value belongs to region 1 and must not turn up in the new region.
        QCOMPARE(QString::fromStdString(w.discountsOf("600", 5, 1)), flat("40.0"));
        QCOMPARE(w.floorOf("600", 5, 0), std::string("63.00"));
        QCOMPARE(w.text("txtIBDisc"), QString("40.0"));
        QCOMPARE(w.text("txtOBFloor"), QString("63.00"));
        QCOMPARE(w.dialogs.shown.size(), std::size_t(0));
    }

    // The location's own state clicked in a created region shows the
    // region's rows again: the focused box is kept first.
    void aMapClickKeepsTheValueTypedInTheFocusedBox() {
        Window w;
        w.open();
        w.click("lblCreateNewRegion");  // region 5
        // Left unsaved in the box on purpose. If the click refreshed the boxes before storing it,
        // 12.5 would be lost and 40.0 shown again.
        tw::test::TypeOver(*w.window, "txtIBDisc", "12.5");
        w.clickState("Illinois");
        QCOMPARE(QString::fromStdString(w.discountsOf("600", 5, 1)), flat("12.5"));
        QCOMPARE(w.text("txtIBDisc"), QString("12.5"));
        QCOMPARE(w.floorOf("600", 5, 1), std::string("62.00"));  // FLOOR_pltintra
        QCOMPARE(w.dialogs.shown.size(), std::size_t(0));
    }

    // A refused entry takes the focus back before anything else happens:
    // no region is created, no FAK window and no weight-break editor opens.
    void aRefusedEntryStopsWhatComesNext_data() {
        QTest::addColumn<QString>("then");
        QTest::newRow("Create a new Region") << "lblCreateNewRegion";
        QTest::newRow("FAKs for this region") << "lblFAKs";
        QTest::newRow("double click on the other box") << "txtOBDisc";
    }
    void aRefusedEntryStopsWhatComesNext() {
        QFETCH(QString, then);
        Window w;
        w.open();
        tw::test::TypeOver(*w.window, "txtIBDisc", "1.2.");
        w.dialogs.expectKey('\r');
        // The box needs a double click to open its editor, while the two labels act on a single
        // one.
        if (then == "txtOBDisc") {
            QTest::mouseDClick(w.find<QLineEdit>("txtOBDisc"), Qt::LeftButton);
        } else {
            w.click(qPrintable(then));
        }
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(w.dialogs.shown[0].title, QString("Data Entry Error"));
        QCOMPARE(w.text("txtIBDisc"), QString("40.0"));
        QTRY_COMPARE(w.window->focusWidget(), w.find<QLineEdit>("txtIBDisc"));
        // No region 5 in the database and still four in the list, so the refused entry kept the
        // region from being created.
        QCOMPARE(w.rows("discounts", "600", 5), 0);
        QCOMPARE(w.entries("imgcboRegions").size(), 4);
        // The outbound box is still visible and its picture hidden, so the window did not switch
        // to its editing look either.
        QVERIFY(w.find<QLineEdit>("txtOBDisc")->isVisible());
        QVERIFY(!w.find<QLabel>("imgTieredOB")->isVisible());
        // A FAK window or editor that opened anyway would be counted here, since only the
        // message's key was queued.
        QCOMPARE(w.dialogs.unexpected, 0);
    }

    // Done, Enter, Esc and the frame's close all keep the value typed in
    // the focused box and close; each stays open on a refused one.
    void everyWayOutDoesWhatDoneDoes_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"Done", "Enter", "Esc", "frame"}) QTest::newRow(way) << way;
    }
    void everyWayOutDoesWhatDoneDoes() {
        QFETCH(QString, way);
        Window w;
        w.open();
        QLineEdit* floor = w.find<QLineEdit>("txtIBFloor");
        // The same way out is tried twice, first with a refused floor and then with a good one.
        const auto leave = [&] {
            if (way == "Done") w.click("lblExit");
            if (way == "Enter") QTest::keyClick(floor, Qt::Key_Return);
            if (way == "Esc") QTest::keyClick(floor, Qt::Key_Escape);
            if (way == "frame") w.window->close();
        };
        QTest::mouseClick(floor, Qt::LeftButton);
        floor->selectAll();
        QTest::keyClicks(floor, "123");
        w.dialogs.expectKey('\r');
        leave();
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(w.dialogs.shown[0].title, QString("Invalid format"));
        // The refusal cancels the closing, even for Esc and the frame's close button, and the
        // stored floor stays as it was.
        QVERIFY(w.window->isVisible());
        QCOMPARE(w.floorOf("600", 1, 1), std::string("63.00"));

        // The message had taken the activation, so the window is made active again before the box
        // is given the focus and typed in.
        QApplication::setActiveWindow(w.window.get());
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        floor->setFocus();
        floor->selectAll();
        QTest::keyClicks(floor, "7");
        leave();
        QCOMPARE(w.floorOf("600", 1, 1), std::string("07.00"));
        QVERIFY(!w.window->isVisible());
        // Accepted for each of the four ways. A plain QDialog would report Rejected for Esc and
        // for the frame, so this window handles them itself.
        QCOMPARE(w.window->result(), int(QDialog::Accepted));
        // Still the one message from the first try; the second closed without any.
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(w.dialogs.unexpected, 0);
    }

    // In Qt a delta of 120 is one notch of an ordinary wheel, and a negative one turns towards the
    // user. From index 1, one notch down would reach "ALL", which closes this window and opens
    // another.
    void aWheelOverTheClosedLocationListChangesNothing_data() {
        QTest::addColumn<int>("start");  // the entry chosen before
        QTest::addColumn<int>("delta");
        QTest::newRow("down, onto ALL") << 1 << -120;
        QTest::newRow("up") << 1 << 120;
        QTest::newRow("down") << 0 << -120;
    }
    void aWheelOverTheClosedLocationListChangesNothing() {
        QFETCH(int, start);
        QFETCH(int, delta);
        Window w;
        w.open();
        w.choose("cboShipLoc", start);
        auto* list = w.find<QComboBox>("cboShipLoc");
        const QPoint middle = list->rect().center();
        // The event is built by hand and sent straight to the list. By default a closed QComboBox
        // steps to the next or previous entry on such a notch.
        QWheelEvent notch(middle, list->mapToGlobal(middle), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &notch);
        // The index alone is not enough: the label below shows that no other location was loaded,
        // and the last checks that no window opened.
        QCOMPARE(list->currentIndex(), start);
        QCOMPARE(w.find<QLabel>("lblIBZone")->text(),
                 QString("I/B to ZIP/Postal zone %1").arg(start == 0 ? "600" : "900"));
        QVERIFY(w.window->isVisible());
        QCOMPARE(w.dialogs.shown.size(), std::size_t(0));
        QCOMPARE(w.dialogs.unexpected, 0);
    }

    void aBrokenMapFileOrAMissingPictureIsReportedAndTheRestWorks() {
        Window w;
        tw::test::TempDir graphics;
        // Two good outlines among faulty lines: Iowa has no comma and California ends in a
        // coordinate that is no number. The good line after them shows that reading goes on past a
        // fault.
        graphics.write("graphics/usa_poly.txt",
                       "Illinois,0,0,60,60,0 0 60 0 60 60 0 60\r\n"
                       "Iowa\r\n"
                       "\r\n"
                       "California,100,0,60,60,100 0 160 0 160 x\r\n"
                       "Oregon,200,0,60,60,200 0 260 0 260 60\r\n");
        w.state.paths.appDir = graphics.path().string();  // no usa.bmp there
        // Two messages are expected, first for the picture and then for the outlines. They come up
        // during open(), so both keys are queued beforehand.
        w.dialogs.expectKey('\r');
        w.dialogs.expectKey('\r');
        w.open();
        QCOMPARE(w.dialogs.shown.size(), std::size_t(2));
        QCOMPARE(w.dialogs.shown[0].title, QString("Error"));
        QVERIFY2(w.dialogs.shown[0].text.contains("usa.bmp"), qPrintable(w.dialogs.shown[0].text));
        QCOMPARE(w.dialogs.shown[1].title, QString("Error"));
        // Both faulty lines are reported in one message, not in one each.
        QVERIFY2(w.dialogs.shown[1].text.contains("no comma") &&
                     w.dialogs.shown[1].text.contains("California"),
                 qPrintable(w.dialogs.shown[1].text));
        auto* map = w.find<tw::RegionMapWidget>("Rose1");
        QCOMPARE(map->buttonNames(), QStringList({"Illinois", "Oregon"}));
        QCOMPARE(w.text("txtIBFloor"), QString("63.00"));
        // Oregon, read after the faulty lines, can still be clicked and moved to region 2.
        w.choose("imgcboRegions", 1);
        w.clickState("Oregon");
        QCOMPARE(w.stateRegion("OR", "600"), 2);
        QCOMPARE(w.dialogs.unexpected, 0);
    }

    void aMissingPolygonFileIsReportedAndTheBoxesStillWork() {
        Window w;
        tw::test::TempDir empty;
        // An empty folder, so neither the outlines nor the picture are there; still, one message
        // is expected, and it names the outline file.
        w.state.paths.appDir = empty.path().string();
        w.dialogs.expectKey('\r');
        w.open();
        QCOMPARE(w.dialogs.shown.size(), std::size_t(1));
        QVERIFY2(w.dialogs.shown[0].text.contains("usa_poly.txt"),
                 qPrintable(w.dialogs.shown[0].text));
        QVERIFY(w.find<tw::RegionMapWidget>("Rose1")->buttonNames().isEmpty());
        // The boxes do not need the map: a floor is checked and stored as usual.
        w.typeAndTab("txtOBFloor", "7");
        QCOMPARE(w.floorOf("600", 1, 0), std::string("07.00"));
    }

    void moreThan255LocationsAreListedAndChosen() {
        Window w;
        // 300 different three-digit prefixes in sorted order, without the two the fixture has
        // added already. The count is more than one byte can hold, so a list position cut down to
        // 8 bits would be noticed.
        const auto prefixes = w.state.db().dbTariff->query(
            "SELECT DISTINCT substr(zip, 1, 3) FROM us_cities WHERE substr(zip, 1, 3) NOT IN "
            "('600', '900') ORDER BY 1 LIMIT 300");
        QCOMPARE(prefixes.size(), std::size_t(300));
        // The first and the last location get all their rows; the ones
        // between only their shipzips row, enough to be listed.
        tw::PricingChange oneCommit(*w.state.db().dbTariff);
        for (std::size_t i = 0; i < prefixes.size(); ++i) {
            const std::string key = tw::valueText(prefixes[i][0]);
            if (i == 0 || i + 1 == prefixes.size()) {
                QCOMPARE(tw::AddShippingLocation(w.state, key), tw::AddLocationResult::Added);
            } else {
                w.state.db().dbTariff->execute("INSERT INTO shipzips (zip) VALUES (?)", {key});
            }
        }
        oneCommit.commit();
        w.open();
        auto* list = w.find<QComboBox>("cboShipLoc");
        QCOMPARE(list->count(), 303);  // 300 + 600 + 900, then "ALL"
        QCOMPARE(list->itemText(302), QString("ALL"));
        const int last = 299;  // the last of the 300, listed before 600 and 900
        const QString key = list->itemText(last);
        // Position 299 must still hold the last of the prefixes. Cut to 8 bits it would be 299 -
        // 256 = 43, another location.
        QCOMPARE(key, QString::fromStdString(tw::valueText(prefixes.back()[0])));
        w.choose("cboShipLoc", last);
        // The key is checked in the shared state as well as on the label, and the four regions and
        // the discount show that this location's rows were loaded.
        QCOMPARE(QString::fromStdString(w.state.profileEdit.ShipLocZip), key);
        QCOMPARE(w.find<QLabel>("lblIBZone")->text(), "I/B to ZIP/Postal zone " + key);
        QCOMPARE(w.entries("imgcboRegions").size(), 4);
        QCOMPARE(w.text("txtIBDisc"), QString("40.0"));
        QCOMPARE(w.dialogs.shown.size(), std::size_t(0));
    }
};

QTEST_MAIN(LocationProfileWindowTest)
#include "LocationProfileWindow_test.moc"
