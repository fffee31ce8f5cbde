#include "billoflading/SaveTransaction.h"

#include "platform/db/Database.h"

namespace tw {

namespace {

constexpr const char* kBegin = "SAVEPOINT bill_save";
constexpr const char* kRelease = "RELEASE SAVEPOINT bill_save";
constexpr const char* kRollback = "ROLLBACK TO SAVEPOINT bill_save";

}  // namespace

SaveTransaction::SaveTransaction(Database& db) : m_db(db) {
    m_db.execute(kBegin);
}

void SaveTransaction::commit() {
    if (!m_open) return;
    // When the release fails the savepoint stays open and the destructor
    // rolls it back.
    m_db.execute(kRelease);
    m_open = false;
}

SaveTransaction::~SaveTransaction() {
    if (!m_open) return;
    try {
        m_db.execute(kRollback);
        m_db.execute(kRelease);
    } catch (...) {
        // Nothing more can be done here; SQLite ends the transaction when the
        // connection closes.
    }
}

}  // namespace tw
