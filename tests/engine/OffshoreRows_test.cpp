// The offshore zone and rate rows held in memory: each key finds the row a
// seek of the table's index finds, a change by this copy or another is seen
// by the next charge, and a damaged stored number is still the error naming
// table, field and value when the charge reads it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/OffshoreCharges.h"
#include "engine/OffshoreData.h"
#include "platform/db/DbError.h"
#include "support/AppFolder.h"
#include "support/TempDir.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

// A made-up tariff of a few offshore rows, started afresh for each case.
struct OffshoreTariff {
    OffshoreTariff() {
        test::MakeAppFolder(app.path());
        test::RunSql(app.path() / "data/z2008.db",
                     {"INSERT INTO \"AK Air Rates\" VALUES (101, 145.00, 68.50, 79.25, 92.00)",
                      "INSERT INTO \"PR charges\" VALUES (1, 0.85, 55.00, 4.10, 3.60, 3.20, 650)",
                      "INSERT INTO \"PR Delvy zones\" VALUES ('00901', 'SAN JUAN', 1),"
                      " ('00902', 'SAN JUAN', 2), ('00901', 'LATER ROW', 3),"
                      " (x'3030393033', 'BINARY KEY', 4), ('ab901', 'LETTERS', 5)"});
        state = std::make_unique<AppState>(AppPaths{app.path().string(), user.path().string()});
        OpenTariffDatabase(*state);
        for (ShipmentLine& line : state->rating.Lines) line = ShipmentLine{};
        state->rating.Lines[0].Weight = "350";
        state->rating.Lines[0].RatedClass = "100";
        state->rating.Offshore.StateCode = "PR";
        state->rating.Offshore.ToPuertoRico = true;
        state->rating.Offshore.Zone = 1;
    }

    void otherCopy(const std::string& sql) { test::RunSql(state->db().dbTariff->path(), {sql}); }

    // Zone 101, one line of 350 lb at class 100: 3.5 x CL100.
    float airCharge() { return AlaskaAirCharge(*state, 101); }
    // Zone 1, cube 10, 3,000 lb: 30 x cwt3000, the cube's 8.50 and the
    // minimum 55 below it.
    float deliveryCharge() { return ZoneDeliveryCharge(*state, "10", 3000, true); }

    test::TempDir app, user;
    std::unique_ptr<AppState> state;
};

TEST(OffshoreRows, AKeyFindsTheRowTheIndexSeekFinds) {
    OffshoreTariff t;
    AppState* state = t.state.get();
    struct Case {
        Value key;
        const char* city;  // of the row found; "" for none
    };
    const std::vector<Case> cases = {
        {Value{"00901"}, "SAN JUAN"},  // of two rows, the first stored
        {Value{"00902"}, "SAN JUAN"},  //
        {Value{"AB901"}, "LETTERS"},   // letters without regard to case
        {Value{"00903"}, ""},          // a key stored as binary data is never found
        {Value{"0090"}, ""},           // no partial keys
        {Value{"00901 "}, ""},         // nor trailing blanks
    };
    for (const Case& c : cases) {
        const OffshoreRow* row =
            findOffshoreRow(*state, state->db().rsPRDelvyZones, "byzip", c.key);
        TableCursor& cursor = *state->db().rsPRDelvyZones;
        const bool sought = cursor.seek("byzip", {c.key});
        ASSERT_EQ(row != nullptr, sought) << valueText(c.key);
        EXPECT_EQ(row ? valueText(row->field("city")) : "", c.city) << valueText(c.key);
        if (row) EXPECT_EQ(zoneField(*row), cursor.integer("zone")) << valueText(c.key);
    }
}

struct RateChange {
    const char* name;
    std::function<void(OffshoreTariff&)> change;
    float air;       // the air charge afterwards
    float delivery;  // the delivery charge afterwards
};

TEST(OffshoreRows, TheNextChargeSeesAChangedRateRow) {
    const std::vector<RateChange> cases = {
        {"nothing changed", [](OffshoreTariff&) {}, 277.38f /* 3.5 x 79.25 = 277.375 */,
         108.00f /* 30 x 3.60 */},
        {"changed by this copy",
         [](OffshoreTariff& t) {
             t.state->db().dbTariff->execute(
                 "UPDATE \"AK Air Rates\" SET CL100 = 80 WHERE zone = 101");
         },
         280.00f /* 3.5 x 80 */, 108.00f},
        {"changed by another copy",
         [](OffshoreTariff& t) {
             t.otherCopy("UPDATE \"PR charges\" SET cwt3000 = 4.00 WHERE zone = 1");
         },
         277.38f, 120.00f /* 30 x 4.00 */},
        {"a zone added by another copy",
         [](OffshoreTariff& t) {
             t.otherCopy("UPDATE \"PR charges\" SET zone = 2 WHERE zone = 1");
             t.otherCopy("INSERT INTO \"PR charges\" VALUES (1, 0.85, 55, 4.10, 5.00, 3.2, 650)");
         },
         277.38f, 150.00f /* 30 x 5.00 */},
    };
    for (const RateChange& c : cases) {
        OffshoreTariff t;
        ASSERT_NEAR(t.airCharge(), 277.38f, 0.0005f) << c.name;
        ASSERT_NEAR(t.deliveryCharge(), 108.00f, 0.0005f) << c.name;
        c.change(t);
        EXPECT_NEAR(t.airCharge(), c.air, 0.0005f) << c.name;
        EXPECT_NEAR(t.deliveryCharge(), c.delivery, 0.0005f) << c.name;
    }
}

struct DamagedRate {
    const char* name;
    const char* sql;
    const char* table;
    const char* field;
};

// Damaged after the rows were first read, so the rows are read again with
// the damage; a damaged field the charge does not read stops nothing.
TEST(OffshoreRows, ADamagedRateIsTheErrorNamingItUntilRepaired) {
    const std::vector<DamagedRate> cases = {
        {"air class 100 rate", "UPDATE \"AK Air Rates\" SET CL100 = 1e300", "AK Air Rates",
         "CL100"},
        {"air minimum", "UPDATE \"AK Air Rates\" SET minchg = -9e99", "AK Air Rates", "minchg"},
        {"delivery maximum", "UPDATE \"PR charges\" SET Max = 1e12", "PR charges", "Max"},
    };
    for (const DamagedRate& c : cases) {
        OffshoreTariff t;
        // 277.38 + 108.00
        ASSERT_NEAR(t.airCharge() + t.deliveryCharge(), 385.38f, 0.0005f) << c.name;
        t.otherCopy(c.sql);
        const std::string error =
            test::DbErrorText([&] { (void)(t.airCharge() + t.deliveryCharge()); });
        EXPECT_NE(error.find(c.table), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.name << ": " << error;
        t.otherCopy("UPDATE \"AK Air Rates\" SET minchg = 145, CL100 = 79.25");
        t.otherCopy("UPDATE \"PR charges\" SET Max = 650");
        EXPECT_NEAR(t.airCharge() + t.deliveryCharge(), 385.38f, 0.0005f) << c.name;
    }
    OffshoreTariff t;
    t.otherCopy("UPDATE \"PR charges\" SET cwt6000 = 1e300");
    EXPECT_NEAR(t.deliveryCharge(), 108.00f, 0.0005f) << "the 6,000 lb rate is not read";
}

}  // namespace
}  // namespace tw
