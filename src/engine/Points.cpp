/*
 * Resolves postal codes against the tariff tables and stores the result in the origin or
 * destination of the shared rating state. Both public LookupZip overloads run one helper, which
 * gathers a complete FoundPoint before it touches the point, so a throwing lookup changes nothing.
 * The require functions turn a missing row into DbError, while the Get functions report it as an
 * empty optional. The shipping-location tests read the customer's shipzips through the shared
 * rsShipZips cursor, so they can move its current row. IsShipZip needs the point's PostalCode set
 * beforehand when its code does not begin with a digit.
 */
#include "engine/Points.h"

#include <array>

#include "engine/AppState.h"
#include "engine/EntryView.h"
#include "engine/Lanes.h"
#include "engine/PostalCode.h"
#include "platform/db/DbError.h"

namespace tw {

namespace {

ShipmentPoint& chosenPoint(AppState& state, std::uint8_t pointFlag) {
    return isDestination(pointFlag) ? state.rating.Dest : state.rating.Origin;
}

// What a found row gives the point; written only once all of it is known.
struct FoundPoint {
    std::string cityText;
    std::string stateCode;
    std::string ratingCode;
    std::int16_t gridIndex = 0;
    std::uint8_t country = kCountryUS;
};

// The base zone comes from the postal code itself, not from the row, and then serves as the rating
// code that finds the grid index. The full code is passed along only so that an error can name it.
FoundPoint canadianPoint(AppState& state, const CityRow& row, const std::string& code) {
    const std::string baseZone = requireBaseZone(state, code);
    return {trimBlanks(row.city) + ", " + row.region, row.region, baseZone,
            requireGridIndex(state, baseZone, code), kCountryCanada};
}

// State, RatingCode and GridIndex keep the previous point's values, so callers must test the
// result or Country before using them.
void notFound(ShipmentPoint& point) {
    point.CityText.clear();
    point.Country = kCountryNotChosen;
}

bool lookupZip(AppState& state, EntryView* view, const std::string& code, std::uint8_t pointFlag) {
    ShipmentPoint& point = chosenPoint(state, pointFlag);
    TariffTables& tables = state.db().rows();
    std::optional<FoundPoint> found;
    // All digits means a ZIP, whose first three digits are the rating code: "60614" is rated as
    // "606". Other codes try the rural table first, because a whole-code match there takes
    // precedence over the four-character city row.
    if (IsNumericCode(code)) {
        if (const CityRow* city = tables.usCity(code)) {
            const std::string prefix = leftText(code, 3);
            found = FoundPoint{trimBlanks(city->city) + ", " + city->region, city->region, prefix,
                               requireGridIndex(state, prefix, code), kCountryUS};
        }
    } else if (const CityRow* rural = tables.ruralCity(code)) {
        found = canadianPoint(state, *rural, code);
    } else {
        if (view) view->setBusy(true);
        try {
            if (const CityRow* city = tables.canadianCity(leftText(code, 4)))
                found = canadianPoint(state, *city, code);
        } catch (...) {
            // The busy pointer has to be taken back on the error path too, since canadianPoint
            // throws when the base zone or grid index is missing.
            if (view) view->setBusy(false);
            throw;
        }
        if (view) view->setBusy(false);
    }
    if (!found) {
        notFound(point);
        return false;
    }
    point.CityText = found->cityText;
    point.State = found->stateCode;
    point.RatingCode = found->ratingCode;
    point.GridIndex = found->gridIndex;
    point.Country = found->country;
    return true;
}

}  // namespace

std::string requireBaseZone(AppState& state, const std::string& postalCode) {
    const std::optional<std::string> baseZone = GetBaseZone(state, postalCode);
    if (!baseZone) {
        throw DbError(kErrNoCurrentRecord, "The postal prefix '" + leftText(postalCode, 3) +
                                               "' of '" + postalCode + "' has no base zone.");
    }
    return *baseZone;
}

std::int16_t requireGridIndex(AppState& state, const std::string& ratingCode,
                              const std::string& code) {
    const std::optional<std::int16_t> subscript = GetZip3Subscript(state, ratingCode);
    if (!subscript) {
        throw DbError(kErrNoCurrentRecord, "The rating code '" + ratingCode + "' of '" + code +
                                               "' is not in the ZIP list.");
    }
    return *subscript;
}

bool LookupZip(AppState& state, const std::string& code, std::uint8_t pointFlag) {
    return lookupZip(state, nullptr, code, pointFlag);
}

bool LookupZip(AppState& state, EntryView& view, const std::string& code, std::uint8_t pointFlag) {
    return lookupZip(state, &view, code, pointFlag);
}

// StateCode is written only on success; after a false result it still holds the state of an
// earlier destination.
bool IsOffshoreZip(AppState& state, const std::string& zip) {
    if (!IsNumericCode(zip)) return false;
    const CityRow* city = state.db().rows().usCity(zip);
    if (!city) return false;
    const std::string& stateCode = city->region;
    if (stateCode != "AK" && stateCode != "PR" && stateCode != "HI") return false;
    state.rating.Offshore.StateCode = stateCode;
    return true;
}

// A code that does not start with a digit is replaced in the caller's string, so a postal code
// "M5V2T6" makes it "M5V". pointFlag matters only in that case.
bool IsShipZip(AppState& state, std::string& code, std::uint8_t pointFlag) {
    if (code.empty() || code[0] < '0' || code[0] > '9')
        code = leftText(chosenPoint(state, pointFlag).PostalCode, 3);
    TariffDatabase& db = state.db();
    std::string key;
    TariffTables::foldKey(code, key);
    return !db.shipZips
                .fields(*db.dbTariff, key,
                        [&] {
                            // A found location is given as a one-element list and a missing one as
                            // an empty list, so the emptiness test outside is the whole answer.
                            return db.rsShipZips->seek("byzip", {code})
                                       ? std::vector<std::string>{code}
                                       : std::vector<std::string>{};
                        })
                .empty();
}

bool IsCanadaDomestic(const AppState& state) {
    // With country codes 0, 1 and 99 only 1 + 1 makes 2. The sum is formed as int, so two unchosen
    // points give 198 and do not wrap.
    return state.rating.Origin.Country + state.rating.Dest.Country == 2;
}

std::optional<std::string> GetBaseZone(AppState& state, const std::string& postalCode) {
    const std::string* baseZone = state.db().rows().baseZone(leftText(postalCode, 3));
    if (!baseZone) return std::nullopt;
    return *baseZone;
}

std::optional<std::string> FirstZipForZip3(AppState& state, const std::string& prefix) {
    const std::string* zip = state.db().rows().firstZipOfPrefix(prefix);
    if (!zip) return std::nullopt;
    return *zip;
}

std::string GetRegionCode(AppState& state, const std::string& code) {
    if (!IsNumericCode(code)) return kRegionPNQ;
    std::string zip = code;
    // A numeric code of any length but five is treated as a prefix and replaced by its first
    // listed ZIP, because the service centre is looked up by ZIP.
    if (code.size() != 5) {
        const std::optional<std::string> first = FirstZipForZip3(state, code);
        if (!first) {
            throw DbError(kErrNoCurrentRecord,
                          "No ZIP of the city list begins with '" + code + "'.");
        }
        zip = *first;
    }
    const std::string centre = GetServiceCenter(state, zip);
    if (centre.rfind('X', 0) == 0) return kRegionPMD;
    if (centre.rfind('U', 0) == 0) return kRegionPKR;
    return kRegionPLT;
}

// Numbers 2 to 4 follow the order of the list below, so reordering it would renumber the regions.
// For a location in PLT, PMD gives 2, PKR gives 3 and PNQ gives 4.
std::uint8_t GetRegionNumber(AppState& state, const std::string& locationCode,
                             const std::string& /*stateCode*/, const std::string& stateRegionCode) {
    const std::string own = GetRegionCode(state, locationCode);
    if (stateRegionCode == own) return 1;
    std::uint8_t number = 2;
    for (const char* region : {kRegionPMD, kRegionPLT, kRegionPKR, kRegionPNQ}) {
        if (own == region) continue;
        if (stateRegionCode == region) return number;
        ++number;
    }
    return 4;
}

bool IsBaseZoneInShipZips(AppState& state, const std::string& baseZone) {
    TableCursor& shipZips = *state.db().rsShipZips;
    if (shipZips.recordCount() == 0) return false;
    shipZips.setIndex("byzip");
    for (shipZips.moveFirst(); !shipZips.eof(); shipZips.moveNext()) {
        const std::string key = shipZips.text("zip");
        if (IsNumericCode(key)) continue;
        // A key whose prefix has no base zone yields an empty optional, which equals no string, so
        // that row is passed over without an error. Returning here leaves the cursor on the
        // matching row for the caller.
        if (GetBaseZone(state, key) == baseZone) return true;
    }
    return false;
}

}  // namespace tw
