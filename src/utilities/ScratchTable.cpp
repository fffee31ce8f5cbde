#include "utilities/ScratchTable.h"

#include "platform/db/Database.h"
#include "platform/db/SchemaCatalogue.h"

namespace tw {

namespace {

std::string columnList(const TableDef& table) {
    std::string names;
    for (const ColumnDef& column : table.columns)
        names += (names.empty() ? "" : ", ") + QuoteIdent(column.name);
    return names;
}

std::string insertStatement(const TableDef& table) {
    std::string marks;
    for (std::size_t i = 0; i < table.columns.size(); ++i) marks += i == 0 ? "?" : ", ?";
    return "INSERT INTO " + QuoteIdent(table.name) + " (" + columnList(table) + ") VALUES (" +
           marks + ")";
}

}  // namespace

void AddScratchRows(Database& db, const std::string& table, const std::vector<ScratchRow>& rows,
                    bool clearFirst) {
    const TableDef& def = SchemaTable(table);
    const std::string insert = insertStatement(def);
    db.execute("BEGIN IMMEDIATE");
    try {
        if (clearFirst) db.execute("DELETE FROM " + QuoteIdent(def.name));
        for (const ScratchRow& row : rows) db.execute(insert, row);
        db.execute("COMMIT");
    } catch (...) {
        try {
            db.execute("ROLLBACK");
        } catch (const std::exception&) {
            // The failure that brought us here is the one to report.
        }
        throw;
    }
}

std::int64_t ScratchRowCount(Database& db, const std::string& table) {
    const auto rows = db.query("SELECT count(*) FROM " + QuoteIdent(SchemaTable(table).name));
    return valueInteger(rows.at(0).at(0));
}

std::vector<ScratchRow> ScratchRows(Database& db, const std::string& table) {
    const TableDef& def = SchemaTable(table);
    return db.query("SELECT " + columnList(def) + " FROM " + QuoteIdent(def.name) +
                    " ORDER BY rowid");
}

void EmptyScratchTable(Database& db, const std::string& table) {
    db.execute("DELETE FROM " + QuoteIdent(SchemaTable(table).name));
}

}  // namespace tw
