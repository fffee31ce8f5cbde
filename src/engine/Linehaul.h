#pragma once
// The linehaul of the current shipment under the lane's rate grid: the row
// of the weight break the total falls in and up to five rows above it, each
// with its line rates and charges, the deficit weight the heavier breaks
// charge for, the gross, the discount and the net; under 2,000 lb also the
// minimum-charge row, raised to the shipment's floor.

#include <cstdint>

namespace tw {

struct AppState;
struct LaneInfo;

// The lower bounds of rows 2-10 and the bound that closes the search (lb).
inline constexpr std::int32_t kBreakTable[10] = {500,   1000,  2000,  5000,  10000,
                                                 15000, 20000, 25000, 30000, 100000};

// Totals at or above this have no weight break.
inline constexpr std::int32_t kHighestTotalWeight = 99999;

// Rates the shipment in state.rating: the lines, the lane's grid row and
// factors, the break discounts and the floor must be set, FloorApplied
// cleared. Mode 0 rates a quote, 1 a stored bill of lading; both compute
// alike. Throws DbError for a line weight outside 32 bits or a total weight
// of 100,000 lb or more, before anything is written.
void ComputeLinehaul(AppState& state, std::uint8_t mode);

// The row the shipment is charged at: the candidate with the lowest net
// (ties keep the lower row), or 0 when the minimum charge is lower still.
std::uint8_t BestBreakIndex(const AppState& state);

// The class a line of that class is rated at on the lane: classes 50 to 70
// a little higher (51, 56, 61, 66, 70.5), except on grid "080".
float SubstitutedClass(const LaneInfo& lane, float cls);

// The lowest rated class among the first lineCount lines, without the
// low-class substitution. Throws DbError for a class text that is no number.
float LowestLineClass(const AppState& state, std::uint8_t lineCount);

}  // namespace tw
