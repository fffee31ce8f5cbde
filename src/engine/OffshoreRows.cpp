/*
 * Answers a key lookup on an offshore table from rows kept in memory, or through the table's
 * cursor when they cannot serve the key. A lookup first decides whether the index and key types
 * allow holding, then has the held copy brought up to date, and only then searches the map for
 * that key type. Rows convert their numbers as they are built, so a bad number surfaces when its
 * field is asked for and not when the table is read.
 */
#include "engine/OffshoreRows.h"

#include "engine/TariffTables.h"
#include "platform/db/FieldNumber.h"
#include "platform/db/StoredRow.h"

namespace tw {

OffshoreRow::OffshoreRow(const TableDef& table, std::vector<Value> values)
    : m_table(&table), m_values(std::move(values)) {
    // Values, numbers and faults run parallel, one entry for each column in table order. A failed
    // conversion leaves its number at 0 and fills the fault, so one bad field doesn't make the
    // rest of the row unusable.
    m_numbers.resize(m_values.size());
    m_faults.resize(m_values.size());
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        try {
            m_numbers[i] = SingleFieldNumber(m_values[i], table.name, table.columns[i].name);
        } catch (const DbError& e) {
            m_faults[i] = e;
        }
    }
}

int OffshoreRow::position(std::string_view column) const {
    const int at = m_table->columnPosition(column);
    if (at < 0) {
        throw DbError(kErrDatabase, "Item '" + std::string(column) + "' is not a field of table '" +
                                        m_table->name + "'.");
    }
    return at;
}

const Value& OffshoreRow::field(std::string_view column) const {
    return m_values[static_cast<std::size_t>(position(column))];
}

float OffshoreRow::single(int at) const {
    if (at < 0 || at >= static_cast<int>(m_values.size())) {
        throw DbError(kErrSubscript, "Table '" + m_table->name + "' has no field number " +
                                         std::to_string(at) + ".");
    }
    const auto i = static_cast<std::size_t>(at);
    // The fault is tested before the number is returned; otherwise a damaged rate would come back
    // as 0 and price a charge.
    if (m_faults[i]) throw *m_faults[i];
    return m_numbers[i];
}

float OffshoreRow::single(std::string_view column) const {
    return single(position(column));
}

void OffshoreRows::read(Database& db, const TableDef& table, int keyColumn, Held& held) {
    // Both maps are emptied first because inserting never replaces an existing key: without this,
    // a second read would keep the old rows.
    held.byText.clear();
    held.byWhole.clear();
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        sql += (i ? ", " : "") + QuoteIdent(table.columns[i].name);
    sql += " FROM " + QuoteIdent(table.name) + " ORDER BY rowid";
    EachStoredRow(
        db, sql,
        [&](const StoredRowView& stored) {
            std::vector<Value> values;
            for (std::size_t i = 0; i < table.columns.size(); ++i)
                values.push_back(stored.value(static_cast<int>(i)));
            const Value& key = values[static_cast<std::size_t>(keyColumn)];
            // Of equal keys the first stored, as a seek in index order finds
            // it; a text key only where the field holds a text.
            if (const auto* whole = std::get_if<std::int64_t>(&key)) {
                held.byWhole.try_emplace(*whole, table, values);
            } else if (stored.isText(keyColumn)) {
                TariffTables::foldKey(std::get<std::string>(key), m_key);
                held.byText.try_emplace(m_key, table, values);
            }
        },
        "Cannot read table '" + table.name + "'");
}

const OffshoreRow* OffshoreRows::find(Database& db, TableCursor& cursor, const std::string& index,
                                      const Value& key) {
    const TableDef& table = cursor.table();
    const IndexDef* def = table.findIndex(index);
    // Only an index on exactly one column can be held, since the maps have a single key. An
    // unknown index or one over several columns gives -1, which sends the lookup to the cursor.
    const int keyColumn =
        def && def->columns.size() == 1 ? table.columnPosition(def->columns[0]) : -1;
    // Keys held: a text key in a text field, a whole number in a whole-number
    // field. Any other seek, and any seek while rows cannot be held, is the
    // cursor's.
    const bool textKey = std::holds_alternative<std::string>(key);
    const bool held =
        keyColumn >= 0 && ((textKey && table.columns[keyColumn].type == ColumnType::Text) ||
                           (std::holds_alternative<std::int64_t>(key) &&
                            table.columns[keyColumn].type == ColumnType::Integer));
    Held* rows = nullptr;
    if (held) {
        std::unique_ptr<Held>& slot = m_tables[table.name + '\n' + index];
        if (!slot) slot = std::make_unique<Held>("SELECT * FROM " + QuoteIdent(table.name));
        if (slot->followed.hold(db, [&] { read(db, table, keyColumn, *slot); })) rows = slot.get();
    }
    if (!rows) {
        if (!cursor.seek(index, {key})) return nullptr;
        std::vector<Value> values;
        for (std::size_t i = 0; i < table.columns.size(); ++i)
            values.push_back(cursor.field(static_cast<int>(i)));
        // This one row is reused by every lookup the cursor answers, so a pointer returned from
        // here is good only until the next such lookup. Pointers into the maps last until the
        // table is read again.
        m_sought.emplace(table, std::move(values));
        return &*m_sought;
    }
    if (textKey) {
        // The key is folded after the hold, because reading the table uses the same buffer for the
        // stored keys and would overwrite it.
        TariffTables::foldKey(std::get<std::string>(key), m_key);
        const auto found = rows->byText.find(m_key);
        return found == rows->byText.end() ? nullptr : &found->second;
    }
    const auto found = rows->byWhole.find(std::get<std::int64_t>(key));
    return found == rows->byWhole.end() ? nullptr : &found->second;
}

}  // namespace tw
