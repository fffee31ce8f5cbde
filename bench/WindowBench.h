#pragma once
// What the benchmarks of windows share: their main (offscreen unless a
// platform is chosen, one application object, then every benchmark) and the
// application folder they read.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

namespace tw::bench {

// TOLLWISE_APP_DIR, else the build's sample folder, ending in a slash.
inline std::string SampleAppDir() {
    const char* dir = std::getenv("TOLLWISE_APP_DIR");
    std::string path = dir != nullptr && *dir != '\0' ? dir : TW_APP_DIR;
    if (path.back() != '/') path += '/';
    return path;
}

inline int RunWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace tw::bench
