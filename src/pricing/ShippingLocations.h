#pragma once
// The customer's shipping locations as the location window keeps them: the
// list, adding a location with all its default pricing rows, deleting one
// with all its rows. Each change is one transaction.

#include <optional>
#include <string>
#include <vector>

namespace tw {

struct AppState;

// The keys of shipzips in key order, or the single entry "ALL" when the
// customer has no location.
std::vector<std::string> ShippingLocationList(AppState& state);

// Whether the customer has at least one shipping location.
bool HasShippingLocations(AppState& state);

// Why a typed key cannot name a shipping location, or nothing when it can:
// a key is a 3-digit ZIP prefix the tariff lists (ziplist) or a 3-character
// Canadian postal prefix it lists (can3), upper case.
struct KeyRefusal {
    std::string text;
    std::string title;
};
std::optional<KeyRefusal> CheckLocationKey(AppState& state, const std::string& key);

enum class AddLocationResult { Added, Duplicate };

// Adds the location: its shipzips row, its 60 states rows, then its
// discounts and faktable rows for each region, all or nothing. Duplicate
// (nothing written) when the key exists already. The caller checks the key
// first (CheckLocationKey). Throws DbError, with every row taken back, when
// a step fails.
AddLocationResult AddShippingLocation(AppState& state, const std::string& key);

// Deletes the location's rows in all four tables, all or nothing. Throws
// DbError, with nothing deleted, when a step fails.
void DeleteShippingLocation(AppState& state, const std::string& key);

// The two points' shipping-location flags as the tables now say, for a
// point already chosen, so that a location added or deleted since the
// point was looked up prices the next rating.
void RefreshShipLocFlags(AppState& state);

}  // namespace tw
