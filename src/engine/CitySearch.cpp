#include "engine/CitySearch.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/AppState.h"
#include "engine/EntryView.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "engine/Prompter.h"
#include "platform/db/DbError.h"

namespace tw {

namespace {

// Province codes an entry is recognised by, in the order tested.
constexpr std::array<const char*, 12> kProvinces = {"PE", "NS", "NB", "QC", "ON", "MB",
                                                    "SK", "AB", "BC", "NL", "NT", "YT"};

using Rows = std::vector<std::vector<Value>>;

// A stored city matches the name whatever blanks pad it and in any case.
// Comparing trimmed texts cannot use the city index, so the rows compared
// are first narrowed on the index (city is a NOCASE column): those starting
// with the trimmed name followed by nothing or characters below "!" (its
// trailing blanks), and those starting with a blank. Parameters: the
// trimmed name, its upper bound, the name as typed.
constexpr const char* kCityMatches =
    "(city >= ? AND city < ? OR city >= ' ' AND city < '!') "
    "AND TRIM(city) = TRIM(?) COLLATE NOCASE";

// The parameters kCityMatches takes for a name. Only spaces are trimmed,
// as TRIM does.
std::vector<Value> cityMatchParams(const std::string& city) {
    const std::size_t first = city.find_first_not_of(' ');
    const std::string name = first == std::string::npos
                                 ? ""
                                 : city.substr(first, city.find_last_not_of(' ') + 1 - first);
    return {name, name + "!", city};
}

// Distinct (city, second column) pairs of a table for a city name.
Rows cityPairs(AppState& state, const char* table, const char* column, const std::string& city,
               const char* orderBy) {
    return state.db().dbTariff->query(std::string("SELECT DISTINCT city, ") + column + " FROM \"" +
                                          table + "\" WHERE " + kCityMatches + " ORDER BY " +
                                          orderBy,
                                      cityMatchParams(city));
}

void addEntries(const Rows& rows, std::vector<std::string>& entries, std::set<std::string>& seen) {
    for (const auto& row : rows) {
        std::string entry = trimBlanks(valueText(row[0])) + ", " + valueText(row[1]);
        if (seen.insert(entry).second) entries.push_back(std::move(entry));
    }
}

std::optional<OffshoreCityMatch> offshoreMatch(AppState& state, const std::string& city) {
    for (const auto& [table, stateCode] :
         {std::pair{"AK_Zones2", "AK"}, std::pair{"HI_Zones2", "HI"}}) {
        const Rows rows = cityPairs(state, table, "zip", city, "zip");
        if (!rows.empty())
            return OffshoreCityMatch{stateCode, valueText(rows[0][0]), valueText(rows[0][1])};
    }
    return std::nullopt;
}

std::vector<Value> withState(std::vector<Value> params, const std::string& stateCode) {
    params.emplace_back(stateCode);
    return params;
}

std::optional<std::string> lowestZip(AppState& state, const char* table, const char* stateColumn,
                                     const std::string& city, const std::string& stateCode) {
    const Rows rows = state.db().dbTariff->query(std::string("SELECT zip FROM \"") + table +
                                                     "\" WHERE " + kCityMatches + " AND " +
                                                     stateColumn + " = ? ORDER BY zip LIMIT 1",
                                                 withState(cityMatchParams(city), stateCode));
    if (rows.empty()) return std::nullopt;
    return valueText(rows[0][0]);
}

bool isProvince(const std::string& code) {
    return std::any_of(kProvinces.begin(), kProvinces.end(),
                       [&](const char* province) { return code == province; });
}

}  // namespace

CityMatches FindCityMatches(AppState& state, const std::string& city, std::uint8_t pointFlag) {
    const Rows canCities = cityPairs(state, "can_cities", "Province", city, "city, Province");
    const Rows canRural = cityPairs(state, "can_rural", "Province", city, "city, Province");
    const Rows usCities = cityPairs(state, "us_cities", "state", city, "city, state");
    CityMatches matches;
    if (!usCities.empty() && valueText(usCities[0][1]) == "HI") {
        matches.HawaiiRefused = true;
        return matches;
    }
    std::set<std::string> seen;
    addEntries(usCities, matches.Entries, seen);
    addEntries(canCities, matches.Entries, seen);
    addEntries(canRural, matches.Entries, seen);
    if (matches.Entries.empty() && isDestination(pointFlag))
        matches.Offshore = offshoreMatch(state, city);
    return matches;
}

std::optional<ShipmentPoint> ResolveCityEntry(AppState& state, const std::string& entry) {
    const std::size_t comma = entry.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::string city = entry.substr(0, comma);
    const std::string trimmed = trimBlanks(entry);
    const std::string code =
        trimmed.substr(trimmed.size() - std::min<std::size_t>(2, trimmed.size()));
    ShipmentPoint point;
    std::optional<std::string> zip;
    if (isProvince(code)) {
        zip = lowestZip(state, "can_cities", "Province", city, code);
        if (!zip) zip = lowestZip(state, "can_rural", "Province", city, code);
        if (!zip) return std::nullopt;
        point.RatingCode = requireBaseZone(state, leftText(*zip, 3));
        point.Country = kCountryCanada;
    } else {
        zip = lowestZip(state, "us_cities", "state", city, code);
        if (!zip) return std::nullopt;
        point.RatingCode = leftText(*zip, 3);
        point.Country = kCountryUS;
    }
    point.State = code;
    point.PostalCode = *zip;
    point.GridIndex = requireGridIndex(state, point.RatingCode, *zip);
    point.CityText = entry;
    return point;
}

bool ListCityMatches(AppState& state, EntryView& view, Prompter& prompter, const std::string& city,
                     std::uint8_t pointFlag) {
    MainWindowState& window = state.mainWindow;
    window.LookupBusy = true;
    bool found = false;
    try {
        const CityMatches matches = FindCityMatches(state, city, pointFlag);
        view.clearCityPickList();
        if (matches.HawaiiRefused) {
            prompter.SystemMessage("You must enter city space island for Hawaii.",
                                   "Action canceled");
            window.LookupBusy = false;
            return false;
        }
        if (matches.Entries.size() > 1) {
            window.CitySearchForDest = pointFlag;
            view.showCityPickList(matches.Entries);
            return true;  // the pick list takes over; LookupBusy stays set
        }
        if (matches.Entries.size() == 1) {
            found = true;
            window.CitySearchForDest = pointFlag;
            view.setPointBoxText(pointFlag, matches.Entries[0]);
            // An entry that cannot become a point (its province code is not
            // one of the twelve an entry is known by, as Nunavut's "NU") is
            // no place found: the caller reports the point as not verified.
            found = LookupCityPoint(state, view, matches.Entries[0]);
        } else if (matches.Offshore) {
            found = true;
            const OffshoreCityMatch& place = *matches.Offshore;
            OffshoreState& offshore = state.rating.Offshore;
            (place.StateCode == "AK" ? offshore.ToAlaska : offshore.ToHawaii) = true;
            window.LookupBusy = false;
            view.setCityStateLabel(pointFlag, place.City + ", " + place.StateCode);
            state.rating.Dest.PostalCode = place.Zip;
        }
    } catch (const DbError&) {
        // A failing search ends quietly: the caller reports the point as
        // not verified.
    }
    window.LookupBusy = false;
    return found;
}

void StoreCityPoint(ShipmentPoint& point, const ShipmentPoint& resolved, const std::string& entry) {
    point.State = resolved.State;
    point.RatingCode = resolved.RatingCode;
    point.PostalCode = resolved.PostalCode;
    point.GridIndex = resolved.GridIndex;
    point.CityText = entry;
    point.Country = resolved.Country;
}

bool LookupCityPoint(AppState& state, EntryView& view, const std::string& entry) {
    const std::uint8_t pointFlag = state.mainWindow.CitySearchForDest;
    const bool toDest = isDestination(pointFlag);
    ShipmentPoint& point = toDest ? state.rating.Dest : state.rating.Origin;
    const std::optional<ShipmentPoint> resolved = ResolveCityEntry(state, entry);
    if (!resolved) {
        point.CityText.clear();
        point.Country = kCountryNotChosen;
        return false;
    }
    StoreCityPoint(point, *resolved, entry);
    view.setPointBoxText(pointFlag, entry);
    view.setCityStateLabel(pointFlag, entry);
    point.CityText = entry;
    if (toDest) state.mainWindow.DestCityEntry = entry;
    if (!toDest)
        view.focusPointBox(1);
    else if (!state.rating.Offshore.MilitaryCheckEnabled)
        view.focusFirstWeight();
    return true;
}

}  // namespace tw
