#include "engine/AlaskaSurfaceCharge.h"

#include <array>
#include <vector>

#include "engine/AppState.h"
#include "engine/OffshoreData.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

// Alaska breaks 0-5: break b rates shipments above the weight of break b - 1
// up to its own weight, and a break above the shipment's own is rated as
// the weight of break b - 1.
constexpr std::array<std::int32_t, 6> kBreakWeights = {0, 1000, 2000, 5000, 10000, 32000};
constexpr int kLastBreak = 5;

// Column 0 the minimum charge, columns 1-5 the break rates, all in cents.
using RateColumns = std::array<float, 6>;

float centsWithAddend(double value) {
    return static_cast<float>(Cents(value + 0.00001));
}

// A line's charge at a rate in dollars per hundredweight.
float lineCharge(float rate, std::int32_t pounds) {
    return centsWithAddend(static_cast<double>(rate) * pounds / 100.0);
}

// Classes above 101 have no row of their own: they are priced from the
// class-100 row with every break rate (not the minimum) scaled by the class.
RateColumns readColumns(AppState& state, int zoneKey, const OffshoreLine& line) {
    const std::string classText = line.cls <= 101 ? DefaultText(line.cls) : "100";
    const std::string key = "z" + std::to_string(zoneKey) + "c" + classText;
    const OffshoreRow& row = seekOffshoreRow(state, state.db().rsAKRates, "byzone", Value{key});
    RateColumns columns{};
    for (int c = 0; c < 6; ++c) columns[static_cast<std::size_t>(c)] = singleField(row, 3 + c);
    if (line.cls > 101) {
        for (int c = 1; c < 6; ++c) {
            float& column = columns[static_cast<std::size_t>(c)];
            column = centsWithAddend(line.cls / 100.0 * column);
        }
    }
    return columns;
}

// Smallest break whose weight holds the total. A total above the heaviest
// break weight takes the heaviest break, as the heaviest shipments do.
int breakOfTotal(std::int32_t total) {
    for (int b = 1; b <= kLastBreak; ++b) {
        if (kBreakWeights[static_cast<std::size_t>(b)] >= total) return b;
    }
    return kLastBreak;
}

float breakRate(const RateColumns& columns, int b) {
    return centsWithAddend(columns[static_cast<std::size_t>(b)] / 100.0);
}

// One line: its own break and every heavier one (rated at that break's
// starting weight with a deficit), the lowest gross charge winning; on equal
// charges the lighter break stays.
float rateOneLine(RatingContext& rating, const RateColumns& columns, std::int32_t pounds,
                  int firstBreak) {
    float best = 0;
    for (int b = firstBreak; b <= kLastBreak; ++b) {
        BreakResult& row = rating.Breaks[static_cast<std::size_t>(b)];
        const float rate = breakRate(columns, b);
        row.Rate[0] = rate;
        if (b == firstBreak) {
            row.GrossCharge = lineCharge(rate, pounds);
            best = row.GrossCharge;
            continue;
        }
        const std::int32_t ratedAs = kBreakWeights[static_cast<std::size_t>(b - 1)];
        row.BreakWeight = static_cast<float>(ratedAs);
        row.DeficitWeight = static_cast<float>(ratedAs - pounds);
        row.Charge[0] = lineCharge(rate, pounds);
        row.DeficitCharge =
            static_cast<float>(Cents(static_cast<double>(row.DeficitWeight) / 100.0 * rate));
        row.GrossCharge =
            static_cast<float>(static_cast<double>(row.DeficitCharge) + row.Charge[0]);
        if (row.GrossCharge < best) best = row.GrossCharge;
    }
    return best;
}

// Several lines: only the break of the total, the sum of the line charges,
// added in double and stored single once.
float rateSeveralLines(RatingContext& rating, const std::vector<OffshoreLine>& lines,
                       const std::vector<RateColumns>& columns, int b) {
    BreakResult& row = rating.Breaks[static_cast<std::size_t>(b)];
    double gross = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto slot = static_cast<std::size_t>(lines[i].slot);
        row.Rate[slot] = breakRate(columns[i], b);
        row.Charge[slot] = lineCharge(row.Rate[slot], lines[i].weight);
        gross += row.Charge[slot];
    }
    row.GrossCharge = static_cast<float>(gross);
    return row.GrossCharge;
}

}  // namespace

float alaskaSurfaceCharge(AppState& state) {
    RatingContext& rating = state.rating;
    const std::vector<OffshoreLine> lines = offshoreLinesInUse(rating);
    if (lines.empty()) return 0;
    // Air zones (above 100) move by surface as far as zone 1.
    const int zoneKey = rating.Offshore.Zone <= 100 ? rating.Offshore.Zone : 1;
    std::vector<RateColumns> columns;
    std::int32_t total = 0;
    for (const OffshoreLine& line : lines) {
        columns.push_back(readColumns(state, zoneKey, line));
        total += line.weight;
    }
    const int firstBreak = breakOfTotal(total);
    rating.Totals.WeightBreak = static_cast<std::uint8_t>(firstBreak);
    rating.Totals.LastBreak = kLastBreak;

    const bool underMinimumWeight = total < 2000;
    if (underMinimumWeight) rating.Breaks[0].GrossCharge = centsWithAddend(columns[0][0] / 100.0);

    const float charge = lines.size() == 1
                             ? rateOneLine(rating, columns[0], lines[0].weight, firstBreak)
                             : rateSeveralLines(rating, lines, columns, firstBreak);
    if (underMinimumWeight && rating.Breaks[0].GrossCharge > charge)
        return rating.Breaks[0].GrossCharge;
    return charge;
}

}  // namespace tw
