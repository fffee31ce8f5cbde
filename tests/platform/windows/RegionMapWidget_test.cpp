// The region map widget on its own: buttons defined as the map's polygon
// lines, painted in their colours over the picture, a click reporting the
// button's name (the one added last where buttons overlap), the highlight
// under the pointer, and refusals of a bad line or a missing picture.

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "platform/widgets/RegionMapWidget.h"
#include "support/TempDir.h"

using tw::RegionMapWidget;

namespace {

// Big: a 100 x 100 square; Small over its lower right quarter, added later;
// Line: a two-vertex polygon (drawn, never hit).
void define(RegionMapWidget& map) {
    map.startForm("Form1");
    for (const char* line :
         {"Big,0,0,100,100,0 0 100 0 100 100 0 100",
          "Small,50,50,50,50,50 50 100 50 100 100 50 100", "Line,200,10,100,0,200 10 300 10"}) {
        // The name is the text before the first comma, so it always matches the one inside the
        // line.
        const QString name = QString(line).section(',', 0, 0);
        // The finished line reads, for example, 12,Big,0,0,100,100, followed by the corner points
        // as x y pairs. QVERIFY leaves only define when it fails, which requires a function
        // returning void.
        QVERIFY(map.addButton(name, QString("12,") + line));
        map.setButtonStatusbar("", name);
        map.setButtonColor(name, 255, 38, 9);
        map.setButtonFrame(name, 1, 0);
    }
    // Small and Line replace the colour the loop gave them; Big keeps 255, 38, 9, which the pixel
    // checks rely on.
    map.setButtonColor("Small", 0, 150, 72);
    map.setButtonColor("Line", 0, 0, 255);
    map.endForm();
    map.openForm("Form1");
}

// grab paints the widget into a pixmap even when it was never shown, so the painting test needs no
// window on the screen.
QColor pixel(RegionMapWidget& map, QPoint at) {
    return map.grab().toImage().pixelColor(at);
}

}  // namespace

// Each test builds its own map, most of them through define, and then probes fixed points: (10,
// 10) lies in Big alone, (75, 75) in both Big and Small, (150, 150) in no button and (250, 10) on
// Line.
class RegionMapWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsArePaintedInTheirColoursOverThePicture() {
        tw::test::TempDir dir;
        // The picture has the size of the map and one flat colour, so a pixel outside the buttons
        // must show exactly that colour.
        QImage picture(tw::kMapWidth, tw::kMapHeight, QImage::Format_RGB32);
        picture.fill(QColor(214, 228, 240));
        QVERIFY(picture.save(QString::fromStdString((dir.path() / "usa.bmp").string()), "BMP"));
        RegionMapWidget map;
        // The folder is set first, since setWallpaper is given only the file name.
        map.setBitmapPath(QString::fromStdString(dir.path().string()));
        QVERIFY(map.setWallpaper("usa.bmp"));
        define(map);
        QCOMPARE(map.buttonNames(), QStringList({"Big", "Small", "Line"}));
        QCOMPARE(pixel(map, {10, 10}), QColor(255, 38, 9));
        QCOMPARE(pixel(map, {75, 75}), QColor(0, 150, 72));
        QCOMPARE(pixel(map, {150, 150}), QColor(214, 228, 240));
        QCOMPARE(pixel(map, {250, 10}), QColor(0, 0, 255));
        // A colour changed after openForm shows at the next painting, without opening the form
        // again.
        map.setButtonColor("Big", 51, 255, 0);
        QCOMPARE(*map.buttonColor("Big"), QColor(51, 255, 0));
        QCOMPARE(pixel(map, {10, 10}), QColor(51, 255, 0));
    }

    void aClickReportsTheButtonOnTop() {
        RegionMapWidget map;
        define(map);
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        // The spy must be connected before the clicks, as it records only signals sent after it
        // was made.
        QSignalSpy presses(&map, &RegionMapWidget::buttonPress);
        QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(75, 75));
        QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(150, 150));  // background
        QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(250, 10));   // the line
        // Four clicks, two signals: the background and the line report nothing.
        QCOMPARE(presses.count(), 2);
        QCOMPARE(presses[0][0].toString(), QString("Big"));
        QCOMPARE(presses[1][0].toString(), QString("Small"));
        QCOMPARE(presses[1][1].toInt(), 1);
        QCOMPARE(map.buttonAt({75, 75}), QString("Small"));
        // An empty name means no button. The line is painted at this point, yet is not found
        // there.
        QCOMPARE(map.buttonAt({250, 10}), QString());
        // The point must belong to Big on top, not merely lie inside its outline: at (75, 75), for
        // instance, buttonAt would answer Small. The result is checked before it is dereferenced,
        // because a polygon without area, such as Line, has no such point.
        const auto inside = map.interiorPoint("Big");
        QVERIFY(inside);
        QCOMPARE(map.buttonAt(*inside), QString("Big"));
        QVERIFY(!map.interiorPoint("Line"));
    }

    // Press and release must fall on the same button. Here the press is on Big and the release on
    // Small, and neither is reported.
    void aPressReleasedOverAnotherButtonIsNoClick() {
        RegionMapWidget map;
        define(map);
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        QSignalSpy presses(&map, &RegionMapWidget::buttonPress);
        QTest::mousePress(&map, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&map, Qt::LeftButton, {}, QPoint(75, 75));
        QCOMPARE(presses.count(), 0);
    }

    void theButtonUnderThePointerShowsTheHighlightAndItsText() {
        RegionMapWidget map;
        define(map);
        map.setPolygonColor(QColor(255, 255, 0));
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        QTest::mouseMove(&map, QPoint(75, 75));
        // Waits until the move has been handled; the pixels read below depend on the highlight
        // being in place.
        QTRY_COMPARE(map.statusText(), QString("Small"));
        QCOMPARE(pixel(map, {75, 75}), QColor(255, 255, 0));
        QCOMPARE(pixel(map, {10, 10}), QColor(255, 38, 9));
        // The highlight is only painted over the button: buttonColor still gives the colour that
        // was set.
        QCOMPARE(*map.buttonColor("Small"), QColor(0, 150, 72));  // its own colour kept
    }

    void aBadDefinitionAddsNoButtonAndAMissingPictureIsReported() {
        RegionMapWidget map;
        map.startForm("Form1");
        QString error;
        // The box has three numbers where four are needed, and the error text names the button
        // concerned.
        QVERIFY(!map.addButton("Ohio", "12,Ohio,1,2,3", &error));
        QVERIFY(error.contains("box of Ohio"));
        // Here the box and the points are complete, but the leading number before the name is
        // absent, so the line is refused too.
        QVERIFY(!map.addButton("Ohio", "Ohio,0,0,9,9,0 0 9 0 9 9", &error));
        QVERIFY(map.buttonNames().isEmpty());
        map.setBitmapPath("/nonexistent");
        QVERIFY(!map.setWallpaper("usa.bmp"));
        map.openForm("Form1");
        // With neither buttons nor a picture, the form still opens and the map keeps its full
        // size.
        QCOMPARE(map.grab().size(), QSize(tw::kMapWidth, tw::kMapHeight));
    }

    void startFormRemovesTheEarlierButtons() {
        RegionMapWidget map;
        define(map);
        // Starting a form of the same name again begins from nothing instead of adding to the
        // three buttons from define.
        map.startForm("Form1");
        QVERIFY(map.addButton("Maine", "12,Maine,0,0,9,9,0 0 9 0 9 9"));
        map.openForm("Form1");
        QCOMPARE(map.buttonNames(), QStringList({"Maine"}));
        // Small used to cover this point; Maine reaches only to 9, so no button is found there
        // now.
        QCOMPARE(map.buttonAt({75, 75}), QString());
    }
};

QTEST_MAIN(RegionMapWidgetTest)
#include "RegionMapWidget_test.moc"
