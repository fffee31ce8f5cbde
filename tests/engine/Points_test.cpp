// Point lookup: ZIPs and postal codes into the origin or destination point,
// and the small tests and code conversions the rest of the program applies
// to points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Points.h"
#include "platform/db/DbError.h"
#include "support/FakeEntryView.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

// us_cities 60601 (city stored with trailing blanks), 60602, offshore ZIPs;
// can_rural T0E1A0; can_cities M5V2 (first four characters only).
const std::vector<std::string> kPointRows = {
    "INSERT INTO us_cities VALUES ('60602', 'CHICAGO', 'IL'), ('60601', 'CHICAGO   ', 'IL'),"
    " ('99501', 'ANCHORAGE', 'AK'), ('96813', 'HONOLULU', 'HI'), ('00901', 'SAN JUAN', 'PR'),"
    " ('30301', 'ATLANTA', 'GA'), ('10001', 'NEW YORK', 'NY'), ('12345', 'NOWHERE', 'NY')",
    "INSERT INTO can_rural VALUES ('T0E1A0', 'EDSON ', 'AB'), ('X0A0H0', 'IQALUIT', 'NU')",
    "INSERT INTO can_cities VALUES ('M5V2', 'TORONTO', 'ON')",
    "INSERT INTO can3 VALUES ('T0E', 'TAB'), ('M5V', 'TOR'), ('606', 'ZZZ')",
    "INSERT INTO ziplist VALUES ('606', 17), ('TAB', 900), ('TOR', 1000), ('995', 5),"
    " ('968', 6), ('009', 7), ('303', 8), ('100', 9)",
    "INSERT INTO Fullzip VALUES ('60601', 'XCH'), ('60602', 'UOT'), ('30301', 'UAT'),"
    " ('10001', 'NYC')",
};

ShipmentPoint stalePoint() {
    ShipmentPoint p;
    p.CityText = "OLD, ZZ";
    p.State = "ZZ";
    p.RatingCode = "XXX";
    p.GridIndex = 42;
    p.Country = kCountryUS;
    p.PostalCode = "typed";
    return p;
}

TEST(LookupZip, FillsTheChosenPointFromTheTableThatHoldsTheCode) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kPointRows).start();
    struct Case {
        const char* code;
        std::uint8_t flag;
        bool found;
        const char* cityText;
        const char* stateCode;
        const char* ratingCode;
        std::int16_t gridIndex;
        std::uint8_t country;
        bool busyShown;  // only the second search of a postal code
    } cases[] = {
        // trailing blanks of the stored city go, the state follows ", "
        {"60601", 0, true, "CHICAGO, IL", "IL", "606", 17, 0, false},
        {"60601", 1, true, "CHICAGO, IL", "IL", "606", 17, 0, false},
        {"T0E1A0", 1, true, "EDSON, AB", "AB", "TAB", 900, 1, false},
        // can_rural lacks it; can_cities holds "M5V2"; base zone of "M5V"
        {"M5V2T6", 0, true, "TORONTO, ON", "ON", "TOR", 1000, 1, true},
        // not found: only the city text and the country change
        {"60699", 0, false, "", "ZZ", "XXX", 42, 99, false},
        {"M5V3A1", 1, false, "", "ZZ", "XXX", 42, 99, true},
        {"", 1, false, "", "ZZ", "XXX", 42, 99, true},  // empty: taken as a postal code
    };
    for (const Case& c : cases) {
        test::FakeEntryView view;
        state.rating.Origin = stalePoint();
        state.rating.Dest = stalePoint();
        EXPECT_EQ(LookupZip(state, view, c.code, c.flag), c.found) << c.code;
        const ShipmentPoint& p = c.flag ? state.rating.Dest : state.rating.Origin;
        const ShipmentPoint& other = c.flag ? state.rating.Origin : state.rating.Dest;
        EXPECT_EQ(p.CityText, c.cityText) << c.code;
        EXPECT_EQ(p.State, c.stateCode) << c.code;
        EXPECT_EQ(p.RatingCode, c.ratingCode) << c.code;
        EXPECT_EQ(p.GridIndex, c.gridIndex) << c.code;
        EXPECT_EQ(p.Country, c.country) << c.code;
        EXPECT_EQ(p.PostalCode, "typed") << c.code << ": the callers store the code";
        EXPECT_EQ(other.CityText, "OLD, ZZ") << c.code << ": the other point is untouched";
        EXPECT_EQ(!view.calls.empty() && view.calls.front() == "busy on", c.busyShown) << c.code;
        EXPECT_FALSE(view.busy) << c.code << ": the busy pointer is taken away again";
    }
}

TEST(LookupZip, APointWithoutBaseZoneOrSubscriptIsBrokenDataAndLeavesThePoint) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kPointRows).start();
    struct Case {
        const char* code;
        const char* named;
    } cases[] = {
        {"12345", "'123'"},   // us_cities row, prefix 123 not in ziplist
        {"X0A0H0", "'X0A'"},  // can_rural row, prefix X0A not in can3
    };
    for (const Case& c : cases) {
        state.rating.Dest = stalePoint();
        const std::string message = test::DbErrorText([&] { LookupZip(state, c.code, 1); });
        EXPECT_NE(message.find(c.named), std::string::npos) << c.code << ": " << message;
        EXPECT_EQ(state.rating.Dest.CityText, "OLD, ZZ") << c.code;
        EXPECT_EQ(state.rating.Dest.Country, kCountryUS) << c.code;
    }
}

TEST(IsOffshoreZip, NamesAlaskaHawaiiAndPuertoRicoAndNothingElse) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kPointRows).start();
    struct Case {
        const char* zip;
        bool offshore;
        const char* stateCode;  // "was" when left as it was
    } cases[] = {{"99501", true, "AK"},   {"96813", true, "HI"},   {"00901", true, "PR"},
                 {"60601", false, "was"}, {"99599", false, "was"},  // not in us_cities
                 {"", false, "was"},      {"M5V2T6", false, "was"}};
    for (const Case& c : cases) {
        state.rating.Offshore.StateCode = "was";
        EXPECT_EQ(IsOffshoreZip(state, c.zip), c.offshore) << c.zip;
        EXPECT_EQ(state.rating.Offshore.StateCode, c.stateCode) << c.zip;
    }
}

TEST(IsShipZip, FindsTheLocationKeyAndGivesACanadianPointItsPostalPrefix) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql({"INSERT INTO shipzips VALUES ('606'), ('M5V')"}).start();
    struct Case {
        std::uint8_t flag;
        const char* postalCode;
        const char* ratingCode;
        bool shipLoc;
        const char* codeAfter;
    } cases[] = {
        {0, "60601", "606", true, "606"},
        {1, "30301", "303", false, "303"},
        {1, "M5V2T6", "TOR", true, "M5V"},   // base zone becomes the postal prefix
        {0, "T0E1A0", "TAB", false, "T0E"},  // rewritten also when no location matches
    };
    for (const Case& c : cases) {
        ShipmentPoint& p = c.flag ? state.rating.Dest : state.rating.Origin;
        ShipmentPoint& other = c.flag ? state.rating.Origin : state.rating.Dest;
        p.PostalCode = c.postalCode;
        other.PostalCode = "K1A0B9";
        p.RatingCode = c.ratingCode;
        EXPECT_EQ(IsShipZip(state, p.RatingCode, c.flag), c.shipLoc) << c.postalCode;
        EXPECT_EQ(p.RatingCode, c.codeAfter) << c.postalCode;
    }
}

TEST(IsCanadaDomestic, OnlyWhenBothPointsAreCanadian) {
    test::TinyTariff tariff;
    AppState& state = tariff.start();
    struct Case {
        std::uint8_t origin, dest;
        bool domestic;  // the countries add up to 2
    } cases[] = {{1, 1, true},   {0, 1, false},  {1, 0, false},
                 {99, 1, false}, {1, 99, false}, {0, 0, false}};
    for (const Case& c : cases) {
        state.rating.Origin.Country = c.origin;
        state.rating.Dest.Country = c.dest;
        EXPECT_EQ(IsCanadaDomestic(state), c.domestic) << int(c.origin) << "+" << int(c.dest);
    }
}

TEST(GetRegionCode, ComesFromTheServiceCentreOfTheZipOrIsPNQForCanada) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kPointRows).start();
    struct Case {
        const char* code;
        const char* region;
    } cases[] = {
        {"60601", "PMD"},  // XCH: X
        {"30301", "PKR"},  // UAT: U
        {"10001", "PLT"},  // NYC: any other letter
        {"60602", "PKR"},  // UOT
        {"606", "PMD"},    // first ZIP of 606 by order is 60601 (60602 was added first)
        {"99501", "PLT"},  // no Fullzip row: BZC
        {"T2P", "PNQ"},    // a postal prefix, no query
        {"M5V2T6", "PNQ"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetRegionCode(state, c.code), c.region) << c.code;
    EXPECT_NE(test::DbErrorText([&] { GetRegionCode(state, "555"); }).find("'555'"),
              std::string::npos);
}

TEST(GetRegionNumber, PutsTheLocationsOwnRegionFirstAndTheOthersInOrder) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kPointRows).start();
    // One location per region (rows) against each state region (columns
    // PMD, PLT, PKR, PNQ, then an unknown code).
    struct Row {
        const char* location;
        const char* region;
        std::array<int, 5> numbers;
    } rows[] = {
        {"60601", "PMD", {1, 2, 3, 4, 4}},
        {"10001", "PLT", {2, 1, 3, 4, 4}},
        {"30301", "PKR", {2, 3, 1, 4, 4}},
        {"T2P", "PNQ", {2, 3, 4, 1, 4}},
    };
    const std::array<const char*, 5> stateRegions = {"PMD", "PLT", "PKR", "PNQ", "ZZZ"};
    for (const Row& r : rows) {
        for (std::size_t i = 0; i < stateRegions.size(); ++i) {
            EXPECT_EQ(GetRegionNumber(state, r.location, "IL", stateRegions[i]), r.numbers[i])
                << r.region << " location, state region " << stateRegions[i];
        }
    }
}

TEST(FirstZipForZip3, TakesTheLowestZipOfThePrefix) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kPointRows).start();
    EXPECT_EQ(FirstZipForZip3(state, "606"), std::optional<std::string>("60601"));
    EXPECT_EQ(FirstZipForZip3(state, "009"), std::optional<std::string>("00901"));
    EXPECT_EQ(FirstZipForZip3(state, "555"), std::nullopt);
    EXPECT_EQ(FirstZipForZip3(state, "6'0"), std::nullopt);
}

TEST(IsBaseZoneInShipZips, WalksTheCanadianLocationsAndStaysOnTheMatch) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kPointRows)
                          .sql({"INSERT INTO shipzips VALUES ('M5V'), ('606'), ('T0E')"})
                          .start();
    struct Case {
        const char* baseZone;
        bool found;
        const char* row;  // the location the cursor stays on
    } cases[] = {{"TAB", true, "T0E"},
                 {"TOR", true, "M5V"},
                 {"ZZZ", false, ""},  // only the US location 606 maps to it in can3
                 {"QQQ", false, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsBaseZoneInShipZips(state, c.baseZone), c.found) << c.baseZone;
        if (c.found) {
            EXPECT_EQ(state.db().rsShipZips->text("zip"), c.row) << c.baseZone;
        } else {
            EXPECT_TRUE(state.db().rsShipZips->eof()) << c.baseZone;
        }
    }
    test::TinyTariff empty;
    EXPECT_FALSE(IsBaseZoneInShipZips(empty.sql(kPointRows).start(), "TAB"));
}

}  // namespace
}  // namespace tw
