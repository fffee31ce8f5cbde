#pragma once
// The batch-rating test's arithmetic on the current lane: the gross rate of
// one weight break (the test file's cases) and the ten net values of a lane
// (the destination rows of a run). Both work from LaneInfo as LoadRateGrid
// leaves it. Classes 50 to 70 are rated as 51, 56, 61, 66 and 70.5 on every
// grid, "080" included.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

struct AppState;

// The province of a Canadian postal code or base zone from its first
// letter; empty for a letter of no listed province (V, X, Y, A and the
// others).
std::string CanadaPonyProv(std::string_view code);

// The test file's five-character class field as rated: " 50.0" becomes
// " 51.0", " 55.0" " 56.0", " 60.0" " 61.0", " 65.0" " 66.0", " 70.0"
// " 70.5"; any other text is returned as it stands.
std::string PonyTestClass(std::string_view classField);

// The class a run rates a chosen class at: "50", "55", "60", "65" and "70"
// are rated as 51, 56, 61, 66 and 70.5; any other by its number.
float PonyRunClass(std::string_view chosenClass);

// The gross rate (dollars per hundredweight) of break 1-10 of the current
// lane at the class: the grid rate at the class to the cent, then the
// market, origin and destination factors (recomputed from the two points)
// each to four places, then to the cent. No discount.
float PonyRate(AppState& state, float cls, std::int16_t breakIndex);

// The minimum charge and the rates of the breaks under 500 lb to 25,000 lb
// of a run's destination row, net of the discount (percent).
using PonyValues = std::array<float, 10>;

// The values of the current lane: the minimum charge through the three
// factors to the cent and then in dollars; each break's grid rate through
// the three factors to the cent, then at the class to the cent; every value
// then times (1 - discount / 100) to the cent.
PonyValues BuildPonyRateTable(const AppState& state, float cls, double discountPercent);

}  // namespace tw
