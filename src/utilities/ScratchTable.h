#pragma once
// The two scratch tables of the utilities, "canada rate sheet" and
// "ponyout": rows added in one transaction, counted, read back in the order
// they were added, and deleted. Table and column names come from the
// schema catalogue; values are always bound.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/Value.h"

namespace tw {

class Database;

using ScratchRow = std::vector<Value>;  // one value per column, in the table's order

// Adds the rows, after deleting the table's old rows when clearFirst, in
// one transaction: when a statement fails nothing changes and DbError says
// why.
void AddScratchRows(Database& db, const std::string& table, const std::vector<ScratchRow>& rows,
                    bool clearFirst);
std::int64_t ScratchRowCount(Database& db, const std::string& table);
// Every row in the order it was added.
std::vector<ScratchRow> ScratchRows(Database& db, const std::string& table);
void EmptyScratchTable(Database& db, const std::string& table);

}  // namespace tw
