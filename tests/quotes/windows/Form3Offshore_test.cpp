// Alaska, Hawaii and Puerto Rico destinations typed into the main window of
// the sample tariff, from Chicago.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "platform/widgets/ClickableLabel.h"
#include "support/windows/MainWindowFixture.h"

using tw::test::MainWindowFixture;

namespace {

// Each test builds its own MainWindowFixture on the sample tariff, so no entry or flag passes from
// one test to the next. A test queues the answer to a dialog on f.dialogs before the Tab or click
// that raises it, then checks the recorded dialogs, the controls shown and the rating state. In
// that state, a destination Country of 99 marks a refused point and 0 an accepted one, whose
// offshore ZIP is then kept apart in BeyondZip.
const char* const kSpecial = "Please contact your Halvorn Service Center about this shipment";

// Gives true only when the four check boxes are visible and Picture2 is hidden, so a partly
// switched form counts as not shown. The found widgets are used without a null check, so the names
// must match the form.
bool hawaiiOptionsShown(MainWindowFixture& f) {
    for (const char* name :
         {"chkHawaiiWillCall", "chkHawaiiDockDrop", "chkHawaiiBargeService", "chkHIOffshoreOnly"}) {
        if (!f.find<QCheckBox>(name)->isVisible()) return false;
    }
    return !f.find<QLabel>("Picture2")->isVisible();
}

}  // namespace

class Form3OffshoreTest : public QObject {
    Q_OBJECT

private slots:
    // Both ZIPs are real destinations: the tests below reach the same 96813 and 99701 by typing
    // the city. Only the way of entry is refused.
    void zipTypedForHawaiiOrAlaskaIsRefused_data() {
        QTest::addColumn<QString>("zip");
        QTest::addColumn<QString>("text");
        QTest::newRow("Hawaii") << "96813"
                                << "Hawaii can only be rated by city space island";
        QTest::newRow("Alaska") << "99701"
                                << "Alaska can only be rated by city";
    }
    void zipTypedForHawaiiOrAlaskaIsRefused() {
        QFETCH(QString, zip);
        QFETCH(QString, text);
        MainWindowFixture f(MainWindowFixture::OnSample{});
        f.typeInto("txtozip", "60601");
        f.tab();
        f.typeInto("txtdzip", zip);
        // The key is queued before the Tab because leaving the box is what runs the check and
        // raises the message.
        f.dialogs.expectKey('\r');
        f.tab();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text, text);
        QCOMPARE(f.dialogs.shown[0].title, QString("Zip entry error"));
        QCOMPARE(f.focused(), QString("txtdzip"));
        QCOMPARE(int(f.state().rating.Dest.Country), 99);  // to be entered again
    }

    // Works in two stages: the lane alone must show the options, then Rate must refuse because the
    // volume box was left empty.
    void hawaiiCityAndIslandShowsItsOptionsAndNeedsVolume() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        f.enterLane("60601", "honolulu oahu");
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(f.find<QLabel>("lblDestCityState")->text(), QString("HONOLULU OAHU, HI"));
        QVERIFY(hawaiiOptionsShown(f));
        QVERIFY(f.find<QLineEdit>("txtOceanDensity")->isVisible());
        // The typed city is turned into its ZIP here, while Country becomes 0 as for a mainland
        // point.
        QCOMPARE(f.state().rating.Offshore.BeyondZip, std::string("96813"));
        QCOMPARE(int(f.state().rating.Dest.Country), 0);

        // A weight is needed first; with none, Rate would stop at the missing weight and never ask
        // for the volume.
        f.typeInto("txtweight_0", "800");
        f.dialogs.expectKey('\r');
        f.click("lblRate");
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text,
                 QString("You must specify a density value for ocean-going shipments."));
        QCOMPARE(f.focused(), QString("txtOceanDensity"));
    }

    // Places served only by arrangement are refused whichever way they are
    // typed, and the destination must be entered again.
    void specialServicePlaceIsRefused() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        f.typeInto("txtozip", "60601");
        f.tab();
        f.typeInto("txtdzip", "lanai city lanai");
        f.dialogs.expectKey('\r');
        f.tab();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text, QString(kSpecial));
        QCOMPARE(f.dialogs.shown[0].title, QString("Special Service"));
        // The typed place is wiped from the box, so the clerk starts from an empty entry.
        QCOMPARE(f.find<QLineEdit>("txtdzip")->text(), QString());
        QCOMPARE(int(f.state().rating.Dest.Country), 99);
    }

    // Follows the whole path of a pick: search, list, military question, then the offshore fields
    // set and the cursor in the first weight.
    void alaskaCityPickedFromTheList() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        f.enterLane("60601", "fairbanks");
        auto* list = f.find<QListWidget>("lstCities");
        QVERIFY(list->isVisible());
        const auto ak = list->findItems("FAIRBANKS, AK", Qt::MatchExactly);
        // Checked before ak[0] is used below, since indexing an empty list would end the test run
        // instead of failing one test.
        QCOMPARE(ak.size(), 1);
        // Fairbanks has a military base: the question is asked once.
        f.dialogs.expect([](QDialog& military) {
            QTest::mouseClick(military.findChild<QWidget*>("OptMil"), Qt::LeftButton);
            QTest::mouseClick(military.findChild<tw::ClickableLabel*>("lblMil"), Qt::LeftButton);
        });
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(ak[0]).center());
        QApplication::processEvents();
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].name, QString("frmMilitary"));
        QVERIFY(f.state().rating.Offshore.MilitaryDelivery);
        QVERIFY(!list->isVisible());
        QCOMPARE(f.find<QLineEdit>("txtdzip")->text(), QString("FAIRBANKS, AK"));
        QVERIFY(f.find<QCheckBox>("chkHIOffshoreOnly")->isVisible());
        // Alaska shares the offshore-only box with Hawaii and Puerto Rico but is not asked for a
        // volume.
        QVERIFY(!f.find<QLineEdit>("txtOceanDensity")->isVisible());
        QCOMPARE(f.state().rating.Offshore.BeyondZip, std::string("99701"));
        QCOMPARE(int(f.state().rating.Dest.Country), 0);  // the gateway
        QCOMPARE(f.focused(), QString("txtweight_0"));
    }

    void puertoRicoAsksItsPortAndShowsVolume() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        f.typeInto("txtozip", "60601");
        f.tab();
        f.typeInto("txtdzip", "00901");
        // Filled by the handler while the Tab runs. If no dialog opens it stays empty, and the
        // comparison with frmPRPort fails.
        QString asked;
        f.dialogs.expect([&](QDialog& port) {
            asked = port.objectName();
            QTest::mouseClick(port.findChild<tw::ClickableLabel*>("lblPort"), Qt::LeftButton);
        });
        f.tab();
        QCOMPARE(asked, QString("frmPRPort"));
        QCOMPARE(f.dialogs.unexpected, 0);
        QVERIFY(f.find<QCheckBox>("chkHIOffshoreOnly")->isVisible());
        QVERIFY(f.find<QLineEdit>("txtOceanDensity")->isVisible());
        QCOMPARE(f.state().rating.Offshore.BeyondZip, std::string("00901"));
        QCOMPARE(int(f.state().rating.Dest.Country), 0);
    }
};

// The Q_OBJECT class lives in this source file, so its moc output has to be included after it;
// without that the build lacks the class's meta-object.
QTEST_MAIN(Form3OffshoreTest)
#include "Form3Offshore_test.moc"
