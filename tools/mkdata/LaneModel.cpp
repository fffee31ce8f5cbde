// The sample tariff's pricing rules, in one place.
//
// Rate base: grid number by the kind of lane, grid row by road mileage
// (one row for every 8 miles), so rates rise with distance. A few named
// lanes carry fixed rows that worked examples of the rating rules rely on.
//
// Grid row: the minimum charge and the rate under 500 lb grow linearly with
// the row's mileage; the heavier breaks take a falling share of that rate.
//
// Transit days: from the road mileage between the two service centres.

#include "LaneModel.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace mkdata {

namespace {

constexpr double kRoadFactor = 1.2;  // road miles per great-circle mile
constexpr int kMilesPerRow = 8;
constexpr int kLastMileageRow = 899;  // rows 900 and up are the fixed example rows

struct GridScale {
    int grid;
    std::string_view lanes;
    double minimum;         // cents at 0 miles
    double minimumPerMile;  // cents
    double rate;            // cents per cwt under 500 lb at 0 miles
    double ratePerMile;
};

const GridScale kGrids[] = {
    {1, "local: both ends within 60 road miles, same country", 7500, 4.0, 2800, 6.0},
    {10, "within the northeast (PMD)", 8500, 3.0, 3600, 4.6},
    {20, "within the central and southern states (PLT)", 8000, 2.8, 3300, 4.3},
    {30, "within the west (PKR)", 8800, 3.0, 3700, 4.7},
    {40, "between two US regions", 9500, 3.2, 4200, 4.9},
    {50, "US to Canada", 11000, 3.4, 4800, 5.1},
    {60, "Canada to US", 10500, 3.4, 4600, 5.1},
    {80, "within Canada", 9000, 3.0, 3900, 4.8},
};

// Share of the under-500 lb rate charged at each break: <500, 500, 1M, 2M,
// 5M, 10M, 15M, 20M, 25M, 30M.
constexpr double kBreakShare[10] = {1.00, 0.80, 0.66, 0.50, 0.39, 0.31, 0.27, 0.245, 0.225, 0.21};
constexpr double kMaximumMinimum = 30000;  // no minimum charge above $300

// Rows that worked examples of the rating rules use, on grid 001.
struct FixedRow {
    int row;
    GridRow values;
};
const FixedRow kFixedRows[] = {
    // One line of 900 lb class 85 and the several-line variants.
    {901, {9550, 4000, 3500, 2500, 2200, 2000, 1500, 1400, 1300, 1200, 1100}},
    // 1,000 lb at 10.01 per cwt: the one-line and two-line discount cents differ.
    {902, {9000, 1500, 1200, 1001, 900, 750, 650, 600, 560, 520, 500}},
    // 2,000 lb at 12.10 per cwt, rated to a destination with a factor of 1.15.
    {903, {10500, 2900, 2300, 1800, 1210, 1100, 950, 900, 850, 800, 750}},
};

// Lanes (origin and destination rating codes) that carry those rows.
struct FixedLane {
    std::string_view origin, dest;
    RateBase rateBase;
};
const FixedLane kFixedLanes[] = {
    {"752", "752", {1, 901}}, {"752", "750", {1, 901}},  // Dallas local
    {"770", "770", {1, 902}}, {"770", "773", {1, 902}},  // Houston local
    {"191", "100", {1, 903}},                            // Philadelphia to New York
};

// Lanes priced exactly as another lane: Chicago reaches the first two
// Hawaii gateways (Los Angeles harbour and Oakland) on the same row.
struct SameAsLane {
    std::string_view origin, dest, likeDest;
};
const SameAsLane kSameAsLanes[] = {{"606", "946", "907"}};

// Base zones the carrier does not serve at all (Nunavut).
bool unservedArea(const RatingCode& code) {
    return code.state == "NU";
}

double roadMiles(const RatingCode& a, const RatingCode& b) {
    if (a.code == b.code) return 0;
    return kRoadFactor * greatCircleMiles(a.lat, a.lon, b.lat, b.lon);
}

int mileageRow(double miles) {
    return std::clamp(1 + static_cast<int>(miles) / kMilesPerRow, 1, kLastMileageRow);
}

// Offshore destinations are rated to a mainland gateway: Alaska through
// Tacoma, Puerto Rico through Elizabeth, Hawaii through the nearest of the
// four West-Coast ports.
const RatingCode* gatewayFor(const Tariff& tariff, const RatingCode& origin,
                             const RatingCode& dest) {
    if (dest.state == "AK") return tariff.findCode("984");
    if (dest.state == "PR") return tariff.findCode("070");
    const RatingCode* best = nullptr;
    for (const char* port : {"907", "946", "972", "981"}) {
        const RatingCode* gateway = tariff.findCode(port);
        if (gateway && (!best || roadMiles(origin, *gateway) < roadMiles(origin, *best)))
            best = gateway;
    }
    return best;
}

int gridFor(const RatingCode& origin, const RatingCode& dest, double miles) {
    if (origin.canadian == dest.canadian && miles < 60) return 1;
    if (origin.canadian && dest.canadian) return 80;
    if (dest.canadian) return 50;
    if (origin.canadian) return 60;
    if (origin.region != dest.region) return 40;
    if (origin.region == "PMD") return 10;
    if (origin.region == "PKR") return 30;
    return 20;
}

}  // namespace

RateBase chooseRateBase(const Tariff& tariff, const RatingCode& origin, const RatingCode& dest) {
    for (const FixedLane& lane : kFixedLanes) {
        if (lane.origin == origin.code && lane.dest == dest.code) return lane.rateBase;
    }
    for (const SameAsLane& lane : kSameAsLanes) {
        const RatingCode* like = tariff.findCode(std::string(lane.likeDest));
        if (lane.origin == origin.code && lane.dest == dest.code && like)
            return chooseRateBase(tariff, origin, *like);
    }
    if (unservedArea(origin) || unservedArea(dest)) return kNotServed;
    const bool originOffshore = isOffshoreState(origin.state);
    const bool destOffshore = isOffshoreState(dest.state);
    if (originOffshore || destOffshore) {
        if (originOffshore && destOffshore && origin.state == dest.state)
            return {1, mileageRow(roadMiles(origin, dest))};
        if (originOffshore || origin.canadian) return kNotServed;
        const RatingCode* gateway = gatewayFor(tariff, origin, dest);
        return gateway ? chooseRateBase(tariff, origin, *gateway) : kNotServed;
    }
    const double miles = roadMiles(origin, dest);
    return {gridFor(origin, dest, miles), mileageRow(miles)};
}

const std::vector<int>& servedGrids() {
    static const std::vector<int> grids = [] {
        std::vector<int> list;
        for (const GridScale& scale : kGrids) list.push_back(scale.grid);
        return list;
    }();
    return grids;
}

GridRow gridRow(int grid, int row) {
    if (grid == 1) {
        for (const FixedRow& fixed : kFixedRows) {
            if (fixed.row == row) return fixed.values;
        }
    }
    const GridScale* scale = &kGrids[0];
    for (const GridScale& s : kGrids) {
        if (s.grid == grid) scale = &s;
    }
    const double miles = (row - 1) * kMilesPerRow + kMilesPerRow / 2.0;
    GridRow values{};
    values[0] = static_cast<std::int32_t>(
        std::lround(std::min(scale->minimum + scale->minimumPerMile * miles, kMaximumMinimum)));
    const double underFiveHundred = scale->rate + scale->ratePerMile * miles;
    for (int b = 0; b < 10; ++b) {
        values[b + 1] = static_cast<std::int32_t>(std::lround(underFiveHundred * kBreakShare[b]));
    }
    return values;
}

int transitDays(const Tariff& tariff, const ServiceCentre& origin, const ServiceCentre& dest) {
    const RatingCode& o = *tariff.findCode(origin.codes.front());
    const RatingCode& d = *tariff.findCode(dest.codes.front());
    if (unservedArea(o) || unservedArea(d)) return 0;  // no standard
    if (&origin == &dest) return 1;
    const bool originOffshore = isOffshoreState(o.state);
    const bool destOffshore = isOffshoreState(d.state);
    if (originOffshore || destOffshore) {
        if (originOffshore && destOffshore && o.state == d.state) return 2;
        if (originOffshore || o.canadian) return 0;
        // To the gateway's centre, then the sailing.
        const RatingCode* gateway = gatewayFor(tariff, o, d);
        const int sailing = d.state == "HI" ? 6 : 5;
        return std::min(9, transitDays(tariff, origin, tariff.centres[gateway->centre]) + sailing);
    }
    const double miles = kRoadFactor * greatCircleMiles(origin.lat, origin.lon, dest.lat, dest.lon);
    int days = 1 + static_cast<int>(miles / 450.0);  // next day within 450 road miles
    if (o.canadian != d.canadian) ++days;            // border crossing
    return std::min(days, 7);
}

}  // namespace mkdata
