#include "platform/db/ReadTransaction.h"

#include "platform/db/Database.h"

namespace tw {

ReadTransaction::ReadTransaction(Database& db) : m_db(db) {
    if (m_db.inTransaction()) return;
    // Prepared once and kept, as a rating begins and commits every time.
    m_db.execute("BEGIN DEFERRED");
    m_owns = true;
}

void ReadTransaction::commit() {
    if (!m_owns || !m_db.inTransaction()) return;
    try {
        m_db.execute("COMMIT");
    } catch (const std::exception&) {
        m_db.execute("ROLLBACK");
        throw;
    }
}

ReadTransaction::~ReadTransaction() {
    // The work inside may already have ended the transaction itself, or
    // commit() did.
    if (!m_owns || !m_db.inTransaction()) return;
    try {
        m_db.execute("COMMIT");
    } catch (const std::exception&) {
        try {
            m_db.execute("ROLLBACK");
        } catch (const std::exception&) {
            // Nothing more can be done from a destructor; SQLite ends the
            // transaction when the connection closes.
        }
    }
}

}  // namespace tw
