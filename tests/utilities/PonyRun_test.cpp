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
#include <string>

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
    struct Case {
        const char* dest;
        PonyValues values;
        const char* arithmetic;
    } cases[] = {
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
    for (const Case& c : cases) {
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

TEST_F(PonyRun, AnOriginNotFoundIsRefused) {
    EXPECT_FALSE(SetPonyOrigin(state(), "99999"));
    EXPECT_TRUE(SetPonyOrigin(state(), "t2p 1a1"));
    EXPECT_EQ(state().rating.Origin.PostalCode, "T2P1A1");
}

}  // namespace
}  // namespace tw
