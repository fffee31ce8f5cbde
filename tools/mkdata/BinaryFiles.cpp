/*
 * Lays the priced tariff out as flat binary files, each built whole in memory before writeBytes
 * puts it on disk. The matrices are addressed by subscript, so rating codes and service centres
 * must have theirs before the writers run. A rate-base cell names a grid and a row, and that row's
 * record then starts at byte (row - 1) * 44 of the grid's own file.
 */
#include "BinaryFiles.h"

#include "LaneModel.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace mkdata {

namespace fs = std::filesystem;

// One test after the write also catches a file that could not be opened, since a failed open
// leaves the stream in a failed state.
void writeBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Rate base ggl lmm: pqgrd holds the grid's first two digits, pqlns its
// third digit and the row's hundreds, pqmap the row's last two digits.
void writeRateBaseMatrices(const Tariff& tariff, const fs::path& dataDir) {
    const std::size_t cells = static_cast<std::size_t>(kMatrixSide) * kMatrixSide;
    // The fill reads as grid 99, row 99, which servedGrids does not list. Subscripts that no
    // rating code holds keep it.
    std::string grd(cells, '\x09'), lns(cells, '\x5a'), map(cells, '\x63');  // 09 90 99
    for (const RatingCode& origin : tariff.codes) {
        for (const RatingCode& dest : tariff.codes) {
            const RateBase rb = chooseRateBase(tariff, origin, dest);
            // Origins are rows and destinations columns, and both subscripts count from 1.
            const std::size_t at = static_cast<std::size_t>(origin.subscript - 1) * kMatrixSide +
                                   static_cast<std::size_t>(dest.subscript - 1);
            // Grid 80, row 123 is stored as 8, then 0 * 10 + 1 = 1, then 23.
            grd[at] = static_cast<char>(rb.grid / 10);
            lns[at] = static_cast<char>((rb.grid % 10) * 10 + rb.row / 100);
            map[at] = static_cast<char>(rb.row % 100);
        }
    }
    writeBytes(dataDir / "pqgrd.dat", grd);
    writeBytes(dataDir / "pqlns.dat", lns);
    writeBytes(dataDir / "pqmap.dat", map);
}

// Every grid holds rows 1 to 999, eleven little-endian 32-bit integers each.
void writeGridFiles(const fs::path& gridsDir) {
    for (int grid : servedGrids()) {
        std::string bytes;
        bytes.reserve(999 * 44);
        for (int row = 1; row <= 999; ++row) {
            for (std::int32_t value : gridRow(grid, row)) {
                // Shifting an unsigned copy gives the same byte order on any host.
                const auto u = static_cast<std::uint32_t>(value);
                for (int shift = 0; shift < 32; shift += 8)
                    bytes += static_cast<char>((u >> shift) & 0xff);
            }
        }
        char name[16];
        // Grid 1 becomes grid001.dat.
        std::snprintf(name, sizeof name, "grid%03d.dat", grid);
        writeBytes(gridsDir / name, bytes);
    }
}

void writeTransitDays(const Tariff& tariff, const fs::path& dataDir) {
    std::string days(static_cast<std::size_t>(kCentreSide) * kCentreSide, '\0');
    for (const ServiceCentre& o : tariff.centres) {
        for (const ServiceCentre& d : tariff.centres) {
            // transitDays returns 9 at most, so a day count fits one byte; 0 stands for no
            // standard, as in cells without a centre.
            days[static_cast<std::size_t>(o.subscript - 1) * kCentreSide + (d.subscript - 1)] =
                static_cast<char>(transitDays(tariff, o, d));
        }
    }
    writeBytes(dataDir / "svc.dat", days);
}

}  // namespace mkdata
