/*
 * Loads a bill and the rows it names for callers that cannot go on without them. Each function
 * either returns a complete record or throws BillNotOnFile with a message fit to show. RequireBill
 * comes first, since the other two take its record for the number in their messages.
 */
#include "billoflading/BillOnFile.h"

#include "billoflading/BillStore.h"
#include "billoflading/CommodityStore.h"
#include "billoflading/PartyStore.h"
#include "platform/numtext/TextParts.h"

namespace tw {

std::string BillNotOnFileMessage(const std::string& billNumber) {
    if (isBlank(billNumber)) return "No bill of lading is chosen.";
    return "Bill of lading " + trimBlanks(billNumber) + " is not on file.";
}

BillRecord RequireBill(Database& db, const std::string& billNumber) {
    // An unknown number needs no test of its own: FindBLID gives 0, which is never a stored key,
    // so LoadBill finds nothing.
    auto bill = LoadBill(db, FindBLID(db, billNumber));
    if (!bill) throw BillNotOnFile(BillNotOnFileMessage(billNumber));
    if (bill->Lines.empty())
        throw BillNotOnFile("Bill of lading " + bill->BLNumber + " has no commodity lines.");
    return *bill;
}

PartyRecord RequireParty(Database& db, RecordKey key, const char* role, const BillRecord& bill) {
    auto party = LoadParty(db, key);
    if (!party) {
        throw BillNotOnFile("The " + std::string(role) + " of bill of lading " + bill.BLNumber +
                            " is not on file.");
    }
    return *party;
}

CommodityRecord RequireCommodity(Database& db, RecordKey key, const BillRecord& bill) {
    auto commodity = LoadCommodity(db, key);
    if (!commodity) {
        throw BillNotOnFile("A commodity of bill of lading " + bill.BLNumber + " is not on file.");
    }
    return *commodity;
}

}  // namespace tw
