#pragma once
// Whether stored bills still use a party or a commodity, asked before one is
// deleted, with the text of bill numbers the refusal shows.

#include <cstddef>
#include <string>
#include <vector>

#include "billoflading/BillRecords.h"

namespace tw {

class Database;

struct BillUsage {
    std::size_t count = 0;  // how many matches (a bill listed twice counts twice)
    std::string text;       // "OK" when there is none, else the numbers

    // Decided on the count: a bill whose number is blank still counts.
    bool inUse() const { return count > 0; }
};

// The list text of the matching bill numbers, in scan order: while the text
// is shorter than 230 characters a blank and the next number are appended;
// a text longer than 40 characters is cut to its first 36 and "..."; "OK"
// when the text is blank.
std::string UsageListText(const std::vector<std::string>& billNumbers);

// Every bill, in key order, that names the party as shipper, consignee or
// bill-to party, each bill once.
BillUsage BillsUsingParty(Database& db, RecordKey partyKey);

// Every line, by bill in key order, that names the commodity: a bill with
// the commodity on two lines is listed twice. A line whose bill is missing
// from Bills names no bill on file and is left out.
BillUsage BillsUsingCommodity(Database& db, RecordKey commodityKey);

}  // namespace tw
