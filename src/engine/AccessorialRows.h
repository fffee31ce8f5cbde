#pragma once
// The accessorial services held in memory, in the order of their names (the
// byname index, ties in stored order): the charge fields checked as numbers
// once when read, and the pick flags the lists save. Read again after the
// table changes (a save through another path, another copy's commit); the
// picks this copy saves through the lists are taken in as they are saved.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/FollowedTable.h"
#include "platform/db/DbError.h"

namespace tw {

// A service's row as the quote charges it.
struct ServiceRow {
    double perCwt = 0, minimum = 0, maximum = 0;
    std::int64_t apply = 0, tempOn = 0;
};

struct AccessorialRow {
    std::int64_t rowid = 0;
    std::string name;  // "" when NULL
    bool nameIsNull = false;
    bool nameIsText = false;  // what a seek by name can find
    // The pick flags as the lists read them: a text by its leading number;
    // what reading them threw, when they are no whole numbers at all.
    std::int64_t apply = 0, tempOn = 0;
    std::exception_ptr flagsFault;
    // The fields checked as the charges read them, and what a field that is
    // no number of its kind gives: the charge fields', or else the flags'.
    ServiceRow service;
    std::optional<DbError> chargeFault, applyFault, tempOnFault;

    // The error the row's first damaged field gives, if any.
    const std::optional<DbError>& fault() const {
        return chargeFault ? chargeFault : applyFault ? applyFault : tempOnFault;
    }
};

class AccessorialRows {
public:
    // The rows; read from the table when they may not be held now. Throws
    // DbError when the table cannot be read.
    const std::vector<AccessorialRow>& rows(Database& db);
    // Changes with every reading of the rows held.
    std::uint64_t version() const { return m_version; }

    // Saves the flags given of the row at that place among the rows of that
    // version, when those rows still stand: the row is written and the rows
    // held take the write in. Returns false, writing nothing, when the rows
    // held may have changed since; the caller then writes the row found
    // afresh.
    bool saveFlags(Database& db, std::uint64_t version, std::size_t row,
                   std::optional<std::int64_t> apply, std::optional<std::int64_t> tempOn);

private:
    void read(Database& db, std::vector<AccessorialRow>& into);

    FollowedTable m_table{"SELECT * FROM accessorials"};
    std::vector<AccessorialRow> m_rows;
    std::vector<AccessorialRow> m_unkept;
    std::uint64_t m_version = 0;
};

}  // namespace tw
