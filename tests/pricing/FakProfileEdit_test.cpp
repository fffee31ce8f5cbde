// Building a FAK profile from the user's picks and writing it.
//
// Class indexes: 50 (00), 55 (01), 60 (02), 65 (03), 70 (04), 77.5 (05),
// 85 (06), 92.5 (07), 100 (08), 110 (09), 125 (10), 150 (11), 175 (12),
// 200 (13), 250 (14), 300 (15), 400 (16), 500 (17). Picking column j rates
// every picked class at class j, whatever the strip showed there; the
// classes not picked keep their two stored digits.

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/AppState.h"
#include "engine/FakProfile.h"
#include "pricing/FakProfileEdit.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

// Tests how picked classes and a picked column turn one stored 36-digit profile into another, and
// how the result reaches the database. BuildFAKProfile is tried on plain strings first, for
// ordinary picks, resets and broken input. The fixture then runs the load, write and reset calls
// on real rows. WriteFAKProfile works on the row found last, so the tests call FindFAKRecord
// before it, whereas LoadFAKEntries and ResetFAKProfile are given the key.
FakPicks picks(std::initializer_list<int> classes, std::optional<int> column) {
    FakPicks p;
    for (int i : classes) p.selected[std::size_t(i)] = true;
    // Without a column the optional stays empty, which is not the same as column 0, class 50.
    if (column) p.column = std::uint8_t(*column);
    return p;
}

// Two digits for each of the 18 classes, each class rated at itself: characters 8 and 9, counted
// from 0, hold 04, so class 70 (index 4) is rated at 70.
constexpr const char* kIdentity = "000102030405060708091011121314151617";

TEST(FakProfileBuild, PickedClassesTakeTheColumnOthersKeepTheirEntries) {
    const struct {
        const char* stored;
        FakPicks picks;
        const char* expected;  // nullptr: nothing to write
        const char* why;
    } cases[] = {
        {kIdentity, picks({1, 2, 3}, 4), "000404040405060708091011121314151617",
         "55, 60, 65 at 70 (04)"},
        {"000404040405060708091011121314151617", picks({4}, 1),
         "000404040105060708091011121314151617",
         "70 at the second column's class, 55 (01), though the strip showed 70 there"},
        {"000404040405060708091011121314151617", picks({17}, 8),
         "000404040405060708091011121314151608", "500 at 100; the earlier mappings stay"},
        {kIdentity, picks({0, 17}, 17), "170102030405060708091011121314151617",
         "first and last classes at 500"},
        {kIdentity, picks({}, 5), kIdentity, "a column but no class: the stored profile"},
        {kIdentity, picks({1, 2}, std::nullopt), nullptr, "no column picked: nothing"},
        {"", picks({9}, 8), "000102030405060708081011121314151617",
         "an empty profile is the identity"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The false means no reset. For picks({4}, 1) the pair at characters 8 and 9 becomes 01,
        // the column's own index, and not the 04 that the stored profile holds at position 1.
        const auto built = BuildFAKProfile(c.stored, c.picks, false, error);
        if (c.expected) {
            EXPECT_EQ(built, std::optional<std::string>(c.expected)) << c.why << " " << error;
        } else {
            EXPECT_FALSE(built) << c.why;
        }
    }
}

// A reset does not depend on the stored text being readable: "99" is far too short, yet the
// identity comes back. This is the way out for a row that an ordinary build refuses.
TEST(FakProfileBuild, AResetIsTheIdentityWhateverWasPicked) {
    std::string error;
    EXPECT_EQ(BuildFAKProfile("171717171717171717171717171717171717", picks({1}, 3), true, error),
              std::optional<std::string>(kIdentity));
    EXPECT_EQ(BuildFAKProfile("99", {}, true, error), std::optional<std::string>(kIdentity));
}

// Positions in the messages count from 1, so the 18 at the end of the first profile, one above the
// highest index 17, is at position 18. The two length cases have 35 and 37 digits.
TEST(FakProfileBuild, ABrokenStoredProfileIsNeverWrittenBack) {
    const struct {
        const char* stored;
        const char* messagePart;
    } cases[] = {
        {"000102030405060708091011121314151618", "position 18 of the FAK profile"},
        {"00010203040506070809101112131415161", "does not have 36 digits"},
        {"0001020304050607080910111213141516177", "does not have 36 digits"},
        {"00x102030405060708091011121314151617", "position 2 of the FAK profile"},
        {"990102030405060708091011121314151617", "holds '99'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseFAKProfile(c.stored, error)) << c.stored;
        EXPECT_NE(error.find(c.messagePart), std::string::npos) << c.stored << ": " << error;
        // Emptied so that the last check proves BuildFAKProfile sets a message of its own.
        error.clear();
        // Picking class 50 would overwrite the 99 in the last case, but the stored profile is
        // refused all the same.
        EXPECT_FALSE(BuildFAKProfile(c.stored, picks({0}, 1), false, error)) << c.stored;
        EXPECT_FALSE(error.empty()) << c.stored;
    }
}

class FakProfileRows : public ::testing::Test {
protected:
    AppState& start() {
        // The values run zip, region, IBOB, profile. The second row ends in 99, which is no class
        // index, and so serves as the broken one.
        return tariff
            .sql({"INSERT INTO faktable VALUES ('606',2,1,'000102030405060708091011121314151617')",
                  "INSERT INTO faktable VALUES ('606',2,0,'000102030405060708091011121314151699')",
                  "INSERT INTO faktable VALUES ('ALL',4,1,'000102030405060708091011121314151617')"})
            .start();
    }
    // Takes IBOB before region, the reverse of the inserted rows. It also moves the cursor, so a
    // call placed between a find and a WriteFAKProfile would change which row is written.
    static std::string profile(AppState& state, const char* zip, int ibob, int region) {
        EXPECT_TRUE(FindFAKRecord(state, zip, std::uint8_t(ibob), std::uint8_t(region)));
        return state.db().rsFAKTable->text("profil");
    }
    test::TinyTariff tariff;
};

TEST_F(FakProfileRows, WriteStoresTheBuiltProfileInTheRowTheCursorStandsOn) {
    AppState& state = start();
    std::string error;
    // WriteFAKProfile takes no key, so this find chooses the row it changes.
    ASSERT_TRUE(FindFAKRecord(state, "ALL", 1, 4));
    ASSERT_TRUE(WriteFAKProfile(state, picks({6}, 8), error)) << error;
    EXPECT_EQ(profile(state, "ALL", 1, 4), "000102030405080708091011121314151617");
    EXPECT_EQ(profile(state, "606", 1, 2), kIdentity);
}

TEST_F(FakProfileRows, ABrokenRowIsReportedAndOnlyAResetWritesIt) {
    AppState& state = start();
    std::string error;
    EXPECT_FALSE(LoadFAKEntries(state, "606", 0, 2, error));
    EXPECT_NE(error.find("606, region 2, IBOB 0"), std::string::npos) << error;
    EXPECT_NE(error.find("holds '99'"), std::string::npos) << error;

    ASSERT_TRUE(FindFAKRecord(state, "606", 0, 2));
    error.clear();
    // The pick is class 50 while the fault is in the entry for 500. One bad entry blocks the whole
    // write.
    EXPECT_FALSE(WriteFAKProfile(state, picks({0}, 1), error));
    EXPECT_EQ(profile(state, "606", 0, 2), "000102030405060708091011121314151699");

    // Takes the key itself, with IBOB before region, and replaces the ending 99 with 17.
    ASSERT_TRUE(ResetFAKProfile(state, "606", 0, 2, error)) << error;
    EXPECT_FALSE(state.rating.Fak.ResetToActual);
    EXPECT_EQ(profile(state, "606", 0, 2), kIdentity);
    EXPECT_TRUE(LoadFAKEntries(state, "606", 0, 2, error));
}

TEST_F(FakProfileRows, AMissingRowIsNamedAndNothingIsWritten) {
    AppState& state = start();
    std::string error;
    // IBOB 1, region 3: 606 has rows for region 2 only.
    EXPECT_FALSE(LoadFAKEntries(state, "606", 1, 3, error));
    EXPECT_NE(error.find("606, region 3, IBOB 1 is missing"), std::string::npos) << error;
    EXPECT_FALSE(ResetFAKProfile(state, "606", 1, 3, error));
    EXPECT_EQ(profile(state, "606", 1, 2), kIdentity);
}

}  // namespace
}  // namespace tw
