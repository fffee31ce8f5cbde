// The label hover helpers on a small made-up window holding every label
// family and a text box whose name looks like a label's.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"

namespace {

struct Form {
    QWidget window;
    QLabel* lblA = label("lblA");
    QLabel* lblB = label("lblB");
    QLabel* mlblC = label("mlblC");
    QLabel* hdlHead = label("hdlHead");
    QLabel* xlblTitle = label("xlblTitle");
    QLineEdit* lblBox = nullptr;

    Form() {
        lblBox = new QLineEdit(&window);
        lblBox->setObjectName("lblHelpDesk");
        paintAll(Qt::green);
    }
    QLabel* label(const char* name) {
        auto* l = new QLabel(name, &window);
        l->setObjectName(name);
        return l;
    }
    void paintAll(QColor color) {
        for (QLabel* l : {lblA, lblB, mlblC, hdlHead, xlblTitle}) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, color);
            l->setPalette(p);
        }
        QPalette p = lblBox->palette();
        p.setColor(QPalette::WindowText, color);
        lblBox->setPalette(p);
    }
    // The colours of lblA, lblB, mlblC, hdlHead, xlblTitle as letters.
    QString colours() const {
        QString out;
        for (QLabel* l : {lblA, lblB, mlblC, hdlHead, xlblTitle}) {
            const QColor c = tw::LabelColor(*l);
            out += c == Qt::black ? 'k' : c == Qt::white ? 'w' : c == Qt::blue ? 'b' : 'g';
        }
        return out;
    }
};

}  // namespace

class LabelHoverTest : public QObject {
    Q_OBJECT

private slots:
    void helpersColourTheirFamilies_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("expected");  // lblA lblB mlblC hdlHead xlblTitle
        QTest::newRow("reset 51") << "reset51"
                                  << "kkkgg";
        QTest::newRow("reset 52 is the same") << "reset52"
                                              << "kkkgg";
        QTest::newRow("highlight white") << "highlight51"
                                         << "wkkgg";
        QTest::newRow("highlight blue") << "highlight52"
                                        << "bkkgg";
        QTest::newRow("highlight blue, black pair") << "highlightBlue"
                                                    << "bkkgk";
        QTest::newRow("black") << "black"
                               << "kkkgk";
        QTest::newRow("white") << "white"
                               << "wwwww";
    }
    void helpersColourTheirFamilies() {
        QFETCH(QString, call);
        QFETCH(QString, expected);
        Form f;
        if (call == "reset51") tw::ResetLabelColors(f.window, 51);
        if (call == "reset52") tw::ResetLabelColors(f.window, 52);
        if (call == "highlight51") tw::HighlightLabel(*f.lblA, f.window, 51);
        if (call == "highlight52") tw::HighlightLabel(*f.lblA, f.window, 52);
        if (call == "highlightBlue") tw::HighlightLabelBlue(*f.lblA, f.window);
        if (call == "black") tw::SetLabelsBlack(f.window);
        if (call == "white") tw::SetLabelsWhite(f.window);
        QCOMPARE(f.colours(), expected);
        // A text box is never a label, whatever its name.
        QCOMPARE(f.lblBox->palette().color(QPalette::WindowText), QColor(Qt::green));
    }

    void highlightShowsFingerAndBackgroundArrow() {
        QWidget window;
        auto* label = new QLabel(&window);
        label->setObjectName("lblGo");
        tw::SetWindowFingerCursor(window, QCursor(Qt::CrossCursor));
        tw::HighlightLabel(*label, window, tw::kHoverWhite);
        QCOMPARE(window.cursor().shape(), Qt::CrossCursor);
        tw::SetWindowArrowCursor(window);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        // Without a loaded picture the pointing hand stands in.
        QWidget bare;
        tw::HighlightLabelBlue(*label, bare);
        QCOMPARE(bare.cursor().shape(), Qt::PointingHandCursor);
    }

    // The finger is the picture of graphics/finger.cur in the application
    // folder, with the hot spot the file gives (its bytes 10 to 13).
    void fingerCursorComesFromTheAppFolder() {
        const QString appDir = TW_APP_DIR;
        QFile file(appDir + "/graphics/finger.cur");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.read(14);
        auto word = [&](int at) {
            return int(static_cast<unsigned char>(bytes[at])) |
                   int(static_cast<unsigned char>(bytes[at + 1])) << 8;
        };
        const QCursor finger = tw::LoadFingerCursor(appDir);
        QCOMPARE(finger.shape(), Qt::BitmapCursor);
        QCOMPARE(finger.pixmap().size(), QSize(32, 32));
        QCOMPARE(finger.hotSpot(), QPoint(word(10), word(12)));
        // A folder without the file falls back to the system's pointing hand.
        QCOMPARE(tw::LoadFingerCursor("/nonexistent/").shape(), Qt::PointingHandCursor);
    }
};

QTEST_MAIN(LabelHoverTest)
#include "LabelHover_test.moc"
