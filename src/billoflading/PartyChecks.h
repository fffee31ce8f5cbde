#pragma once
// The checks of a party before it is stored and the ZIP or postal code
// check, on the texts of the parties window.

#include <optional>
#include <string>
#include <string_view>

#include "billoflading/BillRecords.h"
#include "billoflading/BillRefusal.h"

namespace tw {

class Database;

struct PartyEntry {
    std::string name, address, city, zip;
    bool shipper = false, consignee = false, billTo = false;
    RecordKey key = 0;  // the party being edited; 0 for a new one
};

// The state or province of a US ZIP (us_cities) or Canadian postal code
// (can_rural by the whole code, else can_cities by its first four
// characters); none when the code is in neither. The code is read in its
// stored form (CanonicalPostalCode), so "k1a 0b1" finds K1A0B1.
std::optional<std::string> LookupPartyZip(Database& db, std::string_view typed);

// The refusal of a code that LookupPartyZip does not find.
BillRefusal PartyZipRefusal();

// The first check the party fails: name, address, city, a role, and then
// the ZIP or postal code again (a code typed into the box and never left
// would otherwise be stored unchecked); the name of another party on file,
// letter case and the blanks around it aside (every bill names its parties
// by name, and two parties a clerk cannot tell apart in the lists would be
// taken for each other); a character the printed bill cannot show. None
// when it may be stored.
std::optional<BillRefusal> ValidateParty(Database& db, const PartyEntry& entry);

}  // namespace tw
