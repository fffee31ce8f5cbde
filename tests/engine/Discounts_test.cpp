// The discount row, the floor and the minimum-discount programmes on a small
// made-up customer: shipping locations 606 (Chicago) and 902 (Los Angeles),
// the default profile "ALL" and one floor setting per rule, each a value of
// its own so a test can tell which rule gave it.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <string>
#include <vector>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "engine/RateArithmetic.h"
#include "platform/db/DbError.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

// A discount row with one value for all eleven breaks.
std::string discountRow(const char* zip, int region, int ibob, const char* floor,
                        const char* percent) {
    // The three text values are quoted and the two numbers are not, so discountRow("606", 3, 1,
    // "77.00", "31.0") begins VALUES ('606', 3, 1, '77.00'. The statement names no columns, so the
    // order here must be that of the table: zip, region, IBOB, Floor, then the breaks.
    std::string sql = std::string("INSERT INTO discounts VALUES ('") + zip + "', " +
                      std::to_string(region) + ", " + std::to_string(ibob) + ", '" + floor + "'";
    // Eleven values fill the columns dmc to d30m. SQLite refuses an INSERT without a column list
    // when the number of values differs from the number of columns, so a change to the table's
    // breaks has to be followed here.
    for (int i = 0; i < 11; ++i) sql += std::string(", '") + percent + "'";
    return sql + ")";
}

// Built once and handed out by reference. The order of the statements matters to the tests: the
// inbound rows of 606 go in first, so a search that stopped at the first row of the region would
// be noticed by its value.
const std::vector<std::string>& customerRows() {
    static const std::vector<std::string> kRows = {
        // Service centres: X... PMD, U... PKR, any other PLT.
        "INSERT INTO Fullzip VALUES ('60601','C60'), ('61602','C61'), ('75201','D75'),"
        " ('90012','U90'), ('94103','U94'), ('97201','U97'), ('97301','U97'), ('98101','U98'),"
        " ('10001','X10'), ('12401','X12'), ('19103','X19'), ('33040','M33'), ('33039','M33'),"
        " ('30303','A30'), ('68102','O68')",
        "INSERT INTO tblConfig VALUES ('FLOOR_jointline','101.00'), ('FLOOR_pltintra','102.00'),"
        " ('FLOOR_pltinter','103.00'), ('FLOOR_pkrcalif','104.00'), ('FLOOR_pkrintra','105.00'),"
        " ('FLOOR_pkrinter','106.00'), ('FLOOR_pmdintra','107.00'), ('FLOOR_pmdinter','108.00'),"
        " ('FLOOR_pnqintra','109.00'), ('FLOOR_canadaus','110.00'), ('FLOOR_YTNT_us','111.00'),"
        " ('FLOOR_bcus','112.00'), ('FLOOR_flakeys','113.00')",
        "INSERT INTO AtlantaDiscZips VALUES ('30303'), ('30308')",
        "INSERT INTO shipzips VALUES ('606'), ('902')",
        "INSERT INTO states VALUES ('TX','606',3), ('IL','606',1), ('CA','606',2),"
        " ('IL','902',2), ('TX','902',4)",
        discountRow("ALL", 1, 0, "00.00", "45.0"),
        discountRow("ALL", 4, 0, "00.00", "40.0"),
        discountRow("ALL", 4, 1, "00.00", "35.0"),
        discountRow("ALL", 254, 0, "00.00", "20.0"),
        // A region's inbound row stands before its outbound one.
        discountRow("606", 3, 1, "77.00", "31.0"),
        discountRow("606", 3, 0, "88.00", "33.0"),
        discountRow("606", 2, 0, "66.00", "36.0"),
        discountRow("902", 2, 1, "55.00", "99.0"),
    };
    return kRows;
}

// One end of a lane as the tables of cases write it. The postal code and the rating code are given
// separately because they may differ: 61602 with the rating code 606 counts as the location 606. A
// case that leaves out the last member gets shipLoc false by aggregate initialization.
struct Point {
    const char* postal;
    const char* rating;
    const char* state;
    std::uint8_t country;
    bool shipLoc;
};

constexpr std::uint8_t US = kCountryUS;
constexpr std::uint8_t CA = kCountryCanada;

// Writes every field that a case sets, so one state can serve a whole table of cases without
// values of the lane before.
void place(ShipmentPoint& p, const Point& from) {
    p.PostalCode = from.postal;
    p.RatingCode = from.rating;
    p.State = from.state;
    p.Country = from.country;
    p.IsShipLoc = from.shipLoc;
    // GetFloorValue leaves the operating region it found in this field. Emptying it makes sure
    // that a region seen after a call belongs to this lane and not to the one before.
    p.RegionCode.clear();
}

// Google Test makes a new fixture for each test, so a row changed in one test does not reach
// another. Within a test the order is start(), then lane() for each case, then the function under
// test.
class DiscountsTest : public ::testing::Test {
protected:
    // The extra statements run after the customer's rows are in, so a test can pass an UPDATE or
    // DELETE that changes the standard customer instead of writing out its own.
    AppState& start(const std::vector<std::string>& extra = {}) {
        tariff.sql(customerRows()).sql(extra);
        return tariff.start();
    }
    // Also clears what the lane does not state, the offshore data and the programme flags. A test
    // that needs either must set it after this call, otherwise it is wiped before the rating runs.
    void lane(AppState& state, const Point& origin, const Point& dest) {
        place(state.rating.Origin, origin);
        place(state.rating.Dest, dest);
        state.rating.Offshore = {};
        state.rating.LaneFlags = {};
    }
    test::TinyTariff tariff;
};

// Joins the eleven breaks into one text, so that a single comparison covers them all and a failure
// shows the whole row. With row true it gives the percentages as the discount row has them, before
// a programme raised any.
std::string discounts(const AppState& state, bool row = false) {
    std::string out;
    // Break 0, the minimum charge, to break 10, both included. The texts are joined unchanged, so
    // "30" and "30.0" count as different results.
    for (int b = 0; b <= 10; ++b) {
        const BreakResult& r = state.rating.Breaks[b];
        out += (b ? " " : "") + (row ? r.RowDiscountPercent : r.DiscountPercent);
    }
    return out;
}

std::string repeated(const char* value, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? " " : "") + std::string(value);
    return out;
}

// Follows the choice of the discount row from the two ends of the lane. Each row of the customer
// has its own percentage, and most have their own floor, so the pair of values tells which row was
// taken.
TEST_F(DiscountsTest, RowOfThePricingPartyGivesDiscountsAndFloor) {
    struct Case {
        const char* name;
        Point origin, dest;
        const char* discount;  // every row as loaded
        const char* floor;
    };
    // A location's row is looked up by the region of the other end's state. From 606 to TX the
    // states table gives region 3, and the outbound row 606 3 0 has 33.0 and 88.00. To NY it gives
    // nothing, so ALL 1 0 prices the shipment, and as its floor is 00.00 the configured floor for
    // PLT to PMD, 101.00, is used.
    const std::vector<Case> cases = {
        {"third party in the US: ALL 1 0, floor PLT to PLT across states",
         {"75201", "752", "TX", US, false},
         {"61602", "616", "IL", US, false},
         "45.0",
         "103.00"},
        {"outbound from 606 to TX (region 3): 606 3 0, past its inbound row",
         {"60601", "606", "IL", US, true},
         {"75201", "752", "TX", US, false},
         "33.0",
         "88.00"},
        {"inbound from TX to 606: 606 3 1",
         {"75201", "752", "TX", US, false},
         {"61602", "606", "IL", US, true},
         "31.0",
         "77.00"},
        {"both ends locations: the origin's outbound row 606 2 0, never 902's",
         {"60601", "606", "IL", US, true},
         {"90012", "902", "CA", US, true},
         "36.0",
         "66.00"},
        {"location without a row for NY: priced as a third party, joint-line floor",
         {"60601", "606", "IL", US, true},
         {"10001", "100", "NY", US, false},
         "45.0",
         "101.00"},
        {"third party Canada to the US: ALL 4 1",
         {"M5V2T6", "M5V", "ON", CA, false},
         {"10001", "100", "NY", US, false},
         "35.0",
         "110.00"},
        {"third party US to Canada: ALL 4 0",
         {"10001", "100", "NY", US, false},
         {"M5V2T6", "M5V", "ON", CA, false},
         "40.0",
         "110.00"},
        {"third party within Canada: ALL 254 0",
         {"M5V2T6", "M5V", "ON", CA, false},
         {"H3B1A1", "H3B", "QC", CA, false},
         "20.0",
         "109.00"},
    };
    // One state for all cases: a percentage or floor left over from the case before would show as
    // a wrong value in the next one.
    AppState& state = start();
    for (const Case& c : cases) {
        lane(state, c.origin, c.dest);
        LoadShipmentDiscounts(state);
        EXPECT_EQ(discounts(state), repeated(c.discount, 11)) << c.name;
        // No programme flag is set on these lanes, so the discount in force and the row's own must
        // agree at every break.
        EXPECT_EQ(discounts(state, true), repeated(c.discount, 11)) << c.name;
        EXPECT_EQ(state.rating.Totals.Floor, c.floor) << c.name;
    }
}

// Checks the four flags together for each lane, so a lane that should set one flag also proves
// that it leaves the other three off.
TEST_F(DiscountsTest, LaneFlagsFromTheLane) {
    struct Case {
        const char* originState;
        const char* destRating;
        const char* destPostal;
        const char* destState;
        const char* offshore;
        bool northern, zip600, atlanta, eastWest;
    };
    // The cases stand on both sides of each limit: 599 and 609 are just outside the range 600 to
    // 608, and 30601 is not in AtlantaDiscZips while 30303 is. East-west needs one eastern and one
    // western province in either direction, so ON to QC does not count, nor does NL to BC, as NL
    // is in neither list.
    const std::vector<Case> cases = {
        {"NE", "752", "75201", "TX", "", true, false, false, false},
        {"MN", "752", "75201", "TX", "", true, false, false, false},
        {"ND", "752", "75201", "TX", "", true, false, false, false},
        {"SD", "752", "75201", "TX", "", true, false, false, false},
        {"IA", "752", "75201", "TX", "", false, false, false, false},
        {"TX", "070", "07072", "NJ", "PR", true, false, false, false},  // Puerto Rico gateway
        {"TX", "600", "60001", "IL", "", false, true, false, false},
        {"TX", "606", "60601", "IL", "", false, true, false, false},
        {"TX", "608", "60801", "IL", "", false, true, false, false},
        {"TX", "609", "60901", "IL", "", false, false, false, false},
        {"TX", "599", "59901", "MT", "", false, false, false, false},
        {"TX", "303", "30303", "GA", "", false, false, true, false},
        {"TX", "306", "30601", "GA", "", false, false, false, false},
        {"ON", "T2P", "T2P1A1", "AB", "", false, false, false, true},
        {"AB", "M5V", "M5V2T6", "ON", "", false, false, false, true},
        {"NS", "Y1A", "Y1A1A1", "YT", "", false, false, false, true},
        {"ON", "H3B", "H3B1A1", "QC", "", false, false, false, false},
        {"NL", "V5K", "V5K1A1", "BC", "", false, false, false, false},
        {"BC", "X0A", "X0A0H0", "NU", "", false, false, false, false},
        {"WA", "T2P", "T2P1A1", "AB", "", false, false, false, false},
    };
    AppState& state = start();
    for (const Case& c : cases) {
        // Both ends are marked as US even when the states are provinces, and the origin has no
        // postal code. The expected flags therefore rest on the state codes, the destination's
        // codes and the offshore state alone.
        lane(state, {"", "", c.originState, US, false},
             {c.destPostal, c.destRating, c.destState, US, false});
        // Set after lane(), which clears the offshore data. With PR here the origin TX counts as
        // northern, although TX by itself does not.
        state.rating.Offshore.StateCode = c.offshore;
        state.rating.LaneFlags = {true, true, true, true};  // cleared first
        SetLaneFlags(state);
        const DiscountProgramFlags& f = state.rating.LaneFlags;
        const std::string name = std::string(c.originState) + " to " + c.destPostal;
        EXPECT_EQ(f.NorthernStateOrPR, c.northern) << name;
        EXPECT_EQ(f.DestZip600To608, c.zip600) << name;
        EXPECT_EQ(f.DestAtlantaZip, c.atlanta) << name;
        EXPECT_EQ(f.CanadaEastWest, c.eastWest) << name;
    }
}

// Shows how the flags combine with the row. Each programme has its own minimum for each break, and
// the highest of the row's value and the minimums that apply is used.
TEST_F(DiscountsTest, ProgrammesRaiseDiscountsToTheirMinimums) {
    struct Case {
        const char* name;
        DiscountProgramFlags flags;  // northern, 600-608, Atlanta, east-west
        const char* row;             // the row's value at every break
        std::string expected;        // rows 0-10
    };
    // With northern and 600-608 on a row of 25.0, breaks 0 to 6 take the higher of 52.0 and 30.0,
    // and breaks 7 to 10 the higher of 52.0 and 65.0. The row "30" shows that the comparison is by
    // number and that only a lower value is replaced: 30 equals the minimum of 30.0, so its text
    // stays as it was.
    const std::vector<Case> cases = {
        {"northern, 40.0", {true, false, false, false}, "40.0", repeated("52.0", 11)},
        {"northern, 60.0: already above",
         {true, false, false, false},
         "60.0",
         repeated("60.0", 11)},
        {"600-608, 25.0",
         {false, true, false, false},
         "25.0",
         "30.0 30.0 30.0 30.0 30.0 30.0 30.0 65.0 65.0 65.0 65.0"},
        {"Atlanta, 25.0: the minimum charge row stays",
         {false, false, true, false},
         "25.0",
         "25.0 30.0 30.0 52.0 52.0 52.0 52.0 65.0 65.0 65.0 65.0"},
        {"east-west, 20.0: rows 0-4 stay",
         {false, false, false, true},
         "20.0",
         "20.0 20.0 20.0 20.0 20.0 30.0 40.0 50.0 50.0 50.0 50.0"},
        {"northern and east-west, 20.0: the higher minimum",
         {true, false, false, true},
         "20.0",
         repeated("52.0", 11)},
        {"northern and 600-608, 25.0",
         {true, true, false, false},
         "25.0",
         "52.0 52.0 52.0 52.0 52.0 52.0 52.0 65.0 65.0 65.0 65.0"},
        {"600-608 with a row equal to the minimum as \"30\": kept as written",
         {false, true, false, false},
         "30",
         "30 30 30 30 30 30 30 65.0 65.0 65.0 65.0"},
        {"no flag, 5.0", {false, false, false, false}, "5.0", repeated("5.0", 11)},
    };
    AppState& state = start();
    for (const Case& c : cases) {
        lane(state, {"75201", "752", "TX", US, false}, {"61602", "616", "IL", US, false});
        // Puts one placeholder behind each break column, eleven in all, to match the eleven values
        // bound below. As these are all the same text, the order in which they are bound does not
        // matter.
        std::string update = "UPDATE discounts SET ";
        for (const char* col :
             {"dmc", "dL5C", "d5c", "d1m", "d2m", "d5m", "d10m", "d15m", "d20m", "d25m", "d30m"}) {
            update += std::string(col) + " = ?" + (std::string(col) == "d30m" ? "" : ", ");
        }
        // The customer has a single ALL row for region 1, the one with IBOB 0, so no condition on
        // IBOB is needed to reach just the row that prices this lane.
        update += " WHERE zip = 'ALL' AND region = 1";
        // Bound as strings and not as numbers, because the case with "30" depends on the way the
        // percentage is written.
        state.db().dbTariff->execute(update, std::vector<Value>(11, std::string(c.row)));
        // Set by hand after lane() has cleared them. SetLaneFlags is not called, since TX to 61602
        // would earn no flag. LoadShipmentDiscounts takes the flags as it finds them, so a caller
        // has to set them before loading.
        state.rating.LaneFlags = c.flags;
        LoadShipmentDiscounts(state);
        EXPECT_EQ(discounts(state), c.expected) << c.name;
        // A programme raises only the discount in force. The row's percentage is kept beside it,
        // so both can still be told apart after the loading.
        EXPECT_EQ(discounts(state, true), repeated(c.row, 11)) << c.name << ": the row's own";
    }
}

// The default rows have a floor of 00.00, which counts as none, so each result here comes from the
// FLOOR_ settings, chosen by the operating regions, the states and a few special postal codes.
TEST_F(DiscountsTest, ThirdPartyFloorOfTheOperatingRegions) {
    struct Case {
        Point origin, dest;
        const char* floor;
        const char* rule;
    };
    // Special rules go before the general ones. 90012 and 94103 have service centres beginning
    // with U, so both are PKR and in one state, but CA has its own floor of 104.00 instead of
    // 105.00. In the same way 33040 gives 113.00 although its centre M33 makes it PLT, and V5K
    // gives 112.00 instead of the 110.00 for other Canadian codes.
    const std::vector<Case> cases = {
        {{"60601", "606", "IL", US}, {"61602", "616", "IL", US}, "102.00", "PLTPLT same state"},
        {{"60601", "606", "IL", US}, {"75201", "752", "TX", US}, "103.00", "PLTPLT"},
        {{"90012", "900", "CA", US}, {"94103", "941", "CA", US}, "104.00", "PKRPKR in CA"},
        {{"97201", "972", "OR", US}, {"97301", "973", "OR", US}, "105.00", "PKRPKR same state"},
        {{"97201", "972", "OR", US}, {"98101", "981", "WA", US}, "106.00", "PKRPKR"},
        {{"10001", "100", "NY", US}, {"12401", "124", "NY", US}, "107.00", "PMDPMD same state"},
        {{"10001", "100", "NY", US}, {"19103", "191", "PA", US}, "108.00", "PMDPMD"},
        {{"90012", "900", "CA", US}, {"10001", "100", "NY", US}, "101.00", "PKRPMD joint line"},
        {{"10001", "100", "NY", US}, {"60601", "606", "IL", US}, "101.00", "PMDPLT joint line"},
        {{"75201", "752", "TX", US}, {"97201", "972", "OR", US}, "101.00", "PLTPKR joint line"},
        {{"M5V2T6", "M5V", "ON", CA}, {"H3B1A1", "H3B", "QC", CA}, "109.00", "PNQPNQ"},
        {{"V5K1A1", "V5K", "BC", CA}, {"10001", "100", "NY", US}, "112.00", "listed BC code"},
        {{"V8W1A1", "V8W", "BC", CA}, {"10001", "100", "NY", US}, "110.00", "BC code not listed"},
        {{"Y1A1A1", "Y1A", "YT", CA}, {"10001", "100", "NY", US}, "111.00", "from Yukon"},
        {{"10001", "100", "NY", US}, {"X1A1A1", "X1A", "NT", CA}, "111.00", "to the territories"},
        {{"60601", "606", "IL", US}, {"V6B1A1", "V6B", "BC", CA}, "112.00", "to a listed code"},
        {{"97201", "972", "OR", US}, {"T2P1A1", "T2P", "AB", CA}, "110.00", "PKRPNQ"},
        {{"75201", "752", "TX", US}, {"33040", "330", "FL", US}, "113.00", "Florida Keys"},
        {{"75201", "752", "TX", US}, {"33039", "330", "FL", US}, "103.00", "33039 not a Key"},
        {{"77777", "777", "TX", US}, {"75201", "752", "TX", US}, "102.00", "no Fullzip row: PLT"},
    };
    AppState& state = start();
    for (const Case& c : cases) {
        lane(state, c.origin, c.dest);
        // The states are passed as arguments as well as standing in the two points. A caller must
        // keep them the same as the lane's, as is done here.
        EXPECT_EQ(GetFloorValue(state, c.origin.state, c.dest.state), c.floor)
            << c.origin.postal << " to " << c.dest.postal << ": " << c.rule;
    }
    // The floor is not looked at this time, only the regions that the call leaves in the two
    // points. V5K1A1 has no Fullzip row either, yet it becomes PNQ, not the PLT that an unlisted
    // US code gets.
    lane(state, {"90012", "900", "CA", US}, {"V5K1A1", "V5K", "BC", CA});
    GetFloorValue(state, "CA", "BC");
    EXPECT_EQ(state.rating.Origin.RegionCode, "PKR");
    EXPECT_EQ(state.rating.Dest.RegionCode, "PNQ");
}

// The configured floor is only a fallback for lanes that touch the US: when the default row that
// fits the direction has a floor above zero, that one is used.
TEST_F(DiscountsTest, DefaultProfilesOwnPositiveFloorWins) {
    // The floor of 95.00 is below the 112.00 of FLOOR_bcus and is still expected, so the row's
    // floor replaces the setting and is not compared with it for the higher one. '0' counts as no
    // floor, just as '00.00' does.
    AppState& state = start({"UPDATE discounts SET Floor = '125.00' WHERE zip='ALL' AND region=1",
                             "UPDATE discounts SET Floor = '95.00' WHERE zip='ALL' AND region=4 "
                             "AND IBOB=1",
                             "UPDATE discounts SET Floor = '0' WHERE zip='ALL' AND region=4 "
                             "AND IBOB=0",
                             "UPDATE discounts SET Floor = '99.00' WHERE zip='ALL' AND "
                             "region=254"});
    struct Case {
        Point origin, dest;
        const char* floor;
        const char* why;
    };
    const std::vector<Case> cases = {
        {{"60601", "606", "IL", US}, {"61602", "616", "IL", US}, "125.00", "ALL 1 0 over pltintra"},
        {{"75201", "752", "TX", US}, {"33040", "330", "FL", US}, "125.00", "over Florida Keys"},
        {{"V5K1A1", "V5K", "BC", CA}, {"10001", "100", "NY", US}, "95.00", "ALL 4 1 over bcus"},
        {{"10001", "100", "NY", US}, {"V5K1A1", "V5K", "BC", CA}, "112.00", "ALL 4 0 is 0: bcus"},
        {{"M5V2T6", "M5V", "ON", CA},
         {"H3B1A1", "H3B", "QC", CA},
         "109.00",
         "within Canada the default profile's floor is not looked at"},
    };
    for (const Case& c : cases) {
        lane(state, c.origin, c.dest);
        EXPECT_EQ(GetFloorValue(state, c.origin.state, c.dest.state), c.floor) << c.why;
    }
}

// Tests the two lookups by themselves. FindDiscountRecord takes the region before the IBOB, and
// its result is both the return value and the row on which rsDiscounts is left.
TEST_F(DiscountsTest, FindDiscountRecordAndDiscountRegion) {
    AppState& state = start();
    EXPECT_TRUE(FindDiscountRecord(state, "606", 3, 0));
    EXPECT_EQ(state.db().rsDiscounts->text("Floor"), "88.00");  // past the inbound row
    EXPECT_TRUE(FindDiscountRecord(state, "606", 3, 1));
    EXPECT_EQ(state.db().rsDiscounts->text("Floor"), "77.00");
    EXPECT_FALSE(FindDiscountRecord(state, "606", 3, 2));
    // After a failed search the record set stands at its end and not on the row found before, so a
    // caller cannot go on reading 606's inbound row by accident.
    EXPECT_TRUE(state.db().rsDiscounts->eof());
    EXPECT_FALSE(FindDiscountRecord(state, "902", 2, 0));  // only its inbound row
    // The zip has to match as a whole: "60" is the beginning of 606 but finds nothing.
    EXPECT_FALSE(FindDiscountRecord(state, "60", 3, 0));

    // The state comes first and the location second. The same state may lie in different regions
    // for different locations, as TX does with 3 for 606 and 4 for 902.
    EXPECT_EQ(GetDiscountRegion(state, "TX", "606"), 3);
    EXPECT_EQ(GetDiscountRegion(state, "TX", "902"), 4);
    EXPECT_EQ(GetDiscountRegion(state, "NY", "606"), 0);  // no row for the state
    EXPECT_EQ(GetDiscountRegion(state, "TX", "T2P"), 0);  // no rows at all
}

// A region of 0 lets a location fall back to the default profile, but once a region is found its
// row must be there. An absent row or an empty field stops the rating with a DbError instead of a
// discount of zero.
TEST_F(DiscountsTest, AMissingRowOrEmptyFieldIsRefusedNamingIt) {
    // Each statement takes away one thing. The outbound row 606 3 0 stays when the inbound one is
    // deleted, so the third case also shows that the other direction's row is not used in its
    // place.
    AppState& state = start({"DELETE FROM discounts WHERE zip='ALL' AND region=254",
                             "UPDATE discounts SET d5m = NULL WHERE zip='ALL' AND region=4 AND "
                             "IBOB=1",
                             "DELETE FROM discounts WHERE zip='606' AND region=3 AND IBOB=1",
                             "UPDATE discounts SET Floor = NULL WHERE zip='606' AND region=2"});
    struct Case {
        Point origin, dest;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"M5V2T6", "M5V", "ON", CA},
         {"H3B1A1", "H3B", "QC", CA},
         "The discount row ALL, region 254, IBOB 0 is missing"},
        {{"M5V2T6", "M5V", "ON", CA},
         {"10001", "100", "NY", US},
         "The discount row ALL, region 4, IBOB 1 has no d5m"},
        {{"75201", "752", "TX", US},
         {"61602", "606", "IL", US, true},
         "The discount row 606, region 3, IBOB 1 is missing"},
        {{"60601", "606", "IL", US, true},
         {"90012", "902", "CA", US},
         "The discount row 606, region 2, IBOB 0 has no Floor"},
    };
    for (const Case& c : cases) {
        lane(state, c.origin, c.dest);
        // Without the ADD_FAILURE a call that throws nothing would pass unnoticed. It does not end
        // the test, so the remaining cases still run.
        try {
            LoadShipmentDiscounts(state);
            ADD_FAILURE() << "no error; expected: " << c.message;
        } catch (const DbError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// The discount row of a pricing key is read and checked once, then given
// again while the table is unchanged: a change saved by this copy of the
// program or committed by another is seen by the next rating, a field
// emptied since is refused again.
TEST_F(DiscountsTest, TheNextRatingSeesTheRowAsChangedByEitherCopy) {
    AppState& state = start();
    const Point from{"75201", "752", "TX", US, false}, to{"61602", "616", "IL", US, false};
    // Places the lane again on every call, which also clears the flags, so two results can differ
    // only through the discount table.
    const auto rate = [&] {
        lane(state, from, to);
        LoadShipmentDiscounts(state);
        return discounts(state) + " / " + state.rating.Totals.Floor;
    };
    const std::string third = " / 103.00";  // PLT to PLT across states
    // The first call reads the row and the second is given the kept one. These are ASSERTs because
    // the later steps mean nothing unless both agree at the start.
    ASSERT_EQ(rate(), repeated("45.0", 11) + third);
    ASSERT_EQ(rate(), repeated("45.0", 11) + third);
    state.db().dbTariff->execute(
        "UPDATE discounts SET dmc = '47.5' WHERE zip = 'ALL' AND region = 1");
    // Only dmc was changed, so break 0 alone moves to 47.5 and the other ten stay at 45.0.
    EXPECT_EQ(rate(), "47.5 " + repeated("45.0", 10) + third);
    {
        // A second connection to the same file plays the other copy of the program. The block
        // closes it again before the next rating, and its update is committed by then, as it runs
        // outside a transaction.
        SQLite::Database other(UserDatabasePath(state.paths), SQLite::OPEN_READWRITE);
        other.exec(
            "UPDATE discounts SET d30m = '49.0', Floor = '150.00' WHERE zip = 'ALL'"
            " AND region = 1");
    }
    // The earlier 47.5 is still there beside the new 49.0. The floor is now 150.00 because a
    // default row's own positive floor goes before the 103.00 of the settings.
    EXPECT_EQ(rate(), "47.5 " + repeated("45.0", 9) + " 49.0 / 150.00");
    {
        SQLite::Database other(UserDatabasePath(state.paths), SQLite::OPEN_READWRITE);
        other.exec("UPDATE discounts SET d5c = NULL WHERE zip = 'ALL' AND region = 1");
    }
    // Rated twice, since the first refusal must not leave a row behind that the second rating
    // would accept as already checked.
    for (int time = 0; time < 2; ++time) {
        try {
            rate();
            ADD_FAILURE() << "an emptied field was not refused";
        } catch (const DbError& e) {
            EXPECT_EQ(std::string(e.what()), "The discount row ALL, region 1, IBOB 0 has no d5c");
        }
    }
}

// The rating reads each loaded percentage at the number of its text: from
// the kept row, from the row read again after a change, raised by a
// programme, and back to the kept row's own when the programme no longer
// applies. Probed with the net of $200.00 at breaks 0 and 10:
// 200 - (percent / 100 x 200 + 0.00001).
TEST_F(DiscountsTest, LoadedPercentsAreRatedAtTheNumbersOfTheirTexts) {
    // The steps build on each other: a change to the row stays for the steps after it, so their
    // order cannot be altered without new expected values.
    struct Step {
        const char* change;
        const char* update;  // applied to the ALL 1 0 row first, or ""
        bool northern;
        const char* net0;
        const char* net10;
        const char* arithmetic;
    };
    // The third step takes the higher of 7.5 and 52.0, which leaves 200 - 104 = 96.00 at break 0.
    // The fourth must return to 185.00 there, so raising a percentage may not write into the kept
    // row.
    const Step steps[] = {
        {"as shipped", "", false, "110.00", "110.00", "45.0% of 200 = 90.00"},
        {"dmc changed to 07.5",
         "UPDATE discounts SET dmc = '07.5' WHERE zip = 'ALL' AND region = 1", false, "185.00",
         "110.00", "7.5% of 200 = 15.00, not 7% = 14.00"},
        {"northern lane", "", true, "96.00", "96.00", "raised to 52.0%: 104.00"},
        {"northern no more", "", false, "185.00", "110.00", "the kept row's own again"},
    };
    AppState& state = start();
    for (const Step& s : steps) {
        if (*s.update) state.db().dbTariff->execute(s.update);
        lane(state, {"75201", "752", "TX", US, false}, {"61602", "616", "IL", US, false});
        // Comes after lane(), which sets the flag back to false, and before the loading, which
        // applies it.
        state.rating.LaneFlags.NorthernStateOrPR = s.northern;
        LoadShipmentDiscounts(state);
        EXPECT_EQ(NetOfDiscountText(state, 200.0f, 0), s.net0) << s.change << ": " << s.arithmetic;
        EXPECT_EQ(NetOfDiscountText(state, 200.0f, 10), s.net10)
            << s.change << ": " << s.arithmetic;
    }
}

// These functions look only at the text they are given, so the test needs no fixture and no
// database.
TEST(DiscountLists, FloridaKeysBritishColumbiaAndProvinces) {
    // The listed zips are not one range: 33039 lies between 33037 and 33040 and is not a Key, and
    // 33046 follows directly on 33045. A code cut short, such as 3304, and an empty one give
    // false.
    for (const char* zip : {"33001", "33036", "33037", "33040", "33045", "33050", "33051", "33070"})
        EXPECT_TRUE(IsFloridaKeysZip(zip)) << zip;
    for (const char* zip : {"33039", "33046", "33002", "34040", "3304", ""})
        EXPECT_FALSE(IsFloridaKeysZip(zip)) << zip;
    // Three characters are enough, as V0X shows, and a full code is judged by its beginning.
    // Capitals are required: v5k1a1 is not found although V5K1A1 is.
    for (const char* code : {"V0M1A0", "V0X", "V1M2B3", "V2P", "V5K1A1", "V6B", "V7Y1A1"})
        EXPECT_TRUE(IsListedBCPostal(code)) << code;
    for (const char* code : {"V8W1A1", "V0N", "V2A", "V7Z", "v5k1a1", "T5K", ""})
        EXPECT_FALSE(IsListedBCPostal(code)) << code;
    for (const char* code : {"NB", "NS", "PE", "ON", "QC"}) {
        EXPECT_TRUE(IsEasternProvince(code)) << code;
        EXPECT_FALSE(IsWesternProvince(code)) << code;
    }
    for (const char* code : {"SK", "MB", "AB", "BC", "NT", "YT"}) {
        EXPECT_TRUE(IsWesternProvince(code)) << code;
        EXPECT_FALSE(IsEasternProvince(code)) << code;
    }
    // Neither function is the opposite of the other. For NL, NU and an empty code both say no, so
    // a caller may not take "not eastern" to mean western.
    for (const char* code : {"NL", "NU", "NY", "on", ""}) {
        EXPECT_FALSE(IsEasternProvince(code)) << code;
        EXPECT_FALSE(IsWesternProvince(code)) << code;
    }
}

}  // namespace
}  // namespace tw
