// The customer's pricing tables on the generated sample tariff: the rows a
// new shipping location gets, their defaults from the settings, the region
// each state starts in, the all-or-nothing addition and deletion.
//
// The sample's locations by operating region (the service centre of the
// prefix's first ZIP): 752 Dallas "X..." PMD, 606 Chicago PLT, 900 Los
// Angeles "U..." PKR, M5V Toronto PNQ. Its settings: FLOOR_pmdinter 68.00,
// FLOOR_pltinter 63.00, FLOOR_pkrinter 66.00, FLOOR_jointline 61.00,
// FLOOR_canadaus 71.00; DISC_USADefault 40.0, DISC_USA_Canada 55.0,
// DISC_Canada_US 62.0, DISC_CanadaDefault 35.0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "engine/FakProfile.h"
#include "platform/db/DbError.h"
#include "pricing/PricingTables.h"
#include "pricing/ShippingLocations.h"
#include "support/SampleTariff.h"

namespace tw {
namespace {

class PricingTablesTest : public ::testing::Test {
protected:
    std::int64_t count(const char* table, const std::string& key) {
        const auto rows = s.db().dbTariff->query(
            std::string("SELECT COUNT(*) FROM ") + table + " WHERE zip = ?", {key});
        return valueInteger(rows[0][0]);
    }
    std::int64_t regionOf(const std::string& stateCode, const std::string& key) {
        const auto rows = s.db().dbTariff->query(
            "SELECT region FROM states WHERE state = ? AND zip = ?", {stateCode, key});
        EXPECT_EQ(rows.size(), 1u) << stateCode << " of " << key;
        return rows.empty() ? -1 : valueInteger(rows[0][0]);
    }
    // "region/IBOB floor discount" of each discounts row of the key, in
    // the order the index walks them.
    std::vector<std::string> discountRows(const std::string& key) {
        std::vector<std::string> out;
        TableCursor& rows = *s.db().rsDiscounts;
        if (!rows.seek("byzipandregion", {key})) return out;
        for (; rows.hasCurrent() && rows.text("zip") == key; rows.moveNext()) {
            const DiscountTexts d = CurrentDiscounts(s);
            std::string flat = HasTieredDiscounts(d) ? "tiered" : d[0];
            out.push_back(rows.text("region") + "/" + rows.text("IBOB") + " " + CurrentFloor(s) +
                          " " + flat);
        }
        return out;
    }

    test::SampleTariff tariff;
    AppState& s = tariff.state();
};

TEST_F(PricingTablesTest, EachStateStartsInTheRegionOfItsOperatingRegion) {
    // Rows: the location's code; columns: a state of PMD (TX), PLT (IL),
    // PKR (CA) and a province (ON). Own region 1; then the others in the
    // order PMD, PLT, PKR, PNQ with the own one left out, from 2.
    struct Case {
        const char* key;
        const char* code;
        int tx, il, ca, on;
    };
    const std::vector<Case> cases = {
        {"752", "PMD", 1, 2, 3, 4},
        {"606", "PLT", 2, 1, 3, 4},
        {"900", "PKR", 2, 3, 1, 4},
        {"M5V", "PNQ", 2, 3, 4, 1},
    };
    for (const Case& c : cases) {
        AddStateRegions(s, c.key);
        EXPECT_EQ(count("states", c.key), 60) << c.key;
        EXPECT_EQ(regionOf("TX", c.key), c.tx) << c.key << " " << c.code;
        EXPECT_EQ(regionOf("IL", c.key), c.il) << c.key << " " << c.code;
        EXPECT_EQ(regionOf("CA", c.key), c.ca) << c.key << " " << c.code;
        EXPECT_EQ(regionOf("ON", c.key), c.on) << c.key << " " << c.code;
        EXPECT_EQ(MaxRegionForZip(s, c.key), 4) << c.key;
    }
    // Row 60 of the state list (Newfoundland and Labrador) is no location's.
    EXPECT_EQ(s.db().dbTariff->query("SELECT * FROM states WHERE state = 'NL'").size(), 0u);
}

TEST_F(PricingTablesTest, DefaultFloorAndDiscountByRegionAndDirection) {
    struct Case {
        const char* key;
        int region;
        int ibob;
        const char* floor;
        const char* discount;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"752", 1, 0, "68.00", "40.0", "PMD own region: pmdinter, USADefault"},
        {"752", 1, 1, "68.00", "40.0", "inbound the same"},
        {"752", 2, 0, "61.00", "40.0", "another U.S. region: jointline"},
        {"752", 3, 1, "61.00", "40.0", "the third U.S. region"},
        {"752", 4, 0, "71.00", "55.0", "to Canada: canadaus, USA_Canada"},
        {"752", 4, 1, "71.00", "62.0", "from Canada: Canada_US"},
        {"752", 5, 0, "68.00", "40.0", "a created region: as region 1"},
        {"606", 1, 0, "63.00", "40.0", "PLT own region: pltinter"},
        {"606", 13, 1, "63.00", "40.0", "region 13: as region 1"},
        {"606", 4, 0, "71.00", "55.0", "PLT to Canada"},
        {"900", 1, 1, "66.00", "40.0", "PKR own region: pkrinter"},
        {"900", 2, 0, "61.00", "40.0", "PKR joint line"},
        {"M5V", 1, 0, "00.00", "35.0", "Canadian own region: no floor, CanadaDefault"},
        {"M5V", 2, 0, "71.00", "62.0", "from the Canadian location to the U.S.: Canada_US"},
        {"M5V", 3, 1, "71.00", "55.0", "from the U.S. to it: USA_Canada"},
        {"M5V", 4, 0, "71.00", "62.0", "region 4 as regions 2 and 3"},
        {"M5V", 4, 1, "71.00", "55.0", "region 4 inbound"},
        {"M5V", 5, 1, "00.00", "35.0", "a created region: as region 1"},
    };
    for (const Case& c : cases) {
        SetDefaultFloorAndDiscount(s, c.key, c.region, static_cast<std::uint8_t>(c.ibob));
        EXPECT_EQ(s.profileEdit.DefaultFloor, c.floor)
            << c.key << " " << c.region << "/" << c.ibob << ": " << c.why;
        EXPECT_EQ(s.profileEdit.DefaultDiscount, c.discount)
            << c.key << " " << c.region << "/" << c.ibob << ": " << c.why;
    }
}

TEST_F(PricingTablesTest, ANewLocationGetsEveryRowWithItsDefaults) {
    ASSERT_EQ(AddShippingLocation(s, "606"), AddLocationResult::Added);
    EXPECT_EQ(count("shipzips", "606"), 1);
    EXPECT_EQ(count("states", "606"), 60);
    // Inbound before outbound in every region; PLT floors: own 63.00,
    // joint line 61.00, Canada 71.00 with 55.0 outbound and 62.0 inbound.
    const std::vector<std::string> expected = {"1/1 63.00 40.0", "1/0 63.00 40.0", "2/1 61.00 40.0",
                                               "2/0 61.00 40.0", "3/1 61.00 40.0", "3/0 61.00 40.0",
                                               "4/1 71.00 62.0", "4/0 71.00 55.0"};
    EXPECT_EQ(discountRows("606"), expected);
    const auto fak = s.db().dbTariff->query(
        "SELECT region, IBOB, profil FROM faktable WHERE zip = ? ORDER BY rowid", {"606"});
    ASSERT_EQ(fak.size(), 8u);
    for (std::size_t i = 0; i < fak.size(); ++i) {
        EXPECT_EQ(valueInteger(fak[i][0]), static_cast<std::int64_t>(i / 2 + 1));
        EXPECT_EQ(valueInteger(fak[i][1]), i % 2 == 0 ? 1 : 0);
        EXPECT_EQ(valueText(fak[i][2]), kIdentityProfile);
    }
    EXPECT_EQ(ShippingLocationList(s), std::vector<std::string>{"606"});
}

TEST_F(PricingTablesTest, ARegionGetsItsFourRowsOnce) {
    ASSERT_EQ(AddShippingLocation(s, "752"), AddLocationResult::Added);
    AddRegionProfiles(s, "752", 5);
    EXPECT_EQ(count("discounts", "752"), 10);
    EXPECT_EQ(count("faktable", "752"), 10);
    const std::vector<std::string> rows = discountRows("752");
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[8], "5/1 68.00 40.0");
    EXPECT_EQ(rows[9], "5/0 68.00 40.0");
    // No state uses region 5 yet: the states rows still say 4.
    EXPECT_EQ(MaxRegionForZip(s, "752"), 4);
}

TEST_F(PricingTablesTest, ADuplicateWritesNothing) {
    ASSERT_EQ(AddShippingLocation(s, "M5V"), AddLocationResult::Added);
    EXPECT_EQ(AddShippingLocation(s, "M5V"), AddLocationResult::Duplicate);
    EXPECT_EQ(count("shipzips", "M5V"), 1);
    EXPECT_EQ(count("states", "M5V"), 60);
    EXPECT_EQ(count("discounts", "M5V"), 8);
    EXPECT_EQ(count("faktable", "M5V"), 8);
}

TEST_F(PricingTablesTest, AFailedInsertTakesTheWholeAdditionBack) {
    // The last table written refuses the location's rows.
    s.db().dbTariff->execute(
        "CREATE TRIGGER refuse_fak BEFORE INSERT ON faktable WHEN NEW.zip = '606' "
        "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    EXPECT_THROW(AddShippingLocation(s, "606"), DbError);
    for (const char* table : {"shipzips", "states", "discounts", "faktable"})
        EXPECT_EQ(count(table, "606"), 0) << table;
    // The database is usable afterwards, and the default profile is intact.
    EXPECT_EQ(count("discounts", "ALL"), 4);
    ASSERT_EQ(AddShippingLocation(s, "752"), AddLocationResult::Added);
    EXPECT_EQ(count("faktable", "752"), 8);
}

TEST_F(PricingTablesTest, APrefixWithoutZipWritesNothing) {
    // A prefix the rate tables list but the city list does not: its
    // operating region cannot be found.
    s.db().dbTariff->execute("DELETE FROM us_cities WHERE substr(zip, 1, 3) = '606'");
    EXPECT_THROW(AddShippingLocation(s, "606"), DbError);
    for (const char* table : {"shipzips", "states", "discounts", "faktable"})
        EXPECT_EQ(count(table, "606"), 0) << table;
}

TEST_F(PricingTablesTest, DeletingTakesEveryRowOfTheLocationOnly) {
    ASSERT_EQ(AddShippingLocation(s, "606"), AddLocationResult::Added);
    ASSERT_EQ(AddShippingLocation(s, "M5V"), AddLocationResult::Added);
    EXPECT_EQ(ShippingLocationList(s), (std::vector<std::string>{"606", "M5V"}));
    DeleteShippingLocation(s, "606");
    for (const char* table : {"shipzips", "states", "discounts", "faktable"}) {
        EXPECT_EQ(count(table, "606"), 0) << table;
        EXPECT_GT(count(table, "M5V"), 0) << table;
    }
    EXPECT_EQ(count("discounts", "ALL"), 4);
    EXPECT_EQ(count("faktable", "ALL"), 4);
    DeleteShippingLocation(s, "M5V");
    EXPECT_EQ(ShippingLocationList(s), std::vector<std::string>{"ALL"});
    EXPECT_FALSE(HasShippingLocations(s));
}

TEST_F(PricingTablesTest, WhichKeysNameALocation) {
    struct Case {
        const char* key;
        bool accepted;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"606", true, "a ZIP prefix of the rate tables"},
        {"M5V", true, "a Canadian postal prefix of can3"},
        {"ALL", false, "the default profile's key"},
        {"000", false, "a ZIP prefix the tariff does not list"},
        {"Z9Z", false, "a postal prefix can3 does not list"},
        {"60", false, "too short"},
        {"", false, "nothing"},
        {" 60", false, "a blank"},
        {"60-", false, "punctuation"},
        {"m5v", false, "lower case (the key box upper-cases what is typed)"},
        {"5V5", false, "not the shape of a postal prefix"},
    };
    for (const Case& c : cases) {
        const auto refusal = CheckLocationKey(s, c.key);
        EXPECT_EQ(!refusal.has_value(), c.accepted) << "'" << c.key << "': " << c.why;
        if (refusal) {
            EXPECT_EQ(refusal->title, "Data Entry Error");
        }
    }
}

TEST_F(PricingTablesTest, StateAndRegionOfALocation) {
    ASSERT_EQ(AddShippingLocation(s, "606"), AddLocationResult::Added);
    EXPECT_EQ(StateForZip(s, "606"), "IL");
    EXPECT_EQ(StateForZip(s, "ALL"), "");
    EXPECT_EQ(StateForZip(s, "M5V"), "");
    EXPECT_EQ(RegionForStateZip(s, "Texas", "606"), 2);     // PMD from a PLT location
    EXPECT_EQ(RegionForStateZip(s, "Illinois", "606"), 1);  // its own region
    EXPECT_EQ(RegionForStateZip(s, "Ontario", "606"), 4);
    EXPECT_EQ(RegionForStateZip(s, "Atlantis", "606"), 0);  // not in the state list
    EXPECT_EQ(RegionForStateZip(s, "Texas", "752"), 0);     // no such location
    EXPECT_EQ(MaxRegionForZip(s, "752"), 0);
}

TEST(TieredDiscounts, FlatOrTiered) {
    const DiscountTexts flat = {"20.0", "20.0", "20.0", "20.0", "20.0", "20.0",
                                "20.0", "20.0", "20.0", "20.0", "20.0"};
    EXPECT_FALSE(HasTieredDiscounts(flat));
    for (std::size_t i = 0; i < flat.size(); ++i) {
        DiscountTexts one = flat;
        one[i] = "20";  // the same number, another text
        EXPECT_TRUE(HasTieredDiscounts(one)) << "break " << i;
    }
}

TEST_F(PricingTablesTest, TheDefaultProfileRowsAsTheWindowsReadThem) {
    // The sample's U.S. domestic row is tiered, the others flat.
    ASSERT_TRUE(FindDiscountRecord(s, "ALL", 1, 0));
    EXPECT_TRUE(HasTieredDiscounts(s));
    EXPECT_EQ(CurrentDiscounts(s)[2], "45.0");
    ASSERT_TRUE(FindDiscountRecord(s, "ALL", 4, 0));
    EXPECT_FALSE(HasTieredDiscounts(s));
    EXPECT_EQ(CurrentFloor(s), "95.00");
    WriteFlatDiscount(s, "52.5");
    WriteDiscountFloor(s, "12.34");
    ASSERT_TRUE(FindDiscountRecord(s, "ALL", 4, 0));
    EXPECT_EQ(CurrentDiscounts(s)[10], "52.5");
    EXPECT_EQ(CurrentFloor(s), "12.34");
    ASSERT_TRUE(FindDiscountRecord(s, "ALL", 4, 1));  // its neighbour untouched
    EXPECT_EQ(CurrentDiscounts(s)[0], "60.0");
}

}  // namespace
}  // namespace tw
