// Start-up of the program on the sample tariff: from nothing loaded to the
// main window shown and active (state list, fixed lists, database and its
// cursors, matrices, settings, class lists, the accessorial list). The
// target is under 300 ms. Run with QT_QPA_PLATFORM=offscreen on a machine
// without a display.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "WindowBench.h"
#include "engine/AppState.h"
#include "platform/widgets/DialogSeam.h"
#include "quotes/windows/Form3.h"

namespace {

// The user's database is already copied (every start after the first).
void BM_MainWindowShown(benchmark::State& bench) {
    QTemporaryDir userDir;
    const std::string appDir = tw::bench::SampleAppDir();
    for (auto _ : bench) {
        tw::AppState state(tw::AppPaths{appDir, userDir.path().toStdString()});
        tw::DialogSeam dialogs;
        tw::Form3 window(state, dialogs);
        window.show();
        QApplication::processEvents();  // the first activation
        benchmark::DoNotOptimize(window.startedUp());
        if (!window.startedUp()) bench.SkipWithError("start-up failed");
    }
    bench.SetLabel("main window shown");
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMillisecond);

// The first start also copies the shipped database to the user's folder.
void BM_FirstStart(benchmark::State& bench) {
    const std::string appDir = tw::bench::SampleAppDir();
    for (auto _ : bench) {
        bench.PauseTiming();
        QTemporaryDir userDir;
        bench.ResumeTiming();
        tw::AppState state(tw::AppPaths{appDir, userDir.path().toStdString()});
        tw::DialogSeam dialogs;
        tw::Form3 window(state, dialogs);
        window.show();
        QApplication::processEvents();
        if (!window.startedUp()) bench.SkipWithError("start-up failed");
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
