// The message window: its keys, its buttons, what it leaves in the shared
// message state, and that nothing but an answer closes it.

#include <QLabel>
#include <QTest>
#include <QWidget>

#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/widgets/ClickableLabel.h"
#include "support/windows/ScriptedDialogs.h"

using tw::test::ScriptedDialogs;

// Each test builds its own AppState. Where a window is shown, its script is queued in
// ScriptedDialogs before ShowMessage is called, because the script runs inside that call and the
// call returns only with the answer. The layout tests build frmMssgBox directly and measure it
// without showing it.
class frmMssgBoxTest : public QObject {
    Q_OBJECT

private slots:
    // The answer is 6 for Yes or OK and 7 for No. The style decides what Enter and Esc do: under
    // 36 Enter gives 7 and Esc nothing, under 48 both give 6.
    void keysAnswer_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("keys");  // typed one after another
        QTest::addColumn<int>("answer");
        QTest::newRow("question, Enter is No") << 36 << "\r" << 7;
        QTest::newRow("message, Enter is OK") << 48 << "\r" << 6;
        QTest::newRow("message, n is No") << 48 << "n" << 7;
        QTest::newRow("question, Y is Yes") << 36 << "Y" << 6;
        QTest::newRow("question, o is Yes") << 36 << "o" << 6;
        QTest::newRow("message, Esc is OK") << 48 << "\x1b" << 6;
        // Had x, q or Esc closed the window, the typing loop would stop there and the final N
        // would never give its 7.
        QTest::newRow("other keys and Esc do nothing, then N") << 36
                                                               << "xq\x1b"
                                                                  "N"
                                                               << 7;
    }
    void keysAnswer() {
        QFETCH(int, style);
        QFETCH(QString, keys);
        QFETCH(int, answer);
        tw::AppState state(tw::AppPaths{"/nonexistent/", "/nonexistent/"});
        ScriptedDialogs dialogs;
        bool showingWhileUp = false;
        // The script captures by reference, which holds because it runs while ShowMessage is still
        // on the stack.
        dialogs.expect([&](QDialog& box) {
            showingWhileUp = state.message.Showing;
            for (QChar key : keys) {
                tw::test::TypeKey(box, key.toLatin1());
                // Once a key has answered, the rest must not be typed into a closed window.
                if (!box.isVisible()) break;
            }
        });
        // 99 is no possible answer, so a value left untouched cannot pass for 6 or 7.
        state.message.Answer = 99;
        const int got = tw::ShowMessage(state, dialogs, nullptr, "Text", style, "Title");
        QCOMPARE(got, answer);
        QCOMPARE(int(state.message.Answer), answer);
        QVERIFY(showingWhileUp);
        QVERIFY(!state.message.Showing);
        // One message beeps once, whatever its style and however many keys are typed.
        QCOMPARE(dialogs.beeps, 1);
        QCOMPARE(dialogs.unexpected, 0);
    }

    // An unknown style keeps "Yes" and "No" where they were designed and
    // Enter follows the style of the message before.
    void unknownStyleKeepsPreviousEnter() {
        tw::AppState state(tw::AppPaths{"/nonexistent/", "/nonexistent/"});
        ScriptedDialogs dialogs;
        // The style before the odd one matters: after 48 Enter gives 6, whereas after 36 it would
        // give 7. The first message is answered with Y, so Enter is pressed only in the second.
        dialogs.expectKey('Y');
        tw::ShowMessage(state, dialogs, nullptr, "Sure?", 48, "Q");
        QString ok, no;
        bool noVisible = false;
        dialogs.expect([&](QDialog& box) {
            // The captions are copied out while the window is up, as the box need not outlive the
            // call.
            ok = box.findChild<QLabel*>("lblOK")->text();
            no = box.findChild<QLabel*>("lblNo")->text();
            noVisible = !box.findChild<QLabel*>("lblNo")->isHidden();
            tw::test::TypeKey(box, '\r');
        });
        QCOMPARE(tw::ShowMessage(state, dialogs, nullptr, "Odd", 64, "Q"), 6);
        QCOMPARE(ok, QString("Yes"));
        QCOMPARE(no, QString("No"));
        QVERIFY(noVisible);
    }

    // Both clicks use style 36, the one that shows both labels. lblOK reads "Yes" there and still
    // answers 6.
    void buttonsAnswer() {
        tw::AppState state(tw::AppPaths{"/nonexistent/", "/nonexistent/"});
        ScriptedDialogs dialogs;
        dialogs.expect([](QDialog& box) {
            QTest::mouseClick(box.findChild<tw::ClickableLabel*>("lblNo"), Qt::LeftButton);
        });
        QCOMPARE(tw::ShowMessage(state, dialogs, nullptr, "Exit?", 36, "Exit"), 7);
        dialogs.expect([](QDialog& box) {
            QTest::mouseClick(box.findChild<tw::ClickableLabel*>("lblOK"), Qt::LeftButton);
        });
        QCOMPARE(tw::ShowMessage(state, dialogs, nullptr, "Exit?", 36, "Exit"), 6);
    }

    // The frame's close, and Esc on a question, leave the window up.
    void closeIsRefused() {
        tw::AppState state(tw::AppPaths{"/nonexistent/", "/nonexistent/"});
        ScriptedDialogs dialogs;
        bool stillUp = false;
        // The order matters: stillUp is read after the close and Esc (27) but before the 'o',
        // which is needed to end the call with 6.
        dialogs.expect([&](QDialog& box) {
            box.close();
            tw::test::TypeKey(box, 27);
            stillUp = box.isVisible();
            tw::test::TypeKey(box, 'o');
        });
        tw::ShowMessage(state, dialogs, nullptr, "Text", 36, "Title");
        QVERIFY(stillUp);
        QCOMPARE(int(state.message.Answer), 6);
    }

    // Up to 64 characters the width is the trimmed length x 120 + 2200 twips; from 65 on it stays
    // at 10000, which the formula also gives for 65. OK starts 1000 twips from the right edge, Yes
    // 2000. Integer division drops the fraction, so 9880 / 15 is 658 pixels.
    void layoutFollowsStyleAndLength_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("widthPx");  // twips / 15
        QTest::addColumn<QString>("ok");
        QTest::addColumn<bool>("noShown");
        QTest::addColumn<int>("okLeftPx");
        // 64 characters: 64 x 120 + 2200 = 9880 twips; OK at 9880 - 1000.
        QTest::newRow("64 chars, OK")
            << QString(64, 'a') << 48 << 9880 / 15 << "OK" << false << 8880 / 15;
        // 65 characters wrap in a 10000-twip window; Yes at 10000 - 2000.
        QTest::newRow("65 chars, question")
            << QString(65, 'a') << 36 << 10000 / 15 << "Yes" << true << 8000 / 15;
        // Blanks around the text do not count: 3 x 120 + 2200 = 2560.
        QTest::newRow("blanks trimmed")
            << "  abc  " << 48 << 2560 / 15 << "OK" << false << 1560 / 15;
    }
    void layoutFollowsStyleAndLength() {
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(int, widthPx);
        QFETCH(QString, ok);
        QFETCH(bool, noShown);
        QFETCH(int, okLeftPx);
        tw::AppState state(tw::AppPaths{"/nonexistent/", "/nonexistent/"});
        // The constructor alone must settle size, captions and wrapping, since nothing here shows
        // the window.
        tw::frmMssgBox box(state, text.toStdString(), style, "T");
        QCOMPARE(box.width(), widthPx);
        QCOMPARE(box.findChild<QLabel*>("lblOK")->text(), ok);
        QCOMPARE(box.findChild<QLabel*>("lblOK")->x(), okLeftPx);
        // isHidden tells whether the label itself was hidden; isVisible would be false for both
        // labels in a window not yet shown.
        QCOMPARE(!box.findChild<QLabel*>("lblNo")->isHidden(), noShown);
        QCOMPARE(box.findChild<QLabel*>("lblMssg1")->text(), text);  // blanks still shown
        QCOMPARE(box.findChild<QLabel*>("lblMssg1")->wordWrap(), text.trimmed().size() >= 65);
    }

    // A long message wraps and is shown whole, never cut after two lines.
    void longMessageShownWhole() {
        tw::AppState state(tw::AppPaths{"/nonexistent/", "/nonexistent/"});
        // 80 x 5 = 400 characters, 399 once trimmed, far beyond the 64 that fit on one line.
        const QString text = QString("word ").repeated(80);
        tw::frmMssgBox box(state, text.toStdString(), 48, "T");
        const QLabel* label = box.findChild<QLabel*>("lblMssg1");
        // heightForWidth gives the height the wrapped text needs at the label's present width, so
        // a smaller label would cut the text.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY(label->height() > 450 / 15);  // more than the two lines of the design
        QVERIFY(label->geometry().bottom() < box.height());
    }

    void minimisedMainWindowRestored() {
        tw::AppState state(tw::AppPaths{"/nonexistent/", "/nonexistent/"});
        ScriptedDialogs dialogs;
        QWidget main;
        main.showMinimized();
        // Starts as true so that the test fails if the script never runs. The state is read inside
        // the script because the main window must be restored by the time the message is up, not
        // merely afterwards.
        bool minimisedDuring = true;
        dialogs.expect([&](QDialog& box) {
            minimisedDuring = main.isMinimized();
            tw::test::TypeKey(box, '\r');
        });
        tw::ShowMessage(state, dialogs, &main, "Text", 48, "Title");
        QVERIFY(!minimisedDuring);
    }
};

// Supplies a main with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(frmMssgBoxTest)
#include "frmMssgBox_test.moc"
