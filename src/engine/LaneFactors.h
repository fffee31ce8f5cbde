#pragma once
// The three multipliers that raise a lane's grid rates for some origins,
// destinations and origin-destination markets. Each is a single-precision
// number, 1.0 when no rule applies; every step is worked in double and
// stored back as a single before the next, so the factors agree bit for
// bit with the tariff's own figures.

#include <string>

namespace tw {

struct AppState;

// Origin factor from the origin point (bump, doubling list, 498-499,
// Alberta rural, 600-608).
float OriginFactor(AppState& state);
// Destination factor from the destination point (bump with the MS and LA
// surcharges, doubling list, 498-499, Alberta rural, 100-119).
float DestinationFactor(AppState& state);
// Market-lane factor: the push of the first MKTLN row (in table order)
// whose ranges hold the two rating codes; 1.0 when none does. Throws
// DbError for a matching row whose push is not a positive number.
float MarketLanePush(AppState& state);

// The bump of the ziparbs row of a ZIP or postal code; 0 when there is none.
float GetZipBump(AppState& state, const std::string& code);
// The rating code is one of the prefixes whose factor is doubled.
bool IsListedZip3Six(const AppState& state, const std::string& code);
bool IsZip3In498To499(const std::string& code);
bool IsZip3In600To608(const std::string& code);
// The postal code begins with one of the Alberta rural prefixes.
bool IsAlbertaRuralPrefix(const std::string& code);
// The rating code is one of the destination-surcharge prefixes 100-119.
bool InCodeList(const AppState& state, const std::string& code);

}  // namespace tw
