#pragma once
// The region map's rules: which region (and colour) each state of the map
// shows for a shipping location, and what a click on a state does. A click
// moves the state into the region being edited; when that region is one
// the user created (above 4) and the state is the location's own, the
// region's inbound and outbound floors become the intrastate floor of the
// location's operating region: PLT locations the PLT one, PKR locations
// the California one in California, the PKR one elsewhere. Each click is
// written whole or not at all.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pricing/RegionColors.h"

namespace tw {

struct AppState;

// The two-letter code of the first of the state list's rows 0-59 whose name
// is exactly the name; empty when none is.
std::string StateCodeForName(const AppState& state, const std::string& name);

// Stores the region of one state (by its name) for one location; a name not
// in the state list changes no row.
void SetStateRegion(AppState& state, const std::string& name, std::uint8_t region,
                    const std::string& key);

// A state of the map as the location's rows give it.
struct MapState {
    std::string name;
    std::string line;     // the polygon file's line
    std::uint8_t region;  // 0 when the location has no row for the name
    RegionRgb colour;     // grey for region 0
};
// The map's states for a location, one per polygon file line, in file order.
std::vector<MapState> MapStatesFor(AppState& state, const std::string& key,
                                   const std::vector<std::string>& lines);

// The floor a click sets for the region, or none (see above). Throws
// DbError when a U.S. key's prefix has no ZIP.
std::optional<std::string> MapClickFloor(AppState& state, const std::string& name,
                                         std::uint8_t region, const std::string& key);

// The click's rows: the state's region, and the region's floor pair when
// MapClickFloor gives one. Returns whether the floors changed. Throws
// DbError, with nothing written, when a step fails (a missing discount row
// among them).
bool ApplyMapClick(AppState& state, const std::string& name, std::uint8_t region,
                   const std::string& key);

}  // namespace tw
