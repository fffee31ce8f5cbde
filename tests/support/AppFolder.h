#pragma once
// A small application folder made from scratch for tests that need a
// broken or minimal tariff: the database with every table of the schema
// (but the ones left out), empty, plus the state list, the effective date
// and three matrices.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tw {
struct AppState;
}

namespace tw::test {

struct AppFolderOptions {
    std::set<std::string> leaveOutTables;
    std::int64_t matrixSize = 1053LL * 1053LL;
    bool withMatrices = true;
    std::string statesDat = "Alabama,AL.PMD\nOntario,ON.PNQ\n";
    std::string effdateDat = "January 7, 2008\r\n";
};

// Makes the folder under root and returns root.
std::filesystem::path MakeAppFolder(const std::filesystem::path& root,
                                    const AppFolderOptions& options = {});

// Makes the folder under appRoot and returns the state on it, the user's
// folder userDir, with the tariff database open.
std::unique_ptr<AppState> OpenNewAppFolder(const std::filesystem::path& appRoot,
                                           const std::filesystem::path& userDir,
                                           const AppFolderOptions& options = {});

// Runs SQL statements (fixture rows) against a database file.
void RunSql(const std::filesystem::path& database, const std::vector<std::string>& statements);

}  // namespace tw::test
