#include "engine/FollowedTable.h"

#include "platform/db/RowStatement.h"

namespace tw {

FollowedTable::Rows FollowedTable::look(Database& db) {
    if (!m_tablesFound) {
        m_tables = db.tablesRead(m_sql);
        m_tablesFound = true;
    }
    const std::optional<std::uint64_t> stamp = db.keptRowsStamp(m_tables);
    if (!stamp) return Rows::Unkept;
    m_looked = *stamp;
    return m_held && m_heldStamp == *stamp ? Rows::Held : Rows::ReadAgain;
}

std::optional<std::uint64_t> FollowedTable::before(Database& db) {
    if (look(db) != Rows::Held) return std::nullopt;
    return m_looked;
}

bool FollowedTable::after(Database& db, std::optional<std::uint64_t> before,
                          std::uint64_t rowsWritten) {
    // Inside a transaction the write may still be rolled back, unless it is
    // a WriteTransaction's, whose rollback forgets the rows held.
    if (!before || (db.inTransaction() && !db.inOwnWrite())) return false;
    // Each row written moves the stamp by one; any other move is a change
    // the held rows do not know.
    const std::uint64_t stamp = db.ownChangesStamp(m_tables);
    if (stamp != *before + rowsWritten) return false;
    m_heldStamp = stamp;
    return true;
}

}  // namespace tw
