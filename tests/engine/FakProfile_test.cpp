// FAK profiles on a small made-up customer: which profile prices the
// shipment, how a line's class is mapped, what the quote shows.
// Class list (index): 50 (0), 55 (1), 60 (2), 65 (3), 70 (4), 77.5 (5),
// 85 (6), 92.5 (7), 100 (8), 110 (9), 125 (10), ... 500 (17).

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/FakProfile.h"
#include "platform/db/DbError.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

// The identity profile with some classes rated at other indexes.
std::string profileWith(const std::map<int, const char*>& changes) {
    // A profile holds two digits for each class index, so the entry for index i starts at
    // character 2 * i. {6, "08"} overwrites characters 12 and 13 and rates class 85 as class 100.
    // The new text must be two characters long, or all later entries would shift.
    std::string profile = kIdentityProfile;
    for (const auto& [index, to] : changes) profile.replace(2 * index, 2, to);
    return profile;
}

// Takes the region before the IBOB, in the order of the table's columns. FindFAKRecord takes them
// the other way round.
std::string fakRow(const char* zip, int region, int ibob, const std::string& profile) {
    return std::string("INSERT INTO faktable VALUES ('") + zip + "', " + std::to_string(region) +
           ", " + std::to_string(ibob) + ", '" + profile + "')";
}

constexpr std::uint8_t US_ = kCountryUS;
constexpr std::uint8_t CA_ = kCountryCanada;

struct Point {
    const char* rating;
    const char* state;
    std::uint8_t country;
    bool shipLoc;
};

class FakTest : public ::testing::Test {
protected:
    // The standard rows go in before the extra ones, so an extra statement can update a profile
    // that is already there. Each profile changes different classes, which lets the rated classes
    // tell which row was used.
    AppState& start(const std::vector<std::string>& extra = {}) {
        tariff
            .sql({"INSERT INTO states VALUES ('TX','606',3), ('IL','606',1)",
                  fakRow("ALL", 1, 0, kIdentityProfile), fakRow("ALL", 4, 0, kIdentityProfile),
                  // Canada to the US rates 85 at 100.
                  fakRow("ALL", 4, 1, profileWith({{6, "08"}})),
                  // Within Canada 50 at 55 and 70 at 100.
                  fakRow("ALL", 254, 0, profileWith({{0, "01"}, {4, "08"}})),
                  // 606's inbound row stands before its outbound one; 100 at 70
                  // outbound, 85 at 77.5 inbound.
                  fakRow("606", 3, 1, profileWith({{6, "05"}})),
                  fakRow("606", 3, 0, profileWith({{8, "04"}})),
                  "INSERT INTO faktable VALUES ('606', 1, 0, NULL)",
                  // Another location right after 606 in the index.
                  fakRow("607", 1, 1, profileWith({{8, "17"}}))})
            .sql(extra);
        return tariff.start();
    }
    // Puts the state back to a known start before each use: both ends of the lane, five lines and
    // an empty result.
    void shipment(AppState& state, const Point& origin, const Point& dest) {
        RatingContext& r = state.rating;
        for (auto [p, from] : {std::pair{&r.Origin, origin}, std::pair{&r.Dest, dest}}) {
            p->RatingCode = from.rating;
            p->State = from.state;
            p->Country = from.country;
            p->IsShipLoc = from.shipLoc;
        }
        const std::array<const char*, 5> weights = {"500", "300", "", " ", ""};
        for (int i = 0; i < 5; ++i) {
            r.Lines[i].Weight = weights[i];
            // Neither "kept" nor "old" is a class, so a line that still shows one of them was not
            // written to by ApplyFAKProfile.
            r.Lines[i].RatedClass = "kept";
            r.Lines[i].EnteredClass = "old";
        }
        r.Fak = {};
    }
    test::TinyTariff tariff;
};

// Joins one field of all five lines, chosen by a pointer to member, so rated and entered classes
// share the same code. An empty field still gets its separating space, which is why some expected
// texts end in spaces.
template <class Field>
std::string joined(const AppState& state, Field ShipmentLine::*field) {
    std::string out;
    for (int i = 0; i < 5; ++i) out += (i ? " " : "") + state.rating.Lines[i].*field;
    return out;
}

const std::array<std::string, 5> kEntered = {"100", "85", "70", "77.5", "50"};

// Follows the choice of the profile through both ends of the lane, and the two regions that the
// choice leaves in Fak.
TEST_F(FakTest, ProfileThatPricesTheShipmentMapsTheLinesWithAWeight) {
    struct Case {
        const char* name;
        Point origin, dest;
        bool applied;
        const char* rated;    // lines 0-4; lines 2-4 have no weight
        const char* entered;  // "old" when nothing was written
        int profileRegion, outboundRegion;
    };
    // Inbound from TX to 606 uses 606 3 1: class 85 has index 6, the profile holds 05 there, and
    // index 5 is 77.5. When the result is the identity, or there is no profile, nothing is written
    // to the lines. When one applies, EnteredClass is filled on all five lines but RatedClass only
    // on those with a weight.
    const std::vector<Case> cases = {
        {"US third party: ALL 1 0 is the identity",
         {"752", "TX", US_, false},
         {"616", "IL", US_, false},
         false,
         "kept kept kept kept kept",
         "old old old old old",
         1,
         0},
        {"outbound 606 to TX: 606 region 3 rates 100 at 70",
         {"606", "IL", US_, true},
         {"752", "TX", US_, false},
         true,
         "70 85 kept kept kept",
         "100 85 70 77.5 50",
         1,
         3},
        {"inbound TX to 606: 85 at 77.5",
         {"752", "TX", US_, false},
         {"606", "IL", US_, true},
         true,
         "100 77.5 kept kept kept",
         "100 85 70 77.5 50",
         3,
         0},
        {"outbound 606 within IL: its empty profile is the identity",
         {"606", "IL", US_, true},
         {"616", "IL", US_, false},
         false,
         "kept kept kept kept kept",
         "old old old old old",
         1,
         1},
        {"outbound 606 to NY: no state row, region 0, no profile",
         {"606", "IL", US_, true},
         {"100", "NY", US_, false},
         false,
         "kept kept kept kept kept",
         "old old old old old",
         1,
         0},
        {"Canada to the US: ALL 4 1 rates 85 at 100",
         {"M5V", "ON", CA_, false},
         {"100", "NY", US_, false},
         true,
         "100 100 kept kept kept",
         "100 85 70 77.5 50",
         4,
         0},
        {"the US to Canada: ALL 4 0 is the identity",
         {"100", "NY", US_, false},
         {"M5V", "ON", CA_, false},
         false,
         "kept kept kept kept kept",
         "old old old old old",
         4,
         0},
        {"within Canada: ALL 254 0",
         {"M5V", "ON", CA_, false},
         {"H3B", "QC", CA_, false},
         true,
         "100 85 kept kept kept",
         "100 85 70 77.5 50",
         254,
         0},
    };
    AppState& state = start();
    for (const Case& c : cases) {
        shipment(state, c.origin, c.dest);
        ApplyFAKProfile(state, kEntered);
        EXPECT_EQ(state.rating.Fak.FakApplied, c.applied) << c.name;
        EXPECT_EQ(joined(state, &ShipmentLine::RatedClass), c.rated) << c.name;
        EXPECT_EQ(joined(state, &ShipmentLine::EnteredClass), c.entered) << c.name;
        // An outbound location leaves ProfileRegion at 1, the region of the default row, and puts
        // its own region in OutboundRegion. An inbound location has its region in ProfileRegion.
        EXPECT_EQ(state.rating.Fak.ProfileRegion, c.profileRegion) << c.name;
        EXPECT_EQ(state.rating.Fak.OutboundRegion, c.outboundRegion) << c.name;
    }
}

// The default profile is looked at first for an outbound shipment, and the location's own profile
// has a turn only when the default one is the identity.
TEST_F(FakTest, ADefaultProfileThatIsNotTheIdentityHidesTheLocations) {
    AppState& state = start({"UPDATE faktable SET profil = '" + profileWith({{8, "10"}}) +
                             "' WHERE zip = 'ALL' AND region = 1"});
    shipment(state, {"606", "IL", US_, true}, {"752", "TX", US_, false});
    ApplyFAKProfile(state, kEntered);
    EXPECT_TRUE(state.rating.Fak.FakApplied);
    // 100 at 125 by ALL, not at 70 by 606; 606's region never looked up.
    EXPECT_EQ(joined(state, &ShipmentLine::RatedClass), "125 85 kept kept kept");
    EXPECT_EQ(state.rating.Fak.OutboundRegion, 0);
}

TEST_F(FakTest, ClassesAsTheCallerHasThemAreMapped) {
    AppState& state = start();
    // Within Canada: classes derived from densities, one of them no freight
    // class at all ("abc" maps as 50, rated at 55).
    shipment(state, {"M5V", "ON", CA_, false}, {"H3B", "QC", CA_, false});
    // The class to map comes from the argument and not from the line: "70" gives 100, while
    // mapping this "400" would have left another result.
    state.rating.Lines[0].RatedClass = "400";  // what the class box might hold
    ApplyFAKProfile(state, {"70", "abc", "50", "", ""});
    EXPECT_EQ(joined(state, &ShipmentLine::RatedClass), "100 55 kept kept kept");
    EXPECT_EQ(joined(state, &ShipmentLine::EnteredClass), "70 abc 50  ");
}

TEST_F(FakTest, DisplayLineClassShowsTheClassAsEnteredWhileAProfileApplies) {
    AppState& state = start();
    shipment(state, {"606", "IL", US_, true}, {"752", "TX", US_, false});
    ApplyFAKProfile(state, kEntered);
    // The rated class is passed in, but while a profile applies the line's EnteredClass is shown
    // in its place.
    EXPECT_EQ(DisplayLineClass(state, state.rating.Lines[0].RatedClass, 0), "100");  // rated 70
    EXPECT_EQ(DisplayLineClass(state, state.rating.Lines[1].RatedClass, 1), "85");
    shipment(state, {"752", "TX", US_, false}, {"616", "IL", US_, false});
    ApplyFAKProfile(state, kEntered);
    // This shipment has no profile in force, so the text that was passed comes back, whatever the
    // line holds.
    EXPECT_EQ(DisplayLineClass(state, "92.5", 0), "92.5");
}

// The IBOB comes before the region here, so ("606", 0, 3) is the outbound row of region 3. A row
// is taken only when zip, IBOB and region all match.
TEST_F(FakTest, FindFAKRecordStaysWithinTheZipsRows) {
    AppState& state = start();
    EXPECT_TRUE(FindFAKRecord(state, "606", 0, 3));
    EXPECT_EQ(state.db().rsFAKTable->text("profil"), profileWith({{8, "04"}}));
    EXPECT_TRUE(FindFAKRecord(state, "606", 1, 3));
    EXPECT_EQ(state.db().rsFAKTable->text("profil"), profileWith({{6, "05"}}));
    EXPECT_FALSE(FindFAKRecord(state, "606", 1, 1));  // 607's row follows: not taken
    EXPECT_FALSE(FindFAKRecord(state, "60", 0, 3));
    EXPECT_FALSE(FindFAKRecord(state, "999", 0, 1));
}

TEST_F(FakTest, GetFAKClassThroughTheCurrentProfile) {
    // The classes have the indexes 0 to 17, so the 18 put at position 3 of BAD points just past
    // the last one. SHORT has entries for the first four classes only.
    AppState& state =
        start({fakRow("BAD", 1, 0, profileWith({{3, "18"}})), fakRow("SHORT", 1, 0, "00010203")});
    // GetFAKClass reads the profile of the row on which rsFAKTable stands, so a successful search
    // has to come first. The ASSERT stops the test if there is no such row.
    ASSERT_TRUE(FindFAKRecord(state, "ALL", 0, 254));
    // The class is matched by its text: "92.50" is not "92.5" and maps like an unknown class as
    // index 0, which this profile rates as 01, class 55. The empty text goes the same way.
    const std::vector<std::pair<const char*, float>> cases = {
        {"50", 55}, {"70", 100}, {"77.5", 77.5f}, {"500", 500}, {"92.50", 55}, {"", 55}};
    for (const auto& [cls, rated] : cases) EXPECT_EQ(GetFAKClass(state, cls), rated) << cls;

    ASSERT_TRUE(FindFAKRecord(state, "BAD", 0, 1));
    // Only the entry that is asked for is checked, so class 60 at position 2 still works in the
    // profile whose position 3 is refused.
    EXPECT_EQ(GetFAKClass(state, "60"), 60);
    try {
        GetFAKClass(state, "65");
        ADD_FAILURE() << "position 3 holds 18";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find(profileWith({{3, "18"}})), std::string::npos)
            << e.what();
    }
    // Positions past a short profile read 0: class 50.
    ASSERT_TRUE(FindFAKRecord(state, "SHORT", 0, 1));
    EXPECT_EQ(GetFAKClass(state, "65"), 65);
    EXPECT_EQ(GetFAKClass(state, "100"), 50);
}

}  // namespace
}  // namespace tw
