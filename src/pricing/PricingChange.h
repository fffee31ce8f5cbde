#pragma once
// One change of the customer's pricing tables, written whole or not at all:
// adding or deleting a shipping location, creating a region. The rows are
// written inside a savepoint; commit() keeps them, and leaving the scope
// without it (an exception on the way) takes every row back. Savepoints
// nest, so a change may run inside another one.

#include <string>

namespace tw {

class Database;

class PricingChange {
public:
    // Throws DbError (kErrDatabase) when the savepoint cannot be opened.
    explicit PricingChange(Database& db);
    // Rolls back unless commit() ran. Never throws.
    ~PricingChange();
    PricingChange(const PricingChange&) = delete;
    PricingChange& operator=(const PricingChange&) = delete;

    // Keeps the rows. When they cannot be saved they are rolled back and
    // DbError says so, so a change that was not saved is never taken as done.
    void commit();

private:
    Database& m_db;
    bool m_open = true;
};

}  // namespace tw
