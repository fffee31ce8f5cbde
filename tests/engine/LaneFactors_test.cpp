// Lane adjustment factors: each step is worked in double and kept as a
// single, so the expected values are the exact singles of the tariff's
// arithmetic (written with ten decimals).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LaneFactors.h"
#include "platform/db/DbError.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

// Bumps by full code: 0.1 in 202, 0.25 in 569, 0.05 for the Gulf states,
// 0 and a negative one that count as none.
const std::vector<std::string> kBumps = {
    "INSERT INTO ziparbs VALUES ('20201', 0.1), ('56901', 0.25), ('39201', 0.05),"
    " ('70112', 0.05), ('39202', 0), ('39203', -0.2), ('49801', 0.1), ('T0E1A0', 0.1),"
    " ('11001', 0.05)"};

// The three inputs are kept apart because the rules look at different ones: the bump goes by the
// full postal code, the 600-608 step by the rating code, the Alberta step by the start of the
// postal code. That is how T0E2B0 with rating code 600 meets two rules in one row: 1.3, then x
// 1.005.
struct FactorCase {
    const char* postalCode;
    const char* ratingCode;
    const char* stateCode;
    float factor;
    const char* arithmetic;
};

TEST(OriginFactor, AppliesBumpDoublingAnd498AlbertaAnd600RulesInOrder) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kBumps).start();
    const FactorCase cases[] = {
        {"20201", "202", "DC", 2.2000000477f, "1 + 0.1 = 1.1000000238; + itself"},
        {"56901", "569", "SD", 2.5f, "(1 + 0.25) x 2"},
        {"20299", "202", "DC", 2.0f, "no bump: 1 + 1"},
        {"60001", "600", "IL", 1.0049999952f, "1 x 1.005"},
        {"60801", "608", "IL", 1.0049999952f, "608 is the last of 600-608"},
        {"60901", "609", "IL", 1.0f, "609 is outside 600-608"},
        {"49801", "498", "MI", 1.2649999857f, "1.1000000238 x 1.15"},
        {"49901", "499", "MI", 1.1499999762f, "1 x 1.15"},
        {"T0E1A0", "TAB", "AB", 1.4300000668f, "1.1000000238 x 1.3"},
        {"T0G2B0", "TAB", "AB", 1.2999999523f, "1 x 1.3"},
        {"T0H0A0", "TAH", "AB", 1.0f, "T0H is not an Alberta rural prefix"},
        {"T0E2B0", "600", "AB", 1.3064999580f, "1.3 = 1.2999999523, then x 1.005"},
        {"11001", "110", "NY", 1.0499999523f, "bump only: 100-119 is a destination rule"},
        {"70112", "701", "LA", 1.0499999523f, "bump only: LA is a destination rule"},
        {"39202", "392", "MS", 1.0f, "bump 0 counts as none"},
        {"39203", "392", "MS", 1.0f, "a negative bump counts as none"},
    };
    // One state serves every row, so each row must set all three fields; a value left from the row
    // before would change the result.
    for (const FactorCase& c : cases) {
        state.rating.Origin.PostalCode = c.postalCode;
        state.rating.Origin.RatingCode = c.ratingCode;
        state.rating.Origin.State = c.stateCode;
        EXPECT_EQ(OriginFactor(state), c.factor) << c.postalCode << ": " << c.arithmetic;
    }
}

// Mississippi and Louisiana take the same 0.12 in different ways once there is a bump. With a bump
// of 0.05, 39201 adds up to 0.05 + 1 + 0.12 = 1.17, while 70112 multiplies 1.05 x 1.12 = 1.176.
// Without a bump both come to 1.12, so only these two rows tell the forms apart.
TEST(DestinationFactor, AddsTheGulfSurchargeThenDoublingAnd498AlbertaAnd100To119) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kBumps).start();
    const FactorCase cases[] = {
        {"39201", "392", "MS", 1.1699999571f, "0.05 + 1 + 0.12, added"},
        {"70112", "701", "LA", 1.1759999990f, "(1 + 0.05) = 1.0499999523, x 1.12"},
        {"39299", "392", "MS", 1.1200000048f, "no bump: 1 x 1.12"},
        {"70199", "701", "LA", 1.1200000048f, "1 x 1.12"},
        {"39202", "392", "MS", 1.1200000048f, "bump 0 is none: 1 x 1.12"},
        {"39203", "392", "MS", 1.1200000048f, "negative bump is none: 1 x 1.12"},
        {"20201", "202", "DC", 2.2000000477f, "1.1000000238 + itself"},
        {"60001", "600", "IL", 1.0f, "600-608 is an origin rule"},
        {"11099", "110", "NY", 1.1499999762f, "1 x 1.15"},
        {"11001", "110", "NY", 1.2074999809f, "1.0499999523 x 1.15"},
        {"12001", "120", "NY", 1.0f, "120 is outside 100-119"},
        {"49901", "499", "MI", 1.1499999762f, "1 x 1.15"},
        {"T0E1A0", "TAB", "AB", 1.4300000668f, "1.1000000238 x 1.3"},
        {"T0A0A0", "TAA", "AB", 1.2999999523f, "1 x 1.3"},
        {"T0C1A0", "1A0", "LA", 1.4559999704f, "1.12 = 1.1200000048, then x 1.3"},
    };
    // Only the destination is filled, so a rule that read the origin would find fields this test
    // never set.
    for (const FactorCase& c : cases) {
        state.rating.Dest.PostalCode = c.postalCode;
        state.rating.Dest.RatingCode = c.ratingCode;
        state.rating.Dest.State = c.stateCode;
        EXPECT_EQ(DestinationFactor(state), c.factor) << c.postalCode << ": " << c.arithmetic;
    }
}

// Both codes must lie in their ranges, ends included, and a lane with no row gets 1. Table order
// decides between overlapping rows, so 600 to 110 takes 1.25 although the narrower second row with
// 1.5 also holds it.
TEST(MarketLanePush, TakesTheFirstRowWhoseTextRangesHoldBothRatingCodes) {
    test::TinyTariff tariff;
    AppState& state = tariff
                          .sql({"INSERT INTO MKTLN VALUES ('600', '609', '100', '119', 1.25),"
                                " ('600', '600', '110', '110', 1.5),"
                                " ('T0A', 'T0Z', 'M5A', 'M5Z', 1.1),"
                                " ('010', '019', '900', '999', 1.05)"})
                          .start();
    struct Case {
        const char* origin;
        const char* dest;
        float push;
        const char* why;
    } cases[] = {
        {"605", "119", 1.25f, "inside the first row's ranges"},
        {"600", "110", 1.25f, "two rows match: the first in table order"},
        {"610", "110", 1.0f, "origin above Ohi"},
        {"600", "120", 1.0f, "destination above Dhi"},
        {"T0E", "M5V", 1.1f, "Canadian prefixes compare as text"},
        {"t0e", "m5v", 1.1f, "in the database's text order, any case"},
        {"015", "950", 1.05f, "leading zeros kept"},
        {"15", "950", 1.0f, "as text \"15\" is above \"019\", though 15 < 19"},
    };
    for (const Case& c : cases) {
        state.rating.Origin.RatingCode = c.origin;
        state.rating.Dest.RatingCode = c.dest;
        EXPECT_EQ(MarketLanePush(state), c.push) << c.origin << " to " << c.dest << ": " << c.why;
    }
}

// Here a zero or negative value is an error, unlike a bump, where the same values count as none. A
// lane without a row gives 1, so falling back to 1 would make a broken row look like an ordinary
// lane.
TEST(MarketLanePush, RefusesAMatchingRowWhosePushIsNoPositiveFactor) {
    test::TinyTariff tariff;
    AppState& state = tariff
                          .sql({"INSERT INTO MKTLN VALUES ('700', '700', '700', '700', 0),"
                                " ('701', '701', '701', '701', NULL),"
                                " ('702', '702', '702', '702', -1.5)"})
                          .start();
    // All four bounds of a row are the same code, so using it at both ends reaches that row and no
    // other.
    for (const char* code : {"700", "701", "702"}) {
        state.rating.Origin.RatingCode = code;
        state.rating.Dest.RatingCode = code;
        try {
            MarketLanePush(state);
            ADD_FAILURE() << code << ": no error";
        } catch (const DbError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("'") + code + "'"), std::string::npos)
                << e.what();
        }
    }
}

TEST(FactorHelpers, MatchWholeCodesOfTheirLists) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kBumps).start();
    EXPECT_EQ(GetZipBump(state, "20201"), 0.1f);
    // Part of a stored code finds nothing: 2020 gives 0 although 20201 is stored with 0.1.
    EXPECT_EQ(GetZipBump(state, "2020"), 0.0f);
    for (const char* code : {"200", "202", "203", "204", "205", "569"})
        EXPECT_TRUE(IsListedZip3Six(state, code)) << code;
    // 201 lies between listed codes, so a range test from 200 to 205 would wrongly accept it.
    for (const char* code : {"201", "2020", "", "20"})
        EXPECT_FALSE(IsListedZip3Six(state, code)) << code;
    for (const char* code : {"100", "107", "119"}) EXPECT_TRUE(InCodeList(state, code)) << code;
    for (const char* code : {"099", "120", "10", ""}) EXPECT_FALSE(InCodeList(state, code)) << code;
    for (const char* code : {"600", "604", "608"}) EXPECT_TRUE(IsZip3In600To608(code)) << code;
    for (const char* code : {"609", "60", "6000", "590"})
        EXPECT_FALSE(IsZip3In600To608(code)) << code;
    EXPECT_TRUE(IsZip3In498To499("499"));
    EXPECT_FALSE(IsZip3In498To499("497"));
    // Here only the first three characters count, so a whole postal code and its bare prefix both
    // match. T0D is not in the set although its neighbours T0C and T0E are.
    for (const char* code : {"T0A1B2", "T0B", "T0C9Z9", "T0E", "T0G1A0"})
        EXPECT_TRUE(IsAlbertaRuralPrefix(code)) << code;
    for (const char* code : {"T0D1A0", "T0H", "T1A0A0", "T0", ""})
        EXPECT_FALSE(IsAlbertaRuralPrefix(code)) << code;
}

}  // namespace
}  // namespace tw
