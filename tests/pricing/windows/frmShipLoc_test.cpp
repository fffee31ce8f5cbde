// The shipping-location window on a scratch copy of the sample tariff:
// the list, adding (the key upper-cased as typed, the duplicate and refused
// keys with their messages), deleting with its question, and the page and
// caption shown after each step.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "ScratchWindowTest.h"
#include "engine/AppState.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/LabelHover.h"
#include "pricing/ShippingLocations.h"
#include "pricing/windows/ProfileWindows.h"
#include "pricing/windows/frmShipLoc.h"
#include "support/SampleTariff.h"
#include "support/windows/FindControl.h"
#include "support/windows/ScriptedDialogs.h"

using tw::ClickableLabel;

// Each test function gets a fresh tariff from init(), calls open() where it needs m_window, and
// then acts through the named controls. Results are checked twice: on the window through list(),
// page(), why() and addMode(), and in the database through rows(). Answers to modal messages must
// be queued before the click that raises them, because that click does not return until the
// message is closed. QObject has to stay the first base class, as moc requires.
class frmShipLocTest : public QObject, private tw::test::ScratchWindowTest<tw::frmShipLoc> {
    Q_OBJECT

private:
    template <typename T>
    T* find(const char* name) {
        // Dereferences m_window, so open() must have run first.
        return tw::test::Find<T>(*m_window, name);
    }
    void click(const char* label) {
        QTest::mouseClick(find<ClickableLabel>(label), Qt::LeftButton);
        // Lets events posted by the click be handled before the test looks at the window.
        QApplication::processEvents();
    }
    // Keeps the combo box's own order, so comparisons with it check the order of the keys as well.
    QStringList list() {
        QStringList keys;
        auto* combo = find<QComboBox>("cmbShipLoc");
        for (int i = 0; i < combo->count(); ++i) keys << combo->itemText(i);
        return keys;
    }
    // Compares the file name alone, which keeps the tests independent of the folder the pages are
    // loaded from.
    QString page() { return find<QTextBrowser>("brwShipLoc")->source().fileName(); }
    QString why() { return find<QLabel>("lblWhy")->text(); }
    // isVisible() is also false while the window itself is hidden, so the answer means something
    // only after open() has shown it.
    bool addMode() { return find<QLineEdit>("txtShiploc")->isVisible(); }
    // A table name cannot be a bound parameter, so it is joined into the SQL and callers pass
    // literals; the key is bound.
    std::int64_t rows(const char* table, const std::string& key) {
        const auto r = state().db().dbTariff->query(
            std::string("SELECT COUNT(*) FROM ") + table + " WHERE zip = ?", {key});
        return tw::valueInteger(r[0][0]);
    }
    // Add, the keys typed into the box, OK.
    void add(const QString& keys) {
        click("lblAdd");
        QCOMPARE(page(), QString("newloc.htm"));
        QCOMPARE(why(), QString("What is the shipping location?"));
        auto* box = find<QLineEdit>("txtShiploc");
        // The box can still hold the text of an earlier addition, so it is emptied before typing.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, keys);
        // OK may raise a message, whose answer the caller must have queued before calling add().
        click("lblOK");
    }
    void open() {
        // Rows or triggers that a test wants in place when the window loads its list must be
        // written before this point.
        m_window = std::make_unique<tw::frmShipLoc>(state(), m_dialogs);
        showActive();
    }

private slots:
    // Qt Test calls init() and cleanup() around each test function and, for data-driven ones,
    // around each data row, so no location carries over from one to the next.
    void init() { startScratch(); }
    void cleanup() { endScratch(); }

    void opensOnTheListWithAllWhenThereIsNoLocation() {
        open();
        // ALL is listed here although shipzips has no row; it fills the list when there are no
        // locations.
        QCOMPARE(list(), QStringList{"ALL"});
        QCOMPARE(page(), QString("shiploc.htm"));
        QCOMPARE(why(), QString("Why use Shipping Locations?"));
        QCOMPARE(find<QLabel>("hdlMaint")->text(), QString("Shipping Location Maintenance"));
        QVERIFY(!addMode());
        answerOk("Error!",
                 "You can't delete this location.  It is the default for all undefined location "
                 "shipments.");
        click("lblDelete");
        QCOMPARE(list(), QStringList{"ALL"});
    }

    void addingTypesUpperCaseAndWritesEveryRow() {
        open();
        add("m5va");  // a fourth character does not fit
        // ALL was already listed when the window opened and stays after the addition. A window
        // opened with locations present lists them without ALL, as deletingAsksFirst() shows.
        QCOMPARE(list(), (QStringList{"ALL", "M5V"}));
        QVERIFY(!addMode());
        QCOMPARE(page(), QString("shiploc.htm"));
        QCOMPARE(why(), QString("Why use Shipping Locations?"));
        // One location is 77 rows over four tables: 1 + 60 + 8 + 8. The counts would expose a
        // table that was skipped or written twice.
        QCOMPARE(rows("shipzips", "M5V"), 1);
        QCOMPARE(rows("states", "M5V"), 60);
        QCOMPARE(rows("discounts", "M5V"), 8);
        QCOMPARE(rows("faktable", "M5V"), 8);
        QVERIFY(m_dialogs.shown.empty());
    }

    void cancelWritesNothing() {
        open();
        click("lblAdd");
        QTest::keyClicks(find<QLineEdit>("txtShiploc"), "606");
        click("lblCancel");
        QVERIFY(!addMode());
        QCOMPARE(page(), QString("shiploc.htm"));
        QCOMPARE(why(), QString("Why use Shipping Locations?"));
        // The typed key never reached OK, so no row may exist for it.
        QCOMPARE(rows("shipzips", "606"), 0);
        // Add again keeps what was typed.
        click("lblAdd");
        QCOMPARE(find<QLineEdit>("txtShiploc")->text(), QString("606"));
    }

    void refusedKeysStayInAddModeAndWriteNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString unknown =
            "A shipping location must be the first 3 digits of a ZIP code or the first 3 "
            "characters of a postal code served by this tariff.  Please try again.";
        // Typed in lower case on purpose: the box upper-cases it to ALL, which is refused with a
        // message of its own instead of the general one.
        QTest::newRow("the default profile's key")
            << "all"
            << "Data Entry Error"
            << "ALL is the discount profile for all undefined locations.  Please enter a ZIP or "
               "postal code prefix.";
        QTest::newRow("an unknown ZIP prefix") << "000"
                                               << "Data Entry Error" << unknown;
        QTest::newRow("too short") << "60"
                                   << "Data Entry Error" << unknown;
        QTest::newRow("punctuation") << "6-6"
                                     << "Data Entry Error" << unknown;
        QTest::newRow("blanks") << "6 6"
                                << "Data Entry Error" << unknown;
    }
    void refusedKeysStayInAddModeAndWriteNothing() {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, text);
        open();
        // Queued before add(), since the message appears while OK is being handled.
        answerOk(title, text);
        add(typed);
        QVERIFY(addMode());
        QCOMPARE(find<QLineEdit>("txtShiploc")->text(), typed.toUpper());
        QCOMPARE(page(), QString("newloc.htm"));
        QCOMPARE(why(), QString("What is the shipping location?"));
        // Both checks cover the whole table, not just the typed key. That works because the
        // scratch tariff starts with no locations, and it also catches a row written under some
        // altered key.
        QCOMPARE(state().db().rsShipZips->recordCount(), std::int64_t(0));
        QCOMPARE(state().db().dbTariff->query("SELECT * FROM states").size(), std::size_t(0));
    }

    void aDuplicateIsRefused() {
        open();
        add("606");
        // Queued between the two additions, as only the second one raises a message.
        answerOk("Data Entry Error", "Duplicate shipping location.  Please try again.");
        add("606");
        QVERIFY(addMode());
        // The counts remain those of a single addition, so the refused one added nothing to the
        // rows already there.
        QCOMPARE(rows("shipzips", "606"), 1);
        QCOMPARE(rows("states", "606"), 60);
        QCOMPARE(rows("discounts", "606"), 8);
        click("lblCancel");
        QCOMPARE(list(), (QStringList{"ALL", "606"}));
    }

    void aFailedAdditionNamesItsErrorAndWritesNothing() {
        // The trigger makes just the faktable insert fail, and only for 606. The other three
        // tables would accept their rows, so finding them empty afterwards shows that the addition
        // is undone as a whole.
        state().db().dbTariff->execute(
            "CREATE TRIGGER refuse_fak BEFORE INSERT ON faktable WHEN NEW.zip = '606' "
            "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
        open();
        add("606");
        // The failure arrives in systemMessages, apart from the scripted dialogs, so no answer is
        // queued for it.
        QCOMPARE(m_dialogs.systemMessages.size(), std::size_t(1));
        QCOMPARE(m_dialogs.systemMessages[0].title, QString("Tollwise2008"));
        QVERIFY(m_dialogs.systemMessages[0].text.startsWith("Error number: "));
        QVERIFY(m_dialogs.systemMessages[0].text.contains("refused by the test"));
        QVERIFY(addMode());
        QCOMPARE(page(), QString("newloc.htm"));
        for (const char* table : {"shipzips", "states", "discounts", "faktable"})
            QCOMPARE(rows(table, "606"), 0);
        QCOMPARE(list(), QStringList{"ALL"});
    }

    void deletingAsksFirst() {
        // Added directly, before the window opens, so that the list is loaded with both locations.
        QCOMPARE(tw::AddShippingLocation(state(), "606"), tw::AddLocationResult::Added);
        QCOMPARE(tw::AddShippingLocation(state(), "M5V"), tw::AddLocationResult::Added);
        open();
        QCOMPARE(list(), (QStringList{"606", "M5V"}));
        // Answering N must leave both the rows and the list as they were. The question names 606,
        // the first entry, which is the one selected on opening.
        m_dialogs.expect([this](QDialog& dialog) {
            QCOMPARE(m_dialogs.shown.back().title, QString("Confirm deletion"));
            QCOMPARE(m_dialogs.shown.back().text, QString("Are you sure you want to delete 606?"));
            tw::test::TypeKey(dialog, 'N');
        });
        click("lblDelete");
        QCOMPARE(rows("discounts", "606"), 8);
        QCOMPARE(list(), (QStringList{"606", "M5V"}));

        m_dialogs.expectKey('Y');
        click("lblDelete");
        // Checks both sides of the deletion in each table: 606 is gone, while M5V still has rows.
        for (const char* table : {"shipzips", "states", "discounts", "faktable"}) {
            QCOMPARE(rows(table, "606"), 0);
            QVERIFY(rows(table, "M5V") > 0);
        }
        QCOMPARE(list(), QStringList{"M5V"});
        m_dialogs.expectKey('Y');
        click("lblDelete");
        // Deleting the last location brings ALL back, the same list a window shows when opened
        // with none.
        QCOMPARE(list(), QStringList{"ALL"});
    }

    void theCommandUnderThePointerTurnsBlue() {
        open();
        QTest::mouseMove(find<ClickableLabel>("lblDelete"));
        // The hover colour follows enter and leave events, which have to be processed before the
        // colour is read.
        QApplication::processEvents();
        QCOMPARE(tw::LabelColor(*find<ClickableLabel>("lblDelete")), QColor(Qt::blue));
        QCOMPARE(tw::LabelColor(*find<ClickableLabel>("lblAdd")), QColor(Qt::black));
        QTest::mouseMove(find<ClickableLabel>("lblExit"));
        QApplication::processEvents();
        // Moving to another command must also restore the one left behind, so at most one of the
        // two is blue.
        QCOMPARE(tw::LabelColor(*find<ClickableLabel>("lblDelete")), QColor(Qt::black));
        QCOMPARE(tw::LabelColor(*find<ClickableLabel>("lblExit")), QColor(Qt::blue));
    }

    void enterAddsAndEscCancels() {
        open();
        click("lblAdd");
        QTest::keyClicks(find<QLineEdit>("txtShiploc"), "752");
        QTest::keyClick(find<QLineEdit>("txtShiploc"), Qt::Key_Return);
        QCOMPARE(rows("shipzips", "752"), 1);
        QVERIFY(!addMode());
        click("lblAdd");
        QTest::keyClick(find<QLineEdit>("txtShiploc"), Qt::Key_Escape);
        QVERIFY(!addMode());
        // Esc in add mode leaves only that mode. A QDialog closes on Esc by default, so this
        // guards against the key reaching that handling.
        QVERIFY(m_window->isVisible());
        click("lblExit");
        QVERIFY(!m_window->isVisible());
    }

    void theOpenerRefreshesTheChosenPointsFlags() {
        tw::RatingContext& rc = state().rating;
        // The origin is already chosen, with prefix 606 and its flag off, before 606 becomes a
        // shipping location.
        rc.Origin.PostalCode = "60601";
        rc.Origin.RatingCode = "606";
        rc.Origin.Country = tw::kCountryUS;
        rc.Origin.IsShipLoc = false;
        // OpenShipLocations() creates its own window and m_window stays null, so the script finds
        // controls through the dialog it is handed and cannot use click() or find().
        m_dialogs.expect([this](QDialog& window) {
            auto* edit = window.findChild<QLineEdit*>("txtShiploc");
            QTest::mouseClick(window.findChild<ClickableLabel*>("lblAdd"), Qt::LeftButton);
            QTest::keyClicks(edit, "606");
            QTest::mouseClick(window.findChild<ClickableLabel*>("lblOK"), Qt::LeftButton);
            QTest::mouseClick(window.findChild<ClickableLabel*>("lblExit"), Qt::LeftButton);
        });
        tw::OpenShipLocations(state(), m_dialogs, nullptr);
        QCOMPARE(m_dialogs.shown.size(), std::size_t(1));
        QCOMPARE(m_dialogs.shown[0].name, QString("frmShipLoc"));
        // Adding 606 in the window made the origin's prefix a location, and the flag is already up
        // to date when the opener returns, without the point being chosen again.
        QVERIFY(rc.Origin.IsShipLoc);
    }
};

QTEST_MAIN(frmShipLocTest)
#include "frmShipLoc_test.moc"
