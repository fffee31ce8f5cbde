// The beyond-the-gateway lines that only some shipments carry: the Hawaii
// dock drop, barge and hazardous lines, the hazardous delivery of zones
// over 11, inside pickup and delivery, the military-base lines, the Puerto
// Rico destination liftgate, and the Alaska military-base weight edges and
// hazardous maximum. Every amount is worked from the constants below and
// the shared offshore ones in OffshoreQuotes.h.

#include <gtest/gtest.h>

#include <functional>

#include "OffshoreQuotes.h"
#include "quotes/QuoteBuilder.h"
#include "support/QuoteFixture.h"

namespace tw {
namespace {

using test::QuoteFixture;
using Rows = std::vector<std::array<std::string, 4>>;

const std::vector<std::string> kTariff = test::OffshoreTariff({
    "INSERT INTO tblConfig (keyf, valuef) VALUES "
    "('HI_DOCK_PORT_CFT', '0.55'), ('HI_DOCK_PORT_MIN', '40'),"
    "('HI_DOCK_CAL_CFT', '0.85'), ('HI_DOCK_CAL_MIN', '60'),"
    "('HI_BARGE_CFT', '1.25'), ('HI_BARGE_MIN', '75'),"
    "('HI_BARGE_HM_CFT', '0.30'), ('HI_BARGE_HM_MIN', '110'),"
    "('HI_HMOcean_CFT', '2.10'), ('HI_HMOcean_MIN', '150'), ('HI_HMDelivery', '75.00'),"
    "('HI_MilitaryBase_MAUI', '95.00'), ('HI_WHARFAGE_MilitaryBase', '65.00'),"
    "('HI_DID_CWT', '7.50'), ('HI_DID_MIN', '95.00'),"
    "('HI_DID_CWT_MAUI', '6.00'), ('HI_DID_MIN_MAUI', '80.00')",
    // zone, minchg, then per cubic foot up to 100, 200, 300, 400 and over.
    "INSERT INTO \"HI Rates\" VALUES (5, 95, 1.00, 0.90, 0.80, 0.70, 0.60),"
    "(12, 95, 1.00, 0.90, 0.80, 0.70, 0.60), (13, 95, 0.50, 0.45, 0.40, 0.35, 0.30)",
    "INSERT INTO \"AK Rates\" VALUES ('z5c100', 5, '100', 5000, 2000, 1800, 1500, 1200, 1000)",
});

// Hawaii, 300 cubic feet; the land part is the fixture's 1200 lb, net
// 110.70. The lines every Hawaii quote has:
//   OCEAN 1.50 x 300 = 450.00, BUNKER 14.5 % of 450 = 65.25,
//   WHARFAGE 0.20 x 300 = 60.00, TERMINAL 0.10 x 300 = 30 raised to 40.00.
Rows hawaiiOpening() {
    return {{"", "", "OCEAN CHARGES", "$450.00"},
            {"", "", "BUNKER SURCHARGE", "$65.25"},
            {"", "", "WHARFAGE CHARGE", "$60.00"},
            {"", "", "TERMINAL HANDLING", "$40.00"}};
}

Rows quoteOf(QuoteFixture& f) {
    QuoteContext q = f.context();
    LoadQuoteSheet(q);
    ShowQuote(q, 0);
    Rows rows = test::SheetTexts(f.sheet);
    rows.erase(rows.begin(), rows.begin() + 3);  // the land part
    return rows;
}

Rows withTotal(Rows rows, const char* total) {
    rows.push_back({"", "", "", ""});
    rows.push_back({"", "", "TOTAL CHARGES", total});
    return rows;
}

Rows concat(Rows a, const Rows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct LinesCase {
    const char* name;
    std::function<void(QuoteFixture&)> setUp;
    Rows rows;
};

TEST(BeyondChargeLines, HawaiiAndPuertoRicoLinesTheirChoicesCall) {
    const std::vector<LinesCase> cases = {
        {"Hawaii zone 12: dock drop, barge, hazardous, military base, inside delivery",
         [](QuoteFixture& f) {
             test::ToHawaiiZone(f, 12);
             f.entries.hawaiiDockDrop = true;
             f.entries.hawaiiBargeService = true;
             f.state().mainPicks.Hazardous = true;
             f.state().mainPicks.InsideDelivery = true;
             f.state().rating.Offshore.MilitaryDelivery = true;
         },
         withTotal(concat(hawaiiOpening(),
                          {
                              // from Illinois: the port pair, 0.55 x 300
                              {"", "", "DOCK DROP", "$165.00"},
                              {"", "", "BARGE SERVICE", "$375.00"},  // 1.25 x 300
                              // 0.30 x 300 = 90 raised to 110
                              {"", "", "HAZARDOUS MATERIALS BARGE SERVICE", "$110.00"},
                              {"", "", "ZONE DLVY CHARGES", "$240.00"},     // 0.80 x 300
                              {"", "", "MILITARY BASE CHARGE", "$65.00"},  // not zones 1-8
                              {"", "", "HAZARDOUS MATERIALS OCEAN CHARGE", "$630.00"},  // 2.10 x 300
                              // over zone 11: half the zone delivery, 120, above 75
                              {"", "", "HAZARDOUS MATERIALS DELIVERY CHARGE", "$120.00"},
                              // 7.50 x 12 cwt = 90 raised to 95
                              {"", "", "INSIDE PICKUP AND DELIVERY CHARGE", "$95.00"},
                          }),
                   // 110.70 + 615.25 + 165 + 375 + 110 + 240 + 65 + 630 + 120 + 95
                   "$2,525.95")},
        {"Hawaii zone 5: the MAUI keys, no half-delivery rule, inside picked in the quote",
         [](QuoteFixture& f) {
             test::ToHawaiiZone(f, 5);
             f.state().mainPicks.Hazardous = true;
             f.state().quotePicks.InsideDelivery = true;  // either window counts
             f.state().rating.Offshore.MilitaryDelivery = true;
         },
         withTotal(concat(hawaiiOpening(),
                          {
                              {"", "", "ZONE DLVY CHARGES", "$240.00"},
                              {"", "", "MILITARY BASE CHARGE", "$95.00"},  // zones 1-8
                              {"", "", "HAZARDOUS MATERIALS OCEAN CHARGE", "$630.00"},
                              // zone 5: HI_HMDelivery as it stands, though 240 / 2 is more
                              {"", "", "HAZARDOUS MATERIALS DELIVERY CHARGE", "$75.00"},
                              // 6.00 x 12 cwt = 72 raised to 80
                              {"", "", "INSIDE PICKUP AND DELIVERY CHARGE", "$80.00"},
                          }),
                   "$1,845.95")},  // 110.70 + 615.25 + 240 + 95 + 630 + 75 + 80
        {"Hawaii zone 13: half the zone delivery below HI_HMDelivery",
         [](QuoteFixture& f) {
             test::ToHawaiiZone(f, 13);
             f.state().mainPicks.Hazardous = true;
         },
         withTotal(concat(hawaiiOpening(),
                          {
                              {"", "", "ZONE DLVY CHARGES", "$120.00"},  // 0.40 x 300
                              {"", "", "HAZARDOUS MATERIALS OCEAN CHARGE", "$630.00"},
                              // 120 / 2 = 60 under 75: 75
                              {"", "", "HAZARDOUS MATERIALS DELIVERY CHARGE", "$75.00"},
                          }),
                   "$1,550.95")},  // 110.70 + 615.25 + 120 + 630 + 75
        {"Hawaii: hazardous picked only in the quote window lists no hazardous line",
         [](QuoteFixture& f) {
             test::ToHawaiiZone(f, 5);
             f.entries.hawaiiBargeService = true;
             f.state().quotePicks.Hazardous = true;
         },
         withTotal(concat(hawaiiOpening(), {{"", "", "BARGE SERVICE", "$375.00"},
                                            {"", "", "ZONE DLVY CHARGES", "$240.00"}}),
                   "$1,340.95")},  // 110.70 + 615.25 + 375 + 240
        {"Puerto Rico: liftgate picked on the main window",
         [](QuoteFixture& f) {
             test::ToPuertoRico(f);
             f.state().mainPicks.Liftgate = true;
         },
         withTotal(
             {
                 // 2.00 x 100 cu ft = 200 over 12 x 15.00 = 180 and the floor 150
                 {"", "", "OCEAN CHARGES", "$200.00"},
                 {"", "", "BUNKER SURCHARGE", "$20.00"},  // 200 x 0.10
                 {"", "", "DOCUMENT CHARGE", "$35.00"},
                 {"", "", "DESTINATION LIFTGATE CHARGE", "$95.00"},
                 {"", "", "ZONE DLVY CHARGES", "$50.00"},  // 0.50 x 100 over 36 and 40
             },
             "$510.70")},  // 110.70 + 200 + 20 + 35 + 95 + 50
        {"Puerto Rico: liftgate picked in the quote window",
         [](QuoteFixture& f) {
             test::ToPuertoRico(f);
             f.state().quotePicks.Liftgate = true;
         },
         withTotal(
             {
                 {"", "", "OCEAN CHARGES", "$200.00"},
                 {"", "", "BUNKER SURCHARGE", "$20.00"},
                 {"", "", "DOCUMENT CHARGE", "$35.00"},
                 {"", "", "DESTINATION LIFTGATE CHARGE", "$95.00"},
                 {"", "", "ZONE DLVY CHARGES", "$50.00"},
             },
             "$510.70")},
    };
    for (const LinesCase& c : cases) {
        QuoteFixture f(kTariff);
        c.setUp(f);
        const Rows got = quoteOf(f);
        EXPECT_EQ(got, c.rows) << c.name << "\nexpected:\n"
                               << test::DumpRows(c.rows) << "got:\n"
                               << test::DumpRows(got);
    }
}

// The amount of the row with the title, or "" when there is none.
std::string amountOf(const Rows& rows, const std::string& title) {
    for (const auto& row : rows)
        if (row[2] == title) return row[3];
    return "";
}

// Hawaii inside pickup and delivery: the rate a hundredweight x the total
// weight / 100, formed in double and made single once, at least the
// minimum. Zone 12 takes 7.50 and 95.00, zone 5 the MAUI 6.00 and 80.00.
TEST(BeyondChargeLines, HawaiiInsideDeliveryIsFormedInDoubleFromTheWeight) {
    const struct {
        std::uint8_t zone;
        const char* weight;
        const char* shown;
        const char* arithmetic;
    } cases[] = {
        {12, "4999", "$374.92",
         "7.50 x 4999 / 100 = 374.925 in double, single 374.924988 -> 374.92 "
         "(49.99 cwt first made single gives 374.925018 -> 374.93)"},
        {12, "1269", "$95.18",
         "7.50 x 1269 / 100 = 95.175, single 95.1750031 -> 95.18 (single cwt: 95.17)"},
        {12, "1266", "$95.00", "7.50 x 1266 / 100 = 94.95 raised to 95.00"},
        {5, "1350", "$81.00", "MAUI 6.00 x 1350 / 100 = 81.00 above 80.00"},
        {5, "1300", "$80.00", "MAUI 6.00 x 13 = 78 raised to 80.00"},
    };
    for (const auto& c : cases) {
        QuoteFixture f(kTariff);
        test::ToHawaiiZone(f, c.zone);
        RatingContext& rc = f.state().rating;
        rc.Lines[0].Weight = c.weight;
        rc.Totals.TotalWeight = std::stoi(c.weight);
        f.state().mainPicks.InsideDelivery = true;
        EXPECT_EQ(amountOf(quoteOf(f), "INSIDE PICKUP AND DELIVERY CHARGE"), c.shown)
            << c.weight << " lb: " << c.arithmetic;
    }
}

// Alaska: the military-base charge by the total weight (under 1,001 lb,
// 1,001 to 2,500 lb, over 2,500 lb), and the hazardous ocean charge,
// 6.50 / 100 x the total weight between its minimum 85 and maximum 450.
TEST(BeyondChargeLines, AlaskaMilitaryBaseWeightEdgesAndHazardousMaximum) {
    const struct {
        const char* weight;
        const char* military;
        const char* hazardous;
        const char* arithmetic;
    } cases[] = {
        {"1000", "$45.00", "$85.00", "Lo; 6.50 x 10 = 65 raised to 85"},
        {"1001", "$85.00", "$85.00", "Med; 6.50 x 10.01 = 65.065 raised to 85"},
        {"2500", "$85.00", "$162.50", "Med; 6.50 x 25"},
        {"1323", "$85.00", "$86.00",
         "Med; 6.50 / 100 x 1323 = 85.995 in double, single 85.9950027 -> 86.00 "
         "(0.065 first made single gives 85.9949968 -> 85.99)"},
        {"2501", "$125.00", "$162.57",
         "Hi; 6.50 / 100 x 2501 = 162.565 in double, single 162.565002 -> 162.57 "
         "(0.065 first made single gives 162.564987 -> 162.56)"},
        {"6900", "$125.00", "$448.50", "6.50 x 69, under the maximum"},
        {"6923", "$125.00", "$449.99", "0.065 x 6923 = 449.995, single 449.994995 -> 449.99"},
        {"7000", "$125.00", "$450.00", "6.50 x 70 = 455 lowered to 450"},
        {"20000", "$125.00", "$450.00", "6.50 x 200 = 1300 lowered to 450"},
    };
    for (const auto& c : cases) {
        QuoteFixture f(kTariff);
        test::ToAlaska(f, "100", 5);
        RatingContext& rc = f.state().rating;
        rc.Lines[0].Weight = c.weight;
        rc.Totals.TotalWeight = std::stoi(c.weight);
        rc.Offshore.MilitaryDelivery = true;
        f.state().mainPicks.Hazardous = true;
        const Rows got = quoteOf(f);
        EXPECT_EQ(amountOf(got, "MILITARY BASE CHARGE"), c.military)
            << c.weight << " lb: " << c.arithmetic;
        EXPECT_EQ(amountOf(got, "HAZARDOUS MATERIALS OCEAN CHARGE"), c.hazardous)
            << c.weight << " lb: " << c.arithmetic;
    }
}

}  // namespace
}  // namespace tw
