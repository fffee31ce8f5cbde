#include "pricing/PricingChange.h"

#include <exception>

#include "platform/db/Database.h"

namespace tw {

namespace {

constexpr const char* kBegin = "SAVEPOINT pricing_change";
constexpr const char* kRelease = "RELEASE SAVEPOINT pricing_change";
constexpr const char* kRollback = "ROLLBACK TO SAVEPOINT pricing_change";

void rollBack(Database& db) {
    db.execute(kRollback);
    db.execute(kRelease);
}

}  // namespace

PricingChange::PricingChange(Database& db) : m_db(db) {
    m_db.execute(kBegin);
}

void PricingChange::commit() {
    if (!m_open) return;
    m_open = false;
    try {
        m_db.execute(kRelease);
    } catch (const std::exception&) {
        rollBack(m_db);
        throw;
    }
}

PricingChange::~PricingChange() {
    if (!m_open) return;
    try {
        rollBack(m_db);
    } catch (const std::exception&) {
        // Nothing more can be done from a destructor; SQLite ends the
        // transaction when the connection closes.
    }
}

}  // namespace tw
