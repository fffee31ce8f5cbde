#pragma once
// How the sample tariff prices a lane: which grid and grid row a pair of
// rating codes gets, what a grid row holds, and how many days a shipment
// takes between two service centres. The rules are in LaneModel.cpp.

#include "Model.h"

#include <array>
#include <cstdint>

namespace mkdata {

struct RateBase {
    int grid = 0;  // 0 to 989
    int row = 0;   // 1 to 999
    bool operator==(const RateBase&) const = default;
};

// Bytes 09, 90, 99: "099099", a lane the tariff does not serve.
inline constexpr RateBase kNotServed{99, 99};

RateBase chooseRateBase(const Tariff& tariff, const RatingCode& origin, const RatingCode& dest);

// Minimum charge in cents, then the rates of the ten weight breaks in cents
// per hundredweight at class 100.
using GridRow = std::array<std::int32_t, 11>;
GridRow gridRow(int grid, int row);
// The grids the tariff uses.
const std::vector<int>& servedGrids();

int transitDays(const Tariff& tariff, const ServiceCentre& origin, const ServiceCentre& dest);

}  // namespace mkdata
