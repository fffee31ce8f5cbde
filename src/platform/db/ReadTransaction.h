#pragma once
// One read transaction around a piece of work that runs many statements, such
// as one rating. Outside a transaction SQLite takes and drops its file lock at
// every statement; inside one it takes the lock once. Nesting-safe: when a
// transaction is already open (an outer guard or an explicit BEGIN), the
// guard leaves it alone and commits nothing.

namespace tw {

class Database;

class ReadTransaction {
public:
    // Begins a deferred transaction unless one is already open. Throws
    // DbError (kErrDatabase) naming the statement when it cannot begin.
    explicit ReadTransaction(Database& db);
    // Commits the transaction this guard began, also on the way out of an
    // exception, so that rows the work wrote stay written as they would
    // outside a transaction. Never throws: a commit that fails is rolled
    // back so the connection is not left inside a transaction.
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

    // Commits the transaction this guard began now. When the commit fails
    // the transaction is rolled back and DbError says so, so that work whose
    // rows could not be saved is never taken as done.
    void commit();

    // Whether this guard began the transaction (false when nested).
    bool owns() const { return m_owns; }

private:
    Database& m_db;
    bool m_owns = false;
};

}  // namespace tw
