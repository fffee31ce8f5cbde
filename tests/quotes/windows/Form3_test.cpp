// The main window driven as a clerk drives it, on a small made-up tariff:
// start-up, the point boxes, the city pick list, the Rate command's
// refusals, the menu labels, the default origin and Exit.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/LabelHover.h"
#include "support/windows/MainWindowFixture.h"

using tw::test::MainWindowFixture;

// Checks the main window from outside, through simulated keys, clicks and mouse moves, and reads
// the result from widgets, recorded dialogs, saved settings and the rating state. Each test starts
// a fresh MainWindowFixture, optionally with SQL statements that change the small tariff. Answers
// to dialogs must be queued with expect or expectKey before the action that opens them; afterwards
// dialogs.shown holds what appeared, in order. Two state values recur: a point's Country is 99
// until it is verified, and LookupBusy is true while a city pick is awaited.
class Form3Test : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsDateAndSavedClasses() {
        MainWindowFixture f;
        QCOMPARE(f.window().windowTitle(),
                 QString("Halvorn Tollwise2008 -- rates effective January 7, 2008"));
        // One saved default per commodity line, in the order of the control suffixes: cmbclass_0
        // shows 70 and cmbclass_4 shows 85.
        const char* expected[] = {"70", "100", "100", "100", "85"};
        for (int i = 0; i < 5; ++i) {
            const auto name = QByteArray("cmbclass_") + QByteArray::number(i);
            QCOMPARE(f.find<QComboBox>(name)->currentText(), QString(expected[i]));
            QCOMPARE(f.find<QComboBox>(name)->count(), 18);
        }
        // Neither point has been entered yet, and 99 is the value a refused point goes back to as
        // well.
        QCOMPARE(int(f.state().rating.Origin.Country), 99);
        QCOMPARE(int(f.state().rating.Dest.Country), 99);
        QVERIFY(!f.find<tw::ClickableLabel>("lblCdnEXC")->isVisible());
        // Start-up errors are recorded in systemMessages, apart from dialogs.shown, so this is the
        // list that proves a clean start.
        QCOMPARE(f.dialogs.systemMessages.size(), std::size_t{0});
    }

    // On the shipped sample tariff, as a clerk starts the program.
    void sampleTariffStartsAndRatesUpToTheChecks() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        QCOMPARE(f.window().windowTitle(),
                 QString("Halvorn Tollwise2008 -- rates effective January 7, 2008"));
        // The small tariff gives 70 here, so this also shows that the sample's own settings were
        // read.
        QCOMPARE(f.find<QComboBox>("cmbclass_0")->currentText(), QString("100"));
        // The sample lists the accessorial services, the HCDR charge left out.
        auto* services = f.find<QListWidget>("lstAccessorials");
        QCOMPARE(services->count(), 10);
        // Matching on the start of the text catches the HCDR entry even if more words follow the
        // code.
        QVERIFY(services->findItems("HCDR", Qt::MatchStartsWith).isEmpty());
        // Chicago's centre to New York's: 2 days in the sample's matrix.
        f.enterLane("60601", "10001");
        QCOMPARE(f.find<QLabel>("lblOrigCityState")->text(), QString("CHICAGO, IL"));
        QCOMPARE(f.find<QLabel>("lblDestCityState")->text(), QString("NEW YORK, NY"));
        QCOMPARE(f.find<QLabel>("lblService")->text(),
                 QString::fromUtf8("Halvorn Freight Service Standard: \u00BB2 Days"));
        f.typeInto("txtweight_0", "1200");
        // The quote is closed at once through reject, because this test only needs to know that it
        // opened.
        f.dialogs.expect([](QDialog& quote) { quote.reject(); });  // the quote, closed
        f.click("lblRate");
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].name, QString("frmQPO"));
        QCOMPARE(f.dialogs.unexpected, 0);
        // Rate copies the box into the rating lines as text, not as a number.
        QCOMPARE(f.state().rating.Lines[0].Weight, std::string("1200"));
        // No default origin was put back after the quote, so the cursor waits in the origin box.
        QCOMPARE(f.focused(), QString("txtozip"));
        QCOMPARE(services->count(), 10);  // listed again when the quote closed
    }

    // The tool labels carry their captions whole: each fits the width its
    // label has, so none is cut off when shown.
    void labelCaptionsAreWholeAndFit() {
        MainWindowFixture f;
        // Captions are compared character by character: the trailing space of lblDensity and the
        // three dots of the menu entries count. A caption changed on the form has to be changed
        // here too.
        const char* rows[][2] = {
            {"lblCustomize", "Customize"},
            {"lblRulesTariff", "Rules Tariff"},
            {"lblHelp", "Help"},
            {"lblRateSheets", "Rate Sheets"},
            {"lblBOL", "Bill of Lading System"},
            {"lblExit", "Exit"},
            {"lblApplyAccessorials", "Accessorial charges"},
            {"lblCdnEXC", "Canadian Exchange..."},
            {"lblDiscounts", "Discounts/F.A.K.s..."},
            {"lblFSC", "Fuel Surcharge..."},
            {"lblShipLoc", "Shipping Locations..."},
            {"lblUpgrader", "Transfer Disc/BOL..."},
            {"lblQuickRef", "Quick reference..."},
            {"lblDetail", "Detail..."},
            {"lblUseHelp", "How to use Tollwise..."},
            {"lblContactDrelin", "Contact us..."},
            {"lblFindSC", "Your local Service Center..."},
            {"lblAbout", "About..."},
            {"lblWebSite", "Visit us at www.halvorn.example"},
            {"lblOrigin", "Origin"},
            {"lblChooseCity", "Choose a city and state/province"},
            {"lblDensity", "Volume in cubic feet "},
            {"lblClickHere", "Density Calculator"},
        };
        for (const auto& [name, caption] : rows) {
            auto* label = f.find<QLabel>(name);
            QCOMPARE(label->text(), QString(caption));
            // Measured in the label's own font, so the check follows the font the form really
            // uses. The width compared is that of contentsRect, which leaves out frame and
            // margins; a text that fills it exactly still passes.
            const int needed = label->fontMetrics().horizontalAdvance(caption);
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(QString("%1 needs %2 px, has %3")
                                    .arg(name)
                                    .arg(needed)
                                    .arg(label->contentsRect().width())));
        }
        const char* options[][2] = {{"chkHawaiiWillCall", "Will Call"},
                                    {"chkHawaiiDockDrop", "Dock Drop"},
                                    {"chkHawaiiBargeService", "Barge Service"},
                                    {"chkHIOffshoreOnly", "Offshore Charges Only"}};
        for (const auto& [name, caption] : options) {
            auto* option = f.find<QCheckBox>(name);
            QCOMPARE(option->text(), QString(caption));
            // A check box also needs room for its indicator and the gap beside it, so its size
            // hint is compared here and not the text width alone.
            QVERIFY2(option->sizeHint().width() <= option->width(), name);
        }
    }

    // "Contact us..." shows the help desk's telephone number and e-mail
    // address, each line whole, in white on the navy box: read from the
    // rendered box, since a style sheet can paint over the palette.
    void helpDeskBoxShowsBothLinesWhole() {
        MainWindowFixture f({}, {"INSERT INTO tblConfig VALUES ('HELP_Phone','1-800-555-0142'),"
                                 "('HELP_Email','helpdesk@halvornfreight.example')"});
        // Hovering over the Help heading unfolds its group, which must happen before the contact
        // label inside it can be clicked.
        QTest::mouseMove(f.find<tw::ClickableLabel>("lblHelp"));
        f.click("lblContactDrelin");
        auto* box = f.find<QPlainTextEdit>("lblHelpDesk");
        QVERIFY(box->isVisible());
        const QStringList lines = box->toPlainText().split('\n');
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the comma inside the braces.
        QCOMPARE(lines,
                 (QStringList{"Phone: 1-800-555-0142", "E-mail: helpdesk@halvornfreight.example"}));
        // The viewport is narrower than the whole box by its frame, and a line wider than it would
        // wrap or be cut.
        for (const QString& line : lines)
            QVERIFY2(box->fontMetrics().horizontalAdvance(line) < box->viewport()->width(),
                     qPrintable(line));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(50, 70, 132));
        const QImage shown = box->grab().toImage();
        // Navy is counted by exact colour, since the background is flat. White takes any pixel
        // with all three channels above 200, because smoothed letter edges are rarely pure white.
        int navy = 0, white = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                if (pixel == QColor(50, 70, 132)) ++navy;
                if (pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200) ++white;
            }
        }
        const int all = shown.width() * shown.height();
        QVERIFY2(navy > all / 2, qPrintable(QString("%1 of %2 navy").arg(navy).arg(all)));
        // The lower limit proves that text was painted, the upper one that the background is not
        // white. In a box of 200 by 40 pixels, 8000 in all, navy would need more than 4000 pixels
        // and white between 21 and 1999.
        QVERIFY2(white > 20 && white < all / 4,
                 qPrintable(QString("%1 of %2 white").arg(white).arg(all)));
    }

    // Leaving each box with Tab looks up its city, and the service standard can be shown once both
    // points are known. No message may appear on the way.
    void zipAndTabShowCityAndServiceStandard() {
        MainWindowFixture f;
        f.typeInto("txtozip", "60601");
        f.tab();
        QCOMPARE(f.find<QLabel>("lblOrigCityState")->text(), QString("CHICAGO, IL"));
        QCOMPARE(f.focused(), QString("txtdzip"));
        f.typeInto("txtdzip", "10001");
        f.tab();
        QCOMPARE(f.find<QLabel>("lblDestCityState")->text(), QString("NEW YORK, NY"));
        QCOMPARE(f.find<QLabel>("lblService")->text(),
                 QString::fromUtf8("Halvorn Freight Service Standard: \u00BB2 Days"));
        QCOMPARE(int(f.state().rating.Origin.Country), 0);
        QCOMPARE(int(f.state().rating.Dest.Country), 0);
        QCOMPARE(f.dialogs.shown.size(), std::size_t{0});
    }

    // A saved default that is not one of the classes leaves its box empty,
    // and leaving the empty box is refused.
    void classBoxWithoutAClassIsRefused() {
        // The choice is matched as text: 92.5 is one of the classes, as the Exit test uses it, but
        // the saved 92.50 matches no entry.
        MainWindowFixture f({}, {"UPDATE tblConfig SET valuef='92.50' WHERE keyf='DC_defclass3'"});
        auto* box = f.find<QComboBox>("cmbclass_3");
        QCOMPARE(box->currentText(), QString());
        // The box must hold the focus first, because the refusal comes from leaving it.
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        f.dialogs.expectKey('\r');
        f.tab();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text,
                 QString("This is an illegal NMFC Class value.  Please correct"));
        QCOMPARE(f.dialogs.shown[0].title, QString("Error"));
        QCOMPARE(f.focused(), QString("cmbclass_3"));
    }

    // Enter moves through the boxes; the ocean volume takes digits and "." only.
    void enterMovesOnAndVolumeTakesNumbersOnly() {
        MainWindowFixture f;
        f.typeInto("txtweight_1", "300");
        // Enter goes from a line's weight to its class, and from the class to the weight of the
        // next line.
        QTest::keyClick(f.find<QLineEdit>("txtweight_1"), Qt::Key_Return);
        QCOMPARE(f.focused(), QString("cmbclass_1"));
        QTest::keyClick(f.find<QComboBox>("cmbclass_1"), Qt::Key_Return);
        QCOMPARE(f.focused(), QString("txtweight_2"));
        f.find<QComboBox>("cmbclass_4")->setFocus();
        QTest::keyClick(f.find<QComboBox>("cmbclass_4"), Qt::Key_Return);
        QCOMPARE(f.focused(), QString("cmbclass_4"));  // nothing after line 5
        auto* volume = f.find<QLineEdit>("txtOceanDensity");
        // Shown by hand, as no offshore destination was entered here and a hidden widget cannot
        // take the focus.
        volume->show();
        volume->setFocus();
        // The a and the minus sign are dropped as they are typed, so 4, 0, the point and 5 remain:
        // 40.5.
        QTest::keyClicks(volume, "4a0.5-");
        QTest::keyClick(volume, Qt::Key_Return);
        QCOMPARE(volume->text(), QString("40.5"));
        // Enter does not move on from the volume box.
        QCOMPARE(f.focused(), QString("txtOceanDensity"));
    }

    // Two Canadian points switch the lines to densities; a US point back.
    void canadianLaneTakesDensities() {
        MainWindowFixture f;
        f.enterLane("M5V 2T6", "h2x 1y4");
        // The postal code is put in capitals and loses its space once it is accepted: h2x 1y4
        // becomes H2X1Y4.
        QCOMPARE(f.find<QLineEdit>("txtdzip")->text(), QString("H2X1Y4"));
        QCOMPARE(f.find<QLabel>("lblclass_0")->text(), QString("Density"));
        QVERIFY(f.find<QLineEdit>("txtDensity_0")->isVisible());
        QVERIFY(f.find<QLabel>("lblPCF_0")->isVisible());
        QVERIFY(!f.find<QComboBox>("cmbclass_0")->isVisible());
        // With densities on screen, Tab must run weight, density, next weight; the hidden class
        // box may not take a stop in between.
        f.find<QLineEdit>("txtweight_0")->setFocus();
        f.tab();
        QCOMPARE(f.focused(), QString("txtDensity_0"));
        f.tab();
        QCOMPARE(f.focused(), QString("txtweight_1"));

        // One US point is enough to bring the class boxes back; the origin is still Canadian at
        // this step.
        f.typeInto("txtdzip", "10001");
        f.tab();
        QCOMPARE(f.find<QLabel>("lblclass_0")->text(), QString("Class"));
        QVERIFY(f.find<QComboBox>("cmbclass_0")->isVisible());
        QVERIFY(!f.find<QLineEdit>("txtDensity_0")->isVisible());
    }

    // The ZIP has no match, so the point stays at 99 and the cursor returns to the box that was
    // left.
    void unknownOriginIsRefused() {
        MainWindowFixture f;
        f.dialogs.expectKey('\r');
        f.typeInto("txtozip", "55555");
        f.tab();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text, QString("Origin was not verified.  Please try again."));
        QCOMPARE(f.dialogs.shown[0].title, QString("Data Entry Error"));
        QCOMPARE(f.focused(), QString("txtozip"));
        QCOMPARE(int(f.state().rating.Origin.Country), 99);
    }

    // Broken tariff data met by a check is an error message, never the end
    // of the program; the point stays to be entered again.
    void brokenDataIsShownAsAnError() {
        // Adds a city for 77777 and nothing else, so the ZIP has a name but lacks the other tariff
        // data that a verified point needs.
        MainWindowFixture f({}, {"INSERT INTO us_cities VALUES ('77777','NOWHERE','TX')"});
        f.dialogs.expectKey('\r');
        f.typeInto("txtozip", "77777");
        f.tab();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        // The plain title Error tells this failure from an ordinary refusal, which is titled Data
        // Entry Error.
        QCOMPARE(f.dialogs.shown[0].title, QString("Error"));
        // The message must name the data at fault; 777 is the first three digits of the ZIP.
        QVERIFY(f.dialogs.shown[0].text.contains("777"));
        QCOMPARE(int(f.state().rating.Origin.Country), 99);
        QVERIFY(f.window().isVisible());
    }

    // 99501 is refused as an origin because of where it lies, with a message of its own. The box
    // is emptied, and the cursor returns to it for another entry.
    void offshoreOriginIsRefused() {
        MainWindowFixture f;
        f.dialogs.expectKey('\r');
        f.typeInto("txtozip", "99501");
        f.tab();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text,
                 QString("Contact your HALVORN representative about outbound service from "
                         "Alaska."));
        QCOMPARE(f.dialogs.shown[0].title, QString("HALVORN Service"));
        QCOMPARE(f.find<QLineEdit>("txtozip")->text(), QString());
        QCOMPARE(f.focused(), QString("txtozip"));
    }

    // Covers the pick from search to end: leaving the box fills the list and sets LookupBusy, the
    // list takes the focus, and clicking a city writes it to the box, verifies the point and
    // clears the flag.
    void cityWithSeveralPlacesIsPicked() {
        MainWindowFixture f;
        f.typeInto("txtozip", "60601");
        f.tab();
        f.typeInto("txtdzip", "springfield");
        f.tab();
        auto* list = f.find<QListWidget>("lstCities");
        QVERIFY(list->isVisible());
        QVERIFY(f.find<QLabel>("lblChooseCity")->isVisible());
        QCOMPARE(list->count(), 2);
        QVERIFY(f.state().mainWindow.LookupBusy);
        QCOMPARE(f.focused(), QString("lstCities"));
        // The commands wait for the pick.
        f.click("lblRate");
        // No weight has been typed, so a Rate that really ran would have shown a refusal. An empty
        // record proves that the click was ignored.
        QCOMPARE(f.dialogs.shown.size(), std::size_t{0});
        QVERIFY(list->isVisible());

        // The full text is matched, as the search also found a Springfield in another state, and
        // the size is checked before ma[0] is used.
        const QList<QListWidgetItem*> ma = list->findItems("SPRINGFIELD, MA", Qt::MatchExactly);
        QCOMPARE(ma.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(ma[0]).center());
        // Lets events still in the queue run, so that the checks below see the finished pick.
        QApplication::processEvents();
        QCOMPARE(f.find<QLineEdit>("txtdzip")->text(), QString("SPRINGFIELD, MA"));
        QCOMPARE(f.find<QLabel>("lblDestCityState")->text(), QString("SPRINGFIELD, MA"));
        QVERIFY(!list->isVisible());
        QVERIFY(!f.state().mainWindow.LookupBusy);
        QCOMPARE(int(f.state().rating.Dest.Country), 0);
        // The list shows only city and state; the pick has to supply the ZIP that rating works
        // with.
        QCOMPARE(f.state().rating.Dest.PostalCode, std::string("01101"));
        QCOMPARE(f.focused(), QString("txtweight_0"));
        QCOMPARE(f.dialogs.shown.size(), std::size_t{0});
    }

    void leavingPickListWithoutPickIsRefused() {
        MainWindowFixture f;
        f.typeInto("txtozip", "springfield");
        f.tab();  // the search offers the list
        QVERIFY(f.find<QListWidget>("lstCities")->isVisible());
        f.dialogs.expectKey('\r');
        f.tab();  // leaving it with nothing picked
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        // Compared exactly, including the single space after the first sentence. The message for
        // Enter with no city highlighted has two spaces there, so one constant cannot serve both
        // tests.
        QCOMPARE(f.dialogs.shown[0].text,
                 QString("Origin was not verified. Choose a city.  Please try again."));
        QCOMPARE(f.focused(), QString("lstCities"));
        QVERIFY(f.state().mainWindow.LookupBusy);
    }

    void rateRefusals_data() {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<QStringList>("densities");
        QTest::addColumn<bool>("guaranteed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        const QString entry = "Data Entry Error";
        QTest::newRow("no weight") << "60601"
                                   << "62701" << QStringList{} << QStringList{} << false
                                   << "No commodity weight entered." << entry << "txtweight_0";
        QTest::newRow("gap in the lines")
            << "60601"
            << "62701" << QStringList{"100", "", "200"} << QStringList{} << false
            << "The commodity on line  2 is missing a weight value.  Please correct the problem."
            << entry << "txtweight_1";
        // Weights must be whole numbers: 12.5 is refused although it is a valid number.
        QTest::newRow("bad weight")
            << "60601"
            << "62701" << QStringList{"100", "12.5"} << QStringList{} << false
            << "The commodity on line  2 has an invalid weight value.  Please correct the "
               "problem."
            << entry << "txtweight_1";
        // Two weights but only one density, so the first line passes and the check stops at the
        // second.
        QTest::newRow("no density on a Canadian lane")
            << "M5V 2T6"
            << "h2x 1y4" << QStringList{"100", "200"} << QStringList{"10"} << false
            << "The commodity on line  2 is missing a density value.  Please correct the "
               "problem."
            << entry << "txtDensity_1";
        // This row alone sets guaranteed, which adds a picked guaranteed service to the tariff.
        // The message concerns the lane and not a box, hence the empty focus.
        QTest::newRow("guaranteed to an indirect point")
            << "60601"
            << "10001" << QStringList{"100"} << QStringList{} << true
            << "Cannot Guarantee, not direct points  "
            << "Service not Available"
            << "";
        // Lane and weight are both well formed here; what fails is service between the two points,
        // so the cursor goes back to the origin.
        QTest::newRow("unserved lane")
            << "60601"
            << "30301" << QStringList{"100"} << QStringList{} << false
            << "As of January 7, 2008 HALVORN does not service this lane.  Please contact your "
               "Service Center."
            << "No Service"
            << "txtozip";
    }
    void rateRefusals() {
        QFETCH(QString, origin);
        QFETCH(QString, dest);
        QFETCH(QStringList, weights);
        QFETCH(QStringList, densities);
        QFETCH(bool, guaranteed);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        // SELECT 1 changes nothing; it keeps the list of statements at one entry for the rows that
        // need no extra service.
        MainWindowFixture f({}, {guaranteed ? "INSERT INTO accessorials (Name, apply) VALUES "
                                              "('Halvorn GUARANTEED!',1)"
                                            : "SELECT 1"});
        // The lane comes first because it decides whether the lines show classes or densities, and
        // a hidden density box could not be typed into.
        f.enterLane(origin, dest);
        for (int i = 0; i < weights.size(); ++i)
            f.typeInto(QByteArray("txtweight_" + QByteArray::number(i)), weights[i]);
        for (int i = 0; i < densities.size(); ++i)
            f.typeInto(QByteArray("txtDensity_" + QByteArray::number(i)), densities[i]);
        // Remembered after the last entry and before Rate, as the guaranteed row must find the
        // focus unchanged.
        QWidget* before = QApplication::focusWidget();
        f.dialogs.expectKey('\r');
        f.click("lblRate");
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text, text);
        QCOMPARE(f.dialogs.shown[0].title, title);
        // With an empty column the expected name comes from the widget focused before Rate;
        // otherwise the row names the box at fault.
        QCOMPARE(f.focused(), focus.isEmpty() ? before->objectName() : focus);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // A Hawaii or Puerto Rico destination needs the ocean volume, which the
    // density calculator can work out.
    void oceanVolumeRefusalAndCalculator() {
        // Honolulu has to be added, since BeyondZip is set to 96813 below and must have a city
        // behind it in the tariff.
        MainWindowFixture f({}, {"INSERT INTO us_cities VALUES ('96813','HONOLULU','HI')"});
        f.enterLane("60601", "62701");
        f.typeInto("txtweight_0", "500");
        // The lane typed is an ordinary one, Chicago to Springfield. Setting BeyondZip directly
        // brings Rate to the ocean check without the offshore entry steps, which Form3OffshoreTest
        // covers.
        f.state().rating.Offshore.BeyondZip = "96813";  // what the offshore set-up leaves
        f.dialogs.expectKey('\r');
        QTest::keyClick(f.find<QLineEdit>("txtweight_0"), Qt::Key_Alt);  // Alt rates too
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text,
                 QString("You must specify a density value for ocean-going shipments."));
        QCOMPARE(f.focused(), QString("txtOceanDensity"));
        QVERIFY(f.find<tw::ClickableLabel>("lblClickHere")->isVisible());

        f.dialogs.expect([](QDialog& calculator) {
            // Only the first element names std::pair; the others take their type from it. The
            // width is typed as 4x0 and must arrive as 40, the value the expected volume is worked
            // out with.
            for (auto [box, text] : {std::pair{"txtH", "48"}, {"txtW", "4x0"}, {"txtD", "48"}}) {
                auto* edit = calculator.findChild<QLineEdit*>(box);
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, text);  // the letter is dropped
            }
            // The calculator must survive Escape. If it closed here, the click on lblYes that
            // follows could not hand the volume over.
            QTest::keyClick(&calculator, Qt::Key_Escape);  // no way out but Done
            QTest::mouseClick(calculator.findChild<tw::ClickableLabel*>("lblYes"), Qt::LeftButton);
        });
        f.click("lblClickHere");
        // 40/12 x 48/12 x 48/12 = 53.33333 cubic feet.
        QCOMPARE(f.find<QLineEdit>("txtOceanDensity")->text(), QString("53.33333"));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // While a modal window is open the Alt key belongs to it: the main
    // window does not rate a second time, even when the platform leaves the
    // main window active under the modal one.
    void altKeyWhileAModalWindowIsOpenDoesNotRate() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        f.enterLane("60601", "10001");
        auto* weight = f.find<QLineEdit>("txtweight_0");
        // Reproduces the awkward case by making the main window active again under the open dialog
        // and sending Alt straight to its weight box. Both dialog handlers below call it before
        // they close their dialog.
        auto altOnMainWindow = [&] {
            f.window().activateWindow();
            QApplication::processEvents();
            QTest::keyClick(weight, Qt::Key_Alt);
        };
        // A refusal's message window.
        f.dialogs.expect([&](QDialog& message) {
            altOnMainWindow();
            tw::test::TypeKey(message, '\r');
        });
        QTest::keyClick(weight, Qt::Key_Alt);
        // Two Alt presses were sent, one before the message and one while it was open. A single
        // recorded dialog shows that the second was ignored.
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text, QString("No commodity weight entered."));
        // The quote window.
        f.typeInto("txtweight_0", "1200");
        f.dialogs.expect([&](QDialog& quote) {
            altOnMainWindow();
            quote.reject();
        });
        QTest::keyClick(weight, Qt::Key_Alt);
        // The total is now two, the refusal and one quote; a third entry would mean that Alt had
        // rated again under the quote.
        QCOMPARE(f.dialogs.shown.size(), std::size_t{2});
        QCOMPARE(f.dialogs.shown[1].name, QString("frmQPO"));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // F1 opens the help pages at their contents page; closing them leaves
    // the entries as they were.
    void f1OpensTheHelpPages() {
        MainWindowFixture f(MainWindowFixture::OnSample{});
        f.typeInto("txtozip", "60601");
        QString title;
        QString page;
        // Starts as false so that a handler that never ran fails the check below.
        bool quietWhileOpen = false;
        f.dialogs.expect([&](QDialog& help) {
            auto* browser = help.findChild<QTextBrowser*>("brwHelp");
            title = browser->documentTitle();
            page = browser->source().fileName();
            // ChildWindowOpen can only be seen as true from inside the handler. By the time
            // keyClick returns the help window has closed and the flag must be false again.
            quietWhileOpen = f.state().mainWindow.ChildWindowOpen;
            QTest::mouseClick(help.findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
        });
        QTest::keyClick(f.find<QLineEdit>("txtozip"), Qt::Key_F1);
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].name, QString("HelpWindow"));
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(page, QString("index.html"));
        QCOMPARE(title, QString("Halvorn Freight Help"));
        QVERIFY(quietWhileOpen);
        QVERIFY(!f.state().mainWindow.ChildWindowOpen);
        // The origin was typed but not left, so closing the help window may neither clear nor
        // replace it.
        QCOMPARE(f.find<QLineEdit>("txtozip")->text(), QString("60601"));
    }

    // Moving onto a heading unfolds its own group and no other, and lights the heading white.
    // Moving onto the bare window folds the group in and turns the heading black again.
    void hoverFoldsGroupsOutAndBackgroundIn() {
        MainWindowFixture f;
        auto* customize = f.find<tw::ClickableLabel>("lblCustomize");
        QTest::mouseMove(customize);
        QApplication::processEvents();
        QVERIFY(f.find<tw::ClickableLabel>("lblCdnEXC")->isVisible());
        QVERIFY(!f.find<tw::ClickableLabel>("lblAbout")->isVisible());
        QCOMPARE(tw::LabelColor(*customize), QColor(Qt::white));
        QCOMPARE(f.window().hoveredLabel(), std::string("lblCustomize"));
        // The point has to lie on the window's background; over a label, the move would light that
        // one instead.
        QTest::mouseMove(&f.window(), QPoint(700, 60));
        QApplication::processEvents();
        QVERIFY(!f.find<tw::ClickableLabel>("lblCdnEXC")->isVisible());
        QCOMPARE(tw::LabelColor(*customize), QColor(Qt::black));
        QCOMPARE(f.window().hoveredLabel(), std::string(""));
    }

    // "Accessorial charges" unfolds the list on the timer's first tick.
    void accessorialListUnfolds() {
        MainWindowFixture f;
        auto* list = f.find<QListWidget>("lstAccessorials");
        QVERIFY(!list->isVisible());
        QCOMPARE(list->count(), 3);  // C.O.D., Liftgate, Residential; never HCDR
        // The entry lies in the Customize group, so the heading is hovered over first to unfold
        // it.
        QTest::mouseMove(f.find<tw::ClickableLabel>("lblCustomize"));
        f.click("lblApplyAccessorials");
        // The list opens from a timer, so the check is repeated for up to two seconds rather than
        // made once straight after the click.
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 2000);
        // Positions are given in twips at 15 to the pixel, so 4200 twips is 280 pixels and the
        // 1140 below is 76.
        QCOMPARE(list->y(), 4200 / 15);
        // At least its 1140 twips, rounded up to whole rows.
        QVERIFY(list->height() >= 1140 / 15);
        // No row may be cut at the lower edge. With rows 18 pixels high, for example, 76 pixels
        // would be rounded up to five rows, or 90.
        QCOMPARE(list->viewport()->height() % list->sizeHintForRow(0), 0);
        // A click on the window's background folds it away again.
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, QPoint(700, 60));
        QVERIFY(!list->isVisible());
    }

    // The standing picks are listed checked and run the pick rules as they
    // are listed: their flags are set, and a pick the rules exclude (a
    // liftgate on a guaranteed shipment) is refused, unchecked and unpicked.
    void standingPicksSetTheirFlags() {
        // Both services are added with apply at 0, so start-up lists them unpicked and shows no
        // refusal before the test is ready for one.
        MainWindowFixture f({}, {"INSERT INTO accessorials (Name, apply) VALUES "
                                 "('Halvorn GUARANTEED!',0),('Inside pickup and delivery',0)"});
        auto* list = f.find<QListWidget>("lstAccessorials");
        f.click("lblRate");  // no origin: the list is only saved and folded away
        QCOMPARE(list->count(), 0);
        // This is the program's own cursor and not a copy, so each seek here also moves the record
        // the program is on.
        tw::TableCursor& acc = *f.state().db().rsAccessorials;
        for (const char* name : {"Halvorn GUARANTEED!", "Inside pickup and delivery",
                                 "Liftgate service", "Residential delivery"}) {
            // The seek has to succeed before edit, since set and update work on the record it
            // found.
            QVERIFY(acc.seek("byname", {tw::Value{std::string(name)}}));
            acc.edit();
            acc.set("apply", std::int64_t{1});
            acc.update();
        }
        f.dialogs.expectKey('\r');
        // Activation fills the emptied list again from the table, and this is where the four picks
        // just stored meet the pick rules.
        f.window().Form_Activate();
        // Looks the entry up by name on each call and reads its check box. The name must be in the
        // list, because at(0) on an empty result is not allowed.
        auto checked = [list](const char* name) {
            return list->findItems(name, Qt::MatchExactly).at(0)->checkState() == Qt::Checked;
        };
        const tw::AccessorialPicks& picks = f.state().mainPicks;
        // Box and flag are tested together, as either could be set without the other.
        QVERIFY(checked("Halvorn GUARANTEED!") && picks.Guaranteed);
        QVERIFY(checked("Inside pickup and delivery") && picks.InsideDelivery);
        QVERIFY(checked("Residential delivery") && picks.Residential);
        QVERIFY(!checked("Liftgate service") && !picks.Liftgate);
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text,
                 QString("Cannot add a Liftgate service to a Guaranteed shipment.  "));
        QCOMPARE(f.dialogs.shown[0].title, QString("Service not Available"));
        QCOMPARE(f.dialogs.unexpected, 0);
        // The cursor has moved since the loop, so the record is sought again. Its apply value must
        // be back at 0, or the refused liftgate would return at the next listing.
        QVERIFY(acc.seek("byname", {tw::Value{std::string("Liftgate service")}}));
        QCOMPARE(acc.integer("apply"), std::int64_t{0});
        // The refusal's uncheck is not left waiting to swallow the user's
        // next click.
        list->findItems("C.O.D.", Qt::MatchExactly).at(0)->setCheckState(Qt::Checked);
        // The check box change must reach the table by itself, with no Rate or activation in
        // between.
        QVERIFY(acc.seek("byname", {tw::Value{std::string("C.O.D.")}}));
        QCOMPARE(acc.integer("apply"), std::int64_t{1});
    }

    // While the pick list waits, the group headings and Exit do nothing,
    // and the labels of the groups still light up.
    void waitingPickListHoldsTheCommands() {
        MainWindowFixture f;
        f.typeInto("txtozip", "springfield");
        f.tab();
        QVERIFY(f.state().mainWindow.LookupBusy);
        QTest::mouseMove(f.find<tw::ClickableLabel>("lblCustomize"));
        QApplication::processEvents();
        // Passing over a heading may not end the wait; the pick is still owed.
        QVERIFY(f.state().mainWindow.LookupBusy);
        QVERIFY(!f.find<tw::ClickableLabel>("lblCdnEXC")->isVisible());
        f.click("lblExit");
        // Exit normally asks first, so an empty record means that the click did nothing, not that
        // the question was answered.
        QCOMPARE(f.dialogs.shown.size(), std::size_t{0});
        QVERIFY(f.window().isVisible());
        auto* contact = f.find<tw::ClickableLabel>("lblContactDrelin");
        // Shown by hand because its group cannot unfold while the pick list waits, and a hidden
        // label gets no mouse moves.
        contact->show();
        QTest::mouseMove(contact);
        QApplication::processEvents();
        QCOMPARE(tw::LabelColor(*contact), QColor(Qt::white));
    }

    // Double-clicking the Origin caption stores the text now in the box as DC_origin, and the
    // message quotes that text. The origin was not left with Tab beforehand.
    void defaultOriginDoubleClickSaves() {
        MainWindowFixture f;
        f.typeInto("txtozip", "60601");
        f.dialogs.expectKey('\r');
        QTest::mouseDClick(f.find<tw::ClickableLabel>("lblOrigin"), Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text,
                 QString("60601 will be saved as the default origin ZIP/Postal code"));
        QCOMPARE(f.dialogs.shown[0].title, QString("Saved"));
        QCOMPARE(f.config("DC_origin"), std::string("60601"));
    }

    // A saved default origin fills the origin box at start-up.
    void savedOriginIsLookedUpAtStart() {
        // The saved value carries the city after a comma, and only the part before it, 60601, goes
        // into the box.
        MainWindowFixture f({}, {"UPDATE tblConfig SET valuef='60601, CHICAGO' WHERE "
                                 "keyf='DC_origin'"});
        QCOMPARE(f.find<QLineEdit>("txtozip")->text(), QString("60601"));
        QCOMPARE(f.find<QLabel>("lblOrigCityState")->text(), QString("CHICAGO, IL"));
        QCOMPARE(int(f.state().rating.Origin.Country), 0);
        // With the origin already verified, the clerk starts in the destination box.
        QCOMPARE(f.focused(), QString("txtdzip"));
    }

    // Closing a window opened from the tool labels makes the main window
    // active again: the saved default origin is put back and looked up.
    void menuWindowClosingPutsDefaultOriginBack() {
        MainWindowFixture f({}, {"UPDATE tblConfig SET valuef='60601' WHERE keyf='DC_origin'",
                                 "INSERT INTO tblConfig VALUES ('CDN_ExchangeRate','1.25')"});
        // Must differ from the saved 60601, or the test could not tell a restored origin from one
        // left alone.
        f.typeInto("txtozip", "10001");
        bool quietWhileOpen = false;
        f.dialogs.expect([&](QDialog& window) {
            quietWhileOpen = f.state().mainWindow.ChildWindowOpen;
            // Closes the window without touching its controls; what matters is the main window
            // becoming active afterwards.
            window.done(0);
        });
        QTest::mouseMove(f.find<tw::ClickableLabel>("lblCustomize"));
        f.click("lblCdnEXC");
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].name, QString("frmCdnRate"));
        QVERIFY(quietWhileOpen);
        // The flag has to be cleared on closing, as with the help window.
        QVERIFY(!f.state().mainWindow.ChildWindowOpen);
        QCOMPARE(f.find<QLineEdit>("txtozip")->text(), QString("60601"));
        QCOMPARE(f.find<QLabel>("lblOrigCityState")->text(), QString("CHICAGO, IL"));
        QCOMPARE(f.focused(), QString("txtdzip"));
    }

    // The first Exit is answered with N and must leave the window open with ChildWindowOpen
    // cleared, so that the second, answered with Y, can ask again and close it.
    void exitAsksAndNoKeepsTheWindow() {
        MainWindowFixture f;
        f.dialogs.expectKey('N');
        f.click("lblExit");
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].text, QString("Are you sure you want to exit Tollwise2008?"));
        QCOMPARE(f.dialogs.shown[0].title, QString("Exit Tollwise"));
        QVERIFY(f.window().isVisible());
        QVERIFY(!f.state().mainWindow.ChildWindowOpen);

        // Changed between the two exits, so the value read from the settings below can only have
        // been saved by the second one.
        f.find<QComboBox>("cmbclass_2")->setCurrentText("92.5");
        f.dialogs.expectKey('Y');
        f.click("lblExit");
        QVERIFY(!f.window().isVisible());
        QCOMPARE(f.config("DC_defclass2"), std::string("92.5"));
        // A class box that nobody touched is saved with the value it had at start-up.
        QCOMPARE(f.config("DC_defclass4"), std::string("85"));
    }

    // Starting without the settings table must end in one error message and a window where Exit
    // alone still works, so that the clerk can leave.
    void failedStartUpLeavesOnlyExit() {
        tw::test::AppFolderOptions broken;
        broken.leaveOutTables = {"tblConfig"};
        MainWindowFixture f(broken);
        QCOMPARE(f.dialogs.systemMessages.size(), std::size_t{1});
        // The message puts the error number on a line of its own, then names the missing table in
        // its text.
        QVERIFY(f.dialogs.systemMessages[0].text.startsWith("3078\n"));
        QVERIFY(f.dialogs.systemMessages[0].text.contains("tblConfig"));
        // The title lacks the rates date that a good start adds after the program's name.
        QCOMPARE(f.window().windowTitle(), QString("Tollwise2008"));
        QVERIFY(!f.find<QLineEdit>("txtozip")->isEnabled());
        QVERIFY(!f.find<tw::ClickableLabel>("lblRate")->isEnabled());
        QVERIFY(!f.find<tw::ClickableLabel>("lblCustomize")->isEnabled());
        QVERIFY(f.find<tw::ClickableLabel>("lblExit")->isEnabled());
        // A click on a disabled label must do nothing, so the next dialog recorded is Exit's
        // question and the count below is one.
        f.click("lblRate");
        QCOMPARE(f.dialogs.shown.size(), std::size_t{0});
        f.dialogs.expectKey('Y');
        f.click("lblExit");
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QVERIFY(!f.window().isVisible());
    }
};

// QTEST_MAIN supplies main with the application object the widgets need. The moc output must
// follow, as the Q_OBJECT class is defined in this source file.
QTEST_MAIN(Form3Test)
#include "Form3_test.moc"
