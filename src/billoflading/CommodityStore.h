#pragma once
// The customer's commodity catalogue (Commodity): lookup by description, the
// next key, reading, saving and deleting one commodity by its key.

#include <optional>
#include <string>
#include <vector>

#include "billoflading/BillRecords.h"

namespace tw {

class Database;

// The key of the first commodity in key order whose description, blanks
// around it aside, equals the text, blanks aside (letter case counts); 0
// when none.
RecordKey FindCommodityID(Database& db, const std::string& description);

// The highest commodity ID plus 1, or 1 for an empty table.
RecordKey NextCommodityID(Database& db);

std::optional<CommodityRecord> LoadCommodity(Database& db, RecordKey key);

// Every commodity in key order.
std::vector<CommodityRecord> CommoditiesInKeyOrder(Database& db);

// The first commodity in key order, other than the commodity with the key
// own, whose description is the same name as the text (IsSameName: letter
// case and the blanks around it aside); none when there is none.
std::optional<CommodityRecord> OtherCommodityOfSameDescription(Database& db,
                                                               const std::string& description,
                                                               RecordKey own);

// Adds the commodity under NextCommodityID (isEdit false) or rewrites the
// row of commodity.CommodityID (isEdit true); returns the key. Throws
// DbError when the edited commodity is no longer on file.
RecordKey SaveCommodity(Database& db, const CommodityRecord& commodity, bool isEdit);

void DeleteCommodity(Database& db, RecordKey key);

}  // namespace tw
