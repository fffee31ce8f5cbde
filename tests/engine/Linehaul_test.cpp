// Linehaul quotes worked by hand on one lane. Grid row (cents; 0 the
// minimum charge, 1-10 the breaks under 500 lb to 30,000 lb, at class 100):
//   9550, 4000, 3500, 2500, 2200, 2000, 1500, 1400, 1300, 1200, 1100
// unless a case changes it. Rates are grid / 100 x class / 100 (the class
// as a single), + 0.00001, to the cent; classes 50-70 are rated as 51, 56,
// 61, 66 and 70.5 except on grid "080".

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/AppState.h"
#include "engine/Linehaul.h"
#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"

namespace tw {
namespace {

using Grid = std::array<std::int32_t, 11>;
// The rates fall from break to break, so paying for missing pounds at a heavier break can compete
// with the shipment's own row. For 700 lb of class 85, row 2 costs 7 x 29.75 = 208.25, and row 3
// costs 7 x 21.25 plus 3 x 21.25 for the 300 lb deficit = 212.50.
const Grid kGrid = {9550, 4000, 3500, 2500, 2200, 2000, 1500, 1400, 1300, 1200, 1100};

// The cases fill this by position, so the order of the fields is part of every initializer.
// Discount and floor are both plain texts, and swapping them would still compile.
struct Shipment {
    std::vector<std::pair<const char*, const char*>> lines;  // weight, class
    const char* discount = "50.0";                           // every row
    const char* floor = "00.00";
    Grid grid = kGrid;
    // Kept as text with its leading zero, because "080" is the one grid in these cases where the
    // low classes keep their own rates.
    const char* gridNumber = "001";
    float market = 1, origin = 1, dest = 1;
};

// Fills the inputs of a rating and leaves the computed fields of the break rows alone. Tests that
// put marker values in those fields before calling this depend on that: clearing the rows here
// would wipe the markers.
void load(AppState& state, const Shipment& s) {
    RatingContext& r = state.rating;
    for (int i = 0; i < 11; ++i) r.Lane.GridRates[i] = s.grid[i];
    r.Lane.GridNumber = s.gridNumber;
    r.Lane.MarketFactor = s.market;
    r.Lane.OriginFactor = s.origin;
    r.Lane.DestFactor = s.dest;
    // The old lines go first because counting stops at the first empty weight. A shipment with
    // fewer lines than the one before would otherwise keep the leftover lines and their pounds.
    for (auto& line : r.Lines) line = {};
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        r.Lines[i].Weight = s.lines[i].first;
        r.Lines[i].RatedClass = s.lines[i].second;
    }
    // Row 0 gets the discount as well, which is why the minimum charge of 95.50 comes out at 47.75
    // net with 50.0.
    for (auto& row : r.Breaks) row.DiscountPercent = s.discount;
    r.Totals.Floor = s.floor;
    r.Totals.FloorApplied = false;
}

// Results are compared as text at the cent, which hides the tail of a single: 17.6299992 reads as
// 17.63. A difference of a whole cent still shows.
std::string money(float value) {
    return FormatFixed(value, "#0.00");
}

std::string texts(const std::vector<float>& values) {
    std::string out;
    for (float v : values) out += (out.empty() ? "" : " ") + money(v);
    return out;
}

// One computed row; "" for a field the case does not write.
struct Row {
    int b;
    const char* rates;    // per line, blank-separated
    const char* charges;  // per line (the deficit rows of one line: its own charge)
    // An empty text here, or in the charges and the two deficit fields below, means the field is
    // not checked; it does not mean that it must be zero.
    const char* deficitWeight;
    const char* deficitRate;
    const char* deficitCharge;
    const char* gross;
    const char* discount;
    const char* net;
    const char* arithmetic;
};

// The rows listed are those worked by hand, not all that are computed, but the best row is chosen
// among all of them. In the 750 lb case on one line, row 2 is not listed and still competes with
// its net of 92.55. A best row of 0 stands for the minimum charge.
struct Quote {
    const char* name;
    Shipment shipment;
    int weightBreak, lastBreak;
    // Left empty when a quote has no minimum to check, as in the bare Quote that only carries a
    // name into expectRow.
    std::optional<std::array<const char*, 3>> minimum;  // gross, discount, net of row 0
    std::vector<Row> rows;
    int best;
};

// Built once, on the first call, and shared from then on, so callers get a reference to constant
// data.
const std::vector<Quote>& quotes() {
    static const std::vector<Quote> kQuotes = {
        {"one line under 500 lb",
         {{{"100", "85"}}},
         1,
         6,
         {{"95.50", "47.75", "47.75"}},  // 9550 / 100 = 95.50; x 0.50 = 47.75
         {{1, "34.00", "", "", "", "", "34.00", "17.00", "17.00", "40.00 x 0.85; x 1 cwt; x 0.5"},
          {2, "29.75", "29.75", "400", "", "119.00", "148.75", "74.38", "74.37",
           "35.00 x 0.85 = 29.75; 400 lb deficit 4 x 29.75 = 119.00; 148.75 x 0.5 = 74.375 + "
           "0.00001 -> 74.38, net 74.37"}},
         0},  // 17.00 < 47.75: the minimum charge
        {"700 lb on one line, deficit rows to 15,000 lb",
         {{{"700", "85"}}},
         2,
         7,
         {{"95.50", "47.75", "47.75"}},
         {{2, "29.75", "", "", "", "", "208.25", "104.13", "104.12",
           "29.75 x 7 = 208.25; x 0.5 = 104.125 + 0.00001 -> 104.13"},
          {3, "21.25", "148.75", "300", "", "63.75", "212.50", "106.25", "106.25",
           "25.00 x 0.85; 1000 - 700 = 300 lb x 21.25 = 63.75; + 148.75"},
          {4, "18.70", "130.90", "1300", "", "243.10", "374.00", "187.00", "187.00",
           "22.00 x 0.85; 13 x 18.70 = 243.10"},
          {5, "17.00", "119.00", "4300", "", "731.00", "850.00", "425.00", "425.00", "43 x 17.00"},
          {6, "12.75", "89.25", "9300", "", "1185.75", "1275.00", "637.50", "637.50", "93 x 12.75"},
          {7, "11.90", "83.30", "14300", "", "1701.70", "1785.00", "892.50", "892.50",
           "143 x 11.90"}},
         2},  // 104.12 lowest; not below the minimum's 47.75
        {"three lines 85, 60 and 100: deficit at class 61",
         {{{"300", "85"}, {"200", "60"}, {"250", "100"}}},
         2,
         7,
         {{"95.50", "47.75", "47.75"}},
         {{2, "29.75 21.35 35.00", "89.25 42.70 87.50", "", "", "", "219.45", "109.72", "109.73",
           "class 60 as 61: 35 x 0.61; gross 219.45 (single 219.449997) x 0.5 = 109.7249985 "
           "with nothing added -> 109.72"},
          {3, "21.25 15.25 25.00", "63.75 30.50 62.50", "250", "15.25", "38.13", "194.88", "97.44",
           "97.44",
           "deficit 1000 - 750 = 250 lb at class 61: 2.5 x 15.25 = 38.125 + 0.00001 -> 38.13; "
           "156.75 + 38.13"}},
         3},
        {"three lines 85, 60 and 100 on grid 080: deficit at class 60",
         {{{"300", "85"}, {"200", "60"}, {"250", "100"}}, "50.0", "00.00", kGrid, "080"},
         2,
         7,
         {{"95.50", "47.75", "47.75"}},
         {{2, "29.75 21.00 35.00", "89.25 42.00 87.50", "", "", "", "218.75", "109.38", "109.37",
           "class 60 stays 60: 35 x 0.60 = 21.00"},
          {3, "21.25 15.00 25.00", "63.75 30.00 62.50", "250", "15.00", "37.50", "193.75", "96.88",
           "96.87", "deficit 2.5 x 15.00"}},
         3},
        {"1,000 lb on one line: discount rounding adds 0.00001",
         {{{"1000", "100"}},
          "25.0",
          "00.00",
          {9550, 4000, 3500, 1001, 2200, 2000, 1500, 1400, 1300, 1200, 1100}},
         3,
         8,
         {{"95.50", "23.88", "71.62"}},  // 95.50 x 0.25 = 23.875 -> + 0.00001 -> 23.88
         {{3, "10.01", "", "", "", "", "100.10", "25.03", "75.07",
           "100.10 (single 100.099998) x 0.25 = 25.0249996 + 0.00001 -> 25.03"}},
         3},
        {"1,000 lb on two lines: discount rounding adds nothing",
         {{{"500", "100"}, {"500", "100"}},
          "25.0",
          "00.00",
          {9550, 4000, 3500, 1001, 2200, 2000, 1500, 1400, 1300, 1200, 1100}},
         3,
         8,
         {{"95.50", "23.88", "71.62"}},
         {{3, "10.01 10.01", "50.05 50.05", "", "", "", "100.10", "25.02", "75.08",
           "25.0249996 with nothing added -> 25.02: one cent more than on one line"}},
         3},
        {"750 lb on one line of class 70: deficit charge adds nothing",
         {{{"750", "70"}}},
         2,
         7,
         {{"95.50", "47.75", "47.75"}},
         {{3, "17.63", "132.23", "250", "", "44.07", "176.30", "88.15", "88.15",
           "class 70.5: 25 x 0.705 (0.70499998) = 17.6249996 + 0.00001 -> 17.63 (single "
           "17.6299992); 2.5 x 17.6299992 = 44.0749979 -> 44.07"}},
         3},  // row 2: 35 x 0.705 -> 24.68 x 7.5 = 185.10, net 92.55 > 88.15
        {"750 lb on two lines of class 70: deficit charge adds 0.00001",
         {{{"500", "70"}, {"250", "70"}}},
         2,
         7,
         {{"95.50", "47.75", "47.75"}},
         {{3, "17.63 17.63", "88.15 44.08", "250", "17.63", "44.08", "176.31", "88.15", "88.16",
           "2.5 x 17.6299992 = 44.0749979 + 0.00001 -> 44.08; 176.31 x 0.5 = 88.155 (single "
           "88.1549988) -> 88.15"}},
         3},
        {"minimum charge: factors act on cents before the division by 100",
         {{{"100", "100"}},
          "50.0",
          "00.00",
          {9106, 4000, 3500, 2500, 2200, 2000, 1500, 1400, 1300, 1200, 1100},
          "001",
          1.05f,
          1,
          1.15f},
         1,
         6,
         // 9106 x 1.05 = 9561.2996 (single 9561.2998); x 1.15 = 10995.4945 + 0.00001 ->
         // 10995.4946 (single 10995.4941) -> 10995.49; / 100 = 109.95 (the rate table's
         // minimum, factors after the division, is 109.96); x 0.5 = 54.975 -> 54.98
         {{"109.95", "54.98", "54.97"}},
         {{1, "48.30", "", "", "", "", "48.30", "24.15", "24.15",
           "40.00 x 1.05 = 42.0000; x 1.15 = 48.2999990 + 0.00001 -> 48.3000"}},
         0},
    };
    return kQuotes;
}

// Checks one computed row against its hand-worked texts. Rates, gross, discount and net are
// compared every time, the other fields only where the case gives a text. It must run after
// ComputeLinehaul, since the line count it is given comes from the totals of that rating.
void expectRow(const AppState& state, const Quote& q, const Row& row, int lineCount) {
    const BreakResult& r = state.rating.Breaks[row.b];
    const std::string where =
        std::string(q.name) + ", row " + std::to_string(row.b) + ": " + row.arithmetic;
    // Only the slots of counted lines are joined. Slots past the count belong to no line of this
    // shipment and would add texts that the case does not list.
    std::vector<float> rates(r.Rate.begin(), r.Rate.begin() + lineCount);
    EXPECT_EQ(texts(rates), row.rates) << where;
    if (*row.charges) {
        std::vector<float> charges(r.Charge.begin(), r.Charge.begin() + lineCount);
        EXPECT_EQ(texts(charges), row.charges) << where;
    }
    if (*row.deficitWeight) EXPECT_EQ(DefaultText(r.DeficitWeight), row.deficitWeight) << where;
    if (*row.deficitRate) EXPECT_EQ(money(r.DeficitRate), row.deficitRate) << where;
    if (*row.deficitCharge) EXPECT_EQ(money(r.DeficitCharge), row.deficitCharge) << where;
    EXPECT_EQ(money(r.GrossCharge), row.gross) << where;
    EXPECT_EQ(money(r.DiscountAmount), row.discount) << where;
    // The net is the gross less the rounded discount, so it is not rounded by itself: 148.75 -
    // 74.38 = 74.37, where half of 148.75 is 74.375. The half cent goes to the discount.
    EXPECT_EQ(money(r.NetCharge), row.net) << where;
}

TEST(ComputeLinehaul, HandWorkedQuotes) {
    for (const Quote& q : quotes()) {
        // A new state for each quote, so a row that this rating failed to write cannot pass on the
        // figures of the quote before.
        AppState state{AppPaths{}};
        load(state, q.shipment);
        ComputeLinehaul(state, 0);
        const RatingTotals& t = state.rating.Totals;
        EXPECT_EQ(t.LineCount, q.shipment.lines.size()) << q.name;
        EXPECT_EQ(t.WeightBreak, q.weightBreak) << q.name;
        EXPECT_EQ(t.LastBreak, q.lastBreak) << q.name;
        if (q.minimum) {
            const BreakResult& m = state.rating.Breaks[0];
            EXPECT_EQ(money(m.GrossCharge), (*q.minimum)[0]) << q.name << ", minimum";
            EXPECT_EQ(money(m.DiscountAmount), (*q.minimum)[1]) << q.name << ", minimum";
            EXPECT_EQ(money(m.NetCharge), (*q.minimum)[2]) << q.name << ", minimum";
        }
        for (const Row& row : q.rows) expectRow(state, q, row, t.LineCount);
        // BestBreakIndex works from the totals and nets already stored, so it has a meaning only
        // after the rating above.
        EXPECT_EQ(BestBreakIndex(state), q.best) << q.name;
        // Every quote in the table keeps the default floor of 00.00, which can never lie above a
        // minimum net.
        EXPECT_FALSE(t.FloorApplied) << q.name;
    }
}

// The lines and discounts of one shipment changed in place between ratings,
// as the quote window's boxes change them: each rating reads the texts as
// they stand now, never the numbers of the rating before.
TEST(ComputeLinehaul, TextsChangedBetweenRatingsAreReadAgain) {
    // Each step holds a change to the inputs and the figures expected after it. The changes add
    // up: the third step types only a weight and relies on the class 100 and the 25.0 discount set
    // by the second, giving 25.00 x 12 = 300.00 and a discount of 75.00. Steps cannot be reordered
    // or dropped alone.
    struct Step {
        const char* change;
        // A plain function pointer, so the lambdas in the table may capture nothing; all they
        // change must be reached through the argument.
        void (*apply)(RatingContext&);
        int lineCount, totalWeight, weightBreak;
        Row row;
    };
    const std::vector<Step> steps = {
        {"first rating: 300 lb class 85 and 200 lb class 60 at 50.0",
         [](RatingContext&) {},
         2,
         500,
         2,
         {2, "29.75 21.35", "89.25 42.70", "", "", "", "131.95", "65.97", "65.98",
          "35 x 0.85 = 29.75 x 3; class 60 as 61: 21.35 x 2; 131.95 (single 131.949997) x 0.5 "
          "-> 65.97"}},
        {"line 1 now 700 lb of class 100, line 2 emptied, every break at 25.0",
         [](RatingContext& r) {
             r.Lines[0].Weight = "700";
             r.Lines[0].RatedClass = "100";
             // Emptying the weight is enough to drop the line. Its class text of 60 stays behind
             // and must no longer affect the rating.
             r.Lines[1].Weight = "";
             for (auto& row : r.Breaks) row.DiscountPercent = "25.0";
         },
         1,
         700,
         2,
         {2, "35.00", "", "", "", "", "245.00", "61.25", "183.75",
          "35.00 x 7 = 245.00; x 0.25 = 61.25 + 0.00001 -> 61.25"}},
        {"the weight alone typed again: 1,200 lb",
         [](RatingContext& r) { r.Lines[0].Weight = "1200"; },
         1,
         1200,
         3,
         {3, "25.00", "", "", "", "", "300.00", "75.00", "225.00",
          "25.00 x 12 = 300.00; x 0.25 = 75.00"}},
        {"the discount alone typed again: 07.5",
         [](RatingContext& r) {
             for (auto& row : r.Breaks) row.DiscountPercent = "07.5";
         },
         1,
         1200,
         3,
         {3, "25.00", "", "", "", "", "300.00", "22.50", "277.50",
          "300.00 x 0.075 = 22.50 + 0.00001 -> 22.50, read as 7.5 not 7"}},
    };
    // The state is made and loaded once, outside the loop, because the test is about what a second
    // rating does with a state already rated. Loading it again in each step would hide numbers
    // kept from before.
    AppState state{AppPaths{}};
    load(state, {{{"300", "85"}, {"200", "60"}}});
    for (const Step& step : steps) {
        step.apply(state.rating);
        ComputeLinehaul(state, 0);
        const RatingTotals& t = state.rating.Totals;
        EXPECT_EQ(t.LineCount, step.lineCount) << step.change;
        EXPECT_EQ(t.TotalWeight, step.totalWeight) << step.change;
        EXPECT_EQ(t.WeightBreak, step.weightBreak) << step.change;
        // expectRow reads nothing but the name from the quote, so the other fields can stay at
        // their defaults.
        expectRow(state, Quote{step.change}, step.row, t.LineCount);
    }
}

TEST(ComputeLinehaul, OneLineDeficitRowsCarryTheirBreakWeight) {
    AppState state{AppPaths{}};
    load(state, {{{"700", "85"}}});
    ComputeLinehaul(state, 0);
    // Rows 3-7 stand for 1,000, 2,000, 5,000, 10,000 and 15,000 lb.
    const std::array<float, 5> expected = {1000, 2000, 5000, 10000, 15000};
    // Row 2 is the shipment's own break at 700 lb, so the deficit rows begin at 3, and the index
    // is shifted by that: row 7 reads expected[4], 15,000.
    for (int b = 3; b <= 7; ++b) {
        EXPECT_EQ(state.rating.Breaks[b].BreakWeight, expected[b - 3]) << "row " << b;
    }
}

// With 2,200 lb the rating covers rows 4 to 9 and skips the minimum row, so the net put in row 0
// must survive. The break weight must survive in the computed rows too, because the lines number
// two: it is written for the deficit rows of a single line, as the test above shows.
TEST(ComputeLinehaul, RowsACaseDoesNotWriteKeepTheirValues) {
    AppState state{AppPaths{}};
    for (auto& row : state.rating.Breaks) row.BreakWeight = 777;
    state.rating.Breaks[0].NetCharge = 12.34f;
    load(state, {{{"1500", "85"}, {"700", "100"}}});  // 2,200 lb: no minimum row
    ComputeLinehaul(state, 0);
    EXPECT_EQ(state.rating.Breaks[0].NetCharge, 12.34f);
    for (int b = 4; b <= 9; ++b) EXPECT_EQ(state.rating.Breaks[b].BreakWeight, 777) << b;
    // Several lines end with the running charge at the last row's gross.
    EXPECT_EQ(static_cast<float>(state.rating.Totals.RunningCharge),
              state.rating.Breaks[9].GrossCharge);
}

// The floor acts on the net of row 0 alone, and the choice of the best row then does the rest. At
// 900 lb the best break is row 3: 9 x 21.25 plus 1 x 21.25 of deficit is 212.50, net 106.25. A
// floor of 150.00 lifts row 0 above that and row 0 is chosen; a floor of 100.00 does not.
TEST(ComputeLinehaul, FloorRaisesOnlyAMinimumChargeNetBelowIt) {
    struct Case {
        const char* weight;
        const char* floor;
        const char* net0;
        // Tells whether row 0 was raised, not whether it was chosen: with the floor of 100.00 it
        // is true while the best row is 3.
        bool applied;
        int best;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"100", "150.00", "150.00", true, 0, "47.75 < 150.00: raised; 17.00 < 150.00: row 0"},
        {"100", "47.75", "47.75", false, 0, "equal: unchanged"},
        {"100", "00.00", "47.75", false, 0, "no floor"},
        {"900", "150.00", "150.00", true, 0, "best row 3 at 106.25 < 150.00: the floor wins"},
        {"900", "100.00", "100.00", true, 3, "106.25 is not below 100.00: row 3"},
        {"2000", "150.00", "", false, 4, "2,000 lb: no minimum row, the floor does nothing"},
    };
    for (const Case& c : cases) {
        AppState state{AppPaths{}};
        // No rating here gives a negative net, so -1 still standing afterwards proves that the row
        // was not written, which is what the 2,000 lb case expects.
        state.rating.Breaks[0].NetCharge = -1;
        load(state, {{{c.weight, "85"}}, "50.0", c.floor});
        ComputeLinehaul(state, 0);
        if (*c.net0) EXPECT_EQ(money(state.rating.Breaks[0].NetCharge), c.net0) << c.why;
        if (!*c.net0) EXPECT_EQ(state.rating.Breaks[0].NetCharge, -1) << c.why;
        EXPECT_EQ(state.rating.Totals.FloorApplied, c.applied) << c.why;
        EXPECT_EQ(BestBreakIndex(state), c.best) << c.why;
    }
}

// An empty discount text counts as zero, just like "0.0". The 0.00001 added in rounding must not
// grow into a cent of discount, so the amount is compared with exactly 0.
TEST(ComputeLinehaul, ADiscountOfNothingLeavesEveryNetAtItsGross) {
    for (const Shipment& s : {Shipment{{{"700", "85"}}, "0.0"},
                              Shipment{{{"300", "85"}, {"200", "60"}, {"250", "100"}}, "0.0"},
                              Shipment{{{"640", "92.5"}}, ""}}) {
        AppState state{AppPaths{}};
        load(state, s);
        ComputeLinehaul(state, 0);
        const RatingTotals& t = state.rating.Totals;
        // The three shipments weigh 700, 750 and 640 lb, so all of them start at row 2 and end at
        // row 7. Row 1 is left out because it is not computed for them.
        for (int b : {0, 2, 3, 4, 5, 6, 7}) {
            const BreakResult& row = state.rating.Breaks[b];
            EXPECT_EQ(row.DiscountAmount, 0) << s.lines.size() << " lines, row " << b;
            EXPECT_EQ(money(row.NetCharge), money(row.GrossCharge))
                << s.lines.size() << " lines, row " << b;
        }
        EXPECT_EQ(t.LastBreak, 7);
        // Without this, rows that were never computed would pass the checks above with zeros on
        // both sides.
        EXPECT_GT(state.rating.Breaks[7].GrossCharge, 0);
    }
}

// Each break includes its lower limit: 499 lb is in row 1 and 500 lb in row 2. The last row lies
// five above the first but never beyond 10, so break 4 runs to 9, and break 9 only to 10. The
// minimum row is computed up to 1,999 lb and no further.
TEST(ComputeLinehaul, WeightBreakOfTheTotal) {
    struct Case {
        std::vector<const char*> weights;
        int total, weightBreak, lastBreak;
        bool minimumRow;
    };
    const std::vector<Case> cases = {
        {{"499"}, 499, 1, 6, true},
        {{"500"}, 500, 2, 7, true},  // exactly 500 lb is the 500 lb row
        {{"1999"}, 1999, 3, 8, true},
        {{"2000"}, 2000, 4, 9, false},
        {{"25000"}, 25000, 9, 10, false},
        {{"29999"}, 29999, 9, 10, false},
        {{"30000"}, 30000, 10, 10, false},
        {{"99999"}, 99999, 10, 10, false},
        {{"1200", "", "300"}, 1200, 3, 8, true},  // a line after an empty one is not counted
        {{"1000", "998.5"}, 1998, 3, 8, true},    // 998.5 -> 998 (halves to even)
        {{"250.5", "249.5"}, 500, 2, 7, true},    // 250.5 -> 250, 249.5 -> 250 (halves to even)
        {{" 150 ", "50"}, 200, 1, 6, true},
    };
    for (const Case& c : cases) {
        AppState state{AppPaths{}};
        Shipment s;
        for (const char* w : c.weights) s.lines.push_back({w, "100"});
        load(state, s);
        // Set after the load as a marker: a gross other than -1 shows that the minimum row was
        // written.
        state.rating.Breaks[0].GrossCharge = -1;
        ComputeLinehaul(state, 1);
        const RatingTotals& t = state.rating.Totals;
        const std::string name = c.weights.front();
        EXPECT_EQ(t.TotalWeight, c.total) << name;
        EXPECT_EQ(t.WeightBreak, c.weightBreak) << name;
        EXPECT_EQ(t.LastBreak, c.lastBreak) << name;
        EXPECT_EQ(state.rating.Breaks[0].GrossCharge != -1, c.minimumRow) << name;
        // Row 10 alone from 30,000 lb; rows WeightBreak to LastBreak computed.
        EXPECT_GT(state.rating.Breaks[t.LastBreak].NetCharge, 0) << name;
    }
}

// The limit is on the total, so 60,000 and 40,000 lb are refused together although each would pass
// alone. The largest total accepted is 99,999 lb. 3,000,000,000 does not fit a signed 32-bit
// integer and must end in the same error instead of wrapping round to a smaller weight.
TEST(ComputeLinehaul, TotalsOfAHundredThousandPoundsAreRefusedBeforeAnyWrite) {
    for (const auto& weights :
         std::vector<std::vector<const char*>>{{"100000"}, {"60000", "40000"}, {"3000000000"}}) {
        AppState state{AppPaths{}};
        Shipment s;
        for (const char* w : weights) s.lines.push_back({w, "100"});
        load(state, s);
        // Markers for the totals: the check has to come before the first write, so that a refused
        // shipment leaves the figures of the last good rating in place.
        state.rating.Totals.TotalWeight = 7;
        state.rating.Totals.RunningCharge = 5;
        EXPECT_THROW(ComputeLinehaul(state, 0), DbError) << weights.front();
        EXPECT_EQ(state.rating.Totals.TotalWeight, 7) << weights.front();
        EXPECT_EQ(state.rating.Totals.RunningCharge, 5) << weights.front();
    }
}

// Five classes are rated slightly higher than written: 50 to 51, 55 to 56, 60 to 61, 65 to 66 and
// 70 to 70.5. At 25.00 per hundredweight, class 60 gives 15.00 on grid 080 and 15.25 on another
// grid. 081 stands for the other grids here.
TEST(ComputeLinehaul, LowClassesAreRatedHigherExceptOnGrid080) {
    struct Case {
        const char* cls;
        const char* on080;
        const char* elsewhere;
        const char* arithmetic;  // 25.00 x class / 100 at the 1,000 lb row
    };
    const std::vector<Case> cases = {
        {"50", "12.50", "12.75", "x 0.50 | x 0.51"},
        {"55", "13.75", "14.00", "x 0.55 | x 0.56"},
        {"60", "15.00", "15.25", "x 0.60 | x 0.61"},
        {"65", "16.25", "16.50", "x 0.65 | x 0.66"},
        {"70", "17.50", "17.63", "x 0.70 | x 0.705 = 17.6249996 + 0.00001 -> 17.63"},
        {"77.5", "19.38", "19.38", "never changed: 19.3749994 + 0.00001 -> 19.38"},
        {"100", "25.00", "25.00", "never changed"},
    };
    for (const Case& c : cases) {
        for (const char* gridNumber : {"080", "081"}) {
            AppState state{AppPaths{}};
            Shipment s{{{"1000", c.cls}}};
            s.gridNumber = gridNumber;
            load(state, s);
            ComputeLinehaul(state, 0);
            const std::string expected = std::string(gridNumber) == "080" ? c.on080 : c.elsewhere;
            // 1,000 lb is exactly the limit of row 3, so this is the shipment's own row and no
            // deficit is involved.
            EXPECT_EQ(money(state.rating.Breaks[3].Rate[0]), expected)
                << "class " << c.cls << " grid " << gridNumber << ": " << c.arithmetic;
        }
    }
}

TEST(ComputeLinehaul, QuoteAndBillModesGiveIdenticalRows) {
    AppState quote{AppPaths{}}, bill{AppPaths{}};
    const Shipment s{{{"640", "92.5"}, {"300", "55"}, {"75", "250"}}, "47.5", "60.00"};
    load(quote, s);
    load(bill, s);
    ComputeLinehaul(quote, 0);
    ComputeLinehaul(bill, 1);
    // All eleven rows are compared, including those not computed, which must stay alike in both
    // states. The values are compared exactly and not at the cent, so a difference in a single's
    // tail shows as well.
    for (int b = 0; b <= 10; ++b) {
        const BreakResult &q = quote.rating.Breaks[b], &l = bill.rating.Breaks[b];
        EXPECT_EQ(q.Rate, l.Rate) << b;
        EXPECT_EQ(q.Charge, l.Charge) << b;
        EXPECT_EQ(q.BreakWeight, l.BreakWeight) << b;
        EXPECT_EQ(q.DeficitWeight, l.DeficitWeight) << b;
        EXPECT_EQ(q.DeficitRate, l.DeficitRate) << b;
        EXPECT_EQ(q.DeficitCharge, l.DeficitCharge) << b;
        EXPECT_EQ(q.GrossCharge, l.GrossCharge) << b;
        EXPECT_EQ(q.DiscountAmount, l.DiscountAmount) << b;
        EXPECT_EQ(q.NetCharge, l.NetCharge) << b;
    }
    EXPECT_GT(quote.rating.Breaks[7].NetCharge, 0);  // 1,015 lb: rows 3-8 were computed
    EXPECT_EQ(quote.rating.Totals.FloorApplied, bill.rating.Totals.FloorApplied);
}

// The totals and nets are set by hand, without a rating, so that ties can be made exact. Row 0
// wins only when the best break is strictly below it: against a best of 90, a minimum of 90 leaves
// row 3 and a minimum of 95 gives row 0.
TEST(BestBreakIndex, TiesKeepTheLowerRowAndTheBreakOverTheMinimum) {
    struct Case {
        std::int32_t total;
        float net0;
        std::array<float, 6> nets;  // rows 2-7
        int best;
        const char* why;
    };
    const std::vector<Case> cases = {
        {700, 50, {100, 90, 90, 95, 120, 200}, 3, "rows 3 and 4 tie at 90: the lower"},
        {700, 90, {100, 90, 90, 95, 120, 200}, 3, "the minimum equal to the best: the break"},
        {700, 95, {100, 90, 90, 95, 120, 200}, 0, "the best below the minimum: row 0"},
        {700, 95, {80, 80, 80, 80, 80, 80}, 0, "all equal: row 2, below the minimum"},
        {700, 40, {80, 80, 80, 80, 80, 80}, 2, "all equal: row 2"},
    };
    for (const Case& c : cases) {
        AppState state{AppPaths{}};
        RatingTotals& t = state.rating.Totals;
        t.TotalWeight = c.total;
        t.WeightBreak = 2;
        t.LastBreak = 7;
        state.rating.Breaks[0].NetCharge = c.net0;
        for (int b = 2; b <= 7; ++b) state.rating.Breaks[b].NetCharge = c.nets[b - 2];
        EXPECT_EQ(BestBreakIndex(state), c.best) << c.why;
    }
    // From 2,000 lb the minimum row is not looked at, however low its stale net.
    AppState state{AppPaths{}};
    state.rating.Totals = {};
    state.rating.Totals.TotalWeight = 2000;
    state.rating.Totals.WeightBreak = 4;
    state.rating.Totals.LastBreak = 9;
    // 500 is above every break's net, so if this row were looked at, the answer would be 0. The
    // breaks fall from 260 in row 4 to 210 in row 9, which makes the last row the best.
    state.rating.Breaks[0].NetCharge = 500;
    for (int b = 4; b <= 9; ++b) state.rating.Breaks[b].NetCharge = 300.0f - 10 * b;
    EXPECT_EQ(BestBreakIndex(state), 9);
}

// The search starts from the first line and looks at no more than the count given. That is why a
// count of 0 still returns the first line's 85, and a count of 2 does not see the 60 in the third.
TEST(LowestLineClass, LowestOfTheFirstLinesWithoutSubstitution) {
    struct Case {
        std::vector<const char*> classes;
        int lineCount;
        float lowest;
    };
    const std::vector<Case> cases = {
        {{"85", "60", "100"}, 3, 60},  // 60, not 61: the caller substitutes
        {{"85", "60", "100"}, 1, 85},
        {{"85", "60", "100"}, 0, 85},
        {{"85", "100", "60"}, 2, 85},  // line 3 is beyond the count
        {{"77.5", "70", "92.5", "50", "65"}, 5, 50},
        {{"92.5", " 77.5 "}, 2, 77.5f},
    };
    for (const Case& c : cases) {
        AppState state{AppPaths{}};
        // Only the classes are set and no weights, so the count passed in decides which lines take
        // part.
        for (std::size_t i = 0; i < c.classes.size(); ++i) {
            state.rating.Lines[i].RatedClass = c.classes[i];
        }
        EXPECT_EQ(LowestLineClass(state, static_cast<std::uint8_t>(c.lineCount)), c.lowest)
            << c.classes.front() << " lines " << c.lineCount;
    }
}

// An empty class is refused, whereas an empty weight ends the lines and an empty discount counts
// as zero. "7x" is refused as a whole and not read as 7.
TEST(LowestLineClass, AClassThatIsNoNumberIsRefused) {
    for (const char* bad : {"", "abc", "7x"}) {
        AppState state{AppPaths{}};
        state.rating.Lines[0].RatedClass = "85";
        state.rating.Lines[1].RatedClass = bad;
        EXPECT_THROW(LowestLineClass(state, 2), DbError) << "'" << bad << "'";
        // The same bad text does no harm beyond the count, because classes past it are never
        // converted.
        EXPECT_EQ(LowestLineClass(state, 1), 85) << "'" << bad << "' not read";
    }
}

}  // namespace
}  // namespace tw
