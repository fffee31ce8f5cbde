#pragma once
// The tables of the tariff database with their columns and indexes. The
// program checks the database against it at start-up, the cursors take their
// index columns from it, and the sample-tariff generator creates the database
// from it. Index names are the tariff's own (unique per table); SQLite needs
// names unique per database, so each is stored as ix_<table>_<index>.

#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class ColumnType { Text, Integer, Real };

struct ColumnDef {
    std::string name;
    ColumnType type = ColumnType::Text;
};

struct IndexDef {
    std::string name;                  // the tariff's index name, e.g. "byzip"
    std::vector<std::string> columns;  // in key order
    bool unique = false;
};

struct TableDef {
    std::string name;
    std::vector<ColumnDef> columns;  // in the table's field order
    std::vector<IndexDef> indexes;

    const IndexDef* findIndex(std::string_view indexName) const;
    int columnPosition(std::string_view columnName) const;  // -1 when absent
};

// Every table of the tariff database, in a fixed order.
const std::vector<TableDef>& TariffSchema();
// The table of that name (case-insensitive); throws DbError when unknown.
const TableDef& SchemaTable(std::string_view tableName);

// Always-quoted SQL identifier.
std::string QuoteIdent(std::string_view identifier);
// The database-wide name of a table's index.
std::string SqliteIndexName(const TableDef& table, const IndexDef& index);
// CREATE TABLE and CREATE INDEX statements for the given tables. Text
// columns compare without regard to case, as the tariff's keys and city
// names are looked up.
std::vector<std::string> CreateStatements(const std::vector<TableDef>& tables);

}  // namespace tw
