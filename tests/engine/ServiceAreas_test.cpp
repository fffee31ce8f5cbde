// Service-area tests: direct points, the high-cost delivery region, the
// Alaska and Hawaii special-service points.

#include <gtest/gtest.h>

#include <string>

#include "engine/ServiceAreas.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

// The list is the tariff's, read from memory: no cursor is moved, so only
// the answers show how each code is sought.
TEST(NeitherZipInIndPts, ZipsAreSoughtWholeAndPostalCodesBySixCharacters) {
    test::TinyTariff tariff;
    AppState& state =
        tariff.sql({"INSERT INTO IndPts VALUES ('59001'), ('M5V2T6'), ('K1A0B9')"}).start();
    struct Case {
        const char* origin;
        const char* dest;
        bool neither;
    } cases[] = {
        {"60601", "30301", true},    {"59001", "30301", false},   {"60601", "59001", false},
        {"K1A0B9", "M5V2T6", false}, {"60601", "M5V2T6A", false},  // sought by "M5V2T6"
        {"M5V2T", "60601", true},    {"5900", "59001X", true},  // a ZIP is sought whole; "59001X"
                                                                // by all six
        {"m5v2t6", "60601", false},                             // letters without regard to case
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NeitherZipInIndPts(state, c.origin, c.dest), c.neither)
            << c.origin << " to " << c.dest;
    }
}

TEST(IsHCDRZip, BritishColumbiaTheListedZipsAndThreeWholePrefixes) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql({"INSERT INTO HCDRS235 VALUES ('83001'), ('59920')"}).start();
    struct Case {
        const char* code;
        bool hcdr;
        const char* why;
    } cases[] = {
        {"83001", true, "listed"},
        {"83002", false, "not listed"},
        {"12401", true, "prefix 124, not listed"},
        {"12799", true, "prefix 127"},
        {"94105", true, "prefix 941"},
        {"94205", false, "prefix 942"},
        {"V6B1A1", true, "British Columbia"},
        {"V0N", true, "any V code"},
        {"M5V2T6", false, "Ontario"},
        {"T0E1A0", false, "Alberta"},
        {"", false, "empty"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHCDRZip(state, c.code), c.hcdr) << c.code << ": " << c.why;
}

TEST(IsAlaskaSpecialZone, OnlyAListedZipInZone99) {
    test::TinyTariff tariff;
    AppState& state =
        tariff.sql({"INSERT INTO \"AK Zones\" VALUES ('99501', 3), ('99791', 99), ('99792', 98)"})
            .start();
    struct Case {
        const char* zip;
        bool special;
    } cases[] = {{"99791", true}, {"99501", false}, {"99792", false}, {"99999", false}};
    for (const Case& c : cases) EXPECT_EQ(IsAlaskaSpecialZone(state, c.zip), c.special) << c.zip;
}

TEST(IsHawaiiSpecialServiceZip, ComparesTheWholeText) {
    struct Case {
        const char* zip;
        bool special;
    } cases[] = {{"96742", true}, {"96729", true},   {"96748", true},       {"96757", true},
                 {"96763", true}, {"96742 ", false}, {"96742-1234", false}, {"96813", false},
                 {"9674", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(IsHawaiiSpecialServiceZip(c.zip), c.special) << c.zip;
}

}  // namespace
}  // namespace tw
