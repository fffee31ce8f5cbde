// Filling and writing one bill of lading's PDF: the shipped front template
// read, its 44 fields set (five lines, a bill-to party, two lines of
// instructions), appearances drawn and page 1 written under a temporary name
// and renamed. Target: under 100 ms per bill.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "billoflading/PdfForm.h"

namespace {

void BM_FillAndWriteOneBill(benchmark::State& bench) {
    const std::string front = std::string(TW_APP_DIR) + "/BL/BLFront.PDF";
    std::string folder =
        (std::filesystem::temp_directory_path() / "tollwise-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        bench.SkipWithError("cannot make a scratch folder");
        return;
    }
    const std::string output = folder + "/BL.pdf";
    for (auto _ : bench) {
        tw::PdfForm form(front);
        form.setField("Date", "12/17/26");
        form.setField("SN#", "1001");
        form.setField("ProNumber", "123456782");
        form.setField("PO#", "PO-55120");
        for (const char* party : {"Shp", "Con", "Bill"}) {
            const std::string p(party);
            form.setField(p + "Name", "Northwind Traders Ltée");
            form.setField(p + "Address", "1200 Industrial Parkway");
            form.setField(p + "CityStateZip", "Springfield, IL  62701");
        }
        form.setField("SpecialInstructions", "Call before delivery\r\nDock 4 only");
        for (int line = 1; line <= 5; ++line) {
            const std::string n = std::to_string(line);
            form.setField("Units" + n, "12");
            form.setField("HazMat" + n, line == 2 ? "X" : " ");
            form.setField("Description" + n + "-1", "Machine parts, steel, boxed");
            form.setField("NMFC" + n, "133300");
            form.setField("Class" + n, "85");
            form.setField("Weight" + n, "1250");
        }
        form.writeFirstPage(output);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FillAndWriteOneBill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
