#include "platform/db/WriteTransaction.h"

#include "platform/db/Database.h"

namespace tw {

WriteTransaction::WriteTransaction(Database& db) : m_db(db) {
    if (m_db.inTransaction()) return;
    m_db.execute("BEGIN IMMEDIATE");
    m_owns = true;
    m_db.ownWriteBegan();
}

void WriteTransaction::commit() {
    if (!m_owns) return;
    m_owns = false;
    // Work inside that ended the transaction itself may have rolled it back.
    if (!m_db.inTransaction()) {
        m_db.ownWriteEnded(false);
        return;
    }
    try {
        m_db.execute("COMMIT");
    } catch (const std::exception&) {
        rollBack();
        throw;
    }
    m_db.ownWriteEnded(true);
}

void WriteTransaction::rollBack() {
    m_db.ownWriteEnded(false);
    if (m_db.inTransaction()) m_db.execute("ROLLBACK");
}

WriteTransaction::~WriteTransaction() {
    if (!m_owns) return;
    try {
        rollBack();
    } catch (const std::exception&) {
        // Nothing more can be done from a destructor; SQLite ends the
        // transaction when the connection closes.
    }
}

}  // namespace tw
