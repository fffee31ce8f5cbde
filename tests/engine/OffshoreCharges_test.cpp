// The charges beyond the mainland gateway, on a made-up tariff holding the
// sample tariff's offshore constants and rate rows. Every expected amount is
// worked out by hand in its table row.

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/OffshoreCharges.h"
#include "engine/Settings.h"
#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"
#include "support/AppFolder.h"
#include "support/TempDir.h"

namespace tw {
namespace {

// The sample tariff's constants.
const char* const kSettings =
    "INSERT INTO tblConfig VALUES"
    " ('PR_bunker_ocean', '0.10'), ('AK_FSC', '16.5'), ('AK_AIR_FSC', '22.0'),"
    " ('AK_SPECIAL_FSC', '12.0'), ('HI_FSC', '14.50'),"
    " ('PR_XCV_outbound_CFT', '4.25'), ('PR_XCV_outbound_CWT', '11.50'), ('PR_XCV_floor', "
    "'175.00'),"
    " ('PR_NJV_outbound_CFT', '3.95'), ('PR_NJV_outbound_CWT', '10.75'), ('PR_NJV_floor', "
    "'160.00'),"
    " ('HI_OCEAN_L400', '9.85'), ('HI_OCEAN_L800', '9.10'), ('HI_OCEAN_M800', '8.40'),"
    " ('HI_OCEAN_min', '185.00'), ('HI_WHARFAGE_CFT', '0.45'), ('HI_WHARFAGE_min', '25.00'),"
    " ('HI_TERMINAL_CFT', '0.60'), ('HI_TERMINAL_MIN', '35.00'), ('HI_DOCK_PORT_CFT', '0.55'),"
    " ('HI_DOCK_PORT_MIN', '40.00'), ('HI_DOCK_CAL_CFT', '0.85'), ('HI_DOCK_CAL_MIN', '60.00'),"
    " ('HI_BARGE_CFT', '1.25'), ('HI_BARGE_MIN', '75.00'), ('HI_BARGE_HM_CFT', '1.75'),"
    " ('HI_BARGE_HM_MIN', '110.00'), ('HI_HMOcean_CFT', '2.10'), ('HI_HMOcean_MIN', '150.00'),"
    " ('HI_WILLCALL_OAHU_CFT', '0.50'), ('HI_WILLCALL_OAHU_minchg', '30.00'),"
    " ('HI_WILLCALL_MAUI_CFT', '0.65'), ('HI_WILLCALL_MAUI_minchg', '40.00'),"
    " ('HI_WILLCALL_KAUI_CFT', '0.70'), ('HI_WILLCALL_KAUI_minchg', '45.00'),"
    " ('HI_WILLCALL_HAWAI_CFT', '0.75'), ('HI_WILLCALL_HAWAI_minchg', '50.00')";

// Sample rows. "AK Rates" in cents: minimum, then breaks 1-5 (up to 1,000,
// 2,000, 5,000, 10,000 and 32,000 lb).
const std::vector<std::string> kRateRows = {
    "INSERT INTO \"AK Air Rates\" VALUES (101, 145.00, 68.50, 79.25, 92.00),"
    " (100, 120.00, 60.00, 70.00, 80.00)",
    "INSERT INTO \"AK Rates\" VALUES"
    " ('z5c100', 5, '100', 27500, 16500, 14025, 11880, 10230, 9075),"
    " ('z5c70', 5, '70', 27500, 14520, 12342, 10454, 9002, 7986),"
    " ('z5c77.5', 5, '77.5', 27500, 14850, 12623, 10692, 9207, 8168),"
    " ('z5c60', 5, '60', 27500, 13860, 11781, 9979, 8593, 7623),"
    " ('z5c50', 5, '50', 27500, 13200, 11220, 9504, 8184, 7260),"
    " ('z1c100', 1, '100', 17500, 10500, 8925, 7560, 6510, 5775),"
    // Zone 100 is the last zone rated on its own row.
    " ('z100c100', 100, '100', 20000, 11000, 9350, 7920, 6820, 6050),"
    // A made-up zone whose minimum stands above its small shipments.
    " ('z2c100', 2, '100', 999900, 12000, 10200, 8640, 7440, 6600)",
    "INSERT INTO \"HI Rates\" VALUES (1, 45.00, 1.10, 1.00, 0.92, 0.85, 0.80),"
    " (5, 65.00, 1.55, 1.42, 1.31, 1.21, 1.13)",
    "INSERT INTO \"PR charges\" VALUES (1, 0.85, 55.00, 4.10, 3.60, 3.20, 650.00)",
    "INSERT INTO Fullzip VALUES ('90744', 'ULA'), ('95814', 'NSA'), ('97203', 'NPO')",
};

// Amounts are singles; a cent's error is 0.01, far beyond this.
constexpr float kTolerance = 0.0005f;

// One shipment line as typed: both fields stay text, because setLines copies them unchanged into
// the engine's lines, and the tests need forms a number could not carry, such as the empty weight
// that ends the lines.
struct Line {
    std::string weight;
    std::string cls;
};

// Each test gets a fresh fixture, so it starts from the full sample tariff in folders of its own.
// That is why tests may overwrite or delete settings without putting them back.
class OffshoreChargesTest : public ::testing::Test {
protected:
    // The order matters. The statements run here only insert, so MakeAppFolder must have set up
    // the database with its tables first, and the rows must be in place before OpenTariffDatabase
    // makes the tariff available to the charges.
    void SetUp() override {
        test::MakeAppFolder(app.path());
        std::vector<std::string> rows = kRateRows;
        rows.push_back(kSettings);
        test::RunSql(app.path() / "data/z2008.db", rows);
        state = std::make_unique<AppState>(AppPaths{app.path().string(), user.path().string()});
        OpenTariffDatabase(*state);
    }

    // Clears all line slots before filling the first ones, so a case with one line is not rated
    // with the second line of the case before it. The number of lines is not checked against the
    // slots; a caller must not pass more than rating.Lines holds.
    void setLines(const std::vector<Line>& lines) {
        for (ShipmentLine& line : state->rating.Lines) line = ShipmentLine{};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            state->rating.Lines[i].Weight = lines[i].weight;
            state->rating.Lines[i].RatedClass = lines[i].cls;
        }
    }

    // Sets the state code and its three flags together, so at most one flag is true and a code
    // such as "CA" leaves all three false. Port, town, ocean charge and military delivery keep
    // their earlier values; a test that depends on one of them sets it itself.
    void goTo(const std::string& stateCode, std::uint8_t zone) {
        OffshoreState& offshore = state->rating.Offshore;
        offshore.StateCode = stateCode;
        offshore.ToPuertoRico = stateCode == "PR";
        offshore.ToHawaii = stateCode == "HI";
        offshore.ToAlaska = stateCode == "AK";
        offshore.Zone = zone;
    }

    // Returns a reference into the live state: a value assigned through it is what the next charge
    // reads, and a value a charge stores can be read back the same way.
    OffshoreState& offshore() { return state->rating.Offshore; }

    // Members are destroyed in reverse order, so the AppState declared below goes first and both
    // folders outlive it. Moving these lines below state would take the folders away while the
    // state still works in them.
    test::TempDir app, user;
    std::unique_ptr<AppState> state;
};

// The minimum applies to each line, not to the sum: 350 lb of class 100 and 100 lb of class 50
// give 277.38 + 145.00 = 422.38, where a minimum on the total would leave 277.38 + 68.50 = 345.88.
// One line of a class that cannot fly refuses the whole shipment, wherever it stands.
TEST_F(OffshoreChargesTest, AlaskaAirChargeLineByLineAtTheClassRateAndMinimum) {
    // Zone 101: minimum 145.00, CL50-925 68.50, CL100 79.25, Cl110-150 92.00.
    struct Case {
        std::vector<Line> lines;
        // The value -10 is a mark that the shipment cannot go by air, not an amount. A caller has
        // to test for it before adding the result to other charges.
        float expected;
        const char* arithmetic;
    };
    const std::vector<Case> cases = {
        {{{"350", "100"}}, 277.38f, "3.5 x 79.25 = 277.375 -> 277.38 > 145"},
        {{{"150", "100"}}, 145.00f, "1.5 x 79.25 = 118.88 < 145 -> 145"},
        {{{"500", "92.5"}}, 342.50f, "5 x 68.50 (CL50-925)"},
        {{{"400", "110"}}, 368.00f, "4 x 92.00 (Cl110-150)"},
        {{{"400", "150"}}, 368.00f, "4 x 92.00 (Cl110-150)"},
        {{{"350", "100"}, {"100", "50"}}, 422.38f, "277.38 + max(1 x 68.50, 145)"},
        {{{"350", "100"}, {"200", "175"}}, -10.0f, "class 175 cannot fly"},
        {{{"200", "500"}, {"350", "100"}}, -10.0f, "first line class 500"},
        {{{"350", "100"}, {"", "50"}, {"900", "50"}}, 277.38f, "an empty weight ends the lines"},
    };
    for (const Case& c : cases) {
        setLines(c.lines);
        EXPECT_NEAR(AlaskaAirCharge(*state, 101), c.expected, kTolerance) << c.arithmetic;
    }
}

// Zero means that no air leg applies, so a zone of 100 or more without a rate row must not return
// it as well: the missing tariff row would look like a free flight. Such a zone throws instead.
TEST_F(OffshoreChargesTest, AlaskaAirChargeIsNoneBelowZone100AndRefusesAZoneWithoutRates) {
    setLines({{"350", "100"}});
    EXPECT_EQ(AlaskaAirCharge(*state, 99), 0.0f);  // no row for zone 99 is needed
    // Zone 100 flies, on its own row: CL100 70.00 x 3.5 = 245.00 > minchg 120.00.
    EXPECT_NEAR(AlaskaAirCharge(*state, 100), 245.00f, kTolerance);
    EXPECT_THROW(AlaskaAirCharge(*state, 102), DbError);
}

// The call has two results: it returns the surcharge on the first amount and, for an Alaska air
// zone, also stores one on the air charge in AirFuelSurcharge. The settings are percentages, and
// both results are brought to the cent. The town counts only below zone 100.
TEST_F(OffshoreChargesTest, FuelAndBunkerSurcharges) {
    struct Case {
        const char* code;
        std::uint8_t zone;
        const char* city;
        float charge;
        float air;
        float expected;
        // The field is set to -1 before each call, so a -1 found afterwards proves that the call
        // did not write it. A start value of 0 could not be told from a stored surcharge of
        // nothing.
        float expectedAirFuel;  // -1: not touched
        const char* arithmetic;
    };
    const std::vector<Case> cases = {
        {"AK", 5, "KETCHIKAN", 200, 0, 24.00f, -1, "AK_SPECIAL_FSC 12 x 200 / 100"},
        {"AK", 5, "FAIRBANKS", 200, 0, 33.00f, -1, "AK_FSC 16.5 x 200 / 100"},
        {"AK", 5, "KETCHIKAN ", 200, 0, 33.00f, -1, "town names match exactly"},
        {"AK", 101, "KETCHIKAN", 200, 300, 33.00f, 66.00f,
         "air zone: AK_FSC 16.5 x 200 / 100; AK_AIR_FSC 22 x 300 / 100"},
        {"AK", 100, "KETCHIKAN", 200, 300, 33.00f, 66.00f,
         "zone 100 is an air zone: AK_FSC whatever the town; 22 x 300 / 100"},
        {"AK", 99, "KETCHIKAN", 200, 300, 24.00f, -1,
         "zone 99 is a surface zone: the town's 12 x 200 / 100; no air surcharge"},
        {"AK", 101, "BETHEL", 123.45f, 77.77f, 20.37f, 17.11f,
         "16.5 x 123.45 / 100 = 20.369 -> 20.37; 22 x 77.77 / 100 = 17.109 -> 17.11"},
        {"HI", 3, "", 123.45f, 0, 17.90f, -1, "HI_FSC 14.5 x 123.45 / 100 = 17.900 -> 17.90"},
        {"HI", 3, "", 0.10f, 0, 0.01f, -1, "14.5 x 0.10 / 100 = 0.0145 -> 0.01"},
    };
    for (const Case& c : cases) {
        goTo(c.code, c.zone);
        offshore().AlaskaCity = c.city;
        offshore().AirFuelSurcharge = -1;
        EXPECT_NEAR(OffshoreFuelSurcharge(*state, c.charge, c.air), c.expected, kTolerance)
            << c.arithmetic;
        EXPECT_NEAR(offshore().AirFuelSurcharge, c.expectedAirFuel, kTolerance) << c.arithmetic;
    }
}

// Unlike the fuel settings, this one is not divided by 100, and it multiplies the stored
// OceanCharge instead of the argument. In a full rating the Puerto Rico ocean charge must
// therefore be worked out first, since that call is what stores the field.
TEST_F(OffshoreChargesTest, PuertoRicoBunkerIsAFactorOnTheLastOceanCharge) {
    goTo("PR", 1);
    offshore().OceanCharge = 250.00f;
    // 0.10 x 250.00 = 25.00; the charge argument plays no part.
    EXPECT_NEAR(OffshoreFuelSurcharge(*state, 999, 0), 25.00f, kTolerance);
    // Read afresh: set to 10 it is 10 x 250.00 = 2,500.00, not 10 %.
    SetConfigValue(*state, "PR_bunker_ocean", "10");
    EXPECT_NEAR(OffshoreFuelSurcharge(*state, 999, 0), 2500.00f, kTolerance);
    // Not brought to the cent: 0.1234 x 250.10 = 30.86234.
    SetConfigValue(*state, "PR_bunker_ocean", "0.1234");
    // This amount is chosen so that the product has digits beyond the cent: a result rounded to
    // 30.86 would miss 30.86234 by more than the tolerance and fail.
    offshore().OceanCharge = 250.10f;
    EXPECT_NEAR(OffshoreFuelSurcharge(*state, 0, 0), 30.86234f, kTolerance);
}

// The first call is part of the proof. It makes the engine read the old setting once, so a value
// remembered from that reading would give 29.00 again in the second call instead of 40.00.
TEST_F(OffshoreChargesTest, AChangedFuelSettingPricesTheNextCall) {
    goTo("HI", 1);
    EXPECT_NEAR(OffshoreFuelSurcharge(*state, 200, 0), 29.00f, kTolerance);  // 14.5 x 2
    SetConfigValue(*state, "HI_FSC", "20");
    EXPECT_NEAR(OffshoreFuelSurcharge(*state, 200, 0), 40.00f, kTolerance);  // 20 x 2
}

TEST_F(OffshoreChargesTest, ASettingThatIsNoNumberIsRefusedByName) {
    goTo("HI", 1);
    // Reading the number the text begins with, as NumberText does, would turn this into 14 and
    // quietly charge 14 x 2 = 28.00. A setting is held to a stricter rule: the whole text must be
    // a number.
    SetConfigValue(*state, "HI_FSC", "14,5");
    try {
        OffshoreFuelSurcharge(*state, 200, 0);
        FAIL() << "a broken setting priced a surcharge";
    } catch (const DbError& e) {
        // The message has to carry both the setting's name and its broken value, so that whoever
        // keeps the tariff can find the entry to correct.
        EXPECT_NE(std::string(e.what()).find("HI_FSC"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("14,5"), std::string::npos) << e.what();
    }
    // Blanks around a number are fine.
    SetConfigValue(*state, "HI_FSC", " 14.5 ");
    // This also shows that a refusal leaves the state usable: the same AppState prices normally
    // once the setting reads as a number.
    EXPECT_NEAR(OffshoreFuelSurcharge(*state, 200, 0), 29.00f, kTolerance);
}

// Missing and unreadable settings are treated differently: a row that is absent counts as 0, while
// one that holds no number throws. The two lines below cover both halves of the pair, a missing
// rate that leaves just the minimum and a missing minimum that leaves just the rate.
TEST_F(OffshoreChargesTest, AMissingSettingCountsAsZero) {
    // The rows are deleted from the database under the user folder, not from the one SetUp filled,
    // because the charges read their settings there. It is done before the first charge of this
    // test.
    test::RunSql(UserDatabasePath(state->paths),
                 {"DELETE FROM tblConfig WHERE keyf IN ('HI_BARGE_CFT', 'HI_TERMINAL_MIN')"});
    EXPECT_NEAR(HawaiiBargeCharge(*state, "100"), 75.00f, kTolerance);   // 0 x 100 < 75
    EXPECT_NEAR(HawaiiTerminalCharge(*state, "10"), 6.00f, kTolerance);  // 0.60 x 10 > 0
}

// The port picks a full set of cube rate, hundredweight rate and floor, and the largest of the
// three amounts is the charge. The cube is text and is read up to the first character that is not
// part of a number, so "12.5 cu" counts as 12.5.
TEST_F(OffshoreChargesTest, PuertoRicoOceanIsTheLargestOfCubeWeightAndFloor) {
    struct Case {
        const char* port;
        const char* cube;
        std::int32_t weight;
        float expected;
        const char* arithmetic;
    };
    const std::vector<Case> cases = {
        {"07072", "100", 1000, 425.00f, "XCV: 4.25 x 100 = 425 > 10 x 11.50 = 115, floor 175"},
        {"07072", "0", 5000, 575.00f, "XCV: cube 0; 50 x 11.50 = 575"},
        {"07072", "10", 500, 175.00f, "XCV: 42.50 and 57.50 under the floor 175"},
        {"32254", "100", 1000, 395.00f, "NJV: 3.95 x 100 = 395 > 10 x 10.75"},
        {"32254", "0", 5000, 537.50f, "NJV: 50 x 10.75"},
        {"32254", "10", 500, 160.00f, "NJV floor 160"},
        {"", "100", 1000, 395.00f, "no port chosen rates through Jacksonville: NJV"},
        {"07072", "12.5 cu", 100, 175.00f, "4.25 x 12.5 = 53.13 under the floor"},
    };
    for (const Case& c : cases) {
        goTo("PR", 1);
        offshore().PuertoRicoPort = c.port;
        // Without this reset the field could still hold the previous case's charge, and the check
        // that the call stores its result could pass by chance.
        offshore().OceanCharge = -1;
        EXPECT_NEAR(OceanCharge(*state, c.cube, c.weight), c.expected, kTolerance) << c.arithmetic;
        EXPECT_NEAR(offshore().OceanCharge, c.expected, kTolerance) << c.arithmetic;
    }
}

// The band is chosen by comparing the cube with 401 and 801, so 400.5 is still in the first band.
// The band's rate applies to the whole cube, which makes the charge drop at an edge: 400 cubic
// feet cost 3940.00 and 401 cost 3649.10. That drop is the expected result.
TEST_F(OffshoreChargesTest, HawaiiOceanByCubeBandWithTheMinimumOnlyUnder401) {
    struct Case {
        const char* cube;
        float expected;
        const char* arithmetic;
    };
    const std::vector<Case> cases = {
        {"15", 185.00f, "9.85 x 15 = 147.75 < minimum 185"},
        {"19", 187.15f, "9.85 x 19 = 187.15 > 185"},
        {"400", 3940.00f, "L400: 9.85 x 400"},
        {"400.5", 3944.925f, "L400: 9.85 x 400.5, not rounded"},
        {"401", 3649.10f, "L800: 9.10 x 401"},
        {"800.5", 7284.55f, "L800: 9.10 x 800.5"},
        {"801", 6728.40f, "M800: 8.40 x 801"},
    };
    for (const Case& c : cases) {
        goTo("HI", 1);
        // The large weight is there to show that it plays no part for Hawaii; any charge by weight
        // would be far from the expected amounts.
        EXPECT_NEAR(OceanCharge(*state, c.cube, 99999), c.expected, kTolerance) << c.arithmetic;
        EXPECT_NEAR(offshore().OceanCharge, c.expected, kTolerance) << c.arithmetic;
    }
    // From 401 cubic feet no minimum, however high.
    SetConfigValue(*state, "HI_OCEAN_min", "5000");
    // At 401 cubic feet the charge stays at 3649.10 although the minimum is now 5000, while 400
    // cubic feet, worth 3940.00, is raised to it. The pair pins the edge of the minimum to the
    // edge of the first band.
    EXPECT_NEAR(OceanCharge(*state, "401", 0), 3649.10f, kTolerance);
    EXPECT_NEAR(OceanCharge(*state, "400", 0), 5000.00f, kTolerance);
}

// For a state without an ocean leg the function returns 0 but does not clear the stored charge.
// Code that reads OceanCharge afterwards may find the amount of an earlier rating, so it has to
// look at the destination as well.
TEST_F(OffshoreChargesTest, OceanChargeOfAnotherStateIsNone) {
    goTo("CA", 0);
    offshore().OceanCharge = 12.5f;
    EXPECT_EQ(OceanCharge(*state, "100", 1000), 0.0f);
    EXPECT_EQ(offshore().OceanCharge, 12.5f);
}

// The five charges share one rule, the larger of rate x cube and minimum, each with its own pair
// of settings, so a single table drives them through a function pointer. The product is not
// brought to the cent: 1.25 x 100.5 stays 125.625.
TEST_F(OffshoreChargesTest, HawaiiPortChargesAreRateTimesCubeAtLeastTheMinimum) {
    using Charge = float (*)(AppState&, const std::string&);
    struct Case {
        const char* name;
        Charge charge;
        const char* cube;
        float expected;
        const char* arithmetic;
    };
    const std::vector<Case> cases = {
        {"wharfage", HawaiiWharfageCharge, "100", 45.00f, "0.45 x 100 > 25"},
        {"wharfage", HawaiiWharfageCharge, "40", 25.00f, "0.45 x 40 = 18 < 25"},
        {"terminal", HawaiiTerminalCharge, "100", 60.00f, "0.60 x 100 > 35"},
        {"terminal", HawaiiTerminalCharge, "50", 35.00f, "0.60 x 50 = 30 < 35"},
        {"barge", HawaiiBargeCharge, "100.5", 125.625f, "1.25 x 100.5, not rounded"},
        {"barge", HawaiiBargeCharge, "50", 75.00f, "1.25 x 50 = 62.50 < 75"},
        {"hazmat barge", HawaiiHazmatBargeCharge, "100", 175.00f, "1.75 x 100 > 110"},
        {"hazmat barge", HawaiiHazmatBargeCharge, "50", 110.00f, "1.75 x 50 = 87.50 < 110"},
        {"hazmat ocean", HawaiiHazmatOceanCharge, "100", 210.00f, "2.10 x 100 > 150"},
        {"hazmat ocean", HawaiiHazmatOceanCharge, "50", 150.00f, "2.10 x 50 = 105 < 150"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.charge(*state, c.cube), c.expected, kTolerance)
            << c.name << ": " << c.arithmetic;
    }
}

// The cube is the number typed, not a stored amount: the rate (a single)
// times the cube is formed in double and made single once, then shown to
// the cent. Each cube below is one where a cube first made single would
// show another cent, or fall into another band.
TEST_F(OffshoreChargesTest, ACubeChargeIsFormedFromTheCubeAsTyped) {
    using Charge = std::function<float(AppState&, const std::string&)>;
    const Charge barge = HawaiiBargeCharge;
    const Charge wharfage = HawaiiWharfageCharge;
    // The fixed weight of 100 lb keeps the cube in charge. For Puerto Rico it is worth 1 x 11.50,
    // far below both the cube amount and the floor; for Hawaii weight is not used.
    const Charge ocean = [](AppState& s, const std::string& cube) {
        return OceanCharge(s, cube, 100);
    };
    const Charge willCall = [](AppState& s, const std::string& cube) {
        return ZoneDeliveryCharge(s, cube, 100, true);
    };
    struct Case {
        const char* stateCode;
        std::uint8_t zone;
        Charge charge;
        const char* cube;
        // The expected value is the formatted text because the difference at stake is too small
        // for a tolerance: 75.0749969 and 75.0750017 are about 0.000005 apart, yet they show as
        // $75.07 and $75.08.
        const char* shown;
        const char* arithmetic;
    };
    const std::vector<Case> cases = {
        {"HI", 1, barge, "60.06", "$75.07",
         "1.25 x 60.06 = 75.075 in double, single 75.0749969 -> 75.07 "
         "(cube as a single 60.0600014 gives 75.0750017 -> 75.08)"},
        {"HI", 1, wharfage, "57.9", "$26.05",
         "0.45 (single 0.449999988) x 57.9 = 26.0549993, single 26.0549984 -> 26.05 "
         "(single cube: 26.06)"},
        {"HI", 1, ocean, "19.3", "$190.11",
         "L400: 9.85 (single 9.85000038) x 19.3 = 190.1050074 -> 190.11 (single cube: 190.10)"},
        {"HI", 1, ocean, "400.99999", "$3,949.85",
         "under 401: L400 9.85 x 400.99999 = 3949.8499 -> 3949.85 (as a single the cube "
         "is 401.0, the L800 band: 9.10 x 401 = 3649.10)"},
        {"PR", 1, ocean, "42.1", "$178.93",
         "XCV 4.25 x 42.1 = 178.925, single 178.925003 -> 178.93, above the floor 175 "
         "(single cube: 178.92)"},
        {"HI", 5, willCall, "64.3", "$41.79",
         "Maui 0.65 (single 0.649999976) x 64.3 = 41.7949985 -> 41.79, above 40 "
         "(single cube: 41.80)"},
    };
    for (const Case& c : cases) {
        goTo(c.stateCode, c.zone);
        // Needed for the Puerto Rico row, since goTo does not set a port. With none chosen the NJV
        // rate would apply and give 3.95 x 42.1 = 166.295 instead of 178.925.
        offshore().PuertoRicoPort = "07072";
        EXPECT_EQ(FormatFixed(c.charge(*state, c.cube), "$##,##0.00"), c.shown)
            << c.cube << ": " << c.arithmetic;
    }
}

// The charge depends on where the shipment starts, so the test sets the origin and no destination.
// A California origin pays the port pair only if Fullzip assigns its postal code to a port centre;
// a code that is not listed falls to the dearer California pair.
TEST_F(OffshoreChargesTest, DockDropTakesTheCaliforniaPairOnlyAwayFromThePortCentres) {
    struct Case {
        // The two-letter code of the origin, not the AppState: inside the loop c.state is this
        // text, while state alone is the fixture's pointer.
        const char* state;
        const char* zip;
        const char* cube;
        float expected;
        const char* arithmetic;
    };
    const std::vector<Case> cases = {
        {"CA", "90744", "100", 55.00f, "served by ULA: port 0.55 x 100"},
        {"CA", "95814", "100", 85.00f, "served by NSA: California 0.85 x 100"},
        {"CA", "95814", "50", 60.00f, "California 0.85 x 50 = 42.50 < 60"},
        {"CA", "93000", "100", 85.00f, "no centre listed (BZC): California"},
        {"OR", "97203", "100", 55.00f, "Oregon: port pair"},
        {"OR", "97203", "50", 40.00f, "port 0.55 x 50 = 27.50 < 40"},
    };
    for (const Case& c : cases) {
        state->rating.Origin.State = c.state;
        state->rating.Origin.PostalCode = c.zip;
        EXPECT_NEAR(HawaiiDockDropCharge(*state, c.cube), c.expected, kTolerance) << c.arithmetic;
    }
}

// Two separate ways to a price. A delivery takes its rate from the zone's row in a column chosen
// by cube, with edges at 101, 201, 301 and 401. Will call takes the island's pair of settings and
// needs no row for the zone: zones 0, 3, 4, 8, 9, 11 and 12 have none in the sample rows and still
// price.
TEST_F(OffshoreChargesTest, HawaiiZoneDeliveryByCubeColumnOrWillCallIsland) {
    struct Case {
        std::uint8_t zone;
        bool willCall;
        const char* cube;
        float expected;
        const char* arithmetic;
    };
    const std::vector<Case> cases = {
        {1, false, "100.99", 111.089f, "zone 1 column 2: 1.10 x 100.99"},
        {1, false, "101", 101.00f, "column 3: 1.00 x 101"},
        {1, false, "200.99", 200.99f, "column 3: 1.00 x 200.99"},
        {1, false, "201", 184.92f, "column 4: 0.92 x 201"},
        {1, false, "300.99", 276.9108f, "column 4: 0.92 x 300.99"},
        {1, false, "301", 255.85f, "column 5: 0.85 x 301"},
        {1, false, "400.99", 340.8415f, "column 5: 0.85 x 400.99"},
        {1, false, "401", 320.80f, "column 6: 0.80 x 401"},
        {1, false, "41", 45.10f, "1.10 x 41 = 45.10 > minchg 45"},
        {1, false, "30", 45.00f, "1.10 x 30 = 33 < minchg 45"},
        {5, false, "200", 284.00f, "zone 5 column 3: 1.42 x 200"},
        {0, true, "100", 50.00f, "zone 0 is Oahu's: 0.50 x 100"},
        {3, true, "100", 50.00f, "Oahu: 0.50 x 100 > 30"},
        {3, true, "50", 30.00f, "Oahu: 0.50 x 50 = 25 < 30"},
        {4, true, "100", 65.00f, "Maui: 0.65 x 100"},
        {5, true, "100", 65.00f, "Maui: 0.65 x 100"},
        {8, true, "50", 40.00f, "Maui: 0.65 x 50 = 32.50 < 40"},
        {9, true, "100", 70.00f, "Kauai: 0.70 x 100"},
        {11, true, "100", 70.00f, "Kauai: 0.70 x 100"},
        {11, true, "50", 45.00f, "Kauai: 0.70 x 50 = 35 < 45"},
        {12, true, "100", 75.00f, "Hawaii: 0.75 x 100"},
        {12, true, "20", 50.00f, "Hawaii: 0.75 x 20 = 15 < 50"},
    };
    for (const Case& c : cases) {
        goTo("HI", c.zone);
        // Set again for every case, because a will-call case clears the flag and the next delivery
        // case would otherwise start from false.
        offshore().MilitaryDelivery = true;
        EXPECT_NEAR(ZoneDeliveryCharge(*state, c.cube, 500, c.willCall), c.expected, kTolerance)
            << c.arithmetic;
        // A will-call shipment is fetched at the terminal: no base delivery.
        EXPECT_EQ(offshore().MilitaryDelivery, !c.willCall) << c.arithmetic;
    }
}

// The larger of the cube and weight amounts is held between the row's minimum and maximum. The
// weight column changes at 3,000 and 6,000 lb and its rate covers the whole weight, so 2,999 lb
// cost 122.959 and 3,000 lb cost 108.00. Nothing is brought to the cent here.
TEST_F(OffshoreChargesTest, PuertoRicoZoneDeliveryByWeightColumnBetweenMinimumAndMaximum) {
    struct Case {
        const char* cube;
        std::int32_t weight;
        float expected;
        const char* arithmetic;
    };
    const std::vector<Case> cases = {
        {"10", 2999, 122.959f, "column 3: 29.99 x 4.10 > cube 8.50, Min 55"},
        {"10", 3000, 108.00f, "column 4: 30 x 3.60"},
        {"10", 5999, 215.964f, "column 4: 59.99 x 3.60"},
        {"10", 6000, 192.00f, "column 5: 60 x 3.20"},
        {"300", 1000, 255.00f, "cube 0.85 x 300 > 10 x 4.10"},
        {"10", 100, 55.00f, "4.10 and 8.50 under Min 55"},
        {"1000", 1000, 650.00f, "cube 850 cut to Max 650"},
    };
    for (const Case& c : cases) {
        goTo("PR", 1);
        offshore().MilitaryDelivery = true;
        // Will call is passed as true on purpose: the normal zone price must still come out, and
        // the military delivery flag must stay set.
        EXPECT_NEAR(ZoneDeliveryCharge(*state, c.cube, c.weight, true), c.expected, kTolerance)
            << c.arithmetic;
        EXPECT_TRUE(offshore().MilitaryDelivery) << "Puerto Rico has no will call";
    }
}

// Will call is false in both calls, since for Hawaii it prices from the island's settings and
// would not need the missing row.
TEST_F(OffshoreChargesTest, ADeliveryZoneWithoutRatesIsRefused) {
    goTo("HI", 7);
    EXPECT_THROW(ZoneDeliveryCharge(*state, "100", 500, false), DbError);
    goTo("PR", 4);
    EXPECT_THROW(ZoneDeliveryCharge(*state, "100", 500, false), DbError);
}

// The Alaska surface charge. Zone 5 class 100 in cents: minimum 27500,
// breaks 16500, 14025, 11880, 10230, 9075, so the rates are 165.00, 140.25,
// 118.80, 102.30 and 90.75 per hundredweight and the minimum row 275.00.
struct SurfaceCase {
    std::uint8_t zone;
    std::vector<Line> lines;
    // The break that the total weight falls in, not the one whose price won: 900 lb reports break
    // 1 although the charge of 1402.50 comes from break 2.
    int weightBreak;
    float expected;
    const char* arithmetic;
};

// A single line is priced in its own break and again in each higher one as if it weighed that
// break's starting weight, and the lowest price wins. The minimum row then applies below 2,000 lb,
// a limit inside break 2: at exactly 2,000 lb the break is still 2 but the minimum no longer
// counts. Classes above 100 scale the class 100 rate; the minimum is not scaled.
TEST_F(OffshoreChargesTest, AlaskaSurfaceChargeOfOneLineTakesTheCheapestBreak) {
    // clang-format off
    const std::vector<SurfaceCase> cases = {
        {5, {{"800", "100"}}, 1, 1320.00f,
         "b1 165.00 x 8 = 1320.00; b2 as 1,000: 1122.00 + 2 x 140.25 = 1402.50"},
        {5, {{"900", "100"}}, 1, 1402.50f,
         "b1 165.00 x 9 = 1485.00; b2 as 1,000: 1262.25 + 140.25 = 1402.50 wins"},
        {5, {{"100", "100"}}, 1, 275.00f, "b1 165.00 x 1 = 165.00 < minimum row 275.00"},
        {5, {{"1000", "100"}}, 1, 1402.50f, "still break 1: 165 x 10 = 1650 > b2 1402.50"},
        {5, {{"1001", "100"}}, 2, 1403.90f, "b2 140.25 x 10.01 = 1403.9025 -> 1403.90"},
        {5, {{"1800", "100"}}, 2, 2376.00f,
         "b2 140.25 x 18 = 2524.50; b3 as 2,000: 2138.40 + 2 x 118.80 = 2376.00"},
        {5, {{"2500", "100"}}, 3, 2970.00f, "b3 118.80 x 25; no minimum row from 2,000 lb"},
        {5, {{"32000", "100"}}, 5, 29040.00f, "b5 90.75 x 320"},
        {5, {{"32001", "100"}}, 5, 29040.91f, "past 32,000 lb still b5: 90.75 x 320.01"},
        {5, {{"800", "150"}}, 1, 1980.00f, "class 150: 1.5 x 16500 -> 247.50 x 8"},
        {5, {{"100", "150"}}, 1, 275.00f, "b1 247.50 < the minimum row, not scaled: 275.00"},
        {5, {{"800", "77.5"}}, 1, 1188.00f, "row z5c77.5: 148.50 x 8"},
        {2, {{"1999", "100"}}, 2, 9999.00f,
         "b2 102.00 x 19.99 = 2038.98; b3 as 2,000: 1727.14 + 0.86; minimum row 9999.00"},
        {2, {{"2000", "100"}}, 2, 1728.00f,
         "b2 102.00 x 20 = 2040.00; b3 as 2,000: 86.40 x 20 = 1728.00; no minimum row"},
        {101, {{"800", "100"}}, 1, 840.00f, "air zone on zone 1's row: 105.00 x 8; b2 892.50"},
        {100, {{"800", "100"}}, 1, 880.00f,
         "zone 100 on its own row: 110.00 x 8; b2 93.50 x 8 + 2 x 93.50 = 935.00"},
    };
    // clang-format on
    for (const SurfaceCase& c : cases) {
        goTo("AK", c.zone);
        setLines(c.lines);
        offshore().OceanCharge = 12.5f;
        // The cube of 999 and the weight of 1 are decoys. For Alaska the weights and classes come
        // from the shipment lines, so setLines has to run before this call.
        EXPECT_NEAR(OceanCharge(*state, "999", 1), c.expected, kTolerance) << c.arithmetic;
        EXPECT_EQ(state->rating.Totals.WeightBreak, c.weightBreak) << c.arithmetic;
        EXPECT_EQ(state->rating.Totals.LastBreak, 5) << c.arithmetic;
        EXPECT_EQ(offshore().OceanCharge, 12.5f) << "the surface charge is no ocean charge";
    }
}

// Row 0 holds the minimum and row 1 the line's own break. The higher rows split the price: the
// real weight at that break's rate, plus the weight missing to the break's start at the same rate.
// For 900 lb in break 2 the missing 100 lb add 140.25 to 1262.25.
TEST_F(OffshoreChargesTest, AlaskaSurfaceBreakRowsOfOneLine) {
    goTo("AK", 5);
    setLines({{"900", "100"}});
    // A value that no calculation here produces: if it is still 7 afterwards, the surface charge
    // has left the net charge alone.
    for (BreakResult& row : state->rating.Breaks) row.NetCharge = 7;
    OceanCharge(*state, "", 0);
    struct Row {
        int b;
        float rate, breakWeight, deficitWeight, charge, deficitCharge, gross;
        const char* arithmetic;
    };
    const std::vector<Row> rows = {
        {2, 140.25f, 1000, 100, 1262.25f, 140.25f, 1402.50f, "140.25 x 9; 1 x 140.25"},
        {3, 118.80f, 2000, 1100, 1069.20f, 1306.80f, 2376.00f, "118.80 x 9; 11 x 118.80"},
        {4, 102.30f, 5000, 4100, 920.70f, 4194.30f, 5115.00f, "102.30 x 9; 41 x 102.30"},
        {5, 90.75f, 10000, 9100, 816.75f, 8258.25f, 9075.00f, "90.75 x 9; 91 x 90.75"},
    };
    const std::array<BreakResult, kBreakSlots>& breaks = state->rating.Breaks;
    EXPECT_NEAR(breaks[0].GrossCharge, 275.00f, kTolerance) << "minimum row 27500 / 100";
    EXPECT_NEAR(breaks[1].Rate[0], 165.00f, kTolerance);
    EXPECT_NEAR(breaks[1].GrossCharge, 1485.00f, kTolerance) << "165.00 x 9";
    for (const Row& r : rows) {
        const BreakResult& row = breaks[static_cast<std::size_t>(r.b)];
        EXPECT_NEAR(row.Rate[0], r.rate, kTolerance) << r.b;
        // Break and missing weights are whole pounds, which a single holds exactly, so they are
        // compared for equality; the charges get the tolerance.
        EXPECT_EQ(row.BreakWeight, r.breakWeight) << r.b;
        EXPECT_EQ(row.DeficitWeight, r.deficitWeight) << r.b;
        EXPECT_NEAR(row.Charge[0], r.charge, kTolerance) << r.arithmetic;
        EXPECT_NEAR(row.DeficitCharge, r.deficitCharge, kTolerance) << r.arithmetic;
        EXPECT_NEAR(row.GrossCharge, r.gross, kTolerance) << r.arithmetic;
        EXPECT_EQ(row.NetCharge, 7) << "the net charge is the linehaul's";
    }
}

// With more than one line the higher breaks are not tried, even where they would be cheaper. For
// 600 and 350 lb, break 2 would give 841.50 + 431.97 = 1273.47 before the missing 50 lb, yet the
// charge stays 1498.20.
TEST_F(OffshoreChargesTest, AlaskaSurfaceOfSeveralLinesRatesOnlyTheBreakOfTheTotal) {
    // z5c70 in cents: 14520, 12342, 10454, 9002, 7986 (rates 145.20, 123.42,
    // 104.54, 90.02, 79.86).
    // clang-format off
    const std::vector<SurfaceCase> cases = {
        {5, {{"1500", "100"}, {"1000", "70"}}, 3, 2827.40f,
         "2,500 lb in b3: 118.80 x 15 = 1782.00 + 104.54 x 10 = 1045.40; no minimum row"},
        {5, {{"50", "100"}, {"50", "70"}}, 1, 275.00f,
         "b1: 165.00 x 0.5 = 82.50 + 145.20 x 0.5 = 72.60 = 155.10 < minimum 275.00"},
        {5, {{"600", "100"}, {"350", "70"}}, 1, 1498.20f,
         "b1: 165.00 x 6 = 990.00 + 145.20 x 3.5 = 508.20; no deficit rows"},
    };
    // clang-format on
    for (const SurfaceCase& c : cases) {
        goTo("AK", c.zone);
        setLines(c.lines);
        // Marks the gross charge of each row, so the loop below can prove that the rows above the
        // shipment's break were not written.
        for (BreakResult& row : state->rating.Breaks) row.GrossCharge = -1;
        EXPECT_NEAR(OceanCharge(*state, "", 0), c.expected, kTolerance) << c.arithmetic;
        EXPECT_EQ(state->rating.Totals.WeightBreak, c.weightBreak) << c.arithmetic;
        for (int b = c.weightBreak + 1; b <= 5; ++b)
            EXPECT_EQ(state->rating.Breaks[static_cast<std::size_t>(b)].GrossCharge, -1) << b;
    }
    // These checks read the rows left by the last case, 600 and 350 lb. A case added after it
    // would change what they find. The index within Rate and Charge is the shipment line, so [1]
    // is the class 70 line.
    const BreakResult& b1 = state->rating.Breaks[1];
    EXPECT_NEAR(b1.Charge[0], 990.00f, kTolerance);
    EXPECT_NEAR(b1.Rate[1], 145.20f, kTolerance);
    EXPECT_NEAR(b1.Charge[1], 508.20f, kTolerance);
}

// A sum of line charges is formed in double and made single once. Each case
// is a sum where adding single by single ends on another single, which then
// shows as another cent in the percentages taken of it (the Alaska discount
// of 10 % on the surface charge, AK_AIR_FSC 22 % on the air charge).
TEST_F(OffshoreChargesTest, ASumOfLineChargesIsFormedInDoubleAndMadeSingleOnce) {
    struct Case {
        const char* what;
        std::uint8_t zone;
        std::vector<Line> lines;
        float expected;
        // Read for the air cases alone; the surface rows carry 0 as a filler that is not checked.
        float airFuel;  // AK_AIR_FSC on the air charge
        const char* arithmetic;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"surface", 5,
         {{"45", "60"}, {"541", "125"}, {"2319", "50"}, {"5330", "400"}, {"3930", "200"}},
         28812.4512f, 0,
         "12,165 lb in b5: 76.23 x 0.45 = 34.3035 -> 34.30; class 125: 1.25 x 9075 -> 113.44"
         " x 5.41 = 613.7104 -> 613.71; 72.60 x 23.19 = 1683.594 -> 1683.59; class 400:"
         " 363.00 x 53.30 = 19347.90; class 200: 181.50 x 39.30 = 7132.95; as singles"
         " 34.2999992 + 613.710022 + 1683.58997 + 19347.9004 + 7132.9502 = 28812.45057 in"
         " double, single 28812.4512 (10 % = 2881.25); single by single 28812.4492 (2881.24)"},
        {"surface", 5, {{"385", "50"}, {"266", "70"}, {"1271", "100"}},
         2542.84985f, 0,
         "1,922 lb in b2: 112.20 x 3.85 = 431.97; 123.42 x 2.66 = 328.2972 -> 328.30;"
         " 140.25 x 12.71 = 1782.5775 -> 1782.58; as singles 431.970001 + 328.299988 +"
         " 1782.57996 = 2542.849945 in double, single 2542.84985 (10 % = 254.28), over the"
         " minimum row 275.00; single by single 2542.85010 (254.29)"},
        {"air", 101, {{"422", "150"}, {"1999", "150"}, {"369", "100"}},
         2519.75f, 554.35f,
         "92.00 x 4.22 = 388.24; 92.00 x 19.99 = 1839.08; 79.25 x 3.69 = 292.4325 -> 292.43;"
         " as singles 388.239990 + 1839.07996 + 292.429993 = 2519.749939 in double, single"
         " 2519.75; 22 % = 554.345 -> 554.35; single by single 2519.74976 (554.34)"},
        {"air", 101, {{"100", "92.5"}, {"8834", "150"}, {"4862", "92.5"}},
         11602.75f, 2552.61f,
         "68.50 x 1 = 68.50 -> minimum 145.00; 92.00 x 88.34 = 8127.28; 68.50 x 48.62 ="
         " 3330.47; as singles 145 + 8127.27979 + 3330.46997 = 11602.749756 in double,"
         " single 11602.75; 22 % = 2552.605 -> 2552.61; single by single 11602.7490 (2552.60)"},
    };
    // clang-format on
    // The singles told apart here differ in their ninth digit.
    const auto nine = [](float value) {
        std::ostringstream text;
        text << std::setprecision(9) << value;
        return text.str();
    };
    for (const Case& c : cases) {
        goTo("AK", c.zone);
        setLines(c.lines);
        // The std::string makes this a comparison of characters; == between two const char
        // pointers would compare addresses.
        if (std::string(c.what) == "surface") {
            const float charge = OceanCharge(*state, "", 0);
            // Compared exactly, because the tolerance would hide the fault this looks for: in the
            // second case the two ways of adding differ by 0.00025, half of kTolerance.
            EXPECT_EQ(charge, c.expected) << nine(charge) << ": " << c.arithmetic;
            const auto b = static_cast<std::size_t>(state->rating.Totals.WeightBreak);
            EXPECT_EQ(state->rating.Breaks[b].GrossCharge, c.expected) << c.arithmetic;
        } else {
            const float air = AlaskaAirCharge(*state, c.zone);
            EXPECT_EQ(air, c.expected) << nine(air) << ": " << c.arithmetic;
            // The returned surcharge is ignored. The call is made for the AirFuelSurcharge it
            // stores, which needs the Alaska air zone set by goTo above.
            OffshoreFuelSurcharge(*state, 0, air);
            EXPECT_NEAR(offshore().AirFuelSurcharge, c.airFuel, kTolerance) << c.arithmetic;
        }
    }
}

// The rate key joins zone and class, and the message names it so that the missing row can be
// found. One line without a row refuses the whole shipment, even if the others have theirs. Class
// 92.5 needs its own row, whereas classes above 100 are scaled from class 100.
TEST_F(OffshoreChargesTest, AlaskaSurfaceWithoutARateRowIsRefusedByItsKey) {
    goTo("AK", 4);
    setLines({{"800", "100"}});
    try {
        OceanCharge(*state, "", 0);
        FAIL() << "priced without a rate row";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("z4c100"), std::string::npos) << e.what();
    }
    goTo("AK", 5);
    setLines({{"800", "100"}, {"100", "92.5"}});
    EXPECT_THROW(OceanCharge(*state, "", 0), DbError);  // no z5c92.5
}

}  // namespace
}  // namespace tw
