#pragma once
// Turning a ZIP or Canadian postal code into the origin or destination
// point, and the small tests and code conversions applied to points. Codes
// are taken in their canonical form (see PostalCode.h). A code that no
// table holds is "not found"; a point found whose base zone or ZIP-list
// subscript is missing is broken data (DbError naming the code), and the
// point is then left as it was.

#include <cstdint>
#include <optional>
#include <string>

namespace tw {

struct AppState;
class EntryView;

// Operating-region codes of a point.
inline constexpr const char* kRegionPMD = "PMD";
inline constexpr const char* kRegionPLT = "PLT";
inline constexpr const char* kRegionPKR = "PKR";
inline constexpr const char* kRegionPNQ = "PNQ";  // every Canadian point

// The base zone of a postal code and the grid index of a rating code, for a
// point already found: a missing row is broken data (DbError naming the code).
std::string requireBaseZone(AppState& state, const std::string& postalCode);
std::int16_t requireGridIndex(AppState& state, const std::string& ratingCode,
                              const std::string& code);

// Fills the origin (pointFlag 0) or the destination (any other value) from
// us_cities (a ZIP), can_rural (the whole postal code) or can_cities (its
// first four characters): city text "City, ST", state, rating code (ZIP
// prefix or base zone), grid index, country. Not found: the point's city
// text becomes "" and its country 99, the rest stays; result false. Never
// writes the point's PostalCode. The view shows the busy pointer during the
// slower second search of a postal code.
bool LookupZip(AppState& state, const std::string& code, std::uint8_t pointFlag);
bool LookupZip(AppState& state, EntryView& view, const std::string& code, std::uint8_t pointFlag);

// A ZIP in Alaska, Puerto Rico or Hawaii: OffshoreState.StateCode becomes
// "AK", "PR" or "HI". False for an empty, non-numeric or unlisted code.
bool IsOffshoreZip(AppState& state, const std::string& zip);

// Whether the point is one of the customer's shipping locations. The caller
// passes the point's RatingCode; for a Canadian point it is rewritten to the
// point's postal prefix (first three characters of its PostalCode), the key
// of Canadian shipping locations, found or not.
bool IsShipZip(AppState& state, std::string& code, std::uint8_t pointFlag);

// Both points are Canadian.
bool IsCanadaDomestic(const AppState& state);

// The can3 base zone of a postal code's first three characters; empty when
// can3 does not list the prefix.
std::optional<std::string> GetBaseZone(AppState& state, const std::string& postalCode);

// "PNQ" for a postal code; for a ZIP (or a ZIP prefix, through its first
// ZIP) the region of its service centre: "X..." PMD, "U..." PKR, any other
// (also "BZC") PLT. Throws DbError for a prefix that has no ZIP.
std::string GetRegionCode(AppState& state, const std::string& code);

// The discount region (1-4) a new shipping location gives a state: 1 for a
// state of the location's own region, else the place of the state's region
// in PMD, PLT, PKR, PNQ with the location's own taken out, plus 1; 4 for a
// region code outside the four. The state code is not used.
std::uint8_t GetRegionNumber(AppState& state, const std::string& locationCode,
                             const std::string& stateCode, const std::string& stateRegionCode);

// The lowest ZIP of us_cities that begins with the prefix; empty when none.
std::optional<std::string> FirstZipForZip3(AppState& state, const std::string& prefix);

// Whether one of the customer's Canadian shipping locations (non-numeric
// shipzips keys) lies in the base zone. On true rsShipZips stays on that
// location's row, whose zip the caller may read.
bool IsBaseZoneInShipZips(AppState& state, const std::string& baseZone);

}  // namespace tw
