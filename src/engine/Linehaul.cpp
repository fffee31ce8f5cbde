/*
 * Rates a shipment at the weight break its total falls in and at the heavier breaks after it, so
 * that the cheapest can be picked. ComputeLinehaul first validates the lines into a local copy,
 * then finds the break row and fills rows of state.rating.Breaks, with row 0 kept for the minimum
 * charge. BestBreakIndex reads those rows and the break bounds in Totals, so it must run after
 * ComputeLinehaul. Amounts are narrowed to single precision and rounded at fixed points; merging
 * or reordering those steps can change a charge by a cent.
 */
#include "engine/Linehaul.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AppState.h"
#include "engine/RateArithmetic.h"
#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"

namespace tw {

namespace {

constexpr int kLines = 5;
constexpr float kHighestClass = 500;

// Classes 50 to 70 are rated a little higher, except on grid "080".
float substitutedClass(const LaneInfo& lane, float cls) {
    if (lane.GridNumber == "080") return cls;
    // The matches are exact: 57.5 passes unchanged, and an already raised class such as 51 is not
    // raised again.
    if (cls == 50.0f) return 51.0f;
    if (cls == 55.0f) return 56.0f;
    if (cls == 60.0f) return 61.0f;
    if (cls == 65.0f) return 66.0f;
    if (cls == 70.0f) return 70.5f;
    return cls;
}

// The rate of row b for a class, through the lane's factors.
float breakRate(const AppState& state, int b, float cls) {
    const LaneInfo& lane = state.rating.Lane;
    return BreakRateValue(state, b, cls, lane.MarketFactor, lane.OriginFactor, lane.DestFactor,
                          false);
}

// The whole text, blanks aside, is a number: a sign, digits, one point.
bool isNumberText(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    bool digit = false, point = false;
    for (const char ch : text) {
        if (ch >= '0' && ch <= '9') {
            digit = true;
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

struct Lines {
    std::array<std::int32_t, kLines> weight{};
    std::array<float, kLines> cls{};
    std::uint8_t count = 0;
    std::int32_t total = 0;
};

// Reads the lines up to the first empty weight and checks the total.
Lines readLines(const AppState& state) {
    Lines lines;
    const auto& slots = state.rating.Lines;
    for (int i = 0; i < kLines; ++i) {
        lines.cls[i] =
            substitutedClass(state.rating.Lane, static_cast<float>(slots[i].RatedClass.number()));
    }
    std::int64_t total = 0;
    // The first blank weight ends the list, so a filled line after a gap is not rated.
    for (int i = 0; i < kLines && !isBlank(slots[i].Weight.text()); ++i) {
        // No freight class lies above 500; a larger number would carry an
        // infinity into the charges.
        if (!(std::fabs(lines.cls[i]) <= kHighestClass)) {
            throw DbError(kErrInvalidCall, "Class " + slots[i].RatedClass + " of line " +
                                               std::to_string(i + 1) + " is out of range");
        }
        const double pounds = slots[i].Weight.number();
        // The half-pound margins admit values that still round into 32 bits, and the negated form
        // also rejects a NaN.
        if (!(pounds > std::numeric_limits<std::int32_t>::min() - 0.5 &&
              pounds < std::numeric_limits<std::int32_t>::max() + 0.5)) {
            throw DbError(kErrInvalidCall, "Line weight " + slots[i].Weight + " is out of range");
        }
        // Each line is rounded before it is added: two lines of 100.4 lb total 200, not 201.
        lines.weight[i] = static_cast<std::int32_t>(RoundHalfEven(pounds));
        total += lines.weight[i];
        ++lines.count;
    }
    if (total > kHighestTotalWeight || total < std::numeric_limits<std::int32_t>::min()) {
        throw DbError(kErrInvalidCall, "Total weight " + std::to_string(total) +
                                           " lb is beyond the highest weight break");
    }
    lines.total = static_cast<std::int32_t>(total);
    return lines;
}

// Row 0 takes no weight or class into account: it is the grid's first rate, in cents, passed
// through the three factors with a rounding after each, then turned into dollars.
void minimumChargeRow(AppState& state) {
    const LaneInfo& lane = state.rating.Lane;
    BreakResult& row = state.rating.Breaks[0];
    // The factors act on the minimum in cents, before the division by 100.
    float m = static_cast<float>(lane.GridRates[0]);
    m = places4(static_cast<double>(lane.MarketFactor) * m + kAddend);
    m = places4(static_cast<double>(lane.OriginFactor) * m + kAddend);
    m = places4(static_cast<double>(lane.DestFactor) * m + kAddend);
    m = cents(m);
    row.GrossCharge = cents(m / 100.0 + kAddend);
    row.DiscountAmount = static_cast<float>(row.DiscountPercent.number() / 100.0 * row.GrossCharge);
    row.DiscountAmount = cents(row.DiscountAmount + kAddend);
    row.NetCharge = static_cast<float>(static_cast<double>(row.GrossCharge) - row.DiscountAmount);

    RatingTotals& totals = state.rating.Totals;
    const double floor = LeadingNumber(totals.Floor);
    // The floor raises the net alone, so gross less discount no longer equals it. A net equal to
    // the floor leaves FloorApplied as it was.
    if (floor > 0 && static_cast<float>(floor) > row.NetCharge) {
        row.NetCharge = static_cast<float>(floor);
        totals.FloorApplied = true;
    }
}

// One line: the discount's first rounding adds the addend.
void discountOneLine(BreakResult& row) {
    const double p = row.DiscountPercent.number() / 100.0;
    row.DiscountAmount = cents(row.GrossCharge * p + kAddend);
    row.DiscountAmount = cents(row.DiscountAmount + kAddend);
    row.NetCharge = cents(static_cast<double>(row.GrossCharge) - row.DiscountAmount);
}

// Several lines: the discount's first rounding adds nothing.
void discountSeveralLines(BreakResult& row) {
    const double p = row.DiscountPercent.number() / 100.0;
    row.DiscountAmount = cents(row.GrossCharge * p);
    row.DiscountAmount = cents(row.DiscountAmount + kAddend);
    row.NetCharge = cents(static_cast<double>(row.GrossCharge) - row.DiscountAmount);
}

// At the shipment's own row the actual weight is charged. On a heavier row the line is topped up
// to that row's lower bound: 450 lb on row 2 is 4.5 hundredweight plus a deficit of 50 lb, both at
// row 2's rate.
void oneLineRow(AppState& state, const Lines& lines, int b, int& k) {
    BreakResult& row = state.rating.Breaks[b];
    const double hundredweights = lines.weight[0] / 100.0;
    row.Rate[0] = breakRate(state, b, lines.cls[0]);
    if (b == state.rating.Totals.WeightBreak) {
        row.GrossCharge = cents(row.Rate[0] * hundredweights + kAddend);
    } else {
        row.BreakWeight = static_cast<float>(kBreakTable[k]);
        row.DeficitWeight =
            static_cast<float>(static_cast<double>(row.BreakWeight) - lines.weight[0]);
        row.Charge[0] = cents(row.Rate[0] * hundredweights + kAddend);
        // The deficit weight is charged at the line's own rate of the row.
        row.DeficitCharge = cents(row.DeficitWeight / 100.0 * row.Rate[0]);
        row.GrossCharge =
            static_cast<float>(static_cast<double>(row.DeficitCharge) + row.Charge[0]);
        // k moves on deficit rows alone, which keeps it two behind the row: row 2 reads bound 0
        // (500 lb), row 10 bound 8 (30000 lb).
        ++k;
    }
    discountOneLine(row);
}

// The deficit class is read from the lines' class texts once per shipment,
// at the first row that charges a deficit.
void severalLinesRow(AppState& state, const Lines& lines, int b, int& k,
                     std::optional<float>& deficitClass) {
    RatingTotals& totals = state.rating.Totals;
    BreakResult& row = state.rating.Breaks[b];
    const bool deficit = b != totals.WeightBreak;
    // On the shipment's own row the sum relies on ComputeLinehaul having cleared it; the later
    // rows must drop the sum of the row before.
    if (deficit) totals.RunningCharge = 0;
    for (int i = 0; i < lines.count; ++i) {
        row.Rate[i] = breakRate(state, b, lines.cls[i]);
        row.Charge[i] = cents(row.Rate[i] * (lines.weight[i] / 100.0) + kAddend);
        totals.RunningCharge += row.Charge[i];
    }
    if (deficit) {
        // A shipment already on row 10 has no deficit row, so its class texts do not go through
        // LowestLineClass. The lowest class is chosen first and substituted afterwards: 50 becomes
        // 51.
        if (!deficitClass)
            deficitClass = substitutedClass(state.rating.Lane, LowestLineClass(state, lines.count));
        // Unlike the lines, which keep their own classes, the whole deficit is charged at the
        // lowest one.
        row.DeficitRate = breakRate(state, b, *deficitClass);
        // In double: a total far below zero would overflow 32 bits.
        row.DeficitWeight = static_cast<float>(static_cast<double>(kBreakTable[k]) - lines.total);
        row.DeficitCharge = cents(row.DeficitWeight / 100.0 * row.DeficitRate + kAddend);
        totals.RunningCharge += row.DeficitCharge;
        ++k;
    }
    row.GrossCharge = static_cast<float>(totals.RunningCharge);
    discountSeveralLines(row);
}

}  // namespace

void ComputeLinehaul(AppState& state, std::uint8_t /*mode: quote and bill compute alike*/) {
    const Lines lines = readLines(state);
    RatingTotals& totals = state.rating.Totals;
    totals.RunningCharge = 0;
    totals.LineCount = lines.count;
    totals.TotalWeight = lines.total;

    // Row of the total: the highest lower bound not above it; k is the
    // position of the first bound above it.
    int k = 0;
    // The loop does not stop at a hit, so the last and lowest bound above the total wins: 1200 lb
    // ends at p = 2 (2000 lb), giving row 3 and k = 2. A total that passed readLines is below
    // 100000, so WeightBreak is set on every call.
    for (int p = 9; p >= 0; --p) {
        if (lines.total < kBreakTable[p]) {
            totals.WeightBreak = static_cast<std::uint8_t>(p + 1);
            k = p;
        }
    }
    // 1200 lb fills rows 3 to 8; from row 6 on the cap at 10 leaves fewer than five heavier rows.
    totals.LastBreak = static_cast<std::uint8_t>(std::min(totals.WeightBreak + 5, 10));

    // This comes before the test for no lines, so an empty shipment still gets its minimum row.
    if (lines.total < 2000) minimumChargeRow(state);
    if (lines.count == 0) return;
    std::optional<float> deficitClass;
    for (int b = totals.WeightBreak; b <= totals.LastBreak; ++b) {
        if (lines.count == 1) {
            oneLineRow(state, lines, b, k);
        } else {
            severalLinesRow(state, lines, b, k, deficitClass);
        }
    }
}

std::uint8_t BestBreakIndex(const AppState& state) {
    const RatingTotals& totals = state.rating.Totals;
    const auto& rows = state.rating.Breaks;
    std::uint8_t best = totals.WeightBreak;
    for (int b = totals.WeightBreak; b <= totals.LastBreak; ++b) {
        if (rows[b].NetCharge < rows[best].NetCharge) best = static_cast<std::uint8_t>(b);
    }
    // Row 0 is filled only under 2000 lb, so from there on it may hold an earlier shipment's
    // minimum and must not be compared.
    if (totals.TotalWeight < 2000 && rows[best].NetCharge < rows[0].NetCharge) return 0;
    return best;
}

float LowestLineClass(const AppState& state, std::uint8_t lineCount) {
    const auto classOf = [&state](int i) {
        const NumberText& cls = state.rating.Lines[i].RatedClass;
        // number() reads just the leading part of a text, so "70x" would count as 70 without this
        // test.
        if (!isNumberText(cls.text())) {
            throw DbError(kErrInvalidCall, "Class '" + cls + "' of line " + std::to_string(i + 1) +
                                               " is not a number");
        }
        return static_cast<float>(cls.number());
    };
    float lowest = classOf(0);
    for (int i = 1; i < std::min<int>(lineCount, kLines); ++i) {
        const float cls = classOf(i);
        if (cls < lowest) lowest = cls;
    }
    return lowest;
}

float SubstitutedClass(const LaneInfo& lane, float cls) {
    return substitutedClass(lane, cls);
}

}  // namespace tw
