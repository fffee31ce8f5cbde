#pragma once
// The two scratch tables of the utilities, "canada rate sheet" and
// "ponyout": rows added in one transaction, counted, read back in the order
// they were added, and deleted. Table and column names come from the
// schema catalogue; values are always bound.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/StoredRow.h"
#include "platform/db/Value.h"

namespace tw {

class Database;

using ScratchRow = std::vector<Value>;  // one value per column, in the table's order

// Adds rows to a scratch table in one transaction, many rows to each of
// the database's kept inserts, each value bound as it was given: numbers
// stay numbers.
// The old rows are deleted first when clearFirst. Until commit nothing the
// writer did is kept: a writer ended without it (a failure on the way)
// leaves the table as it was.
class ScratchWriter {
public:
    // Begins the transaction, waiting for another copy's writes; DbError
    // when it cannot.
    ScratchWriter(Database& db, const std::string& table, bool clearFirst);
    ~ScratchWriter();
    ScratchWriter(const ScratchWriter&) = delete;
    ScratchWriter& operator=(const ScratchWriter&) = delete;

    // The next field's value of the row under way; DbError past the
    // table's last field.
    ScratchWriter& text(std::string_view value);
    ScratchWriter& number(double value);
    ScratchWriter& value(const Value& value);
    // Ends the row under way; fields it was given no value for are empty.
    // Rows are inserted a batch at a time: DbError when SQLite refuses one.
    void endRow();
    // Inserts the rows still waiting and makes every row permanent.
    void commit();

private:
    ScratchWriter& add(Value value);
    void insertWaiting();

    Database& m_db;
    std::string m_table;
    std::size_t m_fields = 0;
    std::size_t m_rowsPerInsert = 1;
    std::vector<Value> m_waiting;  // the rows not inserted yet, m_fields values each
    std::size_t m_rowStart = 0;    // where the row under way begins in m_waiting
    std::string m_batchInsert;     // the insert of a full batch
    bool m_open = false;
};

// Adds the rows, after deleting the table's old rows when clearFirst, in
// one transaction: when a statement fails nothing changes and DbError says
// why.
void AddScratchRows(Database& db, const std::string& table, const std::vector<ScratchRow>& rows,
                    bool clearFirst);
std::int64_t ScratchRowCount(Database& db, const std::string& table);
// Every row in the order it was added.
std::vector<ScratchRow> ScratchRows(Database& db, const std::string& table);
// Hands every row to take in the order it was added, without copying it.
void EachScratchRow(Database& db, const std::string& table,
                    const std::function<void(const StoredRowView&)>& take);
void EmptyScratchTable(Database& db, const std::string& table);

}  // namespace tw
