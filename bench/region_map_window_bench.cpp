// The region map of the sample application folder (every state and
// province of graphics/usa_poly.txt over graphics/usa.bmp): a click found
// by the hit test, the state given another colour and the map painted
// again, as a click on the map does. The target is under 1 ms a click.
// Run with QT_QPA_PLATFORM=offscreen on a machine without a display.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <vector>

#include "WindowBench.h"
#include "platform/RegionMapShapes.h"
#include "platform/widgets/RegionMapWidget.h"

namespace {

// The sample map with every state in one colour; false when the files are
// missing.
bool buildSampleMap(tw::RegionMapWidget& map, std::vector<QPoint>& insides) {
    std::vector<std::string> lines;
    const std::string appDir = tw::bench::SampleAppDir();
    if (!tw::ReadLinesIntoCollection(appDir + "graphics/usa_poly.txt", lines)) return false;
    map.setBitmapPath(QString::fromStdString(appDir + "graphics"));
    if (!map.setWallpaper("usa.bmp")) return false;
    map.startForm("Form1");
    for (const std::string& line : lines) {
        const QString name = QString::fromStdString(tw::TextBeforeComma(line));
        if (!map.addButton(name, "12," + QString::fromStdString(line))) return false;
        map.setButtonColor(name, 255, 38, 9);
        map.setButtonFrame(name, 1, 0);
    }
    map.endForm();
    map.openForm("Form1");
    for (const QString& name : map.buttonNames()) {
        if (const auto point = map.interiorPoint(name)) insides.push_back(*point);
    }
    return !insides.empty();
}

void BM_MapClickPaintAndHitTest(benchmark::State& bench) {
    tw::RegionMapWidget map;
    std::vector<QPoint> insides;
    if (!buildSampleMap(map, insides)) {
        bench.SkipWithError("the sample map's files are missing");
        return;
    }
    QImage screen(map.size(), QImage::Format_RGB32);
    std::size_t next = 0;
    int colour = 0;
    for (auto _ : bench) {
        const QPoint click = insides[next++ % insides.size()];
        const QString name = map.buttonAt(click);
        colour = (colour + 40) % 256;
        map.setButtonColor(name, colour, 150, 72);
        QPainter painter(&screen);
        map.paintMap(painter);
        benchmark::DoNotOptimize(screen.constBits());
    }
    bench.SetLabel(std::to_string(map.buttonNames().size()) + " buttons");
}
BENCHMARK(BM_MapClickPaintAndHitTest)->Unit(benchmark::kMicrosecond);

void BM_MapHitTestOnly(benchmark::State& bench) {
    tw::RegionMapWidget map;
    std::vector<QPoint> insides;
    if (!buildSampleMap(map, insides)) {
        bench.SkipWithError("the sample map's files are missing");
        return;
    }
    std::size_t next = 0;
    for (auto _ : bench) benchmark::DoNotOptimize(map.buttonAt(insides[next++ % insides.size()]));
}
BENCHMARK(BM_MapHitTestOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return tw::bench::RunWindowBenchmarks(argc, argv);
}
