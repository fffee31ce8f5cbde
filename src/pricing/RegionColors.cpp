/*
 * Maps a discount region number to its display colour through one fixed table. MapColorOf and
 * SetRegionColor both go through RegionColorOf, so its range check is what guards the table.
 */
#include "pricing/RegionColors.h"

#include <array>

#include "engine/AppState.h"

namespace tw {

namespace {

constexpr std::array<RegionRgb, kMaxRegions> kRegionColors = {{
    {255, 38, 9},
    {0, 150, 72},
    {199, 115, 0},
    {51, 255, 255},
    {51, 255, 0},
    {122, 0, 173},
    {255, 51, 153},
    {204, 102, 255},
    {0, 102, 102},
    {0, 35, 125},
    {51, 0, 255},
    {102, 102, 0},
    {255, 255, 0},
}};

}  // namespace

std::optional<RegionRgb> RegionColorOf(int region) {
    if (region < 1 || region > kMaxRegions) return std::nullopt;
    // Regions count from 1 and the table from 0: region 1 reads entry 0.
    return kRegionColors[std::size_t(region - 1)];
}

RegionRgb MapColorOf(int region) {
    return RegionColorOf(region).value_or(kUnassignedRegionGrey);
}

void SetRegionColor(AppState& state, int region) {
    if (const auto colour = RegionColorOf(region)) state.profileEdit.RegionColor = *colour;
}

}  // namespace tw
