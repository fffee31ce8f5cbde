#pragma once
// Writes that belong together (the picks a list click changes, the settings
// a shipment sets) saved in one transaction: the file is locked for writing
// once rather than once for each row, and the rows are kept all or none.
// Rows held in memory stay usable inside it and take its writes in: no other
// connection commits while it holds its lock, and its rollback forgets them.
// Nesting-safe: when a transaction is already open (an outer guard, a
// savepoint or an explicit BEGIN), the guard leaves it alone.

namespace tw {

class Database;

class WriteTransaction {
public:
    // Begins an immediate transaction unless one is already open: the write
    // lock is waited for now, as a single write waits for it. Throws DbError
    // (kErrDatabase) when it cannot begin.
    explicit WriteTransaction(Database& db);
    // Rolls back unless commit() ran. Never throws.
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // Keeps the rows. When they cannot be saved they are rolled back and
    // DbError says so, so writes that were not saved are never taken as done.
    void commit();

    // Whether this guard began the transaction (false when nested).
    bool owns() const { return m_owns; }

private:
    void rollBack();

    Database& m_db;
    bool m_owns = false;
};

}  // namespace tw
