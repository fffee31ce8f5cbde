// The quote of an Alaska, Hawaii or Puerto Rico shipment: the land charges,
// then one row per charge beyond the gateway and their total with the land
// charges. Tariff constants are the fixture's own, so every amount below is
// worked from the numbers in the comments.

#include <gtest/gtest.h>

#include <functional>

#include "OffshoreQuotes.h"
#include "platform/db/DbError.h"
#include "quotes/QuoteBuilder.h"
#include "support/QuoteFixture.h"

namespace tw {
namespace {

using test::QuoteFixture;
using Rows = std::vector<std::array<std::string, 4>>;

const std::vector<std::string> kOffshoreTariff = test::OffshoreTariff({
    "INSERT INTO tblConfig (keyf, valuef) VALUES "
    "('HI_WILLCALL_MAUI_CFT', '0.25'), ('HI_WILLCALL_MAUI_minchg', '35'), ('HI_RSD_MAUI', '70.00'),"
    "('HI_RSD', '85.00'), ('AK_AIR_FSC', '22.0')",
    "INSERT INTO \"AK Rates\" VALUES ('z5c100', 5, '100', 5000, 2000, 1800, 1500, 1200, 1000),"
    "('z1c100', 1, '100', 5000, 2000, 1800, 1500, 1200, 1000)",
    "INSERT INTO \"AK Air Rates\" VALUES (105, 100, 1, 2, 3)",
});

// The land part: the fixture's one line at its own break, net 110.70, no
// service and no fuel surcharge, so no land total line.

void toPuertoRico(QuoteFixture& f) {
    test::ToPuertoRico(f);
    f.state().quotePicks.Hazardous = true;  // either window counts in Puerto Rico
}

void toHawaii(QuoteFixture& f) {
    test::ToHawaiiZone(f, 5);
    f.state().rating.Offshore.MilitaryDelivery = true;  // cleared by the will-call delivery
    f.entries.hawaiiWillCall = true;
    f.state().mainPicks.Residential = true;
    f.pick("Residential delivery");  // no land line for it in Hawaii
}

const Rows kLand = {{"100", "1200 lbs", "$20.50", "$246.00"},
                    {"", "", "Halvorn Freight          % Discount Saves You", "$135.30"},
                    {"", "", "Net Charges", "$110.70"}};

Rows withLand(const Rows& beyond, const Rows& land = kLand) {
    Rows rows = land;
    rows.insert(rows.end(), beyond.begin(), beyond.end());
    return rows;
}

struct BeyondCase {
    const char* name;
    std::function<void(QuoteFixture&)> setUp;
    Rows rows;
    std::vector<std::string> messages;
};

TEST(ShowBeyondCharges, ListsEachChargeBeyondTheGatewayAndTheirTotal) {
    Rows airLand = kLand;
    airLand[0][0] = "175";
    const std::vector<BeyondCase> cases = {
        {"Puerto Rico, hazardous picked in the quote window",
         toPuertoRico,
         withLand({
             // 2.00 x 100 cu ft = 200 over 12 cwt x 15.00 = 180 and the floor 150
             {"", "", "OCEAN CHARGES", "$200.00"},
             {"", "", "BUNKER SURCHARGE", "$20.00"},  // 200 x 0.10
             {"", "", "DOCUMENT CHARGE", "$35.00"},
             {"", "", "HAZARDOUS MATERIALS OCEAN CHARGE", "$150.00"},
             // 0.50 x 100 = 50 over 12 x 3.00 = 36 and the minimum 40
             {"", "", "ZONE DLVY CHARGES", "$50.00"},
             {"", "", "", ""},
             {"", "", "TOTAL CHARGES", "$565.70"},  // 110.70 + 455.00
         }),
         {}},
        {"Puerto Rico, 33,016 cubic feet: the total adds in double, made single once",
         [](QuoteFixture& f) {
             test::ToPuertoRico(f);
             f.entries.oceanCube = "33016";
         },
         withLand({
             {"", "", "OCEAN CHARGES", "$66,032.00"},    // 2.00 x 33,016 cu ft
             {"", "", "BUNKER SURCHARGE", "$6,603.20"},  // 66,032.00 x 0.10
             {"", "", "DOCUMENT CHARGE", "$35.00"},
             // 0.50 x 33,016 = 16,508, lowered to the maximum 300
             {"", "", "ZONE DLVY CHARGES", "$300.00"},
             {"", "", "", ""},
             // 110.70 + 66,032.00 + 6,603.20 + 35.00 + 300.00 = 73,080.90. Added
             // single by single, 110.70 + 66,032.00 is already 66,142.703 and
             // + 6,603.20 gives 72,745.906: the total would show 73,080.91.
             {"", "", "TOTAL CHARGES", "$73,080.90"},
         }),
         {}},
        {"Hawaii zone 5, will call at a military base, residential delivery",
         toHawaii,
         withLand({
             {"", "", "OCEAN CHARGES", "$450.00"},     // 1.50 x 300 cu ft
             {"", "", "BUNKER SURCHARGE", "$65.25"},   // 14.5 % of 450
             {"", "", "WHARFAGE CHARGE", "$60.00"},    // 0.20 x 300
             {"", "", "TERMINAL HANDLING", "$40.00"},  // 0.10 x 300 = 30, minimum 40
             {"", "", "WILL CALL CHARGES", "$75.00"},  // 0.25 x 300
             {"", "", "RESIDENTIAL DELIVERY CHARGE", "$70.00"},
             {"", "", "", ""},
             {"", "", "TOTAL CHARGES", "$870.95"},  // 110.70 + 760.25
         }),
         {}},
        {"Hawaii, offshore charges only",
         [](QuoteFixture& f) {
             toHawaii(f);
             f.entries.hawaiiOffshoreOnly = true;
         },
         {{"", "", "", ""},
          {"", "", "OCEAN CHARGES", "$450.00"},
          {"", "", "BUNKER SURCHARGE", "$65.25"},
          {"", "", "WHARFAGE CHARGE", "$60.00"},
          {"", "", "TERMINAL HANDLING", "$40.00"},
          {"", "", "WILL CALL CHARGES", "$75.00"},
          {"", "", "RESIDENTIAL DELIVERY CHARGE", "$70.00"},
          {"", "", "", ""},
          {"", "", "TOTAL CHARGES", "$760.25"}},
         {}},
        {"Alaska surface, military base, hazardous picked on the main window",
         [](QuoteFixture& f) {
             test::ToAlaska(f, "100", 5);
             f.state().rating.Offshore.MilitaryDelivery = true;
             f.state().mainPicks.Hazardous = true;
         },
         withLand({
             // 12 cwt x 18.00 = 216.00 less 10 % (21.60)
             {"", "", "BEYOND CHARGES", "$194.40"},
             {"", "", "MILITARY BASE CHARGE", "$85.00"},  // 1,001 to 2,500 lb
             // 6.50 / 100 x 1200 = 78, raised to 85
             {"", "", "HAZARDOUS MATERIALS OCEAN CHARGE", "$85.00"},
             {"", "", "BUNKER SURCHARGE", "$32.08"},  // 16.5 % of 194.40 = 32.076
             {"", "", "", ""},
             {"", "", "TOTAL CHARGES", "$507.18"},
         }),
         {}},
        {"Alaska air zone with a class 100 line",
         [](QuoteFixture& f) { test::ToAlaska(f, "100", 105); },
         withLand({
             {"", "", "BEYOND CHARGES", "$194.40"},  // surface from zone 1, as above
             {"", "", "AIR CHARGES", "$100.00"},     // 12 cwt x 2.00 = 24, minimum 100
             {"", "", "BUNKER SURCHARGE", "$32.08"},
             {"", "", "BUNKER AIR SURCHARGE", "$22.00"},  // 22 % of 100
             {"", "", "", ""},
             {"", "", "TOTAL CHARGES", "$459.18"},  // 110.70 + 348.476
         }),
         {}},
        {"Alaska air zone with a class 175 line",
         [](QuoteFixture& f) { test::ToAlaska(f, "175", 105); },
         withLand(
             {
                 // surface from zone 1: 1.75 x 18.00 = 31.50 x 12 = 378.00, less 37.80
                 {"", "", "BEYOND CHARGES", "$340.20"},
                 {"", "", "BUNKER SURCHARGE", "$56.13"},  // 16.5 % of 340.20 = 56.133
                 {"", "", "", ""},
                 {"", "", "TOTAL CHARGES", "$507.03"},
             },
             airLand),
         {"Contact your HALVORN representative about outbound service to this point."}},
    };
    for (const BeyondCase& c : cases) {
        QuoteFixture f(kOffshoreTariff);
        c.setUp(f);
        QuoteContext q = f.context();
        LoadQuoteSheet(q);
        ShowQuote(q, 0);
        const Rows got = test::SheetTexts(f.sheet);
        EXPECT_EQ(got, c.rows) << c.name << "\nexpected:\n"
                               << test::DumpRows(c.rows) << "got:\n"
                               << test::DumpRows(got);
        std::vector<std::string> messages;
        for (const auto& m : f.prompter.shown) messages.push_back(m.text);
        EXPECT_EQ(messages, c.messages) << c.name;
        EXPECT_EQ(f.sheet.offerLines[1], "") << c.name << ": no offer offshore";
        EXPECT_FALSE(f.sheet.rateTableEnabled) << c.name;
    }
}

TEST(ShowBeyondCharges, AConstantThatIsNoNumberIsBrokenDataNamedByItsKey) {
    QuoteFixture f(kOffshoreTariff);
    toPuertoRico(f);
    f.setConfig("PR_docs", "3S.00");
    QuoteContext q = f.context();
    try {
        ShowQuote(q, 0);
        FAIL() << "a broken document charge was priced";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("PR_docs"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tw
