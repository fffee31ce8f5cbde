/*
 * Finds the bills that name a party or a commodity with one SELECT each, and turns the bill
 * numbers returned into a count and a display text. Both queries put the bill number in the first
 * column and pass their rows to the same helper, which takes the count from the full list.
 * Shortening the text therefore never changes the count.
 */
#include "billoflading/BillUsage.h"

#include "billoflading/BillSql.h"
#include "platform/db/Database.h"
#include "platform/numtext/TextParts.h"

namespace tw {

using billsql::Column;
using billsql::Table;

namespace {

constexpr std::size_t kListStopsAt = 230;
constexpr std::size_t kListLongest = 40;
constexpr std::size_t kListCutTo = 36;

BillUsage usageOf(const std::vector<std::vector<Value>>& rows) {
    std::vector<std::string> numbers;
    for (const auto& row : rows) numbers.push_back(valueText(row[0]));
    return {numbers.size(), UsageListText(numbers)};
}

}  // namespace

std::string UsageListText(const std::vector<std::string>& billNumbers) {
    std::string text;
    for (const std::string& number : billNumbers) {
        // The length is tested before appending, so the last number taken may carry the text past
        // the limit. With five-character numbers each adds 6: six make 36 and are shown whole,
        // seven make 42 and are cut back to the first six and "...".
        if (text.size() >= kListStopsAt) break;
        text += " " + number;
    }
    if (isBlank(text)) return "OK";
    if (text.size() > kListLongest) return text.substr(0, kListCutTo) + "...";
    return text;
}

BillUsage BillsUsingParty(Database& db, RecordKey partyKey) {
    const char* bills = "Bills";
    // The one bound key serves all three ?1 places, and a single WHERE returns a bill once even
    // when the party fills several roles on it.
    const std::string sql =
        "SELECT " + Column(bills, "BL number") + " FROM " + Table(bills) + " WHERE " +
        Column(bills, "Shipper ID") + " = ?1 OR " + Column(bills, "Consignee ID") + " = ?1 OR " +
        Column(bills, "Bill To ID") + " = ?1 ORDER BY " + Column(bills, "BL ID") + ", rowid";
    return usageOf(db.query(sql, {partyKey}));
}

BillUsage BillsUsingCommodity(Database& db, RecordKey commodityKey) {
    const char* detail = "BLdetail";
    const char* bills = "Bills";
    const std::string sql = "SELECT b." + Column(bills, "BL number") + " FROM " + Table(detail) +
                            " AS d JOIN " + Table(bills) + " AS b ON b." + Column(bills, "BL ID") +
                            " = d." + Column(detail, "BL ID") + " WHERE d." +
                            Column(detail, "commodity ID") + " = ? ORDER BY d." +
                            Column(detail, "BL ID") + ", d.rowid";
    return usageOf(db.query(sql, {commodityKey}));
}

}  // namespace tw
