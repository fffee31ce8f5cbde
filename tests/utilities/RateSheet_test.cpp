// Canadian rate sheets on the sample tariff. Calgary's first city row gives
// the base zone T1A; the lanes from it (grid 080, cents at class 100):
//   WINNIPEG, MB (R2C) 080106: 11532, 7951, 6361, 5248, 3976, 3101, 2465, 2147, 1948, 1789
//   TORONTO, ON  (M4A) 080245: 14868, 13289, 10631, 8771, 6644, 5183, 4120, 3588, 3256, 2990
//   HALIFAX, NS  (B3A) 080344: 17244, 17090, 13672, 11280, 8545, 6665, 5298, 4614, 4187, 3845
//   IQALUIT, NU  (X0A) 099099: not served
// Discounts: the default Canadian profile (ALL, 254) gives 20.0 on every
// break; an east-west lane (Alberta to Ontario or Nova Scotia) raises
// 5,000 lb to 30.0, 10,000 lb to 40.0 and 15,000-30,000 lb to 50.0.
// Density 9.9 between Alberta and the others is class 110. Each value:
// grid / 100 (x class / 100 but the minimum charge) x (1 - discount) +
// 0.00001, to the cent; no lane factor.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "platform/db/DbError.h"
#include "support/SampleTariff.h"
#include "utilities/RateSheet.h"
#include "utilities/RateSheetLayout.h"

namespace tw {
namespace {

class RateSheet : public ::testing::Test {
protected:
    AppState& state() { return sample.state(); }
    std::vector<RateSheetRow> build(const std::string& origin,
                                    const std::vector<std::string>& destinations,
                                    const std::string& density = "09.9") {
        EmptyRateSheet(state());
        BuildCanadaRateSheet(state(), origin, destinations, density);
        return RateSheetRows(state());
    }
    test::SampleTariff sample;
};

TEST_F(RateSheet, RowsOfAnOriginAndThreeDestinations) {
    // A quote from Minnesota left its programme flag; the sheet's lanes
    // have their own.
    state().rating.LaneFlags.NorthernStateOrPR = true;
    const auto rows = build("CALGARY, AB", {"WINNIPEG, MB", "TORONTO, ON", "HALIFAX, NS"});
    ASSERT_EQ(rows.size(), 3u);
    struct Case {
        const char* dest;
        const char* zone;
        RateSheetValues values;
        const char* arithmetic;
    } cases[] = {
        {"WINNIPEG, MB",
         "R2C",
         {92.26f, 69.97f, 55.98f, 46.18f, 34.99f, 27.29f, 21.69f, 18.89f, 17.14f, 15.74f},
         "115.32 x .8 = 92.256; 79.51 x 1.1 x .8 = 69.9688; 63.61 -> 55.9768; 52.48 -> "
         "46.1824; 39.76 -> 34.9888; 31.01 -> 27.2888; 24.65 -> 21.692; 21.47 -> 18.8936; "
         "19.48 -> 17.1424; 17.89 -> 15.7432"},
        {"TORONTO, ON",
         "M4A",
         {118.94f, 116.94f, 93.55f, 77.18f, 58.47f, 39.91f, 27.19f, 19.73f, 17.91f, 16.45f},
         "148.68 x .8 = 118.944; 132.89 x 1.1 x .8 = 116.9432; 106.31 -> 93.5528; 87.71 -> "
         "77.1848; 66.44 -> 58.4672; 51.83 x 1.1 x .7 = 39.9091; 41.20 x 1.1 x .6 = 27.192; "
         "35.88 x 1.1 x .5 = 19.734; 32.56 -> 17.908; 29.90 -> 16.445"},
        {"HALIFAX, NS",
         "B3A",
         {137.95f, 150.39f, 120.31f, 99.26f, 75.20f, 51.32f, 34.97f, 25.38f, 23.03f, 21.15f},
         "172.44 x .8 = 137.952; 170.90 x 1.1 x .8 = 150.392; 136.72 -> 120.3136; 112.80 -> "
         "99.264; 85.45 -> 75.196; 66.65 x 1.1 x .7 = 51.3205; 52.98 x 1.1 x .6 = 34.9668; "
         "46.14 x 1.1 x .5 = 25.377; 41.87 -> 23.0285; 38.45 -> 21.1475"},
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Case& c = cases[r];
        EXPECT_EQ(rows[r].originCity, "CALGARY, AB");
        EXPECT_EQ(rows[r].orig, "T1A");
        EXPECT_EQ(rows[r].destCity, c.dest);
        EXPECT_EQ(rows[r].dest, c.zone);
        ASSERT_TRUE(rows[r].values) << c.dest;
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ((*rows[r].values)[i], c.values[i])
                << c.dest << " value " << i << ": " << c.arithmetic;
    }
    // The shared records stay as the last destination set them.
    EXPECT_EQ(state().rating.Dest.State, "NS");
    EXPECT_EQ(state().rating.Dest.PostalCode, "B3A1A1");
    EXPECT_EQ(state().rating.Origin.Country, kCountryCanada);
}

TEST_F(RateSheet, TheDensityGivesTheClass) {
    // The value under 500 lb at 20.0 per cent off.
    struct Case {
        const char* origin;
        const char* dest;
        const char* density;
        float l5c;
        const char* arithmetic;
    } cases[] = {
        {"CALGARY, AB", "WINNIPEG, MB", "09.9", 69.97f, "class 110: 79.51 x 1.1 x .8 = 69.9688"},
        {"CALGARY, AB", "WINNIPEG, MB", "35.0", 34.98f, "class 55: 79.51 x .55 x .8 = 34.9844"},
        {"CALGARY, AB", "WINNIPEG, MB", "00.0", 254.43f, "class 400: 79.51 x 4 x .8 = 254.432"},
        {"CALGARY, AB", "WINNIPEG, MB", "", 254.43f, "nothing typed reads as density 0"},
        {"MONTREAL, QC", "TORONTO, ON", "09.9", 45.49f,
         "Quebec to Ontario is class 100 (080047: 5686): 56.86 x .8 = 45.488"},
        {"MONTREAL, QC", "TORONTO, ON", "", 45.49f, "class 100 whatever the density"},
    };
    for (const Case& c : cases) {
        const auto rows = build(c.origin, {c.dest}, c.density);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ((*rows[0].values)[1], c.l5c) << c.arithmetic;
    }
}

// A city that spreads over several base zones is found where it begins
// (Calgary in T1A, Toronto in M4A); its other zones are listed under the
// city with its district, each found in its own zone.
TEST_F(RateSheet, ACityWithItsDistrictIsPricedInItsOwnZone) {
    const std::pair<const char*, const char*> districts[] = {
        {"MISSISSAUGA SOUTH, ON", "L5A"}, {"DOWNTOWN TORONTO, ON", "M5A"},
        {"WEST TORONTO, ON", "M6A"},      {"LONDON CENTRAL, ON", "N6A"},
        {"DOWNTOWN WINNIPEG, MB", "R3A"}, {"DOWNTOWN CALGARY, AB", "T2A"},
        {"EDMONTON SOUTH, AB", "T6A"},    {"RICHMOND SOUTH, BC", "V7A"},
    };
    std::vector<std::string> names;
    for (const auto& [name, zone] : districts) names.push_back(name);
    const auto rows = build("TORONTO, ON", names);
    ASSERT_EQ(rows.size(), std::size(districts));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].orig, "M4A");
        EXPECT_EQ(rows[r].destCity, districts[r].first);
        EXPECT_EQ(rows[r].dest, districts[r].second) << districts[r].first;
        EXPECT_TRUE(rows[r].values) << districts[r].first;
    }
    // Toronto (M4A) to downtown Calgary (T2A) is lane 080253, a zone of its
    // own: 15060, 13596, 10877, 8973, 6798, 5302, 4215, 3671, 3331, 3059
    // (Calgary's T1A is 080245), at class 110 with the east-west discounts.
    const RateSheetValues downtownCalgary = {120.48f, 119.64f, 95.72f, 78.96f, 59.82f,
                                             40.83f,  27.82f,  20.19f, 18.32f, 16.82f};
    const char* arithmetic =
        "150.60 x .8 = 120.48; 135.96 x 1.1 x .8 = 119.6448; 108.77 -> 95.7176; 89.73 -> "
        "78.9624; 67.98 -> 59.8224; 53.02 x 1.1 x .7 = 40.8254; 42.15 x 1.1 x .6 = 27.819; "
        "36.71 x 1.1 x .5 = 20.1905; 33.31 -> 18.3205; 30.59 -> 16.8245";
    ASSERT_TRUE(rows[5].values);
    for (std::size_t i = 0; i < downtownCalgary.size(); ++i)
        EXPECT_EQ((*rows[5].values)[i], downtownCalgary[i]) << "value " << i << ": " << arithmetic;
    const auto cities = RateSheetCities(state());
    for (const auto& [name, zone] : districts)
        EXPECT_EQ(std::count(cities.begin(), cities.end(), name), 1) << name;
    // Downtown Calgary's points are Calgary's points of zone T2A.
    EXPECT_EQ(FillCanadaDestinations(state(), "DOWNTOWN CALGARY, AB"),
              (std::vector<std::string>{"CALGARY, AB", "DOWNTOWN CALGARY, AB"}));
    EXPECT_EQ(build("DOWNTOWN CALGARY, AB", {"CALGARY, AB"})[0].orig, "T2A");
}

TEST_F(RateSheet, ACityIsFoundInItsOwnProvince) {
    // The first KINGSTON of the city list is in New Brunswick (zone E5A).
    const auto rows = build("CALGARY, AB", {"KINGSTON, ON"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].dest, "K7A");
    EXPECT_EQ(state().rating.Dest.State, "ON");
}

TEST_F(RateSheet, ALaneNotServedHasNoRates) {
    const auto rows = build("CALGARY, AB", {"IQALUIT, NU", "WINNIPEG, MB"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].dest, "X0A");
    EXPECT_FALSE(rows[0].values);
    EXPECT_TRUE(rows[1].values);
}

TEST_F(RateSheet, MoreThan255DestinationsAreKept) {
    std::vector<std::string> many;
    for (int i = 0; i < 300; ++i) many.push_back(i % 2 ? "WINNIPEG, MB" : "HALIFAX, NS");
    const auto rows = build("CALGARY, AB", many);
    ASSERT_EQ(rows.size(), 300u);
    EXPECT_EQ(rows[299].destCity, "WINNIPEG, MB");
    EXPECT_EQ(RateSheetPages(rows, false, "January 7, 2008", "09.9").size(), 10u);
}

TEST_F(RateSheet, AnUnknownCityAddsNoRowAndTheSheetEmpties) {
    EmptyRateSheet(state());
    try {
        BuildCanadaRateSheet(state(), "CALGARY, AB", {"WINNIPEG, MB", "NOWHERE, MB"}, "09.9");
        FAIL() << "an unknown city was rated";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("NOWHERE, MB"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(RateSheetRows(state()).empty());
    build("CALGARY, AB", {"WINNIPEG, MB"});
    EmptyRateSheet(state());
    EXPECT_TRUE(RateSheetRows(state()).empty());
}

TEST_F(RateSheet, CitiesAndThePointsOfACity) {
    const auto cities = RateSheetCities(state());
    // Every basezone00 row, each city once: 139 base zones, one city each,
    // and a second city in E2A, G8A, J2A, J6A, K1A, T1A and V1A (139 + 7).
    ASSERT_EQ(cities.size(), 146u);
    EXPECT_TRUE(std::is_sorted(cities.begin(), cities.end()));
    EXPECT_EQ(std::count(cities.begin(), cities.end(), "CALGARY, AB"), 1);
    EXPECT_EQ(FillCanadaDestinations(state(), "CHARLOTTETOWN, PE"),
              (std::vector<std::string>{"CHARLOTTETOWN, PE", "STRATFORD, PE", "SUMMERSIDE, PE"}));
    EXPECT_EQ(FillCanadaDestinations(state(), "MONTAGUE, PE"),
              (std::vector<std::string>{"MONTAGUE, PE", "PORTAGE, PE"}));  // rural points
    EXPECT_TRUE(FillCanadaDestinations(state(), "NOWHERE, PE").empty());
}

TEST(RateSheetNames, LongNamesAreCut) {
    const std::pair<const char*, const char*> cases[] = {
        {"SAINT-JEAN-SUR-RICHELIEU, QC", "SAINT-JEAN-SUR-RI"},  // comma at 25: first 17
        {"MOORES MILLS, NB", "MOORES MILLS, NB"},               // short: whole
        {"BAIE-SAINTE-ANN, N", "BAIE-SAINTE-ANN, N"},           // 18 characters: whole
        {"ALMONTE, ONTARIO CA", "ALMONTE"},                     // 19, comma at 8: the city
        {"KINGSTON, ONTARIO CA", "KINGSTON"},                   // 20, comma at 9
        {"PORTAGE, MANITOBA AB", "PORTAGE"},                    // 20, comma at 8: 7 characters
        {"VAL-BELAIR-CHARLESB, QC", "VAL-BELAIR-CHARLE"},       // comma at 20: first 17
        {"ABCDEFGHIJKLMNOPQ, QC", "ABCDEFGHIJKLMNOPQ"},         // comma at 18: first 17
        {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQ"},         // no comma: first 17
    };
    for (const auto& [name, printed] : cases) EXPECT_EQ(CanTrim(name), printed) << name;
}

RateSheetRow sheetRow(const std::string& dest, std::optional<RateSheetValues> values) {
    return {"CALGARY, AB", dest, "T1A", "R2C", values};
}

TEST(RateSheetLayout, ThirtyTwoDestinationsAPage) {
    const std::pair<std::size_t, std::size_t> counts[] = {{0, 0}, {1, 1}, {32, 1}, {33, 2}};
    for (const auto& [rows, pages] : counts) {
        EXPECT_EQ(RateSheetPageCount(rows), pages) << rows;
        const std::vector<RateSheetRow> sheet(rows, sheetRow("WINNIPEG, MB", RateSheetValues{}));
        const auto laidOut = RateSheetPages(sheet, false, "January 7, 2008", "09.9");
        ASSERT_EQ(laidOut.size(), pages) << rows;
        if (rows == 33) {
            const auto rowLines =
                std::count_if(laidOut[1].lines.begin(), laidOut[1].lines.end(),
                              [](const SheetLine& l) { return l.font == SheetFont::Row; });
            EXPECT_EQ(rowLines, 1);
            EXPECT_EQ(SheetLineText(laidOut[1].lines.back()),
                      "Rates effective January 7, 2008" + std::string(108, ' ') + "2");
        }
    }
}

TEST(RateSheetLayout, HeadingsAndRowsStandInTheirColumns) {
    const RateSheetValues values = {12.5f, 7, 100.25f, 1, 2, 3, 4, 15.5f, 20, 25};
    const std::vector<RateSheetRow> rows = {sheetRow("SAINT-JEAN-SUR-RICHELIEU, QC", values),
                                            sheetRow("IQALUIT, NU", std::nullopt)};
    const auto lineTexts = [&](bool truckload) {
        std::vector<std::string> texts;
        const std::vector<SheetPage> pages = RateSheetPages(rows, truckload, "x", "09.9");
        for (const SheetLine& line : pages[0].lines) {
            if (line.font == SheetFont::Heading || line.font == SheetFont::Row ||
                line.font == SheetFont::Title)
                texts.push_back(SheetLineText(line));
        }
        return texts;
    };
    const std::string blank = "";
    // 12.5 as "     12.50" at column 26 (to 35), 7 as "      7.00" at 37, 100.25 at
    // 47, 1 at 59, 2 at 70, 3 at 81, 4 at 93.
    EXPECT_EQ(
        lineTexts(false),
        (std::vector<std::string>{
            std::string(22, ' ') + "Domestic Rate Tariff", blank, blank,
            // The density it was built for, read as a number, at column 59.
            "FROM:    CALGARY, AB" + std::string(38, ' ') + "DENSITY:  9.9 lbs per cubic foot",
            blank,
            "Destination Cities         M/C       L5C       500       1000      2000      "
            "5000      10000",
            "SAINT-JEAN-SUR-RI             12.50       7.00    100.25        1.00       2.00"
            "       3.00        4.00",
            "IQALUIT, NU              No Service"}));
    const auto truckload = lineTexts(true);
    EXPECT_EQ(truckload[5],
              "Destination Cities         M/C       L5C       500       1000      2000      "
              "5000      10000     15000     20000     25000");
    EXPECT_EQ(truckload[6],
              "SAINT-JEAN-SUR-RI             12.50       7.00    100.25         1.00       2.00"
              "      3.00         4.00      15.50      20.00      25.00");
    // Each value ends at the last of its ten columns: 26-35, ..., 127-136.
    EXPECT_EQ(truckload[6].find("12.50") + 5, 35u);
    EXPECT_EQ(truckload[6].find("1.00") + 4, 69u);
    EXPECT_EQ(truckload[6].size(), 136u);
}

TEST(RateSheetLayout, FontsFollowTheTruckloadColumns) {
    EXPECT_EQ(SheetFontPoints(SheetFont::Row, false), 12);
    EXPECT_EQ(SheetFontPoints(SheetFont::Row, true), 9);
    EXPECT_EQ(SheetFontPoints(SheetFont::Heading, true), 9);
    EXPECT_EQ(SheetFontPoints(SheetFont::Title, true), 18);
    EXPECT_EQ(SheetFontPoints(SheetFont::Small, false), 8);
}

}  // namespace
}  // namespace tw
