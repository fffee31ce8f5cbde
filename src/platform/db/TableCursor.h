#pragma once
// A table cursor: one table, walked in the order of one of its indexes (ties
// in insertion order), with a current row that can be read, edited, added
// or deleted. Every seek names its index, so no caller depends on the index
// another left selected. Reading or writing with no current row throws
// DbError ("No current record").

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/SchemaCatalogue.h"
#include "platform/db/Value.h"

namespace tw {

class TableCursor {
public:
    // Opens the cursor on a table of the database, checking that the table
    // and (when given) the index exist. Throws DbError naming what is missing.
    TableCursor(Database& db, const TableDef& table, std::string_view index = {});

    const TableDef& table() const { return *m_table; }
    // The index that orders the walk; empty for insertion order.
    const std::string& indexName() const { return m_index ? m_index->name : m_noIndex; }
    void setIndex(std::string_view index);

    // Seeks the first row, in index order, whose leading key columns equal
    // the given values (a partial key is allowed). Selects that index.
    // Returns whether a row was found; without one there is no current row.
    bool seek(std::string_view index, const std::vector<Value>& key);
    bool noMatch() const { return m_noMatch; }

    void moveFirst();
    void moveLast();
    void moveNext();
    bool eof() const { return m_position == Position::AfterEnd; }
    bool bof() const { return m_position == Position::BeforeStart; }
    bool hasCurrent() const { return m_position == Position::OnRow; }
    std::int64_t recordCount();

    Value field(std::string_view column) const;
    Value field(int position) const;
    std::string text(std::string_view column) const { return valueText(field(column)); }
    // The field as a number. A stored number that is no finite number, or
    // does not fit what is asked for, is a data fault: DbError naming the
    // table, the field and the value.
    double number(std::string_view column) const;
    // The field as a single-precision number within +-10,000,000 (money,
    // rates, factors).
    float single(std::string_view column) const;
    float single(int position) const;
    // The field as a whole number (rounded half to even).
    std::int64_t integer(std::string_view column) const;

    // Edit the current row or start a new one, set fields, then update.
    void edit();
    void addNew();
    void set(std::string_view column, Value value);
    // Saves the edited or added row; an added row becomes the current row.
    void update();
    void cancelUpdate();
    // Deletes the current row; a following moveNext goes on after it.
    void remove();

private:
    enum class Position { None, OnRow, BeforeStart, AfterEnd };
    enum class EditMode { None, Edit, Add };

    int columnIndex(std::string_view column) const;
    std::vector<std::string> orderColumns() const;
    const std::string& selectPrefix() const;
    std::string orderBy() const;
    bool loadFirst(const std::string& sql, const std::vector<Value>& params);
    bool loadFirst(RowStatement& statement, const std::vector<Value>& params);
    void requireComparableKey(std::uint64_t binaryColumns, std::int64_t rowid);
    void countWalkStep();
    void requireCurrent() const;
    void refresh();

    Database& m_db;
    const TableDef* m_table;
    const IndexDef* m_index = nullptr;
    std::string m_indexAsked;  // the name m_index was last selected by
    std::string m_noIndex;
    Position m_position = Position::None;
    bool m_noMatch = false;
    bool m_deleted = false;
    std::int64_t m_rowid = 0;
    std::vector<Value> m_row;
    // Rows stepped over since the walk's first row, to find a walk that
    // does not end on a damaged index.
    std::int64_t m_walkSteps = 0;
    std::int64_t m_walkLimit = -1;
    EditMode m_editMode = EditMode::None;
    std::vector<Value> m_buffer;
    mutable std::string m_selectPrefix;
    static constexpr std::size_t kColumnsRemembered = 16;
    mutable std::vector<std::pair<std::string, int>> m_columnsAsked;
    // The seek query of each index and key length, made once.
    std::map<std::pair<const IndexDef*, std::size_t>, RowStatement*> m_seeks;
    // The query for the row after the current one, per index.
    std::map<const IndexDef*, RowStatement*> m_nextQueries;
};

}  // namespace tw
