// Typing in a drop-down list picks the entry the typed characters spell,
// searched from the top: the freight classes, where a search from the
// current entry on would turn "5" "0" into 500.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "platform/widgets/TypeToPick.h"

using tw::TypeToPick;

namespace {

const QStringList kClasses = {"50",  "55",  "60",  "65",  "70",  "77.5", "85",  "92.5", "100",
                              "110", "125", "150", "175", "200", "250",  "300", "400",  "500"};

// A class list showing 100, as the main window's boxes do, with the focus.
struct ClassList {
    ClassList() {
        list.addItems(kClasses);
        list.setCurrentText("100");
        TypeToPick::attach(list);
        list.show();
        list.activateWindow();
        list.setFocus();
        QApplication::processEvents();
    }
    QComboBox list;
};

}  // namespace

class TypeToPickTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::setKeyboardInputInterval(400); }

    void typedCharactersSpellTheClass_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("picked");
        // Searched from the top: the first class whose text begins with
        // what is typed.
        QTest::newRow("50, not 500") << "50"
                                     << "50";
        QTest::newRow("5 then 5 is 55") << "55"
                                        << "55";
        QTest::newRow("77 is 77.5") << "77"
                                    << "77.5";
        QTest::newRow("5 alone is the first 5") << "5"
                                                << "50";
        QTest::newRow("1 from 100 stays 100") << "1"
                                              << "100";
        QTest::newRow("12 is 125") << "12"
                                   << "125";
        QTest::newRow("40 is 400") << "40"
                                   << "400";
        QTest::newRow("500 spelled out") << "500"
                                         << "500";
        // "59" spells nothing: the 9 begins a new spelling.
        QTest::newRow("9 after 5 begins again") << "59"
                                                << "92.5";
        QTest::newRow("a letter spells nothing") << "x"
                                                 << "100";
    }
    void typedCharactersSpellTheClass() {
        QFETCH(QString, keys);
        QFETCH(QString, picked);
        ClassList c;
        QTest::keyClicks(&c.list, keys);
        QCOMPARE(c.list.currentText(), picked);
    }

    // Separate key presses within the interval spell one text; after a
    // pause the next character starts afresh.
    void aPauseStartsANewSpelling() {
        QApplication::setKeyboardInputInterval(100);
        ClassList c;
        QTest::keyClick(&c.list, Qt::Key_5);
        QTest::keyClick(&c.list, Qt::Key_5);
        QCOMPARE(c.list.currentText(), QString("55"));
        QTest::qWait(250);
        QTest::keyClick(&c.list, Qt::Key_2);
        QCOMPARE(c.list.currentText(), QString("200"));
        QTest::qWait(250);
        QTest::keyClick(&c.list, Qt::Key_5);
        QCOMPARE(c.list.currentText(), QString("50"));
    }

    // The keys that are no characters keep their meaning.
    void arrowsStillStep() {
        ClassList c;
        QTest::keyClick(&c.list, Qt::Key_Down);
        QCOMPARE(c.list.currentText(), QString("110"));
        QTest::keyClicks(&c.list, "50");
        QTest::keyClick(&c.list, Qt::Key_Down);
        QCOMPARE(c.list.currentText(), QString("55"));
    }

    // In the open popup the spelled class is highlighted and Enter takes it.
    void thePopupSpellsToo() {
        ClassList c;
        c.list.showPopup();
        QApplication::processEvents();
        QAbstractItemView* view = c.list.view();
        QTest::keyClicks(view, "50");
        QCOMPARE(view->currentIndex().data().toString(), QString("50"));
        QTest::keyClick(view, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(c.list.currentText(), QString("50"));
    }
};

QTEST_MAIN(TypeToPickTest)
#include "TypeToPick_test.moc"
