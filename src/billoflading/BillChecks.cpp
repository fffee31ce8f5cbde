/*
 * Checks the texts of a bill entry and turns them into the record to store. ValidateBL runs its
 * checks one after another and hands back the first refusal with the control to focus.
 * BillFromEntry then looks the same names up again, so it relies on ValidateBL having passed for
 * the shipper and consignee keys to be other than 0. Both treat a list text that is empty or
 * starts with "..." as nothing chosen. Nothing is kept between calls.
 */
#include "billoflading/BillChecks.h"

#include <algorithm>

#include "billoflading/BillStore.h"
#include "billoflading/CommodityStore.h"
#include "billoflading/PartyStore.h"
#include "billoflading/PrintableText.h"
#include "platform/db/Database.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"

namespace tw {

namespace {

constexpr std::size_t kLongestNumber = 16;
constexpr std::size_t kProLength = 9;
constexpr const char* kEntryTitle = "Data entry error";
constexpr const char* kSystemTitle = "Oops!";

// An empty text must be refused explicitly, since all_of alone answers true for it. Callers test
// with this before numberOf, which checks nothing itself.
bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only, and few enough for an int: the callers pass at most eight (the front of a
// PRO number, up to 99,999,999) or four (a part of a date).
int numberOf(std::string_view digits) {
    int n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    return n;
}

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month is checked before it indexes the table. In 2024 February's last day is 28 + 1 = 29, so
// 2/29/2024 is a day and 2/29/2023 is not. The year has no range of its own.
bool isCalendarDay(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    const int last = kDays[month - 1] + (month == 2 && isLeap(year) ? 1 : 0);
    return day <= last;
}

// Splits the text at the separator into digit groups of the given widths
// (a width range each).
bool splitDigits(std::string_view text, char separator, int (&parts)[3],
                 const std::size_t (&shortest)[3], const std::size_t (&longest)[3]) {
    // The first two rounds cut at the next separator and the third takes the whole rest, so a
    // further separator lands in the last part and fails allDigits. "3/7/2024" gives 3, 7 and
    // 2024. A false result may leave some parts already overwritten.
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? text.find(separator) : text.size();
        if (end == std::string_view::npos) return false;
        const std::string_view part = text.substr(0, end);
        if (!allDigits(part) || part.size() < shortest[i] || part.size() > longest[i]) return false;
        parts[i] = numberOf(part);
        text = i < 2 ? text.substr(end + 1) : std::string_view();
    }
    return true;
}

// A party list names a party when its text is no prompt and a stored
// party's name.
bool namesParty(Database& db, const std::string& text) {
    // The prompt test comes before the lookup, so a party stored under a name that starts with
    // "..." does not count as chosen.
    return !text.empty() && !startsWith(text, "...") && FindPartyID(db, text) != 0;
}

BillRefusal systemBox(const std::string& message, const char* focus) {
    return {message, kSystemTitle, focus, true};
}

BillRefusal entryError(const char* message, const char* focus) {
    return {message, kEntryTitle, focus, false};
}

}  // namespace

std::uint8_t CheckBLNumber(Database& db, const std::string& number, bool isEdit) {
    if (trimBlanks(number).size() > kLongestNumber) return 1;
    // The lookup would find an edited bill's own stored number, so an edit stops here with only
    // the length checked.
    if (isEdit) return 0;
    return FindBLID(db, number) != 0 ? 2 : 0;
}

bool IsValidProNumber(std::string_view text) {
    const std::string pro = trimBlanks(text);
    // Size and digits come first so that the first eight and pro[8] exist. A remainder is at most
    // 6, so a number ending in 7, 8 or 9 never passes. In 100000003, 10,000,000 = 7 x 1,428,571 +
    // 3, which matches the last digit.
    if (pro.size() != kProLength || !allDigits(pro)) return false;
    return numberOf(std::string_view(pro).substr(0, 8)) % 7 == pro[8] - '0';
}

bool IsBillDate(std::string_view text) {
    const std::string date = trimBlanks(text);
    int parts[3] = {0, 0, 0};
    if (splitDigits(date, '/', parts, {1, 1, 2}, {2, 2, 4})) {
        // The widths above also let a three-digit year through, so its digits are counted here:
        // "3/7/024" has 7 characters and its last slash at 3, and 7 - 3 - 1 = 3 is refused.
        const std::size_t yearDigits = date.size() - date.rfind('/') - 1;
        if (yearDigits != 2 && yearDigits != 4) return false;
        // A two-digit year is tested as it stands, 24 as the year 24. Its leap years fall as in
        // 2000 to 2099, because 0 divides by 400 just as 2000 does.
        return isCalendarDay(parts[2], parts[0], parts[1]);
    }
    // A failed first try can leave values in parts; a split that succeeds writes all three, so
    // none of them survive.
    if (splitDigits(date, '-', parts, {4, 2, 2}, {4, 2, 2}))
        return isCalendarDay(parts[0], parts[1], parts[2]);
    return false;
}

std::string BillDateText(int year, int month, int day) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

bool IsLineFilled(const std::string& item) {
    return !item.empty() && !startsWith(item, "...");
}

bool IsQuantityGiven(const std::string& quantity) {
    return !quantity.empty() && LeadingNumber(quantity) > 0;
}

// Each check returns at once, so later ones can lean on earlier ones: when the weights are summed,
// each filled line has a weight above nought. The bill-to text is not checked here; BillFromEntry
// stores 0 for one that names no party.
std::optional<BillRefusal> ValidateBL(Database& db, const BillEntry& e, bool isEdit) {
    // A number of blanks only is no number: stored, it would make the usage
    // lists of its parties and commodities blank.
    if (isBlank(e.number))
        return systemBox("Every B/L must have a number.\rPlease try again.", "cmbBillNbr");
    switch (CheckBLNumber(db, e.number, isEdit)) {
        case 1:
            return systemBox("B/L number must be less\rthan 16 characters.\rPlease try again.",
                             "cmbBillNbr");
        case 2:
            return systemBox("A B/L is already on\rfile with this number.\rPlease try again.",
                             "cmbBillNbr");
        default:
            break;
    }
    if (e.date.empty())
        return systemBox("Every B/L must have a date.\rPlease try again.", "txtDate");
    if (!IsBillDate(e.date)) return systemBox("Date is invalid.\rPlease try again.", "txtDate");
    // The PRO number may be left empty, but a box of blanks is not empty and is refused.
    if (!e.pro.empty() && !IsValidProNumber(e.pro))
        return BillRefusal{"This is not a valid HALVORN PRO Number.  Please try again.",
                           "Check PRO #", "txtProNumber", false};
    if (!namesParty(db, e.shipper))
        return entryError("Please define a shipping party for this B/L.", "cmbShipper");
    if (!namesParty(db, e.consignee))
        return entryError("Please define a consignee for this B/L.", "cmbConsignee");
    if (!IsLineFilled(e.item[0]))
        return entryError("Every B/L must include at least one commodity.", "cmbItem_0");
    if (!IsQuantityGiven(e.quantity[0]))
        return entryError("Any commodity must a quantity (number).", "txtQuantity_0");
    if (e.weight[0].empty() || LeadingNumber(e.weight[0]) <= 0)
        return entryError("Any commodity must a weight (number).", "txtQuantity_0");
    // Every other line is whole or empty: a commodity without a weight
    // would end the rating of the bill at that line, and a weight without a
    // commodity would be dropped from the bill without a word.
    for (std::size_t i = 1; i < kBillLines; ++i) {
        const std::string line = std::to_string(i + 1);
        // The two tests below read the weight differently: a commodity needs a weight above
        // nought, while a line without one must have an empty weight box, so even "0" is refused
        // there.
        const bool weighed = !e.weight[i].empty() && LeadingNumber(e.weight[i]) > 0;
        if (IsLineFilled(e.item[i]) && !weighed)
            return BillRefusal{"Line " + line +
                                   " has a commodity but no weight.  Please enter its quantity or "
                                   "weight, or remove the commodity.",
                               kEntryTitle, "txtQuantity_" + std::to_string(i), false};
        if (!IsLineFilled(e.item[i]) && !e.weight[i].empty())
            return BillRefusal{"Line " + line +
                                   " has a weight but no commodity.  Please choose its commodity, "
                                   "or clear its weight.",
                               kEntryTitle, "cmbItem_" + std::to_string(i), false};
    }
    double total = 0;
    for (int i = 0; i < kBillLines; ++i) {
        if (IsLineFilled(e.item[static_cast<std::size_t>(i)]))
            total += LeadingNumber(e.weight[static_cast<std::size_t>(i)]);
    }
    // The limit itself is refused: weights of 60000 and 40000 fail, 60000 and 39999 pass.
    if (total >= static_cast<double>(kBillWeightLimit)) return BillWeightRefusal("txtweight_0");
    for (const auto& [text, box] : {std::pair{&e.number, "cmbBillNbr"},
                                    {&e.po, "txtPONbr"},
                                    {&e.instructions, "txtInstructions"}}) {
        if (auto refusal = UnprintableRefusal(*text, kEntryTitle, box)) return refusal;
    }
    return std::nullopt;
}

// BLID stays 0, so for an edit the caller has to set it before SaveBill, which takes the key to
// update from it.
BillRecord BillFromEntry(Database& db, const BillEntry& e) {
    BillRecord bill;
    bill.BLNumber = e.number;
    bill.Date = e.date;
    bill.ProNumber = e.pro;
    bill.PONbr = e.po;
    bill.ShipperID = FindPartyID(db, e.shipper);
    bill.ConsigneeID = FindPartyID(db, e.consignee);
    bill.BillToID = namesParty(db, e.billTo) ? FindPartyID(db, e.billTo) : 0;
    bill.Instructions = e.instructions;
    for (std::size_t i = 0; i < kBillLines; ++i) {
        // Skipping closes gaps: with only boxes 1 and 3 filled, the third box becomes the bill's
        // second line.
        if (!IsLineFilled(e.item[i])) continue;
        bill.Lines.push_back({FindCommodityID(db, e.item[i]), e.quantity[i], e.weight[i]});
    }
    return bill;
}

// A product of 12.5 gives 12 and one of 13.5 gives 14. The weight limit is not applied here; that
// is left to the caller.
std::optional<std::int64_t> LineWeight(Database& db, const std::string& description,
                                       const std::string& quantity) {
    const RecordKey key = FindCommodityID(db, description);
    const auto commodity = key != 0 ? LoadCommodity(db, key) : std::nullopt;
    if (!commodity) return std::nullopt;
    // In doubles: a unit weight and quantity of the boxes' widths stay far
    // inside the range where every whole number is exact.
    return RoundHalfEven(static_cast<double>(commodity->Weight) * LeadingNumber(quantity));
}

BillRefusal BillWeightRefusal(const std::string& focus) {
    // The figure is written out in the text, so it must change together with kBillWeightLimit.
    return {"The weight of a B/L must be less than 100,000 lb.", kEntryTitle, focus, false};
}

}  // namespace tw
