/*
 * Moves party records between the database and PartyRecord values, leaving key lookup, key
 * numbering and row changes to the billsql helpers. Reads share one select, which fixes the order
 * that the first-match searches rely on. A save takes a fresh key for a new party but keeps the
 * record's own key for an edit, and hands back the key it wrote under.
 */
#include "billoflading/PartyStore.h"

#include "billoflading/BillSql.h"
#include "billoflading/SameName.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

namespace tw {

using billsql::Column;
using billsql::Table;

namespace {

constexpr const char* kParties = "BL parties";
// This order is shared: select reads r[0] to r[6] by it, and SaveParty lists its values in it, so
// a change here must be made in both.
const billsql::ColumnNames kFields = {"Party ID", "Name", "Address", "city",
                                      "state",    "zip",  "role"};

// The where text goes into the SQL as it stands, so it brings its own leading blank and leaves
// values to params.
std::vector<PartyRecord> select(Database& db, const std::string& where,
                                const std::vector<Value>& params) {
    std::vector<PartyRecord> parties;
    // The rowid settles the order of rows with equal Party IDs, so LoadParty's front() is the one
    // with the lowest rowid.
    for (const auto& r :
         db.query("SELECT " + billsql::ColumnList(kParties, kFields) + " FROM " + Table(kParties) +
                      where + " ORDER BY " + Column(kParties, "Party ID") + ", rowid",
                  params))
        parties.push_back({valueInteger(r[0]), valueText(r[1]), valueText(r[2]), valueText(r[3]),
                           valueText(r[4]), valueText(r[5]), valueInteger(r[6])});
    return parties;
}

}  // namespace

RecordKey FindPartyID(Database& db, const std::string& name) {
    return billsql::FindKeyByName(db, kParties, "Party ID", "Name", name);
}

RecordKey NextPartyID(Database& db) {
    return billsql::NextKey(db, kParties, "Party ID");
}

std::optional<PartyRecord> LoadParty(Database& db, RecordKey key) {
    const auto found = select(db, " WHERE " + Column(kParties, "Party ID") + " = ?", {key});
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::vector<PartyRecord> PartiesInKeyOrder(Database& db) {
    return select(db, "", {});
}

std::optional<PartyRecord> OtherPartyOfSameName(Database& db, const std::string& name,
                                                RecordKey own) {
    for (PartyRecord& party : PartiesInKeyOrder(db)) {
        // Skipping the own key lets an edited party keep its name without matching itself.
        if (party.PartyID != own && IsSameName(party.Name, name)) return std::move(party);
    }
    return std::nullopt;
}

RecordKey SaveParty(Database& db, const PartyRecord& party, bool isEdit) {
    const RecordKey key = isEdit ? party.PartyID : NextPartyID(db);
    const std::vector<Value> values = {key,         party.Name, party.Address, party.City,
                                       party.State, party.Zip,  party.Role};
    if (!isEdit) {
        billsql::InsertRow(db, kParties, kFields, values);
    } else if (billsql::UpdateRow(db, kParties, kFields, values) == 0) {
        // No row updated means the key is gone; throwing keeps the caller from taking the edit as
        // stored.
        throw DbError(kErrNoCurrentRecord, "The party " + party.Name + " is no longer on file");
    }
    return key;
}

void DeleteParty(Database& db, RecordKey key) {
    billsql::DeleteRows(db, kParties, "Party ID", key);
}

}  // namespace tw
