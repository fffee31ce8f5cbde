// The default-profile window on a scratch copy of the sample tariff, whose
// "ALL" rows are: U.S. domestic tiered (45.0 to 60.0) with floor 00.00,
// U.S. to Canada flat 40.0, Canada to U.S. flat 35.0, Canada domestic flat
// 20.0. Each box checked as it is left (valid, invalid and too-low texts),
// Done stopping on a bad box or saving every box, Back saving nothing.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "ScratchWindowTest.h"
#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "platform/widgets/ClickableLabel.h"
#include "pricing/PricingTables.h"
#include "pricing/windows/ProfileWindows.h"
#include "pricing/windows/frmSimpleDiscount.h"
#include "support/SampleTariff.h"
#include "support/windows/ScriptedDialogs.h"
#include "support/windows/TypeOver.h"

using tw::ClickableLabel;

namespace {

// Expected for the txtUSA and txtUSAtoCanada format refusals. The floor and txtCanada cases spell
// out their own texts, which differ in spacing and final period.
const char* const kUsFormat = "Discount must be in this format '99.9'. Please try again";

}  // namespace

// Drives a real window with key and mouse events, then reads the discount rows back to see what
// was written. Messages and the weight-break editor go through m_dialogs, so an answer has to be
// scripted before the event that opens the dialog. In the rows read here, region 1 is the U.S.
// box, region 4 the two cross-border boxes (ibob 0 to Canada, 1 to the U.S.) and region 254 the
// Canada box.
class frmSimpleDiscountTest : public QObject,
                              private tw::test::ScratchWindowTest<tw::frmSimpleDiscount> {
    Q_OBJECT

private:
    // Stops the whole run on a wrong name. QVERIFY cannot be used here, because it expands to a
    // plain return and this function returns a pointer.
    QLineEdit* box(const char* name) {
        auto* edit = m_window->findChild<QLineEdit*>(name);
        if (edit == nullptr) qFatal("no box named %s", name);
        return edit;
    }
    // Events still queued after the click are handled before returning, so the caller can check
    // the window's state at once. The label has to exist, as the found pointer is used directly.
    void click(const char* label) {
        QTest::mouseClick(m_window->findChild<ClickableLabel*>(label), Qt::LeftButton);
        QApplication::processEvents();
    }
    // Clicks into the box and types over its text; the focus stays there.
    void typeInto(const char* name, const QString& keys) {
        tw::test::TypeOver(*m_window, name, keys);
    }
    // The key goes to whichever widget has the application's focus, so the window must be active
    // and a box focused first. Moving the focus away is what sets off the check of the box.
    void tab() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Reads in two steps: the find makes the row current in the shared state, then the texts are
    // taken from that current row. The result is held by value, so a later call for another row
    // does not change it.
    tw::DiscountTexts row(std::uint8_t region, std::uint8_t ibob) {
        if (!tw::FindDiscountRecord(state(), "ALL", region, ibob)) qFatal("no ALL row");
        return tw::CurrentDiscounts(state());
    }
    // The floor is read from the U.S. domestic row, region 1 and ibob 0, the same row that txtUSA
    // shows.
    std::string floor() {
        if (!tw::FindDiscountRecord(state(), "ALL", 1, 0)) qFatal("no ALL row");
        return tw::CurrentFloor(state());
    }
    // May be called again within a test: the new window loads from the same scratch tables, so it
    // shows what the earlier one saved. A failing QVERIFY leaves only this function, not the test
    // that called it.
    void open() {
        m_window = std::make_unique<tw::frmSimpleDiscount>(state(), m_dialogs);
        QVERIFY(m_window->Form_Load());
        showActive();
    }

private slots:
    // Qt Test runs init and cleanup around each test function and around each row of a data-driven
    // one, so what one case saves does not reach the next.
    void init() { startScratch(); }
    void cleanup() { endScratch(); }

    void showsTierOrTheRowsDiscount() {
        open();
        QCOMPARE(m_window->windowTitle(),
                 QString("Discount profile for non-defined shipping locations"));
        // The U.S. row has differing weight breaks, so one number cannot stand for it and the box
        // shows the word instead. The flat rows show their single value.
        QCOMPARE(box("txtUSA")->text(), QString("tier"));
        QCOMPARE(box("txtUSAFloor")->text(), QString("00.00"));
        QCOMPARE(box("txtUSAtoCanada")->text(), QString("52.0"));
        QCOMPARE(box("txtCanadatoUSA")->text(), QString("60.0"));
        QCOMPARE(box("txtCanada")->text(), QString("20.0"));
        // Loading also sets the profile being edited to the default "ALL" rows.
        QCOMPARE(state().profileEdit.ShipLocZip, std::string("ALL"));
    }

    // An empty title marks an entry that is accepted. For a refused one, the shown column is the
    // text the box had when the window opened.
    void eachBoxCheckedAsItIsLeft_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // the box's text afterwards
        QTest::addColumn<QString>("title");  // of the message, "" for none
        QTest::addColumn<QString>("text");
        // A lone digit is filled out on both sides of the point: 5 becomes 05.0.
        QTest::newRow("US 5") << "txtUSA"
                              << "5"
                              << "05.0"
                              << ""
                              << "";
        // Refused for its shape, not its size: one digit before the point with a decimal after it
        // does not fit, and the box goes back to "tier".
        QTest::newRow("US 1.5") << "txtUSA"
                                << "1.5"
                                << "tier"
                                << "Invalid format" << kUsFormat;
        QTest::newRow("floor 5") << "txtUSAFloor"
                                 << "5"
                                 << "05.00"
                                 << ""
                                 << "";
        // The floor has two decimals, so 12.5 is padded to 12.50 where a discount box would keep
        // one.
        QTest::newRow("floor 12.5") << "txtUSAFloor"
                                    << "12.5"
                                    << "12.50"
                                    << ""
                                    << "";
        QTest::newRow("floor 123") << "txtUSAFloor"
                                   << "123"
                                   << "00.00"
                                   << "Invalid format"
                                   << "Floor must be in this format '99.99'.  Please try again";
        // Well formed but under this box's minimum of 52, hence the other title, "Invalid Value".
        QTest::newRow("US-CN 45") << "txtUSAtoCanada"
                                  << "45"
                                  << "52.0"
                                  << "Invalid Value"
                                  << "Discount must be 52% or greater. Please try again";
        // The minimum itself is accepted: 52 is not below 52.
        QTest::newRow("US-CN 52") << "txtUSAtoCanada"
                                  << "52"
                                  << "52.0"
                                  << ""
                                  << "";
        // Above the minimum, yet three digits before the point do not fit 99.9, so the format
        // message appears rather than the value one.
        QTest::newRow("US-CN 100") << "txtUSAtoCanada"
                                   << "100"
                                   << "52.0"
                                   << "Invalid format" << kUsFormat;
        // One tenth below the minimum of 60, the nearest refused value with one decimal.
        QTest::newRow("CN-US 59.9") << "txtCanadatoUSA"
                                    << "59.9"
                                    << "60.0"
                                    << "Invalid Value"
                                    << "Discount must be 60% or greater. Please try again";
        // A trailing point with nothing after it is accepted and completed to 60.0, which just
        // meets the minimum.
        QTest::newRow("CN-US 60.") << "txtCanadatoUSA"
                                   << "60."
                                   << "60.0"
                                   << ""
                                   << "";
        QTest::newRow("CN 7.25") << "txtCanada"
                                 << "7.25"
                                 << "20.0"
                                 << "Invalid format"
                                 << "Discount must be in this format '99.9'.  Please try again.";
        // A leading point is accepted too, and the missing digits become 00. This box shows no
        // minimum here, as 00.5 passes.
        QTest::newRow("CN .5") << "txtCanada"
                               << ".5"
                               << "00.5"
                               << ""
                               << "";
    }
    void eachBoxCheckedAsItIsLeft() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, title);
        QFETCH(QString, text);
        open();
        // Scripted before the typing because the message appears during tab(), when the box is
        // left.
        if (!title.isEmpty()) answerOk(title, text);
        typeInto(name.toUtf8().constData(), typed);
        tab();
        QCOMPARE(box(name.toUtf8().constData())->text(), shown);
        // A refused box takes the focus back; an accepted one lets it go.
        // (The window's own focus: after the message it may not be the active
        // window yet.)
        QCOMPARE(m_window->focusWidget() == box(name.toUtf8().constData()), !title.isEmpty());
        // Exactly one message for a refusal: giving the focus back to the box must not check it a
        // second time.
        QCOMPARE(m_dialogs.shown.size(), std::size_t(title.isEmpty() ? 0 : 1));
        // Nothing is written before Done.
        QCOMPARE(row(4, 0)[0], std::string("52.0"));
        QCOMPARE(floor(), std::string("00.00"));
    }

    void onlyDigitsAndThePointType() {
        open();
        // The letters and the minus sign are dropped as they are typed, leaving 12 and the point.
        typeInto("txtCanada", "a1b2.-x");
        // Still the raw text, since the box has the focus. It becomes 12.0 only once the next
        // typeInto moves the focus to the floor box.
        QCOMPARE(box("txtCanada")->text(), QString("12."));
        typeInto("txtUSAFloor", "12.345");  // five characters at most
        QCOMPARE(box("txtUSAFloor")->text(), QString("12.34"));
        QCOMPARE(box("txtCanada")->text(), QString("12.0"));  // normalised when left
    }

    void doneStopsOnABadBoxAndWritesNothing() {
        open();
        // A valid entry, accepted when the focus moves on to the next box. It shows below that
        // Done holds back good boxes as well when one is bad.
        typeInto("txtCanada", "5");
        typeInto("txtUSAtoCanada", "45");  // still focused when Done is clicked
        answerOk("Invalid Value", "Discount must be 52% or greater. Please try again");
        click("lblDone");
        QVERIFY(m_window->isVisible());
        QCOMPARE(box("txtUSAtoCanada")->text(), QString("52.0"));
        // The accepted 5 was not saved either: the row still has 20.0, not 05.0.
        QCOMPARE(row(254, 0)[0], std::string("20.0"));
        QCOMPARE(row(4, 0)[0], std::string("52.0"));
    }

    void doneStopsOnABadFloor() {
        open();
        // Both discounts meet their minimums, 55 against 52 and 60 against 60, so the floor is the
        // only thing that can stop Done.
        typeInto("txtUSAtoCanada", "55");
        typeInto("txtCanadatoUSA", "60");
        typeInto("txtUSAFloor", "1.25");
        answerOk("Invalid format", "Floor must be in this format '99.99'.  Please try again");
        click("lblDone");
        QVERIFY(m_window->isVisible());
        // The valid 55 stays unsaved because the floor was refused.
        QCOMPARE(row(4, 0)[0], std::string("52.0"));
        QCOMPARE(floor(), std::string("00.00"));
    }

    void doneSavesEveryBoxNormalised() {
        open();
        typeInto("txtUSAtoCanada", "53");
        typeInto("txtCanadatoUSA", "61");
        typeInto("txtUSAFloor", "12.5");
        typeInto("txtCanada", "5");  // focused when Done is clicked: saved as 05.0
        // Taken before Done so that the whole set of U.S. breaks can be compared afterwards, not
        // just the first one.
        const tw::DiscountTexts tiered = row(1, 0);
        click("lblDone");
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_window->result(), int(QDialog::Accepted));
        QVERIFY(row(1, 0) == tiered);             // "tier": the breaks stay
        QCOMPARE(floor(), std::string("12.50"));  // saved though the row is tiered
        // A flat box is written to each weight break of its row, so the loops look at all of them.
        for (const std::string& d : row(4, 0)) QCOMPARE(d, std::string("53.0"));
        for (const std::string& d : row(4, 1)) QCOMPARE(d, std::string("61.0"));
        for (const std::string& d : row(254, 0)) QCOMPARE(d, std::string("05.0"));
        QVERIFY(m_dialogs.shown.empty());
    }

    void backWritesNothing() {
        open();
        // Accepted in place of "tier"; saving it would have replaced the tiered breaks.
        typeInto("txtUSA", "30");
        typeInto("txtUSAtoCanada", "55");
        // Leaves the second box as well, so both entries have passed their checks before Back
        // discards them.
        tab();
        click("lblBack");
        QVERIFY(!m_window->isVisible());
        QCOMPARE(row(1, 0)[0], std::string("45.0"));
        QCOMPARE(row(4, 0)[0], std::string("52.0"));
    }

    void enterIsDoneAndEscIsBack() {
        open();
        typeInto("txtUSAtoCanada", "53");
        typeInto("txtCanadatoUSA", "61");
        // Sent to the box rather than the window, so the key has to work while a box is being
        // edited.
        QTest::keyClick(box("txtCanadatoUSA"), Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(row(4, 0)[0], std::string("52.0"));
        // The same entries again on the same tables, this time ended with Enter; only the closing
        // key differs between the two halves.
        open();
        typeInto("txtUSAtoCanada", "53");
        typeInto("txtCanadatoUSA", "61");
        QTest::keyClick(box("txtCanadatoUSA"), Qt::Key_Return);
        QVERIFY(!m_window->isVisible());
        // Index 10 is the last of the eleven weight breaks, which shows that the flat value was
        // written to the end of the row.
        QCOMPARE(row(4, 0)[10], std::string("53.0"));
        QCOMPARE(row(4, 1)[0], std::string("61.0"));
    }

    // U.S. to Canada set to 45.0 by the weight-break editor, which knows no
    // minimum; the window is left with Back and opened again. Done refuses
    // the box, which never had the focus: it keeps 45.0 and takes the focus,
    // and the next Done refuses it the same way.
    void aRefusedBoxThatNeverHadTheFocusKeepsItsText() {
        open();
        // Runs when the double click below opens the editor. It fills the eleven breaks and closes
        // the editor with its own Done.
        m_dialogs.expect([](QDialog& editor) {
            for (int i = 0; i < 11; ++i) {
                auto* box = editor.findChild<QLineEdit*>(QString("mskWtBrks_%1").arg(i));
                box->setFocus();
                // Selecting first makes the keys replace the old break instead of being added to
                // it.
                box->selectAll();
                QTest::keyClicks(box, "45");
            }
            QTest::mouseClick(editor.findChild<ClickableLabel*>("lblDone"), Qt::LeftButton);
        });
        QTest::mouseDClick(box("txtUSAtoCanada"), Qt::LeftButton);
        // Eleven equal breaks count as a flat discount, so the box shows 45.0 and not "tier".
        QCOMPARE(box("txtUSAtoCanada")->text(), QString("45.0"));
        click("lblBack");
        // Back discards only this window's boxes; what the editor saved stays in the row.
        QCOMPARE(row(4, 0)[2], std::string("45.0"));

        open();
        const QString refusal = "Discount must be 52% or greater. Please try again";
        answerOk("Invalid Value", refusal);
        click("lblDone");
        QCOMPARE(box("txtUSAtoCanada")->text(), QString("45.0"));
        // Polled because the focus may reach the box only after further events have run.
        QTRY_COMPARE(m_window->focusWidget(), box("txtUSAtoCanada"));
        answerOk("Invalid Value", refusal);
        click("lblDone");
        QCOMPARE(box("txtUSAtoCanada")->text(), QString("45.0"));
        QVERIFY(m_window->isVisible());
        // The editor and the two refusals, counted across both windows.
        QCOMPARE(m_dialogs.shown.size(), std::size_t(3));
        QCOMPARE(row(4, 0)[2], std::string("45.0"));
    }

    // A refused entry takes the focus back before a double click on
    // another box can open its weight-break editor.
    void aRefusalComesBeforeTheEditorOfAnotherBox_data() {
        // Columns: the box typed into, its entry, the box then double-clicked, and the first box's
        // text after the refusal, followed by the message.
        QTest::addColumn<QString>("typedIn");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("doubleClicked");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("US format, then US-CN") << "txtUSA"
                                               << "1.5"
                                               << "txtUSAtoCanada"
                                               << "tier"
                                               << "Invalid format" << kUsFormat;
        // A well-formed entry refused for its value, so the order holds for the minimum check as
        // well as for the format check.
        QTest::newRow("CN-US minimum, then CN")
            << "txtCanadatoUSA"
            << "59"
            << "txtCanada"
            << "60.0"
            << "Invalid Value"
            << "Discount must be 60% or greater. Please try again";
        QTest::newRow("floor, then US")
            << "txtUSAFloor"
            << "123"
            << "txtUSA"
            << "00.00"
            << "Invalid format"
            << "Floor must be in this format '99.99'.  Please try again";
    }
    void aRefusalComesBeforeTheEditorOfAnotherBox() {
        QFETCH(QString, typedIn);
        QFETCH(QString, typed);
        QFETCH(QString, doubleClicked);
        QFETCH(QString, shownAfter);
        QFETCH(QString, title);
        QFETCH(QString, text);
        open();
        typeInto(qPrintable(typedIn), typed);
        // Only the message is scripted. The double click first takes the focus from the typed box,
        // which brings up the refusal.
        answerOk(title, text);
        QTest::mouseDClick(box(qPrintable(doubleClicked)), Qt::LeftButton);
        QApplication::processEvents();
        // One dialog in all: an editor opened after the message would be a second.
        QCOMPARE(m_dialogs.shown.size(), std::size_t(1));
        QCOMPARE(m_dialogs.shown[0].name, QString("frmMssgBox"));
        QCOMPARE(box(qPrintable(typedIn))->text(), shownAfter);
        QTRY_COMPARE(m_window->focusWidget(), box(qPrintable(typedIn)));
        QVERIFY(!m_window->findChild<QLabel*>("imgPoint")->isVisible());
    }

    void aMissingRowIsAnErrorAndNoWindow() {
        // Removes both cross-border rows while the U.S. and Canada ones remain, so a partly
        // present profile is enough for the error.
        state().db().dbTariff->execute("DELETE FROM discounts WHERE zip = 'ALL' AND region = 4");
        m_dialogs.expect([this](QDialog& dialog) {
            // The dialog is already recorded when its script runs, so the last entry is the
            // message itself.
            QCOMPARE(m_dialogs.shown.back().title, QString("Error"));
            tw::test::TypeKey(dialog, '\r');
        });
        tw::OpenDiscountProfiles(state(), m_dialogs, nullptr);
        // The message is the only dialog, so the profile window was not shown after it.
        QCOMPARE(m_dialogs.shown.size(), std::size_t(1));
        QCOMPARE(m_dialogs.shown[0].name, QString("frmMssgBox"));
    }

    void theDiscountCommandOpensTheDefaultProfile() {
        // Back closes the window so that the command can return; without a scripted answer nothing
        // would end it.
        m_dialogs.expect([](QDialog& window) {
            QTest::mouseClick(window.findChild<ClickableLabel*>("lblBack"), Qt::LeftButton);
        });
        tw::OpenDiscountProfiles(state(), m_dialogs, nullptr);
        QCOMPARE(m_dialogs.shown.size(), std::size_t(1));
        QCOMPARE(m_dialogs.shown[0].name, QString("frmSimpleDiscount"));
    }
};

// Supplies main with a QApplication and runs the private slots as tests. The moc include after it
// is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(frmSimpleDiscountTest)
#include "frmSimpleDiscount_test.moc"
