// The habits every entry box shares, on real boxes in a window: a click by
// hand that gives a fixed-length box (or a box marked for it) the focus
// leaves its whole text selected, wherever it lands, so the keys typed next
// replace the old value; a box of free text keeps the cursor where the
// click put it; a click into the box that already has the focus places the
// cursor; Ctrl+A selects the whole text, even in a box whose window refuses
// every key but digits.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "platform/widgets/EntryBoxHabits.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "support/windows/TypeOver.h"

namespace {

// Refuses every typed key but digits, the point and Backspace, as the
// windows' number boxes do; Tab and the keys without text pass.
class DigitsOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->text().isEmpty()) return false;
        const QChar c = key->text()[0];
        return !(c.isDigit() || c == '.' || c == QChar(8));
    }
};

// Counts the mouse presses the application passes on.
class PressCounter : public QObject {
public:
    using QObject::QObject;
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++presses;
        return false;
    }
};

// A window with the box under test and a box the focus starts in.
struct Window {
    QWidget window;
    QLineEdit* start = new QLineEdit(&window);
    QWidget* box = nullptr;     // the box under test
    QLineEdit* edit = nullptr;  // the text of it

    explicit Window(const QString& kind, const QString& text) {
        if (kind == "combo" || kind == "marked combo") {
            auto* combo = new QComboBox(&window);
            combo->setEditable(true);
            combo->addItems({text, "Acme Freight"});
            if (kind == "marked combo") tw::SelectTextOnClick(*combo);
            box = combo;
            edit = combo->lineEdit();
        } else if (kind == "masked") {
            auto* masked = new tw::NumericMaskEdit("##.#", &window);
            masked->setMaskedText(text);
            box = edit = masked;
        } else {
            edit = new QLineEdit(text, &window);
            if (kind == "fixed") edit->setMaxLength(4);
            if (kind == "digits") {
                edit->setMaxLength(4);
                edit->installEventFilter(new DigitsOnly(edit));
            }
            box = edit;
        }
        box->setGeometry(10, 40, 220, 26);
        start->setGeometry(10, 5, 220, 26);
        window.resize(240, 80);
        window.show();
        if (!QTest::qWaitForWindowActive(&window)) qWarning("window not active");
        start->setFocus(Qt::OtherFocusReason);
    }

    // A point of the box's text: before its first character, in the middle
    // of it, or past its end.
    QPoint at(const QString& where) const {
        const int y = edit->height() / 2;
        const int width = edit->fontMetrics().horizontalAdvance(edit->text());
        if (where == "start") return {3, y};
        if (where == "middle") return {3 + width / 2, y};
        return {std::min(width + 8, edit->width() - 4), y};
    }
};

}  // namespace

class EntryBoxHabitsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tw::InstallEntryBoxHabits(*qApp); }

    void aClickThatGivesTheFocusSelectsAFixedLengthBox_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        // A full box of four characters drops keys typed at the cursor.
        QTest::newRow("full box, click before the text") << "fixed"
                                                         << "52.0"
                                                         << "start"
                                                         << "55"
                                                         << "55";
        QTest::newRow("full box, click past the end") << "fixed"
                                                      << "52.0"
                                                      << "end"
                                                      << "55"
                                                      << "55";
        QTest::newRow("masked number, click in the middle") << "masked"
                                                            << "18.5"
                                                            << "middle"
                                                            << "7"
                                                            << "7";
        QTest::newRow("marked combo box, click in the middle") << "marked combo"
                                                               << "...choose a consignee"
                                                               << "middle"
                                                               << "Peach"
                                                               << "Peach";
        // Free text is edited where the click lands.
        QTest::newRow("free text, click past the end") << "free"
                                                       << "Acme"
                                                       << "end"
                                                       << "s"
                                                       << "Acmes";
        QTest::newRow("unmarked combo box, click past the end") << "combo"
                                                                << "Birch"
                                                                << "end"
                                                                << "es"
                                                                << "Birches";
    }
    void aClickThatGivesTheFocusSelectsAFixedLengthBox() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, where);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        Window w(kind, text);
        tw::test::ClickByHand(w.edit, w.at(where));
        QVERIFY(w.box->hasFocus());
        QTest::keyClicks(w.edit, keys);
        QCOMPARE(w.edit->text(), result);
    }

    // Only the click that brings the focus selects: the next one places the
    // cursor, so one character can be mended.
    void aClickIntoTheFocusedBoxPlacesTheCursor() {
        Window w("fixed", "52.0");
        tw::test::ClickByHand(w.edit, w.at("start"));
        QCOMPARE(w.edit->selectedText(), QString("52.0"));
        tw::test::ClickByHand(w.edit, w.at("end"));
        QVERIFY(!w.edit->hasSelectedText());
        QTest::keyClick(w.edit, Qt::Key_Backspace);
        QCOMPARE(w.edit->text(), QString("52."));
    }

    // The press goes on to the filters installed before the habits (the
    // main window's, which must see a mouse button between the press and
    // release of Alt).
    void thePressStillReachesTheFiltersBefore() {
        auto* counter = new PressCounter(qApp);
        qApp->installEventFilter(counter);
        tw::InstallEntryBoxHabits(*qApp);  // ahead of the counter again
        {
            Window w("fixed", "52.0");
            tw::test::ClickByHand(w.edit, w.at("middle"));
            QCOMPARE(w.edit->selectedText(), QString("52.0"));
        }
        QCOMPARE(counter->presses, 1);
        delete counter;
    }

    void ctrlASelectsTheWholeText_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        QTest::newRow("box that refuses all but digits") << "digits"
                                                         << "10"
                                                         << "100"
                                                         << "100";
        QTest::newRow("masked number") << "masked"
                                       << "18.5"
                                       << "7"
                                       << "7";
        QTest::newRow("free text") << "free"
                                   << "Acme"
                                   << "Birch"
                                   << "Birch";
        QTest::newRow("combo box") << "combo"
                                   << "Birch"
                                   << "Cedar"
                                   << "Cedar";
    }
    void ctrlASelectsTheWholeText() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        Window w(kind, text);
        w.box->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        w.edit->end(false);  // the cursor after the text, nothing selected
        QTest::keyClick(w.box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w.edit->selectedText(), text);
        QTest::keyClicks(w.box, keys);
        QCOMPARE(w.edit->text(), result);
    }
};

QTEST_MAIN(EntryBoxHabitsTest)
#include "EntryBoxHabits_test.moc"
