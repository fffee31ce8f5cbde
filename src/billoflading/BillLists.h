#pragma once
// The pick lists of the bill-of-lading windows, as lists of texts a window
// puts into its boxes: names sorted without regard to letter case (equal
// names keep key order), the prompt entries first; and the way back from a
// stored key to the list entry that shows it.

#include <string>
#include <vector>

#include "billoflading/BillRecords.h"

namespace tw {

class Database;

inline constexpr const char* kShipperPrompt = "...choose a shipper";
inline constexpr const char* kConsigneePrompt = "...choose a consignee";
inline constexpr const char* kBillToPrompt = "...choose a bill-to party";
inline constexpr const char* kCommodityPrompt = "...add a commodity";

// The names sorted without regard to letter case; equal names keep their
// order.
std::vector<std::string> SortedNames(std::vector<std::string> names);

// The bill window's three party lists: entry 0 the prompt, then the names of
// the parties whose role allows the list (a party may be in several).
struct BillPartyLists {
    std::vector<std::string> shipper;
    std::vector<std::string> consignee;
    std::vector<std::string> billTo;
};
BillPartyLists BillPartyListsOf(Database& db);

// The parties window's name list: every party, whatever its role.
std::vector<std::string> PartyNameList(Database& db);

// One line's commodity list of the bill window: the prompt, then every
// description.
std::vector<std::string> BillItemList(Database& db);

// The commodities window's description list.
std::vector<std::string> CommodityNameList(Database& db);

// The bill window's number list: every stored bill's number.
std::vector<std::string> BillNumberList(Database& db);

// The index of the first entry among entries 0 to 10,000 that equals the
// text exactly (no trimming); 0 (the prompt) when none does.
int ListIndexOf(const std::vector<std::string>& list, const std::string& text);

// The entry of the bill window's list for the role (1 shipper, 2 consignee,
// 4 bill-to) that shows the party; 0 for any other role and when the party
// is not on file or not in the list.
int PartyComboIndex(Database& db, RecordKey partyKey, int role, const BillPartyLists& lists);

// The entry of a line's commodity list that shows the commodity; 0 when it
// is not on file or not in the list.
int CommodityItemIndex(Database& db, RecordKey commodityKey, const std::vector<std::string>& list);

}  // namespace tw
