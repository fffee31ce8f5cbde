/*
 * Keeps the commodity table through the shared SQL helpers, with one column list serving reads,
 * inserts and updates. Whole records are read through a single select function, which also fixes
 * their order. Saving picks the key first and then inserts or updates, and the key stands first in
 * the values as it does in the column list.
 */
#include "billoflading/CommodityStore.h"

#include "billoflading/BillSql.h"
#include "billoflading/SameName.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

namespace tw {

using billsql::Column;
using billsql::Table;

namespace {

constexpr const char* kCommodity = "Commodity";
// In the order the commodity window writes them.
const billsql::ColumnNames kFields = {"commodity ID", "Description", "Weight",
                                      "nmfc",         "Class",       "HAZMAT"};

// The where text goes straight after the table name, so it must be empty or start with a blank;
// params fill its placeholders. Ordering by rowid after the key gives rows that share a key a
// settled order.
std::vector<CommodityRecord> select(Database& db, const std::string& where,
                                    const std::vector<Value>& params) {
    std::vector<CommodityRecord> found;
    for (const auto& r : db.query("SELECT " + billsql::ColumnList(kCommodity, kFields) + " FROM " +
                                      Table(kCommodity) + where + " ORDER BY " +
                                      Column(kCommodity, "commodity ID") + ", rowid",
                                  params)) {
        CommodityRecord c;
        // The indexes follow kFields, so a column added or moved there must be matched here and in
        // SaveCommodity.
        c.CommodityID = valueInteger(r[0]);
        c.Description = valueText(r[1]);
        c.Weight = valueInteger(r[2]);
        c.Nmfc = valueText(r[3]);
        c.Class = valueText(r[4]);
        c.Hazmat = valueInteger(r[5]);
        found.push_back(std::move(c));
    }
    return found;
}

}  // namespace

RecordKey FindCommodityID(Database& db, const std::string& description) {
    return billsql::FindKeyByName(db, kCommodity, "commodity ID", "Description", description);
}

RecordKey NextCommodityID(Database& db) {
    return billsql::NextKey(db, kCommodity, "commodity ID");
}

std::optional<CommodityRecord> LoadCommodity(Database& db, RecordKey key) {
    const auto found = select(db, " WHERE " + Column(kCommodity, "commodity ID") + " = ?", {key});
    if (found.empty()) return std::nullopt;
    // Should several rows share the key, this is the one with the lowest rowid.
    return found.front();
}

std::vector<CommodityRecord> CommoditiesInKeyOrder(Database& db) {
    return select(db, "", {});
}

std::optional<CommodityRecord> OtherCommodityOfSameDescription(Database& db,
                                                               const std::string& description,
                                                               RecordKey own) {
    for (CommodityRecord& c : CommoditiesInKeyOrder(db)) {
        // Skipping the own key lets an edited commodity keep its description. The record can be
        // moved out because the list is a temporary that ends with this return.
        if (c.CommodityID != own && IsSameName(c.Description, description)) return std::move(c);
    }
    return std::nullopt;
}

RecordKey SaveCommodity(Database& db, const CommodityRecord& commodity, bool isEdit) {
    // For a new commodity the CommodityID passed in is ignored; the caller learns the real key
    // from the return value.
    const RecordKey key = isEdit ? commodity.CommodityID : NextCommodityID(db);
    const std::vector<Value> values = {key,
                                       commodity.Description,
                                       commodity.Weight,
                                       commodity.Nmfc,
                                       commodity.Class,
                                       commodity.Hazmat};
    if (!isEdit) {
        billsql::InsertRow(db, kCommodity, kFields, values);
    } else if (billsql::UpdateRow(db, kCommodity, kFields, values) == 0) {
        // An update that touched no row means the key is gone. Throwing, rather than inserting,
        // keeps a deleted commodity from coming back under its old key.
        throw DbError(kErrNoCurrentRecord,
                      "The commodity " + commodity.Description + " is no longer on file");
    }
    return key;
}

void DeleteCommodity(Database& db, RecordKey key) {
    // Bills are not consulted here, so BillsUsingCommodity has to be asked before this is called.
    billsql::DeleteRows(db, kCommodity, "commodity ID", key);
}

}  // namespace tw
