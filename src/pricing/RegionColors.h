#pragma once
// The colours of a location's discount regions 1 to 13, shown on the region
// map, in the region list and behind the location FAK window. A state no
// region holds (region 0) shows neutral grey on the map.

#include <optional>

#include "engine/ProfileEditContext.h"
#include "pricing/PricingTables.h"

namespace tw {

struct AppState;

inline constexpr RegionRgb kUnassignedRegionGrey{192, 192, 192};

// The colour of regions 1 to 13; none for any other number.
std::optional<RegionRgb> RegionColorOf(int region);
// The colour a state of that region shows on the map: grey outside 1 to 13.
RegionRgb MapColorOf(int region);
// Sets profileEdit.RegionColor to the region's colour; a number outside 1
// to 13 leaves it as it was.
void SetRegionColor(AppState& state, int region);

}  // namespace tw
