/*
 * Reads the accessorials table into memory and writes pick flags back to it. rows hands out the
 * held rows, read again when m_table calls for it, and each such reading raises m_version.
 * saveFlags takes that version with a row's place, so a place found in an older reading is turned
 * down; after a write it normally changes the held row too, which spares a new reading.
 */
#include "engine/AccessorialRows.h"

#include <sqlite3.h>

#include "platform/db/FieldNumber.h"
#include "platform/db/StoredRow.h"

namespace tw {

namespace {

constexpr const char* kTable = "accessorials";

// Runs the check; the error it meets is kept for the row instead of thrown,
// so a damaged row stops only the work that reads it.
template <class Check>
void checked(std::optional<DbError>& fault, Check check) {
    try {
        check();
    } catch (const DbError& e) {
        fault = e;
    }
}

// The column numbers are positions in the SELECT of read, from 0 for Name to 6 for rowid, so the
// two must be changed together.
AccessorialRow readRow(const StoredRowView& stored) {
    AccessorialRow row;
    row.rowid = stored.whole(6);
    const Value name = stored.value(0);
    row.nameIsNull = isNull(name);
    row.nameIsText = stored.isText(0);
    row.name = valueText(name);
    const Value apply = stored.value(1);
    const Value tempOn = stored.value(2);
    try {
        row.apply = valueInteger(apply);
        row.tempOn = valueInteger(tempOn);
    } catch (...) {
        // One fault covers both flags: if apply throws, temp on is not read here and both stay 0.
        row.flagsFault = std::current_exception();
    }
    checked(row.chargeFault, [&] {
        row.service.perCwt = SingleFieldNumber(stored.value(3), kTable, "per cwt");
        row.service.minimum = SingleFieldNumber(stored.value(4), kTable, "Minimum");
        row.service.maximum = SingleFieldNumber(stored.value(5), kTable, "maximum");
    });
    checked(row.applyFault, [&] { row.service.apply = WholeFieldNumber(apply, kTable, "apply"); });
    checked(row.tempOnFault,
            [&] { row.service.tempOn = WholeFieldNumber(tempOn, kTable, "temp on"); });
    return row;
}

}  // namespace

void AccessorialRows::read(Database& db, std::vector<AccessorialRow>& into) {
    into.clear();
    EachStoredRow(
        db,
        "SELECT \"Name\", \"apply\", \"temp on\", \"per cwt\", \"Minimum\", \"maximum\", rowid"
        " FROM \"accessorials\" ORDER BY \"Name\", rowid",
        [&](const StoredRowView& row) { into.push_back(readRow(row)); },
        std::string("Cannot read table '") + kTable + "'");
}

const std::vector<AccessorialRow>& AccessorialRows::rows(Database& db) {
    const auto readAgain = [&] {
        // Raised before the reading, so that even one that fails makes places in the earlier rows
        // invalid.
        ++m_version;
        try {
            read(db, m_rows);
        } catch (...) {
            m_rows.clear();
            throw;
        }
    };
    if (!m_table.hold(db, readAgain)) {
        // These rows may not be kept, so they go to m_unkept, which a later call may overwrite,
        // and m_version is not raised for them.
        read(db, m_unkept);
        return m_unkept;
    }
    return m_rows;
}

bool AccessorialRows::saveFlags(Database& db, std::uint64_t version, std::size_t row,
                                std::optional<std::int64_t> apply,
                                std::optional<std::int64_t> tempOn) {
    const std::optional<std::uint64_t> before = m_table.before(db);
    if (!before || version != m_version || row >= m_rows.size() || !m_rows[row].nameIsText)
        return false;
    AccessorialRow& held = m_rows[row];
    std::string sql = "UPDATE \"accessorials\" SET ";
    std::vector<Value> values;
    if (apply) {
        sql += "\"apply\" = ?";
        values.emplace_back(*apply);
    }
    if (tempOn) {
        // With apply 1 and temp on 0 the values are 1, 0 and the rowid, in the order of the
        // question marks.
        sql += apply ? ", \"temp on\" = ?" : "\"temp on\" = ?";
        values.emplace_back(*tempOn);
    }
    if (values.empty()) return true;
    values.emplace_back(held.rowid);
    const int written = db.execute(sql + " WHERE rowid = ?", values);
    // The call to after stands first in the test so that it runs whatever number of rows was
    // written.
    if (!m_table.after(db, before, static_cast<std::uint64_t>(written)) || written != 1)
        return true;  // written; the rows are read again at the next look
    if (apply) {
        held.apply = held.service.apply = *apply;
        held.applyFault.reset();
    }
    if (tempOn) {
        held.tempOn = held.service.tempOn = *tempOn;
        held.tempOnFault.reset();
    }
    return true;
}

}  // namespace tw
