#pragma once
// The rate table of the quote's lane: for every freight class (on a lane
// within Canada, every density band) the minimum charge and the rates from
// under 500 lb to 25,000 lb, before or after the quote's break discounts.
// Laid out as text at character columns, as the window draws it.

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

struct AppState;

// One text drawn at a character column, counted from 1.
struct DrawnText {
    int column;
    std::string text;
    friend bool operator==(const DrawnText&, const DrawnText&) = default;
};
using DrawnLine = std::vector<DrawnText>;

inline constexpr std::uint8_t kGrossRates = 0;
inline constexpr std::uint8_t kNetRates = 1;

// "Halvorn Freight Rates for <origin> to <destination>".
std::string RateTableTitle(const AppState& state);

// The column headings: "Density" on a lane within Canada, else "Class",
// then the minimum charge and the nine weight breaks.
DrawnLine RateTableHeading(const AppState& state);

// One line per class (per density band within Canada): its label, then the
// ten rates of CalcBreakRate with the lane's market, origin and destination
// factors; bytGN 1 applies the break discounts.
std::vector<DrawnLine> PrintRateTable(const AppState& state, std::uint8_t bytGN);

}  // namespace tw
