// The quote harness against the quote window: for each shape of shipment a
// clerk can quote (US, cross-border with services, within Canada with
// densities and taxes, C.O.D., guaranteed, Canadian funds, Alaska, Hawaii,
// Puerto Rico, a refused point), the shipment is typed into the real main
// window of the sample tariff and rated, the quote window's cells are read,
// and tw-quote is run on the same shipment. Every cell, the discount box,
// the offer lines and the service standard must agree, so the harness and
// the window cannot drift apart.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QTest>
#include <functional>

#include "engine/Settings.h"
#include "platform/widgets/ClickableLabel.h"
#include "quotes/windows/frmQPO.h"
#include "support/windows/MainWindowFixture.h"

using tw::QuoteColumn;
using tw::test::MainWindowFixture;

namespace {

// What a quote shows, in the harness's JSON shape.
QJsonObject shownQuote(const tw::frmQPO& w, const QString& origin, const QString& dest) {
    QJsonArray rows;
    // The number of the last row with any text in it. It starts at -1, so a grid that is blank
    // throughout gives an empty array below.
    int last = -1;
    QList<QJsonArray> all;
    for (int r = 0; w.cellLabel(r, QuoteColumn::Class) != nullptr; ++r) {
        QJsonArray row;
        for (int c = 0; c < 4; ++c) {
            const QString text = w.cellLabel(r, QuoteColumn(c))->text();
            // The blank test trims, but the cell goes in exactly as shown, so leading or trailing
            // spaces count in the later comparison.
            if (!text.trimmed().isEmpty()) last = r;
            row.append(text);
        }
        all << row;
    }
    // Blank rows after the last filled one are cut, while those in between stay. With text in rows
    // 0, 1 and 4 only, last is 4 and five rows come out, two of them blank.
    for (int r = 0; r <= last; ++r) rows.append(all[r]);
    QJsonArray offer;
    const auto* first = w.findChild<QLabel*>("qmrqQPO1");
    // The first label decides for all three lines. When it is hidden the offer is an empty array,
    // whatever text the labels still hold.
    if (first->isVisibleTo(&w)) {
        for (const char* name : {"qmrqQPO1", "qmrqQPO2", "qmrqQPO3"})
            offer.append(w.findChild<QLabel*>(name)->text());
    }
    // The two points are passed through from the request and not read from the window, so they
    // can't reveal a difference. The other four values come from the widgets.
    return {{"origin", origin}, {"dest", dest},
            {"rows", rows},     {"discount", w.findChild<QLineEdit*>("txtChgDisc")->text()},
            {"offer", offer},   {"service", w.findChild<QLabel*>("mlblService")->text()}};
}

// The harness's answer for one request line.
QJsonObject harnessQuote(const QByteArray& request) {
    // The file is deleted when this object goes out of scope, so the process has to finish inside
    // this function.
    QTemporaryFile file;
    if (!file.open()) return {};
    file.write(request + "\n");
    // The tool opens the file by name in another process, so the line must leave Qt's buffer
    // before the start.
    file.flush();
    QProcess run;
    run.start(QDir(TW_APP_DIR "/../bench/tw-quote").filePath("tw-quote"), {file.fileName()});
    // This is also false when the program can't be started. That, a run of over 30 seconds and
    // output that isn't a JSON object all give an empty object, which the caller takes as no
    // answer.
    if (!run.waitForFinished(30000)) return {};
    return QJsonDocument::fromJson(run.readAllStandardOutput()).object();
}

// Clicks the entry whose text matches in full. A missing entry aborts the whole test program, not
// just the current row.
void clickItem(QListWidget* list, const QString& text) {
    const auto items = list->findItems(text, Qt::MatchExactly);
    if (items.isEmpty()) qFatal("no list entry %s", qPrintable(text));
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items[0]).center());
    QApplication::processEvents();
}

// One shipment told twice, as harness input and as steps in the window; a change to one side needs
// the same change in the other. Shapes are filled by position, so a skipped step is written {} and
// an empty function is not called.
struct Shape {
    QByteArray request;                                   // one line of tw-quote input
    std::function<void(MainWindowFixture&)> enter;        // the same shipment typed in
    std::function<void(MainWindowFixture&)> beforeQuote;  // dialogs shown while building
    std::function<void(QDialog&)> inQuote;                // commands pressed on the quote
    bool refused = false;                                 // the main window refuses it
};

// An empty class leaves the line's class box untouched.
void typeLine(MainWindowFixture& f, int line, const QString& weight, const QString& cls) {
    f.typeInto(qPrintable(QString("txtweight_%1").arg(line)), weight);
    if (!cls.isEmpty())
        f.find<QComboBox>(qPrintable(QString("cmbclass_%1").arg(line)))->setCurrentText(cls);
}

void tick(MainWindowFixture& f, const char* service) {
    auto* list = f.find<QListWidget>("lstAccessorials");
    // Waits for the list to fill, since an entry can't be looked up before then.
    QTRY_VERIFY(list->count() > 0);
    const auto items = list->findItems(service, Qt::MatchExactly);
    if (items.isEmpty()) qFatal("no service %s", service);
    items[0]->setCheckState(Qt::Checked);
}

// Stores the value, then loads the settings again. The request must carry the same value under
// "settings" for both sides to rate alike.
void setConfig(MainWindowFixture& f, const char* key, const char* value) {
    tw::SetConfigValue(f.state(), key, value);
    tw::LoadSettings(f.state());
}

// The key is both the test row's name and the way back to the shape, so a repeated name would
// replace the earlier shape. QMap sorts its keys, so rows run in alphabetical order and not as
// written here.
QMap<QString, Shape> shapes() {
    QMap<QString, Shape> s;
    s["US, one line"] = {
        R"({"origin":"60601","dest":"30301","lines":[{"weight":"1200","class":"100"}]})",
        [](MainWindowFixture& f) {
            f.enterLane("60601", "30301");
            typeLine(f, 0, "1200", "100");
        }};
    s["cross-border, two lines, liftgate"] = {
        R"({"origin":"60601","dest":"M5V 2T6","lines":[{"weight":"800","class":"70"},{"weight":"300","class":"85"}],"picks":["Liftgate service"]})",
        [](MainWindowFixture& f) {
            tick(f, "Liftgate service");
            f.enterLane("60601", "M5V 2T6");
            typeLine(f, 0, "800", "70");
            typeLine(f, 1, "300", "85");
        }};
    // One postal code is typed without a space and one with it. The line gets a density of 12 and
    // no class, as in the request.
    s["within Quebec, density and taxes"] = {
        R"({"origin":"H2X1Y4","dest":"H7N 1A1","lines":[{"weight":"1000","density":"12"}]})",
        [](MainWindowFixture& f) {
            f.enterLane("H2X1Y4", "H7N 1A1");
            f.typeInto("txtweight_0", "1000");
            f.typeInto("txtDensity_0", "12");
        }};
    s["guaranteed service"] = {
        R"({"origin":"60601","dest":"30301","lines":[{"weight":"1200","class":"100"}],"picks":["Halvorn GUARANTEED!"]})",
        [](MainWindowFixture& f) {
            tick(f, "Halvorn GUARANTEED!");
            f.enterLane("60601", "30301");
            typeLine(f, 0, "1200", "100");
        }};
    s["C.O.D. of $500"] = {
        R"({"origin":"60601","dest":"30301","lines":[{"weight":"1200","class":"100"}],"picks":["C.O.D."],"cod_amount":"500"})",
        [](MainWindowFixture& f) {
            tick(f, "C.O.D.");
            f.enterLane("60601", "30301");
            typeLine(f, 0, "1200", "100");
        },
        [](MainWindowFixture& f) {
            // This dialog opens when the rate label is clicked, ahead of the quote, so it has to
            // be queued before the quote's own handler.
            f.dialogs.expect([](QDialog& cod) {
                auto* box = cod.findChild<QLineEdit*>("mskCOD");
                box->setFocus();
                QTest::keyClicks(box, "500");
                QTest::mouseClick(cod.findChild<tw::ClickableLabel*>("lblDone"), Qt::LeftButton);
            });
        }};
    s["Canadian funds at 1.3"] = {
        R"({"origin":"60601","dest":"M5V2T6","lines":[{"weight":"1200","class":"100"}],"settings":{"CDN_ExchangeRate":"1.3"},"canadian_funds":true})",
        [](MainWindowFixture& f) {
            setConfig(f, "CDN_ExchangeRate", "1.3");
            f.enterLane("60601", "M5V2T6");
            typeLine(f, 0, "1200", "100");
        },
        {},
        [](QDialog& quote) {
            // Pressed before the cells are read, to match "canadian_funds" in the request.
            QTest::mouseClick(quote.findChild<tw::ClickableLabel*>("mlblCDNExch"), Qt::LeftButton);
        }};
    s["fuel surcharge of 12%"] = {
        R"({"origin":"60601","dest":"10001","lines":[{"weight":"3000","class":"65"}],"settings":{"FSC_fsc":"12"}})",
        [](MainWindowFixture& f) {
            setConfig(f, "FSC_fsc", "12");
            f.enterLane("60601", "10001");
            typeLine(f, 0, "3000", "65");
        }};
    s["Alaska city picked, military base"] = {
        R"({"origin":"60601","dest":"FAIRBANKS, AK","lines":[{"weight":"800","class":"100"}],"military":"yes"})",
        [](MainWindowFixture& f) {
            f.typeInto("txtozip", "60601");
            f.tab();
            f.typeInto("txtdzip", "fairbanks");
            f.tab();
            // Queued before the city is clicked, because that click brings up the question. The
            // request names the city as the list shows it, not as typed.
            f.dialogs.expect([](QDialog& military) {
                QTest::mouseClick(military.findChild<QWidget*>("OptMil"), Qt::LeftButton);
                QTest::mouseClick(military.findChild<tw::ClickableLabel*>("lblMil"),
                                  Qt::LeftButton);
            });
            clickItem(f.find<QListWidget>("lstCities"), "FAIRBANKS, AK");
            typeLine(f, 0, "800", "100");
        }};
    s["Hawaii, dock drop"] = {
        R"({"origin":"60601","dest":"honolulu oahu","lines":[{"weight":"800","class":"100"}],"ocean_cube":"100","hawaii":{"dock_drop":true}})",
        [](MainWindowFixture& f) {
            f.enterLane("60601", "honolulu oahu");
            typeLine(f, 0, "800", "100");
            f.typeInto("txtOceanDensity", "100");
            f.find<QCheckBox>("chkHawaiiDockDrop")->setChecked(true);
        }};
    s["Puerto Rico by Jacksonville"] = {
        R"({"origin":"60601","dest":"00901","lines":[{"weight":"800","class":"100"}],"ocean_cube":"100","pr_port":"Jacksonville"})",
        [](MainWindowFixture& f) {
            f.typeInto("txtozip", "60601");
            f.tab();
            f.typeInto("txtdzip", "00901");
            // Queued between typing the point and tabbing out, since leaving the box raises the
            // port question. The option picked here has to match "pr_port".
            f.dialogs.expect([](QDialog& port) {
                QTest::mouseClick(port.findChild<QRadioButton*>("OptFL"), Qt::LeftButton);
                QTest::mouseClick(port.findChild<tw::ClickableLabel*>("lblPort"), Qt::LeftButton);
            });
            f.tab();
            typeLine(f, 0, "800", "100");
            f.typeInto("txtOceanDensity", "100");
        }};
    s["destination not found"] = {
        R"({"origin":"60601","dest":"99999","lines":[{"weight":"1200","class":"100"}]})",
        [](MainWindowFixture& f) {
            f.typeInto("txtozip", "60601");
            f.tab();
            f.typeInto("txtdzip", "99999");
            // Return closes the message that the tab below brings up. The entry ends there, with
            // no weight or class typed, because the point alone is refused.
            f.dialogs.expectKey('\r');
            f.tab();
        },
        {},
        {},
        true};
    return s;
}

}  // namespace

// Runs one test per shape: the harness answers first, then a new main window is filled in, rated
// and compared with that answer.
class QuoteHarnessTest : public QObject {
    Q_OBJECT

private slots:
    void harnessShowsWhatTheQuoteWindowShows_data() {
        QTest::addColumn<QString>("shape");
        for (const QString& name : shapes().keys()) QTest::newRow(qPrintable(name)) << name;
    }
    void harnessShowsWhatTheQuoteWindowShows() {
        QFETCH(QString, shape);
        // A copy, because the map it comes from is gone at the end of this statement.
        const Shape s = shapes()[shape];
        const QJsonObject request = QJsonDocument::fromJson(s.request).object();
        const QJsonObject fromHarness = harnessQuote(s.request);
        QVERIFY2(!fromHarness.isEmpty(), "tw-quote gave no answer");

        MainWindowFixture f(MainWindowFixture::OnSample{});
        s.enter(f);
        // A refused shape is never rated. The last message shown must equal the harness's "error"
        // text, and the check for an empty list keeps back() valid.
        if (s.refused) {
            QCOMPARE(f.dialogs.unexpected, 0);
            QVERIFY(!f.dialogs.shown.empty());
            QCOMPARE(fromHarness["error"].toString(), f.dialogs.shown.back().text);
            return;
        }
        if (s.beforeQuote) s.beforeQuote(f);
        QJsonObject fromWindow;
        // Runs while the rate click below is still in progress, so fromWindow is filled when that
        // click returns. The cast relies on the quote being the next dialog after those queued
        // earlier.
        f.dialogs.expect([&](QDialog& d) {
            auto& quote = static_cast<tw::frmQPO&>(d);
            if (s.inQuote) s.inQuote(quote);
            fromWindow =
                shownQuote(quote, request["origin"].toString(), request["dest"].toString());
            // The cells are read before this click closes the quote.
            QTest::mouseClick(quote.findChild<tw::ClickableLabel*>("mlblDone"), Qt::LeftButton);
        });
        f.click("lblRate");
        QCOMPARE(f.dialogs.unexpected, 0);
        // A handler still waiting means an expected dialog never opened, and fromWindow may then
        // be empty.
        QCOMPARE(f.dialogs.pending(), std::size_t{0});
        // Checked ahead of the values, so a refusal fails with the harness's own reason and not as
        // a difference in the rows.
        QVERIFY2(!fromHarness.contains("error"),
                 qPrintable("the harness refused: " + fromHarness["error"].toString()));
        // The match is exact, down to the number of rows. A failure prints both sides of the first
        // key that differs.
        for (const char* key : {"rows", "discount", "offer", "service"}) {
            QVERIFY2(fromWindow[key] == fromHarness[key],
                     qPrintable(QString("%1\nwindow:  %2\nharness: %3")
                                    .arg(key,
                                         QJsonDocument(QJsonObject{{key, fromWindow[key]}})
                                             .toJson(QJsonDocument::Compact),
                                         QJsonDocument(QJsonObject{{key, fromHarness[key]}})
                                             .toJson(QJsonDocument::Compact))));
        }
    }
};

// Supplies main() with the application object that widgets need. The moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(QuoteHarnessTest)
#include "QuoteHarness_test.moc"
