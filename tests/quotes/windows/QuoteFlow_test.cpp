// The whole road on the sample tariff and the real windows: a clerk types
// the shipment into the main window, rates it, reads the quote, adds a
// service in the quote (a fresh, re-rated quote), closes it, and rates
// again with the main window's own services only. The quote's figures are
// those the third-party rating harness prints for the same shipment.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include "app/SubsystemWindowTable.h"
#include "engine/AppState.h"
#include "platform/db/TableCursor.h"
#include "platform/widgets/ClickableLabel.h"
#include "quotes/windows/Form3.h"
#include "quotes/windows/frmQPO.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"
#include "support/windows/ScriptedDialogs.h"
#include "support/windows/TypeOver.h"

using tw::QuoteColumn;

namespace {

using Rows = QList<QStringList>;

// The quote window's grid as shown.
Rows readCells(const tw::frmQPO& w) {
    Rows rows;
    for (int r = 0;; ++r) {
        if (!w.cellLabel(r, QuoteColumn::Class)) break;
        QStringList row;
        for (int c = 0; c < 4; ++c) row << w.cellLabel(r, QuoteColumn(c))->text().trimmed();
        rows << row;
    }
    return rows;
}

bool hasTitle(const Rows& rows, const QString& title) {
    for (const QStringList& row : rows)
        if (row[2] == title) return true;
    return false;
}

// The Alt key alone, as the keyboard sends it: one press with its own
// modifier set.
// A lone Alt press: down and up with no other key between.
void pressAlt(QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Unfolds the quote window's accessorial list and picks a service, which
// closes the window and rates the shipment again.
void pickInQuote(tw::frmQPO& quote, const QString& service) {
    QTest::mouseClick(quote.findChild<QLabel*>("mlblAccess"), Qt::LeftButton);
    QTRY_VERIFY(!quote.unfoldTimer().isActive());
    auto* list = quote.findChild<QListWidget*>("lstAccessorials");
    QListWidgetItem* item = list->findItems(service, Qt::MatchExactly).at(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The colour a box's text is drawn in: "blue" when some of its pixels are
// pure blue, "black" when some are black and none blue, "other" else.
QString shownColour(QWidget& window, const char* name) {
    auto* box = window.findChild<QLineEdit*>(name);
    if (box == nullptr) return "(no box)";
    const QImage shown = box->grab().toImage();
    int blue = 0, black = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            if (pixel.blue() > 200 && pixel.red() < 40 && pixel.green() < 40) ++blue;
            if (pixel.blue() < 40 && pixel.red() < 40 && pixel.green() < 40) ++black;
        }
    }
    if (blue > 0) return "blue";
    return black > 0 ? "black" : "other";
}

// The harness's JSON for one shipment of the sample tariff.
QJsonObject thirdPartyRating(const QString& csvLine) {
    QTemporaryFile csv;
    if (!csv.open()) return {};
    csv.write("origin,dest,class1,weight1\n" + csvLine.toUtf8() + "\n");
    csv.flush();
    const QString harness = QDir(TW_APP_DIR "/../bench/tw-rate").filePath("tw-rate");
    QProcess run;
    run.start(harness, {csv.fileName()});
    if (!run.waitForFinished(30000)) return {};
    return QJsonDocument::fromJson(run.readAllStandardOutput()).object();
}

// The main window on the sample tariff, with a scratch user database.
struct SampleMainWindow {
    tw::test::TempDir user;
    tw::AppState state{tw::AppPaths{tw::test::SampleAppDir() + "/", user.path().string()}};
    tw::test::ScriptedDialogs dialogs;
    tw::Form3 main{state, dialogs, tw::SubsystemWindowTable()};

    bool start() {
        main.show();
        main.activateWindow();
        return QTest::qWaitForWindowActive(&main) && main.startedUp();
    }
};

}  // namespace

class QuoteFlowTest : public QObject {
    Q_OBJECT

private slots:
    void rateReadAddAServiceAndRateAgain() {
        SampleMainWindow w;
        QVERIFY(w.start());
        tw::AppState& state = w.state;
        tw::test::ScriptedDialogs& dialogs = w.dialogs;
        tw::Form3& main = w.main;

        tw::test::TypeOverAndTab(main, "txtozip", "60601");
        tw::test::TypeOverAndTab(main, "txtdzip", "30301");
        main.findChild<QComboBox*>("cmbclass_0")->setCurrentText("100");
        tw::test::TypeOverAndTab(main, "txtweight_0", "1200");

        Rows first, second, third;
        dialogs.expect([&](QDialog& d) {
            auto& quote = static_cast<tw::frmQPO&>(d);
            first = readCells(quote);
            pickInQuote(quote, "Sort and segregate");
        });
        dialogs.expect([&](QDialog& d) {
            second = readCells(static_cast<tw::frmQPO&>(d));
            QTest::mouseClick(d.findChild<QLabel*>("mlblDone"), Qt::LeftButton);
        });
        QTest::mouseClick(main.findChild<tw::ClickableLabel*>("lblRate"), Qt::LeftButton);
        QCOMPARE(dialogs.unexpected, 0);
        QCOMPARE(dialogs.pending(), std::size_t{0});

        // The quote's linehaul is the harness's best row for the shipment.
        const QJsonObject rated = thirdPartyRating("60601,30301,100,1200");
        QVERIFY2(!rated.isEmpty(), "the rating harness gave no answer");
        QJsonObject best;
        for (const QJsonValue& row : rated["rows"].toArray())
            if (row["row"].toInt() == rated["best_row"].toInt()) best = row.toObject();
        QCOMPARE(first[0], (QStringList{"100", "1200 lbs", "$" + best["rates"][0].toString(),
                                        "$" + best["gross"].toString()}));
        QCOMPARE(first[1][3], "$" + best["discount"].toString());
        QCOMPARE(first[2], (QStringList{"", "", "Net Charges", "$" + best["net"].toString()}));
        QVERIFY(hasTitle(first, "TOTAL CHARGES"));  // the sample tariff's fuel surcharge
        QVERIFY(!hasTitle(first, "Sort and segregate charge"));
        QVERIFY(hasTitle(second, "Sort and segregate charge"));
        QCOMPARE(second.mid(0, 3), first.mid(0, 3));

        // Done dropped the quote's own pick; the Alt key rates again.
        tw::TableCursor& acc = *state.db().rsAccessorials;
        QVERIFY(acc.seek("byname", {tw::Value{std::string("Sort and segregate")}}));
        QCOMPARE(acc.integer("temp on"), std::int64_t{0});
        dialogs.expect([&](QDialog& d) {
            third = readCells(static_cast<tw::frmQPO&>(d));
            QTest::mouseClick(d.findChild<QLabel*>("mlblDone"), Qt::LeftButton);
        });
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        pressAlt(&main);
        QCOMPARE(dialogs.unexpected, 0);
        QCOMPARE(dialogs.shown.size(), std::size_t{3});
        QCOMPARE(third, first);
    }

    // The main window's standing picks: liftgate, then the guaranteed
    // service, which is refused and unchecked again with one message.
    void mainListRefusesGuaranteedLiftgate() {
        SampleMainWindow w;
        QVERIFY(w.start());
        tw::AppState& state = w.state;
        tw::test::ScriptedDialogs& dialogs = w.dialogs;
        tw::Form3& main = w.main;
        auto* list = main.findChild<QListWidget*>("lstAccessorials");
        QTRY_VERIFY(list->count() > 0);
        auto item = [list](const char* name) {
            return list->findItems(name, Qt::MatchExactly).at(0);
        };
        item("Liftgate service")->setCheckState(Qt::Checked);
        QVERIFY(state.mainPicks.Liftgate);
        dialogs.expectKey('\r');
        item("Halvorn GUARANTEED!")->setCheckState(Qt::Checked);
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        QCOMPARE(dialogs.shown[0].title, QString("Service not Available"));
        QVERIFY(dialogs.shown[0].text.startsWith("Cannot Guarantee a Liftgate shipment."));
        QCOMPARE(item("Halvorn GUARANTEED!")->checkState(), Qt::Unchecked);
        QVERIFY(!state.mainPicks.Guaranteed);
        QCOMPARE(dialogs.unexpected, 0);
    }

    // The point boxes tell whether a class substitution priced the quote:
    // black when one applied, blue otherwise, on a fresh quote and on the
    // quote rated again after a service is added in it. Read from the
    // rendered boxes, as the clerk sees them.
    void pointBoxesAreBlackUnderAClassSubstitutionAndBlueWithout_data() {
        QTest::addColumn<bool>("substitution");
        QTest::addColumn<QString>("colour");
        QTest::newRow("no substitution: blue") << false << "blue";
        QTest::newRow("class substitution: black") << true << "black";
    }
    void pointBoxesAreBlackUnderAClassSubstitutionAndBlueWithout() {
        QFETCH(bool, substitution);
        QFETCH(QString, colour);
        SampleMainWindow w;
        QVERIFY(w.start());
        if (substitution) {
            // Every class of the default profile priced as class 55.
            w.state.db().dbTariff->execute(
                "UPDATE faktable SET profil = '010101010101010101010101010101010101' "
                "WHERE zip = 'ALL'");
        }
        tw::test::TypeOverAndTab(w.main, "txtozip", "60601");
        tw::test::TypeOverAndTab(w.main, "txtdzip", "30301");
        w.main.findChild<QComboBox*>("cmbclass_0")->setCurrentText("100");
        tw::test::TypeOverAndTab(w.main, "txtweight_0", "1200");
        QStringList fresh, again;
        QString classShown;
        bool applied = !substitution;
        w.dialogs.expect([&](QDialog& d) {
            auto& quote = static_cast<tw::frmQPO&>(d);
            applied = w.state.rating.Fak.FakApplied;
            classShown = quote.cellLabel(0, QuoteColumn::Class)->text();
            fresh = {shownColour(quote, "txtOriginZip"), shownColour(quote, "txtDestZip")};
            pickInQuote(quote, "Sort and segregate");
        });
        w.dialogs.expect([&](QDialog& d) {
            again = {shownColour(d, "txtOriginZip"), shownColour(d, "txtDestZip")};
            QTest::mouseClick(d.findChild<QLabel*>("mlblDone"), Qt::LeftButton);
        });
        QTest::mouseClick(w.main.findChild<tw::ClickableLabel*>("lblRate"), Qt::LeftButton);
        QCOMPARE(w.dialogs.unexpected, 0);
        QCOMPARE(applied, substitution);
        QCOMPARE(classShown, QString("100"));  // the class as entered, either way
        QCOMPARE(fresh, QStringList({colour, colour}));
        QCOMPARE(again, QStringList({colour, colour}));
    }
};

QTEST_MAIN(QuoteFlowTest)
#include "QuoteFlow_test.moc"
