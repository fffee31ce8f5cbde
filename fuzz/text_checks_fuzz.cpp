// The checks of typed texts in the pricing and bill windows, on any text:
// a percentage or floor that is accepted is in its stored shape, shows the
// number that was typed and normalises to itself; an accepted bill date
// names a real day of the calendar, and every real day written as the bill
// window writes it is accepted; an accepted shipping location key is one the
// tariff's tables hold; an accepted PRO number carries its check digit; an
// accepted class is one of the eighteen.

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "FuzzTariff.h"
#include "billoflading/BillChecks.h"
#include "billoflading/CommodityChecks.h"
#include "engine/AppState.h"
#include "engine/TariffDatabase.h"
#include "platform/db/Database.h"
#include "platform/numtext/NumText.h"
#include "pricing/DefaultProfile.h"
#include "pricing/LocationDiscounts.h"
#include "pricing/PercentText.h"
#include "pricing/ShippingLocations.h"
#include "pricing/WeightBreakDiscounts.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "99.9" (decimals 1) or "99.99" (decimals 2).
bool hasShape(const std::string& text, std::size_t decimals) {
    if (text.size() != 3 + decimals || text[2] != '.') return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 2 && !isDigit(text[i])) return false;
    return true;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The number a text of digits and at most one point shows, or none for
// any other text.
std::optional<double> plainNumber(const std::string& text) {
    if (text.empty() || text == "." || std::count(text.begin(), text.end(), '.') > 1 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '.'; }))
        return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

// A normaliser: what it accepts is in the stored shape, is the typed number
// when the text was a plain number, and normalises to itself.
template <typename Normalise>
void checkPercentage(const char* what, const std::string& typed, Normalise normalise,
                     std::size_t decimals, const char* refused) {
    const std::string result = normalise(typed);
    if (result == refused) return;
    if (!hasShape(result, decimals))
        tw::fuzz::Finding(std::string(what) + " gives '" + result + "' for '" + typed + "'");
    if (normalise(result) != result)
        tw::fuzz::Finding(std::string(what) + " normalises '" + result + "' to '" +
                          normalise(result) + "'");
    const auto typedNumber = plainNumber(trimmed(typed));
    if (typedNumber && std::fabs(*typedNumber - std::strtod(result.c_str(), nullptr)) > 1e-9)
        tw::fuzz::Finding(std::string(what) + " makes '" + typed + "' into '" + result + "'");
}

// A box check: an accepted text is in its shape and is accepted as itself.
template <typename Check>
void checkEntry(const char* what, const std::string& typed, Check check, std::size_t decimals) {
    const tw::CheckedEntry entry = check(typed);
    if (entry.refusal || entry.text == "tier") return;
    if (!hasShape(entry.text, decimals))
        tw::fuzz::Finding(std::string(what) + " accepts '" + typed + "' as '" + entry.text + "'");
    const tw::CheckedEntry again = check(entry.text);
    if (again.refusal || again.text != entry.text)
        tw::fuzz::Finding(std::string(what) + " does not accept its own '" + entry.text + "'");
}

// Reads M/D/YY, M/D/YYYY or YYYY-MM-DD with blanks around it; a two-digit
// year is of this century.
std::optional<std::chrono::year_month_day> readDate(const std::string& typed) {
    const std::string text = trimmed(typed);
    auto groups = [&](char separator) {
        std::vector<std::string> parts(1);
        for (char c : text) {
            if (c == separator)
                parts.emplace_back();
            else if (isDigit(c))
                parts.back() += c;
            else
                return std::vector<std::string>();
        }
        return parts;
    };
    const std::vector<std::string> slash = groups('/');
    if (slash.size() == 3 && slash[0].size() >= 1 && slash[0].size() <= 2 && slash[1].size() >= 1 &&
        slash[1].size() <= 2 && (slash[2].size() == 2 || slash[2].size() == 4)) {
        const int year = std::stoi(slash[2]) + (slash[2].size() == 2 ? 2000 : 0);
        return std::chrono::year_month_day{std::chrono::year(year),
                                           std::chrono::month(std::stoul(slash[0])),
                                           std::chrono::day(std::stoul(slash[1]))};
    }
    const std::vector<std::string> dash = groups('-');
    if (dash.size() == 3 && dash[0].size() == 4 && dash[1].size() == 2 && dash[2].size() == 2) {
        return std::chrono::year_month_day{std::chrono::year(std::stoi(dash[0])),
                                           std::chrono::month(std::stoul(dash[1])),
                                           std::chrono::day(std::stoul(dash[2]))};
    }
    return std::nullopt;
}

void checkDate(const std::string& typed) {
    if (!tw::IsBillDate(typed)) return;
    const auto date = readDate(typed);
    if (!date || !date->ok()) tw::fuzz::Finding("'" + typed + "' is accepted as a bill date");
}

// Every day of the calendar written as the bill window writes it is a
// date, and the day after a month's last is none.
void checkWrittenDate(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(month),
                              std::chrono::day(day)};
    const std::string text = tw::BillDateText(year, static_cast<int>(month), static_cast<int>(day));
    if (tw::IsBillDate(text) != date.ok())
        tw::fuzz::Finding("'" + text + "' is " + (date.ok() ? "refused" : "accepted"));
}

bool tableHolds(SQLite::Database& db, const char* sql, const std::string& key) {
    SQLite::Statement find(db, sql);
    find.bind(1, key);
    return find.executeStep();
}

void checkLocationKey(tw::AppState& state, const std::string& typed) {
    if (tw::CheckLocationKey(state, typed)) return;
    SQLite::Database& db = state.db().dbTariff->raw();
    if (!tableHolds(db, "SELECT 1 FROM ziplist WHERE zip = ? COLLATE BINARY", typed) &&
        !tableHolds(db, "SELECT 1 FROM can3 WHERE postcode = ? COLLATE BINARY", typed))
        tw::fuzz::Finding("'" + typed + "' is accepted as a shipping location");
}

// Blanks around the number are the box's, not the number's.
void checkProNumber(const std::string& typed) {
    if (!tw::IsValidProNumber(typed)) return;
    const std::string pro = trimmed(typed);
    if (pro.size() != 9 || !std::all_of(pro.begin(), pro.end(), isDigit) ||
        std::stol(pro.substr(0, 8)) % 7 != pro[8] - '0')
        tw::fuzz::Finding("'" + typed + "' is accepted as a PRO number");
}

void checkClass(const std::string& typed) {
    if (!tw::IsCommodityClass(typed)) return;
    if (std::find(tw::kCommodityClasses.begin(), tw::kCommodityClasses.end(), typed) ==
        tw::kCommodityClasses.end())
        tw::fuzz::Finding("'" + typed + "' is accepted as a class");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tw::fuzz::Input input(data, size);
    const int year = 1000 + static_cast<int>(input.number(2) % 9000);
    const unsigned month = input.byte() % 14;
    const unsigned day = input.byte() % 33;
    std::string typed = input.rest();
    if (typed.size() > 64) typed.resize(64);

    checkPercentage(
        "FormatPct1", typed, [](const std::string& t) { return tw::FormatPct1(t); }, 1,
        tw::kBadPct1);
    checkPercentage(
        "FormatPct2", typed, [](const std::string& t) { return tw::FormatPct2(t); }, 2,
        tw::kBadPct2);
    const std::string weightBreak = tw::NormaliseWeightBreak(typed);
    if (tw::FitsWeightBreakMask(weightBreak) &&
        tw::NormaliseWeightBreak(weightBreak) != weightBreak)
        tw::fuzz::Finding("the weight break '" + weightBreak + "' does not normalise to itself");
    checkEntry("the location discount", typed, tw::CheckLocationDiscount, 1);
    checkEntry("the location floor", typed, tw::CheckLocationFloor, 2);
    checkEntry("the default floor", typed, tw::CheckDefaultFloor, 2);
    for (int box = 0; box < tw::kDefaultDiscountBoxes; ++box) {
        checkEntry(
            "a default discount", typed,
            [box](const std::string& t) {
                return tw::CheckDefaultDiscount(static_cast<tw::DefaultDiscountBox>(box), t);
            },
            1);
    }
    checkDate(typed);
    checkWrittenDate(year, month, day);
    checkLocationKey(tw::fuzz::SampleState(), typed);
    checkProNumber(typed);
    checkClass(typed);
    return 0;
}
