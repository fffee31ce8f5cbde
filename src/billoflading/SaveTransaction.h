#pragma once
// One write that touches several rows (a bill with its lines and notes, a
// deletion of a bill and everything keyed by it) either happens whole or not
// at all. A savepoint is used, so the guard also nests inside a transaction
// another piece of work has open. Leaving the scope without commit() rolls
// every change of the guard back.

#include <string>

namespace tw {

class Database;

class SaveTransaction {
public:
    explicit SaveTransaction(Database& db);
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Keeps the changes. Throws DbError when they cannot be kept; they are
    // rolled back then.
    void commit();

private:
    Database& m_db;
    bool m_open = true;
};

}  // namespace tw
