/*
 * Rebuilds a sample SQLite database from nothing: the tables come from the schema catalogue and
 * their rows from one CSV file each. The rows go in under a single transaction.
 */
#include "EarlierEdition.h"

#include "Csv.h"
#include "TableWriter.h"
#include "platform/db/SchemaCatalogue.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace mkdata {

namespace fs = std::filesystem;

void writeEarlierEdition(const fs::path& dataDir, const fs::path& appDir) {
    // The customer's tables only: that is all an upgrade reads of an
    // earlier edition.
    const char* tables[] = {"shipzips", "states",   "discounts", "faktable", "Bills",
                            "BL Notes", "BL parties", "BLdetail", "Commodity"};
    const fs::path dbFile = appDir / "samples" / "Tollwise2007" / "z2007.db";
    fs::create_directories(dbFile.parent_path());
    // Rows and tables of a previous run must not survive into this one.
    fs::remove(dbFile);
    SQLite::Database db(dbFile.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    std::vector<tw::TableDef> defs;
    for (const char* table : tables) defs.push_back(tw::SchemaTable(table));
    for (const std::string& sql : tw::CreateStatements(defs)) db.exec(sql);
    // If reading or adding a row throws, the transaction rolls back and the new tables stay empty.
    SQLite::Transaction transaction(db);
    for (const char* table : tables) {
        // A table without a CSV file is still created but gets no rows.
        const CsvTable csv =
            CsvTable::read(dataDir / "samples" / "Tollwise2007" / (std::string(table) + ".csv"), true);
        TableWriter writer(db, table, csv.columns());
        for (std::size_t i = 0; i < csv.size(); ++i) writer.add(csv.row(i));
    }
    transaction.commit();
}

}  // namespace mkdata
