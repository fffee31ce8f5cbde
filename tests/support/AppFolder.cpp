/*
 * Builds a tariff folder on disk for tests, then changes or opens the database in it.
 * MakeAppFolder makes the data directory first, because SQLite creates a database file but not the
 * directory it lies in. OpenNewAppFolder runs it before it points an AppState at the same root,
 * and RunSql adds rows to a database that already exists.
 */
#include "support/AppFolder.h"

#include <SQLiteCpp/Database.h>

#include <fstream>

#include "engine/AppState.h"
#include "engine/TariffDatabase.h"
#include "platform/db/SchemaCatalogue.h"

namespace tw::test {

namespace {

void writeFile(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends as given: on Windows a text stream would turn "\r\n" into
    // "\r\r\n".
    std::ofstream(file, std::ios::binary) << content;
}

}  // namespace

std::filesystem::path MakeAppFolder(const std::filesystem::path& root,
                                    const AppFolderOptions& options) {
    const std::filesystem::path data = root / "data";
    std::filesystem::create_directories(data);
    std::vector<TableDef> tables;
    for (const TableDef& table : TariffSchema()) {
        if (!options.leaveOutTables.count(table.name)) tables.push_back(table);
    }
    {
        SQLite::Database db((data / "z2008.db").string(),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        for (const std::string& sql : CreateStatements(tables)) db.exec(sql);
    }
    writeFile(data / "states.dat", options.statesDat);
    writeFile(data / "effdate.dat", options.effdateDat);
    if (options.withMatrices) {
        // By default 1053 x 1053 = 1,108,809 zero bytes for each matrix file.
        const std::string zeros(static_cast<std::size_t>(options.matrixSize), '\0');
        for (const char* name : {"pqgrd.dat", "pqlns.dat", "pqmap.dat"})
            writeFile(data / name, zeros);
    }
    return root;
}

void RunSql(const std::filesystem::path& database, const std::vector<std::string>& statements) {
    // Without OPEN_CREATE a wrong path throws instead of leaving a new, empty database behind.
    SQLite::Database db(database.string(), SQLite::OPEN_READWRITE);
    for (const std::string& sql : statements) db.exec(sql);
}

std::unique_ptr<AppState> OpenNewAppFolder(const std::filesystem::path& appRoot,
                                           const std::filesystem::path& userDir,
                                           const AppFolderOptions& options) {
    MakeAppFolder(appRoot, options);
    auto state = std::make_unique<AppState>(AppPaths{appRoot.string() + "/", userDir.string()});
    OpenTariffDatabase(*state);
    return state;
}

}  // namespace tw::test
