#pragma once
// Bills with their lines (BLdetail) and instructions (BL Notes): lookup by
// number, the next key, reading one bill whole, and saving or deleting one
// bill whole in a single transaction, so a failed write leaves the stored
// bill as it was. Every operation takes the key it acts on; none relies on
// a cursor position another left.

#include <optional>
#include <string>
#include <vector>

#include "billoflading/BillRecords.h"

namespace tw {

class Database;

// The key of the first bill in key order whose number, blanks around it
// aside, equals the text, blanks aside (letter case counts); 0 when none.
RecordKey FindBLID(Database& db, const std::string& billNumber);

// The highest BL ID plus 1, or 1 for an empty table.
RecordKey NextBLID(Database& db);

// The bill with its lines in stored order and its notes row; none when no
// Bills row has the key.
std::optional<BillRecord> LoadBill(Database& db, RecordKey key);

// The numbers of every bill in key order.
std::vector<std::string> BillNumbersInKeyOrder(Database& db);

// The key of the first bill in key order; none when no bill is stored.
std::optional<RecordKey> FirstBillKey(Database& db);

// Stores the bill, its lines and its notes as one transaction and returns
// its key. A new bill (isEdit false) gets NextBLID; an edited bill keeps its
// BLID. Afterwards the bill's lines are exactly bill.Lines in that order.
// Notes: non-blank instructions update the bill's row or add one; blank
// instructions add no row but an existing row receives the blank text.
// Throws DbError, with nothing changed, when any row cannot be written.
RecordKey SaveBill(Database& db, const BillRecord& bill, bool isEdit);

// Deletes the bill with its lines and notes as one transaction.
void DeleteBill(Database& db, RecordKey key);

}  // namespace tw
