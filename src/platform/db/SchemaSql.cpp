/*
 * Looks up tables, indexes and columns by name and writes the SQL that creates them. Lookups
 * ignore case and scan the lists in order, so the first match wins. CreateStatements builds on
 * QuoteIdent and SqliteIndexName, and the table cursors use the same two, so the names they ask
 * for match the ones created here.
 */
#include "platform/db/DbError.h"
#include "platform/db/SchemaCatalogue.h"

#include <algorithm>
#include <cctype>

namespace tw {

namespace {

// The length test comes first because std::equal reads as many characters from b as a has. The
// casts keep bytes above 127 from reaching tolower as negative numbers where char is signed.
bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

const char* sqlType(ColumnType type) {
    switch (type) {
        case ColumnType::Integer:
            return "INTEGER";
        case ColumnType::Real:
            return "REAL";
        case ColumnType::Text:
            break;
    }
    // An index on the column takes over this collation, so a seek for "atlanta" finds "Atlanta"
    // through it. SQLite folds only ASCII letters here.
    return "TEXT COLLATE NOCASE";
}

}  // namespace

const IndexDef* TableDef::findIndex(std::string_view indexName) const {
    for (const IndexDef& index : indexes) {
        if (sameText(index.name, indexName)) return &index;
    }
    return nullptr;
}

int TableDef::columnPosition(std::string_view columnName) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (sameText(columns[i].name, columnName)) return static_cast<int>(i);
    }
    return -1;
}

const TableDef& SchemaTable(std::string_view tableName) {
    for (const TableDef& table : TariffSchema()) {
        if (sameText(table.name, tableName)) return table;
    }
    throw DbError(kErrTableNotFound,
                  "The table '" + std::string(tableName) + "' is not in the tariff schema");
}

std::string QuoteIdent(std::string_view identifier) {
    std::string quoted = "\"";
    for (char c : identifier) {
        // Doubling an inner quote keeps it part of the name: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string SqliteIndexName(const TableDef& table, const IndexDef& index) {
    std::string name = "ix_";
    // Table "PR charges" with index "byzone" gives ix_PR_charges_byzone.
    for (char c : table.name + "_" + index.name) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

std::vector<std::string> CreateStatements(const std::vector<TableDef>& tables) {
    std::vector<std::string> statements;
    for (const TableDef& table : tables) {
        std::string sql = "CREATE TABLE " + QuoteIdent(table.name) + " (";
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            if (i > 0) sql += ", ";
            sql += QuoteIdent(table.columns[i].name) + " " + sqlType(table.columns[i].type);
        }
        statements.push_back(sql + ")");
        // The indexes follow their table in the list, since SQLite can only index a table that
        // exists.
        for (const IndexDef& index : table.indexes) {
            std::string create = index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
            create +=
                QuoteIdent(SqliteIndexName(table, index)) + " ON " + QuoteIdent(table.name) + " (";
            for (std::size_t i = 0; i < index.columns.size(); ++i) {
                if (i > 0) create += ", ";
                create += QuoteIdent(index.columns[i]);
            }
            statements.push_back(create + ")");
        }
    }
    return statements;
}

}  // namespace tw
