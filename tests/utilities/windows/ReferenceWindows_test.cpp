// The reference windows opened from the main window on a scratch copy of
// the sample tariff: the quick-reference pages (a charge opens the tariff
// item window on its item, the arrows page through, Done returns), the
// tariff item window, the service-centre finder, the help window and About.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/LabelHover.h"
#include "platform/widgets/LocalPage.h"
#include "support/windows/FindControl.h"
#include "support/windows/MainWindowFixture.h"

using tw::ClickableLabel;
using tw::test::MainWindowFixture;

namespace {

// Clicks a label by name and then lets queued events run, so the caller can read the result at
// once. A missing label is recorded as a failure, but QVERIFY2 leaves only this helper and the
// caller goes on.
void click(QWidget& window, const char* name) {
    auto* label = window.findChild<ClickableLabel*>(name);
    QVERIFY2(label != nullptr, name);
    QTest::mouseClick(label, Qt::LeftButton);
    QApplication::processEvents();
}

template <typename T>
T* child(QWidget& window, const char* name) {
    return tw::test::Find<T>(window, name);
}

// Gives the last part of the browser's address only: a page at ".../Drelin199/206.htm" comes back
// as "206.htm", whatever folder the scratch copy is in.
QString pageShown(QWidget& window, const char* viewer) {
    return child<QTextBrowser>(window, viewer)->source().fileName();
}

// Builds the move event by hand and delivers it before returning, so the colour can be read on the
// next line. The real pointer stays where it is.
void pointerMove(QWidget& widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

QString text(QWidget& window, const char* label) {
    return child<QLabel>(window, label)->text();
}

}  // namespace

class ReferenceWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_main;

    // Valid only between init() and cleanup(); outside them m_main is null.
    MainWindowFixture& f() { return *m_main; }
    tw::AppState& state() { return f().state(); }
    // Changes the scratch tariff of the current test only. Tests call it before opening the
    // window, so that the window reads the changed tables.
    void sql(const std::string& statement) { state().db().dbTariff->execute(statement); }
    // With the sample's date this ends in "(effective January 7, 2008)". The four quick-reference
    // pages share this title.
    QString caption() {
        return "Rates and Charges for Accessorial and Terminal Services (effective " +
               QString::fromStdString(state().settings.EffectiveDate) + ")";
    }
    // Answers the next message window with Enter, checking what it says.
    void answerMessage(const QString& title, const QString& message) {
        // The title and text are captured by value, because the handler runs after this function
        // has returned. The message being answered is already the last entry of shown when the
        // handler starts.
        f().dialogs.expect([this, title, message](QDialog& d) {
            QCOMPARE(f().dialogs.shown.back().title, title);
            QCOMPARE(f().dialogs.shown.back().text, message);
            tw::test::TypeKey(d, '\r');
        });
    }
    // The names come in the order the windows opened, message windows included, so a comparison
    // also catches an extra window.
    QStringList shownNames() {
        QStringList names;
        for (const auto& w : f().dialogs.shown) names << w.name;
        return names;
    }

private slots:
    // Runs before each test and each data row, so a table changed or emptied by one does not reach
    // the next.
    void init() {
        m_main = std::make_unique<MainWindowFixture>(MainWindowFixture::OnSample{});
        // The About test spells this date out, so a sample with another date fails here first,
        // with a clearer message.
        QCOMPARE(state().settings.EffectiveDate, std::string("January 7, 2008"));
    }
    // Runs after each test. A window nobody expected, an expected window that did not open, or a
    // child-window flag left on fails the test even if its own checks passed.
    void cleanup() {
        QCOMPARE(f().dialogs.unexpected, 0);
        QCOMPARE(f().dialogs.pending(), std::size_t(0));
        QVERIFY(!state().mainWindow.ChildWindowOpen);
        // Comes last, as the checks above go through the fixture.
        m_main.reset();
    }

    void aChargeOpensTheTariffItemOnItsItem_data() {
        QTest::addColumn<int>("downs");  // arrows clicked down from A-D first
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("charge");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("page");
        // Positions in the tariff list by title; C.O.D. and Order Notify are
        // both item 206, Container Freight Station and Pier and Wharf 219.
        QTest::newRow("A-D C.O.D.") << 0 << "frmQckAD"
                                    << "Label3_4" << 7 << "206.htm";
        QTest::newRow("A-D C.O.D. cancel") << 0 << "frmQckAD"
                                           << "Label3_5" << 7 << "206.htm";
        QTest::newRow("A-D Container Freight Station") << 0 << "frmQckAD"
                                                       << "Label3_15" << 47 << "219.htm";
        // A charge whose text matches no tariff title still opens the window, on position 0 and
        // its page 100.htm.
        QTest::newRow("A-D \"charges\" has no item: first entry") << 0 << "frmQckAD"
                                                                  << "Label3_3" << 0 << "100.htm";
        QTest::newRow("A-D \"(Whichever is greater)\": first entry")
            << 0 << "frmQckAD"
            << "Label3_8" << 0 << "100.htm";
        QTest::newRow("E-L Excessive Value") << 1 << "frmQckEL"
                                             << "Label3_41" << 21 << "227.htm";
        QTest::newRow("M-R Order Notify") << 2 << "frmQckMR"
                                          << "Label3_1" << 7 << "206.htm";
        QTest::newRow("M-R Pier and Wharf") << 2 << "frmQckMR"
                                            << "Label3_4" << 47 << "219.htm";
        QTest::newRow("M-R lineal foot table cell") << 2 << "frmQckMR"
                                                    << "Label3_27" << 36 << "234.htm";
        // Three arrows down lead from A-D through E-L and M-R to S-Z. Position and page number are
        // unrelated: this title is at position 59, while its page is 24.htm.
        QTest::newRow("S-Z Standard Delivery Service Guarantee") << 3 << "frmQckSZ"
                                                                 << "Label3_16" << 59 << "24.htm";
        QTest::newRow("S-Z Weighing of Shipments") << 3 << "frmQckSZ"
                                                   << "Label3_7" << 62 << "239.htm";
    }

    void aChargeOpensTheTariffItemOnItsItem() {
        QFETCH(int, downs);
        QFETCH(QString, form);
        QFETCH(QString, charge);
        QFETCH(int, position);
        QFETCH(QString, page);
        // Expected windows are answered in the order queued, so this must match the order of
        // opening. With downs = 2, A-D and E-L each get a click on the arrow, the next handler
        // meets M-R, and the last one meets the tariff window.
        for (int i = 0; i < downs; ++i) f().dialogs.expect([](QDialog& d) { click(d, "imgDown"); });
        // -1 is no list position, so the comparison fails if the tariff window's handler does not
        // run.
        int selected = -1;
        QString shown, title, itemTitle;
        bool pageStillOpen = false;
        f().dialogs.expect([&](QDialog& d) {
            QCOMPARE(d.objectName(), form);
            QCOMPARE(d.windowTitle(), caption());
            // The tariff window opens inside this click and is answered by the handler queued
            // next. The click returns once that window is closed, so the line after it tells
            // whether the page outlived it.
            click(d, charge.toUtf8().constData());
            pageStillOpen = d.isVisible();
            click(d, "mlblDone");
        });
        f().dialogs.expect([&](QDialog& d) {
            title = d.windowTitle();
            auto* list = child<QComboBox>(d, "cmbTrfIndex");
            selected = list->currentIndex();
            itemTitle = list->currentText();
            shown = pageShown(d, "brwTariff");
            click(d, "lblDone");
        });
        f().click("lblQuickRef");
        QCOMPARE(title, QString("Halvorn Freight Tariff HLVN 199-R"));
        QCOMPARE(selected, position);
        QCOMPARE(shown, page);
        QVERIFY(!itemTitle.isEmpty());
        QVERIFY(pageStillOpen);
        // The charge opened the tariff window itself, and no message followed it.
        QCOMPARE(shownNames().last(), QString("frmTrfDetail"));
    }

    void arrowsPageThroughAndDoneReturnsToTheMainWindow() {
        QStringList captions;
        // Queues the answer for one page: the label named first must be there, the second must
        // not, and then the third is clicked. The names are captured by value because the handlers
        // run after step has returned. "none" is a name no label has, for pages with both arrows.
        const auto step = [&](const char* has, const char* lacks, const char* next) {
            f().dialogs.expect([&captions, has, lacks, next](QDialog& d) {
                captions << d.windowTitle();
                QVERIFY(d.findChild<ClickableLabel*>(has) != nullptr);
                QVERIFY(d.findChild<ClickableLabel*>(lacks) == nullptr);
                click(d, next);
            });
        };
        step("imgDown", "imgUp", "imgDown");   // A-D
        step("imgUp", "none", "imgDown");      // E-L
        step("imgDown", "none", "imgUp");      // M-R, back up
        step("imgDown", "none", "imgDown");    // E-L
        step("imgUp", "none", "imgDown");      // M-R
        step("imgUp", "imgDown", "mlblDone");  // S-Z
        f().click("lblQuickRef");
        // One name for each of the six steps. E-L and M-R appear twice because going back up opens
        // a page anew.
        QCOMPARE(shownNames(), (QStringList{"frmQckAD", "frmQckEL", "frmQckMR", "frmQckEL",
                                            "frmQckMR", "frmQckSZ"}));
        for (const QString& c : captions) QCOMPARE(c, caption());

        // Done from M-R straight back: no page left open beneath.
        f().dialogs.shown.clear();
        f().dialogs.expect([](QDialog& d) { click(d, "imgDown"); });
        f().dialogs.expect([](QDialog& d) { click(d, "imgDown"); });
        // Enter does on M-R what a click on Done does.
        f().dialogs.expect([](QDialog& d) { tw::test::TypeKey(d, '\r'); });
        f().click("lblQuickRef");
        QCOMPARE(shownNames(), (QStringList{"frmQckAD", "frmQckEL", "frmQckMR"}));
    }

    // Done lights blue on the light pages and white on the dark tariff
    // window; the pointer back on the window puts it back to black. The
    // moves go straight to the widgets: the main window beneath would take
    // a pointer move made through the screen.
    void doneLightsUnderThePointer() {
        // A default QColor is invalid and equals no real colour, so a hover that did not run
        // cannot pass.
        QColor onPage, offPage, onTariff, offTariff;
        const auto hover = [](QDialog& d, const char* name, QColor& on, QColor& off) {
            auto* done = child<ClickableLabel>(d, name);
            pointerMove(*done, done->rect().center());
            on = tw::LabelColor(*done);
            // The point is near the lower left corner of the window, and the event goes to the
            // window itself. That is what puts the label back to its normal colour.
            pointerMove(d, QPoint(2, d.height() - 2));
            off = tw::LabelColor(*done);
        };
        f().dialogs.expect([&](QDialog& d) {
            hover(d, "mlblDone", onPage, offPage);
            // Opens the tariff window, whose handler below runs its own hover before this click
            // returns.
            click(d, "Label3_0");
            click(d, "mlblDone");
        });
        f().dialogs.expect([&](QDialog& d) {
            hover(d, "lblDone", onTariff, offTariff);
            click(d, "lblDone");
        });
        f().click("lblQuickRef");
        QCOMPARE(onPage, QColor(Qt::blue));
        QCOMPARE(offPage, QColor(Qt::black));
        QCOMPARE(onTariff, QColor(Qt::white));
        QCOMPARE(offTariff, QColor(Qt::black));
    }

    void theTariffWindowOpensOnTheFirstItemAndShowsAPickedOne() {
        // The title sorts after the others, so the new entry is the last in the list, and 999.htm
        // has no page file. This gives a missing page without removing a real one.
        sql("INSERT INTO tariff (Title, Item) VALUES ('Zz page not delivered', 999)");
        QString first, picked, focus, missing, back, backText;
        f().dialogs.expect([&](QDialog& d) {
            QCOMPARE(text(d, "Label1"), QString("Choose a subject from this list"));
            first = pageShown(d, "brwTariff");
            auto* list = child<QComboBox>(d, "cmbTrfIndex");
            list->setFocus();
            // The choice is made with a key, as a user would make it. The page changes and the
            // focus moves to the browser, so that further keys scroll the page instead of changing
            // the subject.
            QTest::keyClick(list, Qt::Key_Down);
            QApplication::processEvents();
            picked = pageShown(d, "brwTariff");
            // focusWidget() may be null; the empty name then fails the comparison instead of
            // crashing the test.
            focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
            list->setCurrentIndex(list->count() - 1);
            missing = child<QTextBrowser>(d, "brwTariff")->toPlainText();
            list->setCurrentIndex(0);
            back = pageShown(d, "brwTariff");
            backText = child<QTextBrowser>(d, "brwTariff")->toPlainText();
            tw::test::TypeKey(d, '\r');
        });
        f().click("lblDetail");
        QCOMPARE(first, QString("100.htm"));   // "Absolute Minimum Charge"
        QCOMPARE(picked, QString("203.htm"));  // "Advancing Charges"
        QCOMPARE(focus, QString("brwTariff"));
        // The message names the full path of the page. The folder is joined straight onto AppPath,
        // which therefore has to end in a separator.
        QCOMPARE(missing, tw::MissingPageText(QString::fromStdString(tw::AppPath(state())) +
                                              "Drelin199/999.htm"));
        // A page found again after a missing one is shown, not the message.
        QCOMPARE(back, QString("100.htm"));
        QVERIFY(!backText.isEmpty() && !backText.contains("missing"));
    }

    // A tariff table that cannot be read is an error message, no window.
    void anUnreadableTariffTableIsAnErrorNotAWindow() {
        // Renaming the table makes the query on it fail, while the rest of the tariff stays usable
        // and the main window still works.
        sql("ALTER TABLE tariff RENAME TO tariff_gone");
        QString title;
        f().dialogs.expect([&](QDialog& d) {
            title = f().dialogs.shown.back().title;
            tw::test::TypeKey(d, '\r');
        });
        f().click("lblDetail");
        QCOMPARE(title, QString("Error"));
        // The single name shows that the tariff window did not appear before or after the message.
        QCOMPARE(shownNames(), QStringList{"frmMssgBox"});
    }

    void theFinderUpperCasesAndShowsTheCentre() {
        // Gives a ZIP code that is on file but leads to a centre without details, a different
        // failure from a code that is not in Fullzip.
        sql("INSERT INTO Fullzip (zip, SIC) VALUES ('99998', 'QQQ')");
        const QString notOnFile = "ZIP/Postal Code not on file.  Please try again.";
        QString typed, afterUnknown, afterMissing, afterEmpty;
        bool hiddenAtFirst = false;
        QStringList found, afterFailure, foundAgain, afterMissingLines;
        // The order matters: the expected lists below name the centre's lines in this same order,
        // and their six "(hidden)" entries match these six labels.
        const char* results[] = {
            "lblServiceCenterName", "lblAddress", "lblCityStateZip", "lblPhone", "lblFAX",
            "lblTollFree"};
        // A hidden label is reported as "(hidden)" even if it still holds old text, so the lists
        // compare what the user sees.
        const auto lines = [&results](QDialog& d) {
            QStringList l;
            for (const char* r : results)
                l << (child<QLabel>(d, r)->isVisible() ? text(d, r) : QString("(hidden)"));
            return l;
        };
        f().dialogs.expect([&](QDialog& d) {
            auto* box = child<QLineEdit>(d, "txtZipCode");
            hiddenAtFirst = lines(d) == QStringList(6, "(hidden)");
            // Typed in lower case key by key, and the box must turn it into "K1A 0B1" as it goes.
            // The later codes are set whole and need no change of case.
            QTest::keyClicks(box, "k1a 0b1");
            typed = box->text();
            click(d, "mlblClickHere");
            found = lines(d);
            // A code Fullzip lacks: message, the box emptied, the earlier
            // centre taken off the screen.
            box->setText("99999");
            click(d, "mlblClickHere");
            afterUnknown = box->text();
            afterFailure = lines(d);
            // A centre with no svcctrs row: message, the box keeps its text,
            // the centre found before is taken off the screen.
            box->setText("K1A 0B1");
            click(d, "mlblClickHere");
            // The centre is brought back before the next failure. Otherwise the labels would
            // already be hidden from the unknown code, and the following check would show nothing.
            foundAgain = lines(d);
            box->setText("99998");
            click(d, "mlblClickHere");
            afterMissing = box->text();
            afterMissingLines = lines(d);
            // An empty box: message, stays empty.
            box->clear();
            click(d, "mlblClickHere");
            afterEmpty = box->text();
            click(d, "mlblDone");
        });
        // Three answers for the three failures: 99999, 99998 and the empty box. They are queued
        // after the finder's own handler because the messages open while it runs; the two
        // successful searches use none.
        answerMessage("Data Entry Error", notOnFile);
        answerMessage("Data Entry Error", notOnFile);
        answerMessage("Data Entry Error", notOnFile);
        f().click("lblFindSC");
        QVERIFY(hiddenAtFirst);
        QCOMPARE(typed, QString("K1A 0B1"));
        const QStringList ottawa{"Ottawa Service Center", "1839 Logistics Blvd",
                                 "Ottawa, ON K1A",        "Phone: (352) 555-0157",
                                 "FAX:  (352) 555-0257",  "Toll Free:  1-800-555-0157"};
        QCOMPARE(found, ottawa);
        QCOMPARE(afterUnknown, QString());
        QCOMPARE(afterFailure, QStringList(6, "(hidden)"));
        QCOMPARE(foundAgain, ottawa);
        QCOMPARE(afterMissing, QString("99998"));
        QCOMPARE(afterMissingLines, QStringList(6, "(hidden)"));
        QCOMPARE(afterEmpty, QString());
        // The finder opened once and stayed open through all three messages.
        QCOMPARE(shownNames(),
                 (QStringList{"frmFindSC", "frmMssgBox", "frmMssgBox", "frmMssgBox"}));
    }

    // A centre whose row lacks its name and street shows the lines it has.
    void aCentreWithoutNameOrStreetShowsWhatItHas() {
        // The name is an empty string and the street is NULL, so both kinds of absent value are
        // tried. The fax and toll-free numbers are empty as well.
        sql("INSERT INTO svcctrs (SIC, subscript, Name, Address, citystatezip, Phone, FAX, "
            "tollfree) VALUES ('QQR', 0, '', NULL, 'Nowhere, KS 67999', '(620) 555-0100', '', '')");
        // The finder goes from the ZIP code to the SIC and from there to the centre, so both rows
        // are needed and must share 'QQR'.
        sql("INSERT INTO Fullzip (zip, SIC) VALUES ('67999', 'QQR')");
        QStringList shown;
        f().dialogs.expect([&](QDialog& d) {
            QTest::keyClicks(child<QLineEdit>(d, "txtZipCode"), "67999");
            click(d, "mlblClickHere");
            for (const char* r : {"lblServiceCenterName", "lblAddress", "lblCityStateZip",
                                  "lblPhone", "lblFAX", "lblTollFree"})
                shown << (child<QLabel>(d, r)->isVisible() ? text(d, r) : QString("(hidden)"));
            click(d, "mlblDone");
        });
        f().click("lblFindSC");
        // Name and street are hidden when they have no value, but the fax and toll-free lines keep
        // their captions and show with nothing after them.
        QCOMPARE(shown, (QStringList{"(hidden)", "(hidden)", "Nowhere, KS 67999",
                                     "Phone: (620) 555-0100", "FAX:  ", "Toll Free:  "}));
    }

    void theHelpWindowOpensOnTheFirstTopicAndShowsAnother() {
        QString title, first, firstTopic, second, secondTopic;
        f().dialogs.expect([&](QDialog& d) {
            title = d.windowTitle();
            auto* list = child<QComboBox>(d, "cmbHelpIndex");
            first = pageShown(d, "brwHelp");
            firstTopic = list->currentText();
            list->setFocus();
            // One key down moves to the second topic and must change the page without a further
            // click.
            QTest::keyClick(list, Qt::Key_Down);
            QApplication::processEvents();
            second = pageShown(d, "brwHelp");
            secondTopic = list->currentText();
            click(d, "lblDone");
        });
        f().click("lblUseHelp");
        QCOMPARE(title, QString("Halvorn Freight Help"));
        QCOMPARE(firstTopic, QString("A quick tour of Tollwise"));
        QCOMPARE(first, QString("10.htm"));
        QCOMPARE(secondTopic, QString("Accessorial charges"));
        // Page numbers do not follow the list: the first topic is on page 10 and the second on
        // page 28.
        QCOMPARE(second, QString("28.htm"));
    }

    // With no topics at all the window says so instead of showing nothing.
    void theHelpWindowWithoutTopicsSaysSo() {
        sql("DELETE FROM help");
        QString shown;
        // Starts at -1 so that the 0 checked below can come only from the open window's list.
        int entries = -1;
        f().dialogs.expect([&](QDialog& d) {
            entries = child<QComboBox>(d, "cmbHelpIndex")->count();
            shown = child<QTextBrowser>(d, "brwHelp")->toPlainText();
            tw::test::TypeKey(d, '\r');
        });
        f().click("lblUseHelp");
        QCOMPARE(entries, 0);
        QCOMPARE(shown, QString("There are no pages to choose from."));
    }

    void aboutShowsTheVersionAndTheNoticeWithTheEffectiveDate_data() {
        QTest::addColumn<QString>("setting");  // empty: no VERSION_currver row
        QTest::addColumn<QString>("version");
        QTest::newRow("the setting") << "13.4.1"
                                     << "13.4.1";
        QTest::newRow("no setting: the default") << ""
                                                 << "13.3.0";
    }

    void aboutShowsTheVersionAndTheNoticeWithTheEffectiveDate() {
        QFETCH(QString, setting);
        QFETCH(QString, version);
        // An empty setting removes the row, and the window must fall back to 13.3.0. The other
        // branch uses UPDATE, so it relies on the sample already having a row with this key.
        if (setting.isEmpty()) {
            sql("DELETE FROM tblConfig WHERE keyf = 'VERSION_currver'");
        } else {
            sql("UPDATE tblConfig SET valuef = '" + setting.toStdString() +
                "' WHERE keyf = 'VERSION_currver'");
        }
        QString shownVersion, notice, heading;
        f().dialogs.expect([&](QDialog& d) {
            shownVersion = text(d, "lblVersion");
            notice = text(d, "lblAbout");
            heading = text(d, "hdlTW2001");
            click(d, "lblDone");
        });
        f().click("lblAbout");
        QCOMPARE(shownVersion, version);
        QCOMPARE(heading, QString("Tollwise2008"));
        // The notice is checked in pieces: here the sentence with the effective date, then the
        // start, a place where two sentences meet, and the end. The text between them may change
        // without failing this test.
        QVERIFY2(notice.contains("Tariff HLVN 599 in effect January 7, 2008.  Upon request, "),
                 qPrintable(notice));
        QVERIFY(notice.startsWith("The data provided by the Halvorn Freight Tollwise software "));
        QVERIFY(notice.contains("Halvorn Freight.  Freight charges"));
        QVERIFY(notice.endsWith("at the time a shipment is tendered."));
    }
};

// Provides main() with a QApplication, which the widgets need. The .moc file is included after the
// class because Q_OBJECT stands in a .cpp file.
QTEST_MAIN(ReferenceWindowsTest)
#include "ReferenceWindows_test.moc"
