// The masked number box: what typing leaves in it, how stored values of
// every shape come back, and that typing after the focus replaces the value.

#include <QTest>

#include "platform/widgets/NumericMaskEdit.h"

using tw::NumericMaskEdit;

// Checks the two ways a value gets into the masked number box, by typing and by setMaskedText, and
// what text comes out. The first two tests are table-driven: Qt Test calls the slot ending in
// _data first and then runs its partner once for each row, on a fresh box that is never shown. The
// last test puts two boxes in a real window, because it depends on the focus moving between them.
// In that test the text is as typed while the box has the focus and takes the mask's shape once
// the focus leaves.
class NumericMaskEditTest : public QObject {
    Q_OBJECT

private slots:
    // Each row types its keys one by one into an empty box. A refused key is dropped and the keys
    // after it still count, so the stored text is built from what was accepted, then padded to the
    // mask.
    void typedNumberInTheMasksShape_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::newRow("whole and tenth") << "##.#"
                                         << "7.5"
                                         << "07.5";
        QTest::newRow("whole only") << "##.#"
                                    << "25"
                                    << "25.0";
        // The point can come first: the whole part is then filled with zeros, .5 becoming 00.5.
        QTest::newRow("tenth only") << "##.#"
                                    << ".5"
                                    << "00.5";
        // An untouched box stores zeros in the mask's shape, not an empty text.
        QTest::newRow("nothing typed") << "##.#"
                                       << ""
                                       << "00.0";
        // The digit typed before the point stays in the ones place, so the padding zero goes in
        // front of it.
        QTest::newRow("9.5 stays 9.5") << "##.#"
                                       << "9.5"
                                       << "09.5";
        // a and b are dropped, leaving 7.5 and one more 5, which finds no free decimal place:
        // 07.5.
        QTest::newRow("letters and a second decimal refused") << "##.#"
                                                              << "a7b.55"
                                                              << "07.5";
        QTest::newRow("third whole digit refused") << "##.#"
                                                   << "123"
                                                   << "12.0";
        QTest::newRow("sign refused") << "##.#"
                                      << "-4"
                                      << "04.0";
        QTest::newRow("two decimals") << "##.##"
                                      << "9.25"
                                      << "09.25";
        QTest::newRow("rate") << "#.####"
                              << "1.3"
                              << "1.3000";
        // The 2 is refused because one whole digit is already there, but the point and 05 are
        // taken: 1.05, padded to 1.0500.
        QTest::newRow("rate, second whole digit refused") << "#.####"
                                                          << "12.05"
                                                          << "1.0500";
        // The 9 places add no zeros, unlike the # places above: 250 gives $250, not $000250.
        QTest::newRow("dollars, no padding") << "$999999"
                                             << "250"
                                             << "$250";
        // A typed dollar sign is not doubled by the one the mask puts in front.
        QTest::newRow("dollars typed with the sign") << "$999999"
                                                     << "$1200"
                                                     << "$1200";
        // The refused point does not end the number: the 5 joins the whole digits, and 12.5 gives
        // $125.
        QTest::newRow("dollars, no point") << "$999999"
                                           << "12.5"
                                           << "$125";
    }
    void typedNumberInTheMasksShape() {
        QFETCH(QString, mask);
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        NumericMaskEdit box(mask);
        QTest::keyClicks(&box, keys);
        QCOMPARE(box.maskedText(), stored);
        QVERIFY(!box.maskedText().contains('_'));
    }

    void storedValueShownInTheShape_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");  // "" for an empty box
        QTest::newRow("fits") << "##.#"
                              << "18.5"
                              << "18.5";
        QTest::newRow("short whole part") << "##.#"
                                          << "5.5"
                                          << "05.5";
        // Reading stops at the underscore, so only the 7 counts and the .5 behind it is lost:
        // 07.0.
        QTest::newRow("old text with prompts reads as its number") << "##.#"
                                                                   << "7_.5"
                                                                   << "07.0";
        // A stored value is rounded to the mask's decimals, 14.56 to 14.6, whereas a typed extra
        // decimal is refused.
        QTest::newRow("too many decimals rounds") << "##.#"
                                                  << "14.56"
                                                  << "14.6";
        // Three whole digits do not fit two places; the box is left empty instead of showing a cut
        // number such as 23.4.
        QTest::newRow("too large") << "##.#"
                                   << "123.4"
                                   << "";
        QTest::newRow("one decimal in a two-decimal box") << "##.##"
                                                          << "00.0"
                                                          << "00.00";
        QTest::newRow("par rate") << "#.####"
                                  << "1"
                                  << "1.0000";
        QTest::newRow("rate") << "#.####"
                              << "1.05"
                              << "1.0500";
        QTest::newRow("dollars") << "$999999"
                                 << "$75"
                                 << "$75";
    }
    void storedValueShownInTheShape() {
        QFETCH(QString, mask);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        NumericMaskEdit box(mask);
        box.setMaskedText(value);
        QCOMPARE(box.text(), shown);
        // The row with the empty box is left out, since maskedText need not equal text there: an
        // empty box gives the mask's zeros, as the row with nothing typed shows.
        if (!shown.isEmpty()) QCOMPARE(box.maskedText(), shown);
    }

    void focusSelectsAllSoTypingReplacesAndLeavingShowsTheShape() {
        QWidget window;
        auto* box = new NumericMaskEdit("##.#", &window);
        auto* other = new NumericMaskEdit("##.#", &window);
        // Both boxes start at the window's top left corner, so the second is moved down to leave
        // the first free for the click.
        other->move(0, 40);
        box->setMaskedText("18.5");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus starts in the other box, so that the click below is the one that brings it to
        // the box under test.
        other->setFocus();
        QTest::mouseClick(box, Qt::LeftButton);
        // Polled, because the selection may only be made once the event loop has run after the
        // click.
        QTRY_COMPARE(box->selectedText(), QString("18.5"));
        QTest::keyClicks(box, "7.5");
        // No padding while the box still has the focus. Had 18.5 not been selected, the new keys
        // would not have replaced it.
        QCOMPARE(box->text(), QString("7.5"));
        other->setFocus();
        QCOMPARE(box->text(), QString("07.5"));
    }
};

// Creates the QApplication that widgets need and runs the private slots; the moc file is included
// below because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(NumericMaskEditTest)
#include "NumericMaskEdit_test.moc"
