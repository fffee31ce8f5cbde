/*
 * Lists, checks, adds and deletes a customer's shipping locations and keeps the current shipment's
 * flags in step with them. A key is meant to pass CheckLocationKey before AddShippingLocation,
 * which itself tests only for a duplicate. Adding and deleting each run inside a PricingChange
 * that takes effect at commit, so a location never keeps just part of its rows.
 * RefreshShipLocFlags is the step to run after either.
 */
#include "pricing/ShippingLocations.h"

#include <cctype>

#include "engine/AppState.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "platform/db/DbError.h"
#include "pricing/PricingChange.h"
#include "pricing/PricingTables.h"

namespace tw {

namespace {

constexpr const char* kKeyTitle = "Data Entry Error";

// Plain range tests keep to ASCII, whatever the locale.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// Digit, letter, digit or letter, digit, letter: the shape of a Canadian
// postal prefix (forward sortation area), upper case.
bool isPostalPrefix(const std::string& key) {
    // Only letter, digit, letter passes: "M5V" has the shape, "5V3" and "m5v" do not.
    return key.size() == 3 && isUpperLetter(key[0]) && isDigit(key[1]) && isUpperLetter(key[2]);
}

bool isZipPrefix(const std::string& key) {
    return key.size() == 3 && isDigit(key[0]) && isDigit(key[1]) && isDigit(key[2]);
}

}  // namespace

std::vector<std::string> ShippingLocationList(AppState& state) {
    TableCursor& rows = *state.db().rsShipZips;
    std::vector<std::string> keys;
    rows.setIndex("byzip");
    for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext()) keys.push_back(rows.text("zip"));
    if (keys.empty()) keys.emplace_back(kDefaultProfileKey);
    return keys;
}

bool HasShippingLocations(AppState& state) {
    return state.db().rsShipZips->recordCount() > 0;
}

std::optional<KeyRefusal> CheckLocationKey(AppState& state, const std::string& key) {
    if (key == kDefaultProfileKey) {
        return KeyRefusal{
            "ALL is the discount profile for all undefined locations.  Please enter "
            "a ZIP or postal code prefix.",
            kKeyTitle};
    }
    // Shared by the three ways to fail: a ZIP prefix or a postal prefix that is not listed, and a
    // key of neither shape.
    const KeyRefusal unknown{
        "A shipping location must be the first 3 digits of a ZIP code or the first 3 characters "
        "of a postal code served by this tariff.  Please try again.",
        kKeyTitle};
    if (isZipPrefix(key)) {
        if (!state.db().rsZipList->seek("byzip", {key})) return unknown;
        return std::nullopt;
    }
    if (isPostalPrefix(key)) {
        if (!state.db().rsCan3->seek("can3post", {key})) return unknown;
        return std::nullopt;
    }
    return unknown;
}

AddLocationResult AddShippingLocation(AppState& state, const std::string& key) {
    TableCursor& shipZips = *state.db().rsShipZips;
    // Tested before the change is opened, so a duplicate leaves with nothing to take back.
    if (shipZips.seek("byzip", {key})) return AddLocationResult::Duplicate;
    PricingChange change(*state.db().dbTariff);
    shipZips.addNew();
    shipZips.set("zip", key);
    shipZips.update();
    AddStateRegions(state, key);
    AddDiscountRecordsAllRegions(state, key);
    AddFAKRecordsAllRegions(state, key);
    change.commit();
    return AddLocationResult::Added;
}

void DeleteShippingLocation(AppState& state, const std::string& key) {
    Database& db = *state.db().dbTariff;
    PricingChange change(db);
    db.execute("DELETE FROM shipzips WHERE zip = ?", {key});
    db.execute("DELETE FROM discounts WHERE zip = ?", {key});
    db.execute("DELETE FROM faktable WHERE zip = ?", {key});
    db.execute("DELETE FROM states WHERE zip = ?", {key});
    change.commit();
}

void RefreshShipLocFlags(AppState& state) {
    // The flag does two jobs: 0 picks the origin and 1 the destination, and IsShipZip is told
    // which one it is asked about.
    for (std::uint8_t flag : {std::uint8_t{0}, std::uint8_t{1}}) {
        ShipmentPoint& point = flag == 0 ? state.rating.Origin : state.rating.Dest;
        // A point whose country is neither of the two keeps the flag it had.
        if (point.Country != kCountryUS && point.Country != kCountryCanada) continue;
        point.IsShipLoc = IsShipZip(state, point.RatingCode, flag);
    }
}

}  // namespace tw
