#pragma once
// The colours of a location's discount regions 1 to 13, shown on the region
// map, in the region list and behind the location FAK window. A state no
// region holds (region 0) shows neutral grey on the map.

#include <cstdint>
#include <optional>

namespace tw {

struct RegionRgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const RegionRgb&) const = default;
};

inline constexpr int kMaxRegions = 13;
inline constexpr RegionRgb kUnassignedRegionGrey{192, 192, 192};

// The colour of regions 1 to 13; none for any other number.
std::optional<RegionRgb> RegionColorOf(int region);
// The colour a state of that region shows on the map: grey outside 1 to 13.
RegionRgb MapColorOf(int region);

}  // namespace tw
