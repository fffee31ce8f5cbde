#pragma once
// The checks of a bill before it is stored, the PRO number's check digit,
// the bill date and the weight of a line, on the texts of the bill window.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "billoflading/BillRecords.h"
#include "billoflading/BillRefusal.h"

namespace tw {

class Database;

inline constexpr int kBillLines = 5;
// The heaviest a line or a whole bill may weigh, exclusive.
inline constexpr std::int64_t kBillWeightLimit = 100000;

// The bill window's texts.
struct BillEntry {
    std::string number, date, pro, po;
    std::string shipper, consignee, billTo;  // the party lists' texts
    std::string instructions;
    std::array<std::string, kBillLines> item, quantity, weight;
};

// 0 acceptable, 1 longer than 16 characters (blanks around it aside), 2 a
// new bill's number already on file (blanks aside, letter case counts).
std::uint8_t CheckBLNumber(Database& db, const std::string& number, bool isEdit);

// Nine digits whose last is the first eight's number modulo 7
// (123456782: 12,345,678 = 7 x 1,763,668 + 2).
bool IsValidProNumber(std::string_view text);

// M/D/YY, M/D/YYYY or YYYY-MM-DD naming a day of the calendar.
bool IsBillDate(std::string_view text);
// The date as the bill window puts it into a new bill: M/D/YYYY.
std::string BillDateText(int year, int month, int day);

// A line is filled when its item text is not empty and is no prompt.
bool IsLineFilled(const std::string& item);
// A quantity is given when its box holds a number above nought.
bool IsQuantityGiven(const std::string& quantity);

// The first check the bill fails, in the window's order; none when it may be
// stored.
std::optional<BillRefusal> ValidateBL(Database& db, const BillEntry& entry, bool isEdit);

// The bill to store: the texts as typed, the parties and commodities by the
// keys their names find; unfilled lines are left out.
BillRecord BillFromEntry(Database& db, const BillEntry& entry);

// The commodity's unit weight times the quantity's number, rounded to whole
// pounds (halves to even); none when the description is no stored
// commodity.
std::optional<std::int64_t> LineWeight(Database& db, const std::string& description,
                                       const std::string& quantity);

// The message refusing a line or bill weight at or above the limit.
BillRefusal BillWeightRefusal(const std::string& focus);

}  // namespace tw
