/*
 * Keeps settings in memory under their folded keys, with m_table deciding whether the held rows
 * may still be used. A setting is looked up through find first, and save then works only on a key
 * that find has left in the map. Both share m_key as scratch space, so each folds its key anew.
 */
#include "engine/ConfigRows.h"

#include "engine/TariffTables.h"

namespace tw {

namespace {

ConfigRows::Entry entryOf(std::optional<std::string> value) {
    ConfigRows::Entry entry;
    entry.found = value.has_value();
    if (value) entry.value = std::move(*value);
    return entry;
}

}  // namespace

ConfigRows::Entry& ConfigRows::find(Database& db, const std::string& key, const Read& read) {
    if (!m_table.hold(db, [&] { m_rows.clear(); })) {
        // One entry serves all unkept look-ups, so the returned reference holds this setting only
        // until the next such look-up.
        m_unkept = entryOf(read());
        return m_unkept;
    }
    TariffTables::foldKey(key, m_key);
    if (const auto found = m_rows.find(m_key); found != m_rows.end()) return found->second;
    Entry entry = entryOf(read());
    return m_rows.insert_or_assign(m_key, std::move(entry)).first->second;
}

bool ConfigRows::save(Database& db, const std::string& key, const std::string& value) {
    const std::optional<std::uint64_t> before = m_table.before(db);
    if (!before) return false;
    TariffTables::foldKey(key, m_key);
    const auto found = m_rows.find(m_key);
    // A key looked up without finding a row is still held, with found false, and so reaches the
    // INSERT below.
    if (found == m_rows.end()) return false;
    Entry& entry = found->second;
    if (entry.found && entry.value == value) return true;
    // The row a seek for the key finds: the first in the key's order.
    const int written =
        entry.found ? db.execute(
                          "UPDATE \"tblConfig\" SET \"valuef\" = ? WHERE rowid ="
                          " (SELECT rowid FROM \"tblConfig\" WHERE \"keyf\" = ?"
                          " ORDER BY \"keyf\", rowid LIMIT 1)",
                          {Value{value}, Value{key}})
                    : db.execute("INSERT INTO \"tblConfig\" (\"keyf\", \"valuef\") VALUES (?, ?)",
                                 {Value{key}, Value{value}});
    if (written == 1 && m_table.after(db, before, 1)) {
        entry.found = true;
        entry.value = value;
        // These numbers were read from the old text.
        entry.numbers.clear();
    }
    return true;
}

}  // namespace tw
