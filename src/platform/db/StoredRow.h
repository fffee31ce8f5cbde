#pragma once
// One stored row as a query steps through it, read field by field without
// copying the row, and the loop that hands each row of a query over. For
// the readers that go through a whole table at once (typed tables, scratch
// tables) where a copy of every row would cost more than the reading.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/Value.h"

struct sqlite3_stmt;

namespace tw {

class Database;

// Valid only inside the call that is given it.
class StoredRowView {
public:
    explicit StoredRowView(sqlite3_stmt* statement) : m_statement(statement) {}
    int size() const;
    // The stored text of a field kept as text, else nothing.
    std::optional<std::string_view> storedText(int i) const;
    // Whether the field holds a text, the only kind a seek for a text finds.
    bool isText(int i) const;
    // The field as the table cursors give it: a whole or real number, NULL,
    // or the stored bytes of a text or binary value.
    Value value(int i) const;
    // The field as valueNumber reads its Value.
    double number(int i) const;
    // A whole-number field (a rowid) as stored.
    std::int64_t whole(int i) const;

private:
    sqlite3_stmt* m_statement;
};

// The value of field i of a row a statement is on, as StoredRowView gives it.
Value StoredValue(sqlite3_stmt* statement, int i);

// Runs the query and hands each row to take, without copying it. A failure
// of SQLite is a DbError saying `what` (by default "Cannot run '<sql>'").
void EachStoredRow(Database& db, const std::string& sql,
                   const std::function<void(const StoredRowView&)>& take,
                   const std::string& what = {});

}  // namespace tw
