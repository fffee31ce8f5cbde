#pragma once
// The checks of a commodity before it is stored, on the texts of the
// commodities window.

#include <array>
#include <optional>
#include <string>

#include "billoflading/BillRecords.h"
#include "billoflading/BillRefusal.h"

namespace tw {

class Database;

// The 18 freight classes a commodity may have, in list order.
inline constexpr std::array<const char*, 18> kCommodityClasses = {
    "50",  "55",  "60",  "65",  "70",  "77.5", "85",  "92.5", "100",
    "110", "125", "150", "175", "200", "250",  "300", "400",  "500"};

// Whether the text is exactly one of the 18 classes ("100 " and "100.0" are
// not).
bool IsCommodityClass(const std::string& text);

// The commodities window's texts.
struct CommodityEntry {
    std::string description, weight, nmfc, commodityClass;
    RecordKey key = 0;  // the commodity being edited; 0 for a new one
};

// The first check the entries fail: a description, a weight, a positive
// weight, a class of the 18; then the description of another commodity on
// file, letter case and the blanks around it aside (bills name their
// commodities by description, and two a clerk cannot tell apart in the
// lists would be taken for each other) and a character the printed bill
// cannot show. None when they may be stored.
std::optional<BillRefusal> ValidateCommodity(Database& db, const CommodityEntry& entry);

}  // namespace tw
