#pragma once
// The rows of the five bill-of-lading tables as the program reads and writes
// them: a bill with its lines and instructions, a party, a commodity. Keys
// are SQLite's 64-bit integers; 0 is never a stored key and stands for "not
// on file" (and, in a bill's bill-to field, for "no bill-to party").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

using RecordKey = std::int64_t;

// One commodity line of a bill (a BLdetail row).
struct BillLine {
    RecordKey CommodityID = 0;
    std::string Quantity;  // as entered
    std::string Weight;    // the line's total pounds, as entered or computed
};

// A bill (its Bills row), its lines in stored order and its BL Notes row.
struct BillRecord {
    RecordKey BLID = 0;
    std::string BLNumber;
    std::string Date;
    std::string ProNumber;
    std::string PONbr;
    RecordKey ShipperID = 0;
    RecordKey ConsigneeID = 0;
    RecordKey BillToID = 0;  // 0 (or NULL when stored) means none
    // Empty when the bill has no notes row; a row may hold blank text.
    std::optional<std::string> Instructions;
    std::vector<BillLine> Lines;

    bool hasBillTo() const { return BillToID != 0; }
};

// A row of BL parties.
struct PartyRecord {
    RecordKey PartyID = 0;
    std::string Name;
    std::string Address;
    std::string City;
    std::string State;
    std::string Zip;
    std::int64_t Role = 0;  // 1 shipper + 2 consignee + 4 bill-to
};

// A row of Commodity.
struct CommodityRecord {
    RecordKey CommodityID = 0;
    std::string Description;
    std::string Nmfc;
    std::string Class;
    std::int64_t Weight = 0;  // whole pounds per unit
    std::int64_t Hazmat = 0;  // 1 hazardous material; any other value is not

    bool isHazardous() const { return Hazmat == 1; }
};

}  // namespace tw
