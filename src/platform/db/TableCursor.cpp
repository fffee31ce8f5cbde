/*
 * Walks, searches and edits one table, a row at a time. The positioning methods build or reuse a
 * query for at most one row and pass it to loadFirst, which fills m_row, m_rowid and m_position;
 * when nothing is found, its caller sets the position that fits. No query stays open between
 * moves: moveNext finds the next row from the values of the current one. Changes collect in
 * m_buffer between edit or addNew and update, which writes them and reads the row back.
 */
#include "platform/db/TableCursor.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldNumber.h"

namespace tw {

namespace {

[[noreturn]] void noCurrentRecord() {
    throw DbError(kErrNoCurrentRecord, "No current record.");
}

// Steps a walk takes before it counts the table's rows once to know when it
// has gone round.
constexpr std::int64_t kStepsBeforeCounting = 4096;

}  // namespace

// The definition is kept as a pointer, and m_index points into it, so the table must outlive the
// cursor.
TableCursor::TableCursor(Database& db, const TableDef& table, std::string_view index)
    : m_db(db), m_table(&table) {
    if (!m_db.tableExists(table.name)) {
        throw DbError(kErrTableNotFound,
                      "Could not find table '" + table.name + "' in " + m_db.path() + ".");
    }
    if (!index.empty()) setIndex(index);
}

void TableCursor::setIndex(std::string_view index) {
    // Every seek selects its index, and ratings seek many times: the name
    // asked for last time needs no second look, nor does the index in use.
    if (m_index != nullptr && index == m_indexAsked) return;
    const IndexDef* def = m_table->findIndex(index);
    // The database is asked only about an index other than the one in use. A failure throws before
    // m_index changes, so the former order stays in force.
    if (def == nullptr || (def != m_index && !m_db.indexExists(SqliteIndexName(*m_table, *def)))) {
        throw DbError(kErrIndexNotFound, "'" + std::string(index) + "' is not an index in table '" +
                                             m_table->name + "'.");
    }
    m_index = def;
    m_indexAsked = index;
}

std::vector<std::string> TableCursor::orderColumns() const {
    return m_index ? m_index->columns : std::vector<std::string>{};
}

// Column 0 is the rowid, as RowStatement::first expects, and the rest follow the table's field
// order, which makes m_row[i] the value of columns[i].
const std::string& TableCursor::selectPrefix() const {
    if (m_selectPrefix.empty()) {
        m_selectPrefix = "SELECT rowid";
        for (const ColumnDef& column : m_table->columns)
            m_selectPrefix += ", " + QuoteIdent(column.name);
        m_selectPrefix += " FROM " + QuoteIdent(m_table->name);
    }
    return m_selectPrefix;
}

// The rowid at the end settles ties, so rows with equal keys still have one fixed order; without
// an index it is the whole order. The condition in moveNext must describe this same order, or a
// walk would skip or repeat rows.
std::string TableCursor::orderBy() const {
    std::string sql = " ORDER BY ";
    for (const std::string& column : orderColumns()) sql += QuoteIdent(column) + ", ";
    return sql + "rowid";
}

bool TableCursor::loadFirst(const std::string& sql, const std::vector<Value>& params) {
    return loadFirst(m_db.rowStatement(sql), params);
}

// A pending edit or new row is dropped, whether or not a row is found. The key is checked before
// m_rowid and m_position take the row over. When nothing is found, m_position is left for the
// caller to set.
bool TableCursor::loadFirst(RowStatement& statement, const std::vector<Value>& params) {
    m_editMode = EditMode::None;
    std::int64_t rowid = 0;
    const bool found = statement.first(params, rowid, m_row);
    if (found) {
        requireComparableKey(statement.binaryColumns(), rowid);
        m_rowid = rowid;
        m_position = Position::OnRow;
        m_deleted = false;
    }
    return found;
}

// The walk binds the current row's key to find the next one. Binary data in
// a key column reads back as text, which sorts before every binary value, so
// "the next row" would be this one again and the walk would never end.
void TableCursor::requireComparableKey(std::uint64_t binaryColumns, std::int64_t rowid) {
    if (binaryColumns == 0) return;
    for (const std::string& column : orderColumns()) {
        const int position = m_table->columnPosition(column);
        // Bit i stands for m_row[i], so 5 (binary 101) marks positions 0 and 2, and a key column
        // at position 1 passes. Positions from 64 on have no bit, and shifting that far is
        // undefined.
        if (position < 0 || position >= 64 || !(binaryColumns >> position & 1)) continue;
        m_position = Position::None;
        throw DbError(kErrDatabase, "Field '" + column + "' of table '" + m_table->name +
                                        "' holds binary data in row " + std::to_string(rowid) +
                                        ", where a text or a number belongs.");
    }
}

// A walk from the first of 10,000 rows takes 10,000 steps, the last of which finds the end. The
// rows are counted at step 4,096, and only step 10,001 would throw. A walk that goes round in a
// table of 50 rows is stopped at step 4,096.
void TableCursor::countWalkStep() {
    ++m_walkSteps;
    if (m_walkSteps < kStepsBeforeCounting) return;
    if (m_walkLimit < 0) m_walkLimit = recordCount();
    if (m_walkSteps > m_walkLimit) {
        m_position = Position::None;
        throw DbError(kErrDatabase, "The rows of table '" + m_table->name +
                                        "' do not come to an end in the order of index '" +
                                        (m_index ? m_index->name : "") +
                                        "': the database is damaged.");
    }
}

// The key may cover just the leading columns: one value on (state, zip) finds that state's first
// row by zip, then rowid. A NULL in the key matches nothing, since = is not true for it. The key
// does not limit the walk: moveNext goes on into rows with other keys, so the caller has to
// compare.
bool TableCursor::seek(std::string_view index, const std::vector<Value>& key) {
    setIndex(index);
    if (key.empty() || key.size() > m_index->columns.size()) {
        throw DbError(kErrInvalidCall, "A seek on index '" + m_index->name + "' of table '" +
                                           m_table->name + "' needs 1 to " +
                                           std::to_string(m_index->columns.size()) +
                                           " key values.");
    }
    // Seeks run for every rating, so their SQL text is made once per index
    // and key length.
    RowStatement*& statement = m_seeks[{m_index, key.size()}];
    if (statement == nullptr) {
        std::string sql = selectPrefix() + " WHERE ";
        for (std::size_t i = 0; i < key.size(); ++i) {
            if (i > 0) sql += " AND ";
            sql += QuoteIdent(m_index->columns[i]) + " = ?";
        }
        // The pointer is kept for later seeks, so the Database has to keep the statement alive at
        // the same address.
        statement = &m_db.rowStatement(sql + orderBy() + " LIMIT 1");
    }
    m_walkSteps = 0;
    m_walkLimit = -1;
    m_noMatch = !loadFirst(*statement, key);
    if (m_noMatch) m_position = Position::None;
    return !m_noMatch;
}

void TableCursor::moveFirst() {
    m_walkSteps = 0;
    m_walkLimit = -1;
    if (!loadFirst(selectPrefix() + orderBy() + " LIMIT 1", {})) m_position = Position::AfterEnd;
}

void TableCursor::moveLast() {
    m_walkSteps = 0;
    m_walkLimit = -1;
    std::string sql = selectPrefix() + " ORDER BY ";
    // Each term is reversed, the rowid included, so this finds the row at which a walk with
    // moveNext ends.
    for (const std::string& column : orderColumns()) sql += QuoteIdent(column) + " DESC, ";
    if (!loadFirst(sql + "rowid DESC LIMIT 1", {})) m_position = Position::BeforeStart;
}

void TableCursor::moveNext() {
    if (m_position != Position::OnRow) {
        if (m_position == Position::BeforeStart) {
            moveFirst();
            return;
        }
        noCurrentRecord();
    }
    // The row after the current one in (index columns, rowid) order. Written
    // out term by term so that rows whose key is empty (NULL) sort first and
    // are still walked, as SQLite orders them. The query depends only on the
    // index, so it is made once per index.
    const std::vector<std::string> columns = orderColumns();
    RowStatement*& statement = m_nextQueries[m_index];
    if (statement == nullptr) {
        std::string condition = "rowid > ?";
        // Built from the last column outwards, so the first index column ends up outermost. For an
        // index on zip alone, the next row has a greater zip, or any zip when the current one is
        // NULL, or the same zip and a greater rowid. IS is used because = would not match NULL
        // with NULL. From row 7 with zip 30301, row 9 with zip 30301 comes before any row with
        // 30302.
        for (auto it = columns.rbegin(); it != columns.rend(); ++it) {
            const std::string c = QuoteIdent(*it);
            condition = "(" + c + " > ? OR (? IS NULL AND " + c + " IS NOT NULL) OR (" + c +
                        " IS ? AND " + condition + "))";
        }
        statement =
            &m_db.rowStatement(selectPrefix() + " WHERE " + condition + orderBy() + " LIMIT 1");
    }
    // The parameters in the order the terms appear: each key column's
    // current value three times, outermost first, then the rowid.
    std::vector<Value> params;
    params.reserve(3 * columns.size() + 1);
    for (const std::string& column : columns) {
        const Value& current = m_row[static_cast<std::size_t>(m_table->columnPosition(column))];
        // An index on (state, zip) needs seven parameters: state three times, zip three times,
        // then the rowid.
        params.insert(params.end(), {current, current, current});
    }
    params.push_back(Value{m_rowid});
    countWalkStep();
    if (!loadFirst(*statement, params)) m_position = Position::AfterEnd;
}

std::int64_t TableCursor::recordCount() {
    const auto rows = m_db.query("SELECT COUNT(*) FROM " + QuoteIdent(m_table->name));
    return valueInteger(rows.at(0).at(0));
}

int TableCursor::columnIndex(std::string_view column) const {
    // Fields are read by the same few names over and over.
    for (const auto& [name, position] : m_columnsAsked) {
        if (name == column) return position;
    }
    const int position = m_table->columnPosition(column);
    if (position < 0) {
        throw DbError(kErrDatabase,
                      "Table '" + m_table->name + "' has no field '" + std::string(column) + "'.");
    }
    // The match above is exact, so each spelling of a name takes its own place. Once the list is
    // full, further names are looked up in the definition each time.
    if (m_columnsAsked.size() < kColumnsRemembered) m_columnsAsked.emplace_back(column, position);
    return position;
}

void TableCursor::requireCurrent() const {
    if (m_position != Position::OnRow || m_deleted) noCurrentRecord();
}

Value TableCursor::field(std::string_view column) const {
    return field(columnIndex(column));
}

double TableCursor::number(std::string_view column) const {
    return FiniteFieldNumber(field(column), m_table->name, column);
}

float TableCursor::single(std::string_view column) const {
    return SingleFieldNumber(field(column), m_table->name, column);
}

float TableCursor::single(int position) const {
    // Read first, because field refuses a position outside the table before it is used to find the
    // column's name.
    const Value value = field(position);
    return SingleFieldNumber(value, m_table->name,
                             m_table->columns[static_cast<std::size_t>(position)].name);
}

std::int64_t TableCursor::integer(std::string_view column) const {
    return WholeFieldNumber(field(column), m_table->name, column);
}

Value TableCursor::field(int position) const {
    if (position < 0 || position >= static_cast<int>(m_table->columns.size())) {
        throw DbError(kErrSubscript, "Table '" + m_table->name + "' has no field number " +
                                         std::to_string(position) + ".");
    }
    // During an edit or addNew, reads give the buffer with the values set so far. No current row
    // is needed, so a new row can be filled in on an empty table.
    if (m_editMode != EditMode::None) return m_buffer[static_cast<std::size_t>(position)];
    requireCurrent();
    return m_row[static_cast<std::size_t>(position)];
}

void TableCursor::edit() {
    requireCurrent();
    m_buffer = m_row;
    m_editMode = EditMode::Edit;
}

void TableCursor::addNew() {
    m_buffer.assign(m_table->columns.size(), Value{});
    m_editMode = EditMode::Add;
}

void TableCursor::set(std::string_view column, Value value) {
    if (m_editMode == EditMode::None) {
        throw DbError(kErrDatabase, "Update or CancelUpdate without AddNew or Edit on table '" +
                                        m_table->name + "'.");
    }
    m_buffer[static_cast<std::size_t>(columnIndex(column))] = std::move(value);
}

// Writes every column from the buffer, not just those that were set; after addNew, the ones left
// alone go in as NULL. If execute throws, the edit mode and the buffer stay as they were.
void TableCursor::update() {
    if (m_editMode == EditMode::None) {
        throw DbError(kErrDatabase,
                      "Update without AddNew or Edit on table '" + m_table->name + "'.");
    }
    std::string sql;
    std::vector<Value> params = m_buffer;
    if (m_editMode == EditMode::Add) {
        std::string names, marks;
        for (std::size_t i = 0; i < m_table->columns.size(); ++i) {
            names += (i ? ", " : "") + QuoteIdent(m_table->columns[i].name);
            marks += i ? ", ?" : "?";
        }
        m_db.execute(
            "INSERT INTO " + QuoteIdent(m_table->name) + " (" + names + ") VALUES (" + marks + ")",
            params);
        m_rowid = m_db.lastInsertRowid();
    } else {
        sql = "UPDATE " + QuoteIdent(m_table->name) + " SET ";
        for (std::size_t i = 0; i < m_table->columns.size(); ++i) {
            sql += (i ? ", " : "") + QuoteIdent(m_table->columns[i].name) + " = ?";
        }
        // The rowid goes last, to match the mark in the WHERE clause after those of the columns.
        params.push_back(Value{m_rowid});
        m_db.execute(sql + " WHERE rowid = ?", params);
    }
    m_editMode = EditMode::None;
    // Rows added or keys changed: the walk's count of rows starts again.
    m_walkSteps = 0;
    m_walkLimit = -1;
    refresh();
}

// Reads the row again by its rowid, so m_row holds what SQLite stored after applying the column
// types. If the row is gone, there is no current record.
void TableCursor::refresh() {
    if (!loadFirst(selectPrefix() + " WHERE rowid = ?", {Value{m_rowid}}))
        m_position = Position::None;
}

void TableCursor::cancelUpdate() {
    m_editMode = EditMode::None;
}

void TableCursor::remove() {
    requireCurrent();
    m_db.execute("DELETE FROM " + QuoteIdent(m_table->name) + " WHERE rowid = ?", {Value{m_rowid}});
    // The position stays OnRow and m_row keeps the old key, so moveNext can go on from where the
    // row stood, while requireCurrent refuses the row itself.
    m_deleted = true;
    m_walkSteps = 0;
    m_walkLimit = -1;
}

}  // namespace tw
