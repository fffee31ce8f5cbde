// Rate bases, grid rows and transit days: decoding the byte matrices and the
// grid files, and refusing broken data instead of pricing with it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Lanes.h"
#include "platform/db/DbError.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

// A grid file whose row r holds r x 100 + i in value i, except where a row
// is given explicitly.
std::string gridFile(int rows, int explicitRow = 0, const std::vector<std::int32_t>& values = {}) {
    std::vector<std::int32_t> all;
    for (int r = 1; r <= rows; ++r) {
        for (int i = 0; i < 11; ++i)
            all.push_back(r == explicitRow ? values[static_cast<std::size_t>(i)] : r * 100 + i);
    }
    return test::Int32LEBytes(all);
}

TEST(LaneRecordNumber, IsTheOneBasedMatrixPositionOfTheLane) {
    struct Case {
        std::int16_t o, d;
        std::int32_t position;  // (o - 1) x 1053 + d
    } cases[] = {
        {1, 1, 1},
        {2, 1, 1054},           // 1 x 1053 + 1
        {1, 1053, 1053},        // last byte of the first row
        {1052, 7, 1106710},     // 1051 x 1053 + 7 = 1,106,703 + 7
        {1053, 1053, 1108809},  // 1052 x 1053 + 1053, the last byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(LaneRecordNumber(c.o, c.d), c.position) << c.o << " to " << c.d;
}

TEST(LaneRecordNumber, RefusesASubscriptOutsideTheMatrix) {
    struct Case {
        std::int16_t o, d;
        const char* named;
    } cases[] = {{0, 5, "subscript 0"},
                 {5, 0, "subscript 0"},
                 {1054, 1, "subscript 1054"},
                 {1, 1054, "subscript 1054"},
                 {-3, 2, "subscript -3"}};
    for (const Case& c : cases) {
        const std::string message = test::DbErrorText([&] { LaneRecordNumber(c.o, c.d); });
        EXPECT_NE(message.find(c.named), std::string::npos)
            << c.o << " to " << c.d << ": " << message;
    }
}

TEST(ReadRateBase, JoinsTheThreeMatrixBytesAsTwoDigitsEach) {
    struct Case {
        std::int32_t position;
        std::uint8_t grd, lns, map;
        const char* rateBase;
        const char* grid;  // pqgrd digits + first pqlns digit
    } cases[] = {
        {1, 12, 30, 45, "123045", "123"},        // lane (1, 1)
        {1108809, 9, 90, 99, "099099", "099"},   // lane (1053, 1053): not served
        {1054, 0, 10, 45, "001045", "001"},      // lane (2, 1)
        {5000, 0, 5, 67, "000567", "000"},       // single digits get their leading zero
        {1106710, 99, 99, 99, "999999", "999"},  // the largest bytes a matrix may hold
    };
    test::TinyTariff tariff;
    for (const Case& c : cases) tariff.lane(c.position, c.grd, c.lns, c.map);
    AppState& state = tariff.start();
    for (const Case& c : cases) {
        state.rating.Lane.GridNumber = "old";
        EXPECT_EQ(ReadRateBase(state, c.position), c.rateBase) << "position " << c.position;
        EXPECT_EQ(state.rating.Lane.GridNumber, c.grid) << "position " << c.position;
    }
}

TEST(ReadRateBase, RefusesAByteAbove99AndAPositionOutsideTheMatrices) {
    test::TinyTariff tariff;
    tariff.lane(77, 12, 100, 45).lane(78, 12, 30, 255);
    AppState& state = tariff.start();
    struct Case {
        std::int32_t position;
        std::vector<const char*> named;
    } cases[] = {{77, {"Byte 100", "position 77", "pqlns.dat"}},
                 {78, {"Byte 255", "pqmap.dat"}},
                 {0, {"position 0"}},
                 {1108810, {"position 1108810"}}};
    for (const Case& c : cases) {
        state.rating.Lane.GridNumber = "old";
        const std::string message = test::DbErrorText([&] { ReadRateBase(state, c.position); });
        for (const char* part : c.named)
            EXPECT_NE(message.find(part), std::string::npos) << c.position << ": " << message;
        EXPECT_EQ(state.rating.Lane.GridNumber, "old") << c.position;
    }
}

TEST(LoadRateGrid, ReadsTheRowNamedByTheLastThreeDigitsOfTheGridNamedByTheFirstThree) {
    // Grid 123 row 45 (offset 44 x 44 = 1,936) holds extreme values to show
    // the little-endian signed decoding.
    const std::vector<std::int32_t> row45 = {12500, -7,   0x01020304, INT32_MIN, INT32_MAX, 255,
                                             256,   -256, 65536,      1,         0};
    test::TinyTariff tariff;
    tariff.file("grids/grid123.dat", gridFile(45, 45, row45))
        .file("grids/grid001.dat", gridFile(45))
        .file("grids/grid000.dat", gridFile(567))
        .file("grids/grid999.dat", gridFile(999));
    AppState& state = tariff.start();
    struct Case {
        std::int32_t rateBase;
        std::vector<std::int32_t> rates;  // values 0-10 of the row
    } cases[] = {
        {123045, row45},
        // 1045: grid 001 row 45, offset 1,936: 45 x 100 + i
        {1045, {4500, 4501, 4502, 4503, 4504, 4505, 4506, 4507, 4508, 4509, 4510}},
        // 567: grid 000 row 567, offset 566 x 44 = 24,904
        {567, {56700, 56701, 56702, 56703, 56704, 56705, 56706, 56707, 56708, 56709, 56710}},
        // 999999: grid 999 row 999, offset 998 x 44 = 43,912
        {999999, {99900, 99901, 99902, 99903, 99904, 99905, 99906, 99907, 99908, 99909, 99910}},
        // 999001: the first row of grid 999, offset 0
        {999001, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110}},
    };
    for (const Case& c : cases) {
        state.rating.Lane.GridRates.fill(-1);
        LoadRateGrid(state, c.rateBase);
        for (std::size_t i = 0; i < 11; ++i)
            EXPECT_EQ(state.rating.Lane.GridRates[i], c.rates[i]) << c.rateBase << " value " << i;
        EXPECT_EQ(state.rating.Lane.GridRates[11], 0) << c.rateBase << ": slot 11 is never used";
    }
}

TEST(LoadRateGrid, SetsTheThreeLaneFactorsFromThePoints) {
    test::TinyTariff tariff;
    tariff.file("grids/grid001.dat", gridFile(1))
        .sql({"INSERT INTO MKTLN VALUES ('600', '609', '100', '119', 1.25)"});
    AppState& state = tariff.start();
    state.rating.Origin.RatingCode = "600";  // x 1.005 at the origin only
    state.rating.Dest.RatingCode = "110";    // x 1.15 at the destination only
    LoadRateGrid(state, 1001);
    EXPECT_EQ(state.rating.Lane.OriginFactor, static_cast<float>(1.005));
    EXPECT_EQ(state.rating.Lane.DestFactor, static_cast<float>(1.15));
    EXPECT_EQ(state.rating.Lane.MarketFactor, 1.25f);
}

TEST(LoadRateGrid, RefusesBrokenGridsAndLeavesTheLaneAsItWas) {
    test::TinyTariff tariff;
    tariff.file("grids/grid123.dat", gridFile(45).substr(0, 45 * 44 - 1));  // one byte short
    tariff.file("grids/grid002.dat", gridFile(3));
    AppState& state = tariff.start();
    struct Case {
        const char* fault;
        std::int32_t rateBase;
        std::vector<const char*> named;
    } cases[] = {
        {"file one byte short of row 45", 123045, {"Grid 123", "row 45"}},
        {"row beyond the file", 2004, {"Grid 002", "row 4"}},
        {"row 000", 123000, {"123000", "row 000"}},
        {"grid file missing", 555001, {"grid555.dat"}},
        {"rate base 0", 0, {"Rate base 0"}},
        {"negative rate base", -5, {"Rate base -5"}},
        {"seven digits", 1000000, {"Rate base 1000000"}},
    };
    for (const Case& c : cases) {
        state.rating.Lane.GridRates.fill(777);
        state.rating.Lane.OriginFactor = 3.0f;
        const std::string message = test::DbErrorText([&] { LoadRateGrid(state, c.rateBase); });
        for (const char* part : c.named)
            EXPECT_NE(message.find(part), std::string::npos) << c.fault << ": " << message;
        EXPECT_EQ(state.rating.Lane.GridRates[0], 777) << c.fault;
        EXPECT_EQ(state.rating.Lane.OriginFactor, 3.0f) << c.fault;
    }
}

TEST(GetZip3Subscript, GivesTheListedSubscriptAndNothingForAnUnlistedCode) {
    test::TinyTariff tariff;
    tariff.sql({"INSERT INTO ziplist VALUES ('606', 17), ('TOR', 1053), ('010', 1)",
                "INSERT INTO ziplist VALUES ('BIG', 40000)"});
    AppState& state = tariff.start();
    EXPECT_EQ(GetZip3Subscript(state, "606"), std::optional<std::int16_t>(17));
    EXPECT_EQ(GetZip3Subscript(state, "tor"), std::optional<std::int16_t>(1053));
    EXPECT_EQ(GetZip3Subscript(state, "010"), std::optional<std::int16_t>(1));
    EXPECT_EQ(GetZip3Subscript(state, "999"), std::nullopt);
    EXPECT_NE(test::DbErrorText([&] { GetZip3Subscript(state, "BIG"); }).find("40000"),
              std::string::npos);
}

// Service centres: XCH 1, UAT 2, POT 3, BVC 4, PTO 575; ORP has no svcctrs
// row. Transit bytes sit at (o - 1) x 575 + d - 1.
test::TinyTariff& serviceTariff(test::TinyTariff& tariff, std::string svc) {
    auto put = [&](std::int64_t offset, char days) {
        svc[static_cast<std::size_t>(offset)] = days;
    };
    put(1, 3);       // (1, 2): 0 x 575 + 2 - 1
    put(575, 4);     // (2, 1): 1 x 575 + 1 - 1
    put(574, 6);     // (1, 575): 0 x 575 + 575 - 1
    put(330052, 2);  // (575, 3): 574 x 575 + 3 - 1 = 330,050 + 2
    put(1725, 9);    // (4, 1): 3 x 575 + 1 - 1, never read: BVC origin
    put(3, 5);       // (1, 4): 0 x 575 + 4 - 1
    return tariff.file("data/svc.dat", svc)
        .sql({"INSERT INTO Fullzip VALUES ('60601', 'XCH'), ('30301', 'UAT'), ('M5V2', 'PTO'),"
              " ('K1A0B', 'POT'), ('99501', 'BVC'), ('12345', 'ORP'), ('6060', 'XXX')",
              "INSERT INTO svcctrs (SIC, subscript) VALUES ('XCH', 1), ('UAT', 2), ('POT', 3),"
              " ('BVC', 4), ('PTO', 575)"});
}

TEST(GetServiceCenter, SeeksAZipWholeAndAPostalCodeByFiveThenFourCharacters) {
    test::TinyTariff tariff;
    AppState& state = serviceTariff(tariff, std::string(330625, '\0')).start();
    struct Case {
        const char* code;
        const char* centre;
    } cases[] = {
        {"60601", "XCH"},  {"6060", "XXX"},    // a numeric code is sought whole
        {"606011", "BZC"}, {"M5V2T6", "PTO"},  // found on the second (4-character) seek
        {"K1A0B9", "POT"}, {"K1A0C1", "BZC"},  // "K1A0C" and "K1A0" unlisted
        {"M5V", "BZC"},    {"", "BZC"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetServiceCenter(state, c.code), c.centre) << c.code;
}

TEST(GetServiceDays, ReadsTheTransitByteOfTheTwoCentresOrGivesZeroWithoutAStandard) {
    test::TinyTariff tariff;
    AppState& state = serviceTariff(tariff, std::string(330625, '\0')).start();
    struct Case {
        const char* origin;
        const char* dest;
        int days;
    } cases[] = {
        {"60601", "30301", 3},    // XCH 1 to UAT 2
        {"30301", "60601", 4},    // UAT 2 to XCH 1
        {"60601", "M5V2T6", 6},   // to PTO 575, found by the 4-character prefix
        {"M5V2T6", "K1A0B9", 2},  // PTO 575 to POT 3
        {"99501", "60601", 0},    // origin BVC: no standard, byte 9 not read
        {"60601", "99501", 5},    // BVC as destination is an ordinary centre
        {"60601", "11111", 0},    // destination not in Fullzip (BZC)
        {"11111", "60601", 0},    // origin not in Fullzip (BZC)
        {"12345", "60601", 0},    // origin centre ORP has no svcctrs row
        {"60601", "12345", 0},    // destination centre ORP has no svcctrs row
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetServiceDays(state, c.origin, c.dest), c.days) << c.origin << " to " << c.dest;
}

TEST(GetServiceDays, RefusesABadCentreSubscriptAndAMatrixOfAnotherSize) {
    // A transit matrix of another size than 575 x 575 = 330,625 bytes is
    // refused for every lane, even those whose offset lies inside it.
    for (const std::size_t size : {std::size_t{330052}, std::size_t{330626}}) {
        test::TinyTariff badSize;
        serviceTariff(badSize, std::string(330625, '\0'))
            .file("data/svc.dat", std::string(size, '\3'));
        AppState& a = badSize.start();
        const std::string message = test::DbErrorText([&] { GetServiceDays(a, "60601", "30301"); });
        EXPECT_NE(message.find(std::to_string(size) + " bytes instead of 330625"),
                  std::string::npos)
            << message;
    }

    test::TinyTariff badSubscript;
    badSubscript.sql({"INSERT INTO Fullzip VALUES ('70112', 'LNO')",
                      "INSERT INTO svcctrs (SIC, subscript) VALUES ('LNO', 576)"});
    AppState& b = serviceTariff(badSubscript, std::string(330625, '\0')).start();
    const std::string message = test::DbErrorText([&] { GetServiceDays(b, "60601", "70112"); });
    EXPECT_NE(message.find("LNO"), std::string::npos) << message;
    EXPECT_NE(message.find("576"), std::string::npos) << message;
}

}  // namespace
}  // namespace tw
