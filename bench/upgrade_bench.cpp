// Upgrading a large bill-of-lading history: 10,000 bills with three lines
// and a note each, 2,000 parties and 500 commodities copied from an earlier
// edition into a copy of the shipped database, in one transaction.

#include <benchmark/benchmark.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <filesystem>
#include <random>
#include <string>

#include "platform/db/Database.h"
#include "utilities/Upgrader.h"

namespace fs = std::filesystem;

namespace {

// The random suffix keeps runs apart, since create_directories accepts a folder that already
// exists.
fs::path scratchFolder() {
    std::random_device random;
    const fs::path dir = fs::temp_directory_path() / ("tw-upgrade-" + std::to_string(random()));
    fs::create_directories(dir);
    return dir;
}

// Fills a copy of the sample, so the shipped file stays as it is. The copy keeps the sample's
// tables, and copy_file throws if the target exists, hence a fresh folder.
void fillEarlierEdition(const fs::path& file) {
    fs::copy_file(fs::path(TW_APP_DIR) / "samples" / "Tollwise2007" / "z2007.db", file);
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    // One transaction spares a separate commit for each of the 52,500 inserts.
    SQLite::Transaction transaction(db);
    // The sample's own rows go first, so the tables hold exactly the rows inserted below.
    for (const char* table : {"Bills", "BL Notes", "BL parties", "BLdetail", "Commodity"})
        db.exec(std::string("DELETE FROM \"") + table + "\"");
    SQLite::Statement party(db, "INSERT INTO \"BL parties\" VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (int id = 1; id <= 2000; ++id) {
        party.bind(1, id);
        party.bind(2, "Party " + std::to_string(id));
        party.bind(3, std::to_string(id) + " Main St");
        party.bind(4, "CHICAGO");
        party.bind(5, "IL");
        party.bind(6, "60601");
        party.bind(7, 1 + id % 7);
        party.exec();
        // A statement that has run to its end must be reset before it is bound and run again.
        party.reset();
    }
    SQLite::Statement commodity(db, "INSERT INTO Commodity VALUES (?, ?, '114560', '70', 250, 0)");
    for (int id = 1; id <= 500; ++id) {
        commodity.bind(1, id);
        commodity.bind(2, "Commodity " + std::to_string(id));
        commodity.exec();
        commodity.reset();
    }
    SQLite::Statement bill(db, "INSERT INTO Bills VALUES (?, ?, '1/7/2008', '', 'PO', ?, ?, 0)");
    SQLite::Statement note(db, "INSERT INTO \"BL Notes\" VALUES (?, 'Call before delivery.')");
    SQLite::Statement line(db, "INSERT INTO BLdetail VALUES (?, ?, '4', '1000')");
    for (int id = 1; id <= 10000; ++id) {
        bill.bind(1, id);
        bill.bind(2, std::to_string(70000 + id));
        // Both party ids stay within 1 to 2000: bill 1 gets 2 and 8, bill 2000 gets 1 twice.
        bill.bind(3, 1 + id % 2000);
        bill.bind(4, 1 + (id * 7) % 2000);
        bill.exec();
        bill.reset();
        note.bind(1, id);
        note.exec();
        note.reset();
        for (int l = 0; l < 3; ++l) {
            line.bind(1, id);
            // Three neighbouring commodities, wrapping at 500: bill 499 gets 500, 1 and 2.
            line.bind(2, 1 + (id + l) % 500);
            line.exec();
            line.reset();
        }
    }
    // Without this the destructor rolls everything back, the deletions included.
    transaction.commit();
}

void BM_UpgradeTenThousandBills(benchmark::State& state) {
    const fs::path dir = scratchFolder();
    const fs::path earlier = dir / "z2007.db";
    fillEarlierEdition(earlier);
    const fs::path current = dir / "z2008.db";
    for (auto _ : state) {
        // Each pass must start from the database as shipped, not the one just upgraded; the
        // copying is not timed, but opening both databases is.
        state.PauseTiming();
        fs::copy_file(fs::path(TW_APP_DIR) / "data" / "z2008.db", current,
                      fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        tw::Database from(earlier.string());
        tw::Database to(current.string());
        tw::UpgradeGroup(from, to, tw::BillOfLadingTables());
    }
    // Both databases are closed by now, being local to the loop body.
    fs::remove_all(dir);
}
BENCHMARK(BM_UpgradeTenThousandBills)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
