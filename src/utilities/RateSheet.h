#pragma once
// Canadian domestic rate sheets: for one origin city, the customer's net
// rates to any number of Canadian destination cities. Both ends are cities
// of basezone00, shown as "CITY, PR". The class comes from a density (the
// rule of Canadian domestic lanes), the discounts are the customer's own for
// the lane, and no lane factor applies. The rows of a sheet are written to
// the scratch table "canada rate sheet", printed from there and deleted.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct AppState;

// Every basezone00 row as "CITY, PR" (the city trimmed), sorted; a city
// listed twice is shown twice.
std::vector<std::string> RateSheetCities(AppState& state);

// The points a destination city stands for: the distinct cities of
// can_cities, then of can_rural, whose postal prefix belongs to the city's
// base zone, as "CITY, PR". Empty when the city or its base zone is not
// listed.
std::vector<std::string> FillCanadaDestinations(AppState& state, const std::string& entry);

// The destination as printed: a name of 19 characters or more is cut to
// the city alone when its comma stands before position 18, else to its
// first 17 characters (a name without a comma too).
std::string CanTrim(std::string_view name);

// The minimum charge and the rates under 500 lb to 25,000 lb, dollars.
using RateSheetValues = std::array<float, 10>;

struct RateSheetRow {
    std::string originCity;  // as chosen, "CITY, PR"
    std::string destCity;
    std::string orig;  // base zones
    std::string dest;
    std::optional<RateSheetValues> values;  // none: the tariff does not serve the lane
};

// Rates the origin to each destination (in the order given) at the class
// of the density and adds one "canada rate sheet" row each, in one
// transaction. A city is found by its name and province in can_cities,
// then can_rural. Leaves the shared points and lane as the last
// destination set them. Returns the rows added. Throws DbError naming a
// city that neither table lists, and for broken tariff data; nothing is
// added then.
std::size_t BuildCanadaRateSheet(AppState& state, const std::string& origin,
                                 const std::vector<std::string>& destinations,
                                 const std::string& density);

// The rows of "canada rate sheet" in the order they were added.
std::vector<RateSheetRow> RateSheetRows(AppState& state);

// Deletes every row of "canada rate sheet".
void EmptyRateSheet(AppState& state);

}  // namespace tw
