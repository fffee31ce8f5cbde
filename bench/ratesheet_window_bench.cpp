// A 32-page rate sheet to PDF: 1,024 destinations from one origin rated into
// the scratch table, laid out, printed to a PDF file through the printer
// the window uses, and the table emptied, as one print request does. The
// PDF of the last pass stays in the temporary folder for a look.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <filesystem>

#include "ThirdPartyRating.h"
#include "WindowBench.h"
#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "utilities/RateSheet.h"
#include "utilities/RateSheetLayout.h"
#include "utilities/windows/RateSheetPrinting.h"

namespace {

void BM_RateSheet32PagesToPdf(benchmark::State& bench, bool truckload) {
    tw::ScratchTariff tariff(tw::ChosenAppDir(TW_APP_DIR));
    tw::AppState& state = tariff.state();
    const std::vector<std::string> cities = tw::RateSheetCities(state);
    std::vector<std::string> destinations;
    for (std::size_t i = 0; destinations.size() < 32 * tw::kRateSheetRowsPerPage; ++i)
        destinations.push_back(cities[i % cities.size()]);
    const QImage logo(QString::fromStdString(tw::AppPath(state)) + "graphics/logo.png");
    const QString pdf =
        QString::fromStdString((std::filesystem::temp_directory_path() /
                                (truckload ? "tw-ratesheet-truckload.pdf" : "tw-ratesheet.pdf"))
                                   .string());
    std::size_t pages = 0;
    for (auto _ : bench) {
        tw::BuildCanadaRateSheet(state, "CALGARY, AB", destinations, "09.9");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const auto laidOut = tw::RateSheetPages(tw::RateSheetRows(state), truckload,
                                                state.settings.EffectiveDate, "09.9");
        if (!tw::PrintRateSheet(printer, laidOut, truckload, logo))
            bench.SkipWithError("the PDF printer could not be used");
        tw::EmptyRateSheet(state);
        pages = laidOut.size();
    }
    bench.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK_CAPTURE(BM_RateSheet32PagesToPdf, portrait, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_RateSheet32PagesToPdf, truckload, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return tw::bench::RunWindowBenchmarks(argc, argv);
}
