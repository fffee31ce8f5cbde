#pragma once
// The parties a bill can name (BL parties): lookup by name, the next key,
// reading, saving and deleting one party by its key.

#include <optional>
#include <string>
#include <vector>

#include "billoflading/BillRecords.h"

namespace tw {

class Database;

// The key of the first party in key order whose name, blanks around it
// aside, equals the text, blanks aside (letter case counts); 0 when none.
RecordKey FindPartyID(Database& db, const std::string& name);

// The highest Party ID plus 1, or 1 for an empty table.
RecordKey NextPartyID(Database& db);

std::optional<PartyRecord> LoadParty(Database& db, RecordKey key);

// Every party in key order.
std::vector<PartyRecord> PartiesInKeyOrder(Database& db);

// The first party in key order, other than the party with the key own,
// whose name is the same name as the text (IsSameName: letter case and the
// blanks around it aside); none when there is none.
std::optional<PartyRecord> OtherPartyOfSameName(Database& db, const std::string& name,
                                                RecordKey own);

// Adds the party under NextPartyID (isEdit false) or rewrites the row of
// party.PartyID (isEdit true); returns the key. Throws DbError when the
// edited party is no longer on file.
RecordKey SaveParty(Database& db, const PartyRecord& party, bool isEdit);

void DeleteParty(Database& db, RecordKey key);

}  // namespace tw
