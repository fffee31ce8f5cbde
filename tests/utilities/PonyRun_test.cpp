// The batch-rating run on the sample tariff from 30301 (Atlanta), whose
// lanes to these destinations have no factor:
//   00501 (Holtsville, NY)  rate base 040119: 12534, 8845, 7076, 5838, 4423,
//                           3450, 2742, 2388, 2167, 1990 (cents; class 100)
//   00601 (Adjuntas, PR)    rate base 040111: 12329, 8532, 6825, 5631, 4266,
//                           3327, 2645, 2304, 2090, 1920
//   A0A1A (postal, NL)      rate base 050267: 18249, 15673, 12539, 10344, 7837,
//                           6113, 4859, 4232, 3840, 3526
// Class 50 rates at 51: rate = grid / 100 x 0.51 (+ 0.00001) to the cent;
// the minimum charge is grid / 100. The lanes to X0A (Iqaluit) are not served.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "platform/db/DbError.h"
#include "support/SampleTariff.h"
#include "utilities/PonyRate.h"
#include "utilities/PonyRun.h"
#include "utilities/ScratchTable.h"

namespace tw {
namespace {

struct StoredRow {
    std::string origin, cls;
    PonyValues values;
};

// A destination's row as worked by hand.
struct RowCase {
    const char* dest;
    PonyValues values;
    const char* arithmetic;
};

class PonyRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SetPonyOrigin(state(), " 30301 ")); }
    AppState& state() { return sample.state(); }
    Database& db() { return *state().db().dbTariff; }

    std::map<std::string, StoredRow> rowsByDest() {
        std::map<std::string, StoredRow> rows;
        for (const ScratchRow& row : ScratchRows(db(), "ponyout")) {
            StoredRow& stored = rows[valueText(row[1])];
            stored.origin = valueText(row[0]);
            stored.cls = valueText(row[2]);
            for (std::size_t i = 0; i < stored.values.size(); ++i)
                stored.values[i] = static_cast<float>(valueNumber(row[3 + i]));
        }
        return rows;
    }
    test::SampleTariff sample;
};

TEST_F(PonyRun, ClassFiftyRatesAtFiftyOneAndStoresFifty) {
    const std::int64_t added = RunPonyTable(state(), "50", 0, false);
    EXPECT_EQ(PonyOutRowCount(state()), added);
    const auto rows = rowsByDest();
    const RowCase cases[] = {
        {"00501",
         {125.34f, 45.11f, 36.09f, 29.77f, 22.56f, 17.60f, 13.98f, 12.18f, 11.05f, 10.15f},
         "88.45 x .51 = 45.1095; 70.76 -> 36.0876; 58.38 -> 29.7738; 44.23 -> 22.5573; 34.50 "
         "-> 17.595; 27.42 -> 13.9842; 23.88 -> 12.1788; 21.67 -> 11.0517; 19.90 -> 10.149"},
        {"00601",
         {123.29f, 43.51f, 34.81f, 28.72f, 21.76f, 16.97f, 13.49f, 11.75f, 10.66f, 9.79f},
         "85.32 x .51 = 43.5132; 68.25 -> 34.8075; 56.31 -> 28.7181; 42.66 -> 21.7566; 33.27 "
         "-> 16.9677; 26.45 -> 13.4895; 23.04 -> 11.7504; 20.90 -> 10.659; 19.20 -> 9.792"},
        {"A0A1A",
         {182.49f, 79.93f, 63.95f, 52.75f, 39.97f, 31.18f, 24.78f, 21.58f, 19.58f, 17.98f},
         "156.73 x .51 = 79.9323; 125.39 -> 63.9489; 103.44 -> 52.7544; 78.37 -> 39.9687; "
         "61.13 -> 31.1763; 48.59 -> 24.7809; 42.32 -> 21.5832; 38.40 -> 19.584; 35.26 -> "
         "17.9826"},
    };
    for (const RowCase& c : cases) {
        ASSERT_TRUE(rows.count(c.dest)) << c.dest;
        const StoredRow& row = rows.at(c.dest);
        EXPECT_EQ(row.origin, "30301");
        for (std::size_t i = 0; i < row.values.size(); ++i)
            EXPECT_EQ(row.values[i], c.values[i])
                << c.dest << " value " << i << ": " << c.arithmetic;
    }
    for (const auto& [dest, row] : rows) {
        ASSERT_EQ(row.cls, "50") << dest;
        EXPECT_NE(dest.substr(0, 3), "X0A") << "a lane the tariff does not serve";
    }
    // The last key in ZIP order is a postal code, so the destination is left Canadian.
    EXPECT_EQ(state().rating.Dest.Country, kCountryCanada);
}

TEST_F(PonyRun, ADiscountLeavesEveryValueAtItsShareOfTheGross) {
    RunPonyTable(state(), "50", 0, false);
    const auto gross = rowsByDest();
    RunPonyTable(state(), "50", 25.0f, true);
    const auto net = rowsByDest();
    ASSERT_EQ(net.size(), gross.size());
    // 00501 by hand: 125.34 x .75 = 94.005; 45.11 -> 33.8325; 36.09 -> 27.0675;
    // 29.77 -> 22.3275; 22.56 -> 16.92; 17.60 -> 13.20; 13.98 -> 10.485; 12.18
    // -> 9.135; 11.05 -> 8.2875; 10.15 -> 7.6125 (+ 0.00001, to the cent).
    const PonyValues expected = {94.01f, 33.83f, 27.07f, 22.33f, 16.92f,
                                 13.20f, 10.49f, 9.14f,  8.29f,  7.61f};
    EXPECT_EQ(net.at("00501").values, expected);
    for (const auto& [dest, row] : net) {
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            const double share = 0.75 * gross.at(dest).values[i] + 0.00001;
            // Within half a cent of 75 per cent of the row at 0 per cent, which is
            // itself within half a cent of the gross: a factored minimum charge
            // keeps fractions of a cent (the factors work in cents).
            ASSERT_NEAR(row.values[i], share, 0.005 + 0.75 * 0.005 + 0.0001)
                << dest << " value " << i;
        }
    }
}

TEST_F(PonyRun, OldRowsAreKeptUnlessTheRunDeletesThem) {
    const std::int64_t once = RunPonyTable(state(), "100", 0, false);
    ASSERT_GT(once, 40000);
    RunPonyTable(state(), "100", 0, false);
    EXPECT_EQ(PonyOutRowCount(state()), 2 * once);
    RunPonyTable(state(), "100", 0, true);
    EXPECT_EQ(PonyOutRowCount(state()), once);
}

TEST_F(PonyRun, BrokenDataWritesNothing) {
    RunPonyTable(state(), "100", 0, false);
    const std::int64_t before = PonyOutRowCount(state());
    // A postal prefix the ZIP list holds but can3 gives no base zone.
    db().execute("INSERT INTO ziplist (zip, subscript) VALUES ('Q9Z', 1000)");
    db().execute("INSERT INTO \"Fullzip\" (zip, SIC) VALUES ('Q9Z1A', 'CSJ')");
    EXPECT_THROW(RunPonyTable(state(), "100", 0, true), DbError);
    EXPECT_EQ(PonyOutRowCount(state()), before);
}

TEST_F(PonyRun, NeighboursOnOneLaneKeepTheirOwnFactors) {
    // A bump of 0.1 makes the destination factor the single 1.1 (1.10000002):
    // each grid rate in cents times it, to the cent of a cent, then / 100 at
    // class 100 (+ 0.00001) to the cent. 00501 and 00544 share a lane, as do
    // 00601 and 00602; the bumped one is second on the first lane and first
    // on the second.
    db().execute("INSERT INTO ziparbs (zip, bump) VALUES ('00544', 0.1), ('00601', 0.1)");
    RunPonyTable(state(), "100", 0, false);
    const auto rows = rowsByDest();
    const RowCase cases[] = {
        {"00501",
         {125.34f, 88.45f, 70.76f, 58.38f, 44.23f, 34.50f, 27.42f, 23.88f, 21.67f, 19.90f},
         "no factor: the grid in dollars"},
        {"00544",
         {137.87f, 97.30f, 77.84f, 64.22f, 48.65f, 37.95f, 30.16f, 26.27f, 23.84f, 21.89f},
         "12534 x 1.1 = 13787.40 -> 137.874 -> 137.87; 8845 -> 9729.50 -> 97.295 -> 97.30; "
         "7076 -> 7783.60; 5838 -> 6421.80; 4423 -> 4865.30; 3450 -> 3795.00; 2742 -> "
         "3016.20; 2388 -> 2626.80 -> 26.27; 2167 -> 2383.70 -> 23.84; 1990 -> 2189.00"},
        {"00601",
         {135.62f, 93.85f, 75.08f, 61.94f, 46.93f, 36.60f, 29.10f, 25.34f, 22.99f, 21.12f},
         "12329 x 1.1 = 13561.90 -> 135.62; 8532 -> 9385.20; 6825 -> 7507.50 -> 75.075 -> "
         "75.08; 5631 -> 6194.10; 4266 -> 4692.60 -> 46.93; 3327 -> 3659.70 -> 36.60; 2645 "
         "-> 2909.50 -> 29.10; 2304 -> 2534.40; 2090 -> 2299.00; 1920 -> 2112.00"},
        {"00602",
         {123.29f, 85.32f, 68.25f, 56.31f, 42.66f, 33.27f, 26.45f, 23.04f, 20.90f, 19.20f},
         "no factor after a factored neighbour"},
    };
    for (const RowCase& c : cases) {
        ASSERT_TRUE(rows.count(c.dest)) << c.dest;
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(rows.at(c.dest).values[i], c.values[i])
                << c.dest << " value " << i << ": " << c.arithmetic;
    }
}

TEST_F(PonyRun, APrefixOnTheSameRateBaseGetsItsOwnMarketFactor) {
    // 00698 and 00703, neighbours in ZIP order, have the rate base of 00601
    // (040111) from 30301 but the rating codes 006 and 007; a market lane
    // from 303 to 007 pushes by the single 1.1 (1.10000002), worked as the
    // destination bump is in NeighboursOnOneLaneKeepTheirOwnFactors.
    db().execute(
        "INSERT INTO MKTLN (Olo, Ohi, Dlo, Dhi, push) VALUES ('303', '303', '007', '007', 1.1)");
    RunPonyTable(state(), "100", 0, false);
    const auto rows = rowsByDest();
    const PonyValues plain = {123.29f, 85.32f, 68.25f, 56.31f, 42.66f,
                              33.27f,  26.45f, 23.04f, 20.90f, 19.20f};
    const PonyValues pushed = {135.62f, 93.85f, 75.08f, 61.94f, 46.93f,
                               36.60f,  29.10f, 25.34f, 22.99f, 21.12f};
    ASSERT_TRUE(rows.count("00698") && rows.count("00703"));
    EXPECT_EQ(rows.at("00698").values, plain);
    EXPECT_EQ(rows.at("00703").values, pushed);
}

TEST_F(PonyRun, TheTextShowsEachRowAsStored) {
    RunPonyTable(state(), "50", 25.0f, false);
    std::ostringstream out;
    WritePonyOutCsv(state(), out);
    std::istringstream text(out.str());
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(text, line)) lines.push_back(line);
    ASSERT_EQ(static_cast<std::int64_t>(lines.size()), PonyOutRowCount(state()) + 1);
    EXPECT_EQ(lines[0], "ORIGIN,DEST,Class,minchg,L5C,r5c,r1m,r2m,r5m,r10m,r15m,r20m,r25m");
    // 00501 at 25 per cent off, by hand in ADiscountLeavesEveryValueAtItsShareOfTheGross:
    // trailing zeros and the point go ("13.20" -> "13.2").
    EXPECT_EQ(lines[1], "30301,00501,50,94.01,33.83,27.07,22.33,16.92,13.2,10.49,9.14,8.29,7.61");
}

TEST_F(PonyRun, TheTextShowsValuesOfOtherKindsAsTheyRead) {
    // Rows another writer may leave: a number in a text field, a text or a
    // whole number in a rate field, fields left empty.
    const std::vector<ScratchRow> rows = {
        {std::int64_t{30301}, std::string("X1"), Value{}, std::string(" 12.50 lb"), std::int64_t{3},
         0.005, -0.0},
        {std::string("30301"), std::string("X2"), std::string("70"), 1e7, 1234567.5, 1234566.5,
         0.1},
    };
    AddScratchRows(db(), "ponyout", rows, true);
    std::ostringstream out;
    WritePonyOutCsv(state(), out);
    EXPECT_EQ(out.str(),
              "ORIGIN,DEST,Class,minchg,L5C,r5c,r1m,r2m,r5m,r10m,r15m,r20m,r25m\n"
              // the leading number 12.5; 3; the single 0.005 (0.00499999989); -0 as 0; the
              // rest empty, read as 0
              "30301,X1,,12.5,3,0.005,0,0,0,0,0,0,0\n"
              // 1e7 has eight digits; ties to the even neighbour; 0.1 read as a single
              "30301,X2,70,10000000,1234568,1234566,0.1,0,0,0,0,0,0\n");
}

TEST_F(PonyRun, ManyRowsComeBackAsAddedInTheOrderAdded) {
    // 130 rows: more than two statements' worth, the last two on their own.
    std::vector<ScratchRow> rows;
    for (int i = 0; i < 130; ++i)
        rows.push_back({std::string("30301"), "D" + std::to_string(i), std::string("50"), i + 0.25,
                        std::int64_t{i}});
    AddScratchRows(db(), "ponyout", rows, true);
    const auto stored = ScratchRows(db(), "ponyout");
    ASSERT_EQ(stored.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(stored[i][1], rows[i][1]) << "row " << i;
        EXPECT_EQ(stored[i][3], Value{i + 0.25}) << "row " << i;
        // A whole number in a rate field is kept as the real number.
        EXPECT_EQ(stored[i][4], Value{static_cast<double>(i)}) << "row " << i;
        EXPECT_TRUE(isNull(stored[i][5])) << "row " << i;
    }
}

TEST_F(PonyRun, ARowThatCannotBeWrittenWritesNothing) {
    const ScratchRow row = {std::string("30301"), std::string("00501"), std::string("50"), 1.0};
    AddScratchRows(db(), "ponyout", {row, row}, true);
    ScratchRow tooLong(14, Value{1.0});  // ponyout has 13 fields
    EXPECT_THROW(AddScratchRows(db(), "ponyout", {row, tooLong}, true), DbError);
    EXPECT_EQ(PonyOutRowCount(state()), 2);
}

TEST_F(PonyRun, AShortRowLeavesTheOtherFieldsEmpty) {
    // A row of four values after a full one: its other fields are empty, not
    // the full row's.
    const ScratchRow row = {std::string("30301"), std::string("00501"), std::string("50"), 1.0};
    AddScratchRows(db(), "ponyout", {ScratchRow(13, Value{2.0}), row}, true);
    const auto stored = ScratchRows(db(), "ponyout");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0][4], Value{2.0});
    EXPECT_TRUE(isNull(stored[1][4])) << "field 5 of a four-value row";
}

TEST_F(PonyRun, AnOriginNotFoundIsRefused) {
    EXPECT_FALSE(SetPonyOrigin(state(), "99999"));
    EXPECT_TRUE(SetPonyOrigin(state(), "t2p 1a1"));
    EXPECT_EQ(state().rating.Origin.PostalCode, "T2P1A1");
}

}  // namespace
}  // namespace tw
