#pragma once
// A stored bill and the rows it names, read for rating or printing: each is
// required, and a missing one is an error whose message names it.

#include <stdexcept>
#include <string>

#include "billoflading/BillRecords.h"

namespace tw {

class Database;

class BillNotOnFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message for a bill number that names no stored bill (or for no
// number at all).
std::string BillNotOnFileMessage(const std::string& billNumber);

// The stored bill with the number, with at least one line.
BillRecord RequireBill(Database& db, const std::string& billNumber);
// The bill's party with the key; role names it in the message ("shipper").
PartyRecord RequireParty(Database& db, RecordKey key, const char* role, const BillRecord& bill);
CommodityRecord RequireCommodity(Database& db, RecordKey key, const BillRecord& bill);

}  // namespace tw
