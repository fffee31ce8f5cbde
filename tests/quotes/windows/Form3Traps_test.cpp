// Traps of the main window that gave a wrong quote without the clerk
// noticing, driven as a clerk drives the window: typing in a class list,
// line entry that must follow the lane on screen, a city picked from the
// list with the keyboard, Tab out of a verified origin, where the cursor is
// after a quote, a picked destination left again, whose pick list it is, and
// a point whose steps were stopped by an error.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include "engine/AppPaths.h"
#include "engine/Settings.h"
#include "platform/widgets/ClickableLabel.h"
#include "pricing/LocationDiscounts.h"
#include "pricing/ShippingLocations.h"
#include "quotes/windows/frmQPO.h"
#include "support/windows/MainWindowFixture.h"

using tw::test::MainWindowFixture;

namespace {

const QString kTwoDays = QString::fromUtf8("Halvorn Freight Service Standard: \u00BB2 Days");
// Chicago to Springfield, IL: no service centre serves 62701, so no days.
const QString kNoDays = QString::fromUtf8("Halvorn Freight Service Standard: \u00BB0 Days");

bool showsClassEntry(MainWindowFixture& f) {
    return f.find<QLabel>("lblclass_0")->text() == "Class" &&
           f.find<QComboBox>("cmbclass_0")->isVisible() &&
           !f.find<QLineEdit>("txtDensity_0")->isVisible();
}

// A city search for the point box that leaves the pick list waiting.
void searchSpringfield(MainWindowFixture& f, const char* box) {
    f.typeInto(box, "springfield");
    f.tab();
}

void clickCity(MainWindowFixture& f, const QString& entry) {
    auto* list = f.find<QListWidget>("lstCities");
    QListWidgetItem* item = list->findItems(entry, Qt::MatchExactly).at(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QApplication::processEvents();
}

// Rate on the main window, a quote window expected: its net charges.
QString rateNetCharges(MainWindowFixture& f) {
    QString net;
    f.dialogs.expect([&](QDialog& quote) {
        if (auto* sheet = qobject_cast<tw::frmQPO*>(&quote)) {
            for (int r = 0; sheet->cellLabel(r, tw::QuoteColumn::Class); ++r) {
                if (sheet->cellLabel(r, tw::QuoteColumn(2))->text().trimmed() == "Net Charges")
                    net = sheet->cellLabel(r, tw::QuoteColumn(3))->text().trimmed();
            }
        }
        QTest::mouseClick(quote.findChild<QLabel*>("mlblDone"), Qt::LeftButton);
    });
    f.click("lblRate");
    // Back in the main window, active again as under a window manager.
    f.window().activateWindow();
    if (!QTest::qWaitForWindowActive(&f.window())) qWarning("main window not active");
    return net;
}

}  // namespace

class Form3TrapsTest : public QObject {
    Q_OBJECT

private slots:
    // The box shows 100 (a saved default); typing picks from the top.
    void typingInAClassBoxPicksTheClassSpelled_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("picked");
        QTest::newRow("5 0 is 50, not 500") << "50"
                                            << "50";
        QTest::newRow("5 5 is 55") << "55"
                                   << "55";
        QTest::newRow("7 7 is 77.5") << "77"
                                     << "77.5";
    }
    void typingInAClassBoxPicksTheClassSpelled() {
        QFETCH(QString, keys);
        QFETCH(QString, picked);
        MainWindowFixture f;
        for (const char* name : {"cmbclass_0", "cmbclass_4"}) {
            auto* box = f.find<QComboBox>(name);
            box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QTest::keyClicks(box, keys);
            QCOMPARE(box->currentText(), picked);
        }
    }

    // After a lane within Canada, a point that puts the lane outside Canada
    // switches the lines back to class entry, however the point changed.
    void aLaneOutsideCanadaShowsClassEntry_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("saved origin put back on activation") << "activation";
        QTest::newRow("origin typed") << "typed";
        QTest::newRow("origin picked from the list") << "picked";
        QTest::newRow("destination picked from the list") << "picked destination";
    }
    void aLaneOutsideCanadaShowsClassEntry() {
        QFETCH(QString, how);
        MainWindowFixture f({}, {"UPDATE tblConfig SET valuef='60601' WHERE keyf='DC_origin'"});
        f.enterLane("M5V 2T6", "H2X 1Y4");
        QCOMPARE(f.find<QLabel>("lblclass_0")->text(), QString("Density"));
        if (how == "activation") {
            // What closing the quote or a menu window runs.
            f.window().Form_Activate();
            QCOMPARE(f.find<QLineEdit>("txtozip")->text(), QString("60601"));
        } else if (how == "typed") {
            f.typeInto("txtozip", "10001");
            f.tab();
        } else if (how == "picked") {
            searchSpringfield(f, "txtozip");
            clickCity(f, "SPRINGFIELD, MA");
            QCOMPARE(int(f.state().rating.Origin.Country), 0);
        } else {
            searchSpringfield(f, "txtdzip");
            clickCity(f, "SPRINGFIELD, MA");
            QCOMPARE(int(f.state().rating.Dest.Country), 0);
        }
        QVERIFY(showsClassEntry(f));
        QCOMPARE(f.dialogs.shown.size(), std::size_t{0});
    }

    // Enter or Tab on the highlighted city runs the steps of a click: the
    // new destination's service standard, the cursor in the first weight.
    void aKeyboardPickRunsTheStepsOfAClick_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void aKeyboardPickRunsTheStepsOfAClick() {
        QFETCH(int, key);
        MainWindowFixture f;
        f.enterLane("60601", "10001");
        QCOMPARE(f.find<QLabel>("lblService")->text(), kTwoDays);
        searchSpringfield(f, "txtdzip");
        auto* list = f.find<QListWidget>("lstCities");
        QCOMPARE(f.focused(), QString("lstCities"));
        QTest::keyClick(list, Qt::Key_Down);  // highlights the first city
        QTest::keyClick(list, Qt::Key(key));
        QApplication::processEvents();
        QCOMPARE(f.find<QLineEdit>("txtdzip")->text(), QString("SPRINGFIELD, IL"));
        QCOMPARE(f.find<QLabel>("lblDestCityState")->text(), QString("SPRINGFIELD, IL"));
        QCOMPARE(f.state().rating.Dest.PostalCode, std::string("62701"));
        QCOMPARE(int(f.state().rating.Dest.Country), 0);
        QVERIFY(!list->isVisible());
        QVERIFY(!f.state().mainWindow.LookupBusy);
        QCOMPARE(f.find<QLabel>("lblService")->text(), kNoDays);
        QCOMPARE(f.focused(), QString("txtweight_0"));
        QCOMPARE(f.find<QLineEdit>("txtozip")->text(), QString("60601"));
        QCOMPARE(f.dialogs.shown.size(), std::size_t{0});
    }

    // Enter with no city highlighted is refused as a click on nothing; the
    // list keeps the focus and the pick still waits.
    void enterWithNoCityHighlightedIsRefused() {
        MainWindowFixture f;
        searchSpringfield(f, "txtozip");
        f.dialogs.expectKey('\r');
        QTest::keyClick(f.find<QListWidget>("lstCities"), Qt::Key_Return);
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text,
                 QString("Origin was not verified.  Choose a city.  Please try again."));
        QCOMPARE(f.focused(), QString("lstCities"));
        QVERIFY(f.state().mainWindow.LookupBusy);
    }

    // Clicking into the origin box while a pick waits gives the list its
    // focus back, the pick taken first.
    void clickingTheOriginWhileAPickWaitsReturnsToTheList() {
        MainWindowFixture f;
        f.typeInto("txtozip", "60601");
        f.tab();
        searchSpringfield(f, "txtdzip");
        auto* origin = f.find<QLineEdit>("txtozip");
        f.dialogs.expectKey('\r');  // leaving the list with nothing picked
        QTest::mouseClick(origin, Qt::LeftButton, {}, origin->rect().center());
        QApplication::processEvents();
        QCOMPARE(f.focused(), QString("lstCities"));
        QVERIFY(f.state().mainWindow.LookupBusy);
        QCOMPARE(origin->text(), QString("60601"));
    }

    // Tab is no typed character: an origin the pick left as "CITY, ST"
    // stays verified, and Rate goes on to the next check.
    void tabOutOfAPickedOriginKeepsItVerified() {
        MainWindowFixture f;
        searchSpringfield(f, "txtozip");
        clickCity(f, "SPRINGFIELD, IL");
        QCOMPARE(int(f.state().rating.Origin.Country), 0);
        auto* origin = f.find<QLineEdit>("txtozip");
        origin->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        f.tab();
        QCOMPARE(origin->text(), QString("SPRINGFIELD, IL"));
        QCOMPARE(f.find<QLabel>("lblOrigCityState")->text(), QString("SPRINGFIELD, IL"));
        QCOMPARE(int(f.state().rating.Origin.Country), 0);
        QCOMPARE(f.focused(), QString("txtdzip"));
        // A letter typed is still a change.
        origin->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(origin, Qt::Key_End);
        QTest::keyClick(origin, Qt::Key_X);
        QCOMPARE(int(f.state().rating.Origin.Country), 99);
    }

    // After the quote closes, the activation comes after the command's last
    // step: a saved default origin is put back with the cursor in the
    // destination; without one the cursor waits in the origin box.
    void cursorAfterTheQuote_data() {
        QTest::addColumn<QString>("savedOrigin");
        QTest::addColumn<QString>("focus");
        QTest::newRow("saved default origin") << "60601"
                                              << "txtdzip";
        QTest::newRow("no saved origin") << ""
                                         << "txtozip";
    }
    void cursorAfterTheQuote() {
        QFETCH(QString, savedOrigin);
        QFETCH(QString, focus);
        MainWindowFixture f(MainWindowFixture::OnSample{});
        tw::SetConfigValue(f.state(), "DC_origin", savedOrigin.toStdString());
        f.enterLane("10001", "30301");
        f.typeInto("txtweight_0", "1200");
        bool quoteShown = false;
        f.dialogs.expect([&](QDialog& quote) {
            quoteShown = quote.objectName() == "frmQPO";
            QTest::mouseClick(quote.findChild<QLabel*>("mlblDone"), Qt::LeftButton);
        });
        f.click("lblRate");
        QVERIFY(quoteShown);
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(f.focused(), focus);
        const QString origin = savedOrigin.isEmpty() ? QString("10001") : savedOrigin;
        QCOMPARE(f.find<QLineEdit>("txtozip")->text(), origin);
        QCOMPARE(int(f.state().rating.Origin.Country), 0);
    }

    // A destination picked from the list, rated, then left again from the
    // keyboard or the mouse: the box's "CITY, ST" is the entry the program
    // wrote, so it stays that point; no list, no message, and Rate quotes
    // it again.
    void aPickedDestinationStaysPickedWhenLeftAgain_data() {
        QTest::addColumn<QString>("leave");
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("click into the origin") << "origin";
    }
    void aPickedDestinationStaysPickedWhenLeftAgain() {
        QFETCH(QString, leave);
        MainWindowFixture f(MainWindowFixture::OnSample{});
        tw::SetConfigValue(f.state(), "DC_origin", "60601");
        f.typeInto("txtozip", "60601");
        f.tab();
        f.typeInto("txtdzip", "toronto");
        f.tab();
        clickCity(f, "TORONTO, ON");
        f.typeInto("txtweight_0", "1200");
        const auto rate = [&f] {
            bool quoteShown = false;
            f.dialogs.expect([&](QDialog& quote) {
                quoteShown = quote.objectName() == "frmQPO";
                QTest::mouseClick(quote.findChild<QLabel*>("mlblDone"), Qt::LeftButton);
            });
            f.click("lblRate");
            return quoteShown;
        };
        QVERIFY(rate());
        // Back in the main window, active again as under a window manager.
        f.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        QCOMPARE(f.focused(), QString("txtdzip"));
        if (leave == "Tab") {
            f.tab();
        } else {
            auto* origin = f.find<QLineEdit>("txtozip");
            QTest::mouseClick(origin, Qt::LeftButton, {}, origin->rect().center());
            QApplication::processEvents();
        }
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});  // the first quote only
        QVERIFY(!f.find<QListWidget>("lstCities")->isVisible());
        QVERIFY(!f.state().mainWindow.LookupBusy);
        QCOMPARE(f.find<QLineEdit>("txtdzip")->text(), QString("TORONTO, ON"));
        QCOMPARE(f.find<QLabel>("lblDestCityState")->text(), QString("TORONTO, ON"));
        QCOMPARE(int(f.state().rating.Dest.Country), 1);
        QVERIFY(rate());
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // While the destination's pick list waits, a city typed into the origin
    // and left takes nothing over: the list keeps the destination's places,
    // and the place picked is the destination.
    void aPickListBelongsToTheBoxItWasOpenedFor() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        f.typeInto("txtozip", "60601");
        f.tab();
        f.typeInto("txtdzip", "toronto");
        f.tab();
        QVERIFY(f.state().mainWindow.LookupBusy);
        // Clicking into the origin is refused (the list is left with nothing
        // picked); the origin box then takes the focus when the window is
        // active again, as under a window manager.
        f.dialogs.expectKey('\r');
        f.dialogs.expectKey('\r');
        auto* origin = f.find<QLineEdit>("txtozip");
        QTest::mouseClick(origin, Qt::LeftButton, {}, origin->rect().center());
        QApplication::processEvents();
        origin->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        f.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        origin->setFocus(Qt::MouseFocusReason);
        QCOMPARE(f.focused(), QString("txtozip"));
        origin->selectAll();
        QTest::keyClicks(origin, "chicago");
        QTest::keyClick(origin, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(f.find<QListWidget>("lstCities")->count(), 4);  // TORONTO in KS, OH, ON, SD
        clickCity(f, "TORONTO, ON");
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(f.find<QLineEdit>("txtdzip")->text(), QString("TORONTO, ON"));
        QCOMPARE(int(f.state().rating.Dest.Country), 1);
        QCOMPARE(origin->text().toUpper(), QString("CHICAGO"));  // typed, checked at Rate
        QVERIFY(!f.state().mainWindow.LookupBusy);
    }

    // A destination whose shipping-location step is stopped by an error
    // (another copy of the program holds the file longer than the program
    // waits for it) is not chosen: Rate sends the cursor back to its box
    // rather than pricing the lane with the flag the destination before it
    // left. Once the file is free, leaving the box again finishes the steps.
    //
    // 1200 lb of class 100, Chicago 60601 to Atlanta 30301 (location 303):
    //   gross   $53.14 x 12 cwt                        = $637.68
    //   stale   default profile 47.5 %: 637.68 x 0.525 = 334.782 -> $334.78
    //   right   303's inbound 10.0 %:   637.68 x 0.900 = 573.912 -> $573.91
    void aDestinationWhoseLocationStepFailedIsNotChosen() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        tw::AppState& s = f.state();
        QCOMPARE(tw::AddShippingLocation(s, "303"), tw::AddLocationResult::Added);
        for (std::uint8_t region = 1; region <= tw::LocationRegionCount(s, "303"); ++region)
            tw::WriteLocationDiscount(s, "303", region, 1, "10.0");
        f.enterLane("60601", "10001");
        f.typeInto("txtweight_0", "1200");
        QVERIFY(!rateNetCharges(f).isEmpty());

        {
            // Another copy holds the file: no reader gets in while it writes.
            SQLite::Database other(tw::UserDatabasePath(s.paths), SQLite::OPEN_READWRITE);
            other.exec("BEGIN EXCLUSIVE");
            f.dialogs.expectKey('\r');
            f.typeInto("txtdzip", "30301");
            f.tab();
            other.exec("ROLLBACK");
        }
        const std::size_t messages = f.dialogs.shown.size();
        QCOMPARE(messages, std::size_t{2});  // the first quote, the error
        QVERIFY2(f.dialogs.shown.back().text.contains("database is locked"),
                 qPrintable(f.dialogs.shown.back().text));

        // Rate quotes nothing and puts the cursor in the destination box.
        QCOMPARE(rateNetCharges(f), QString());
        QCOMPARE(f.dialogs.shown.size(), messages);
        QCOMPARE(f.focused(), QString("txtdzip"));
        f.dialogs.forgetExpected();

        f.tab();
        QCOMPARE(rateNetCharges(f), QString("$573.91"));
        QCOMPARE(f.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(Form3TrapsTest)
#include "Form3Traps_test.moc"
