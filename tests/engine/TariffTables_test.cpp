// The tariff's rows held in memory answer as a seek on the table would:
// keys without regard to ASCII case, the first stored of equal keys, keys
// that are no text never found, numbers checked when the table is read, and
// a row this connection writes seen at the next look-up.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/AppState.h"
#include "engine/Startup.h"
#include "engine/TariffTables.h"
#include "platform/db/DbError.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

const std::vector<std::string> kRows = {
    // us_cities: 'a1b' and 'A1B' are one key, the first stored wins; a
    // binary and an empty key are never found.
    "INSERT INTO us_cities VALUES ('a1b', 'FIRST', 'IL'), ('A1B', 'SECOND', 'WI'),"
    " (x'3131313131', 'BINARY', 'NY'), (NULL, 'EMPTY', 'NY'), ('60610', 'CHICAGO', 'IL'),"
    " ('60605', 'CHICAGO', 'IL'), ('607Z1', 'LETTER', 'IL'), ('607a1', 'LOWER', 'IL')",
    "INSERT INTO ziplist VALUES ('tor', 1000)",
    "INSERT INTO ziparbs VALUES ('20201', 0.1), ('20201', 0.5)",
    "INSERT INTO Fullzip VALUES ('m5v2t', 'PTO')",
};

TEST(TariffTables, KeysAnswerAsTheTablesTextColumnsCompare) {
    test::TinyTariff tariff;
    TariffTables& rows = tariff.sql(kRows).start().db().rows();
    struct Case {
        const char* key;
        const char* city;  // "" when not found
    } cases[] = {
        {"a1b", "FIRST"}, {"A1B", "FIRST"},  // one key: the first stored row
        {"11111", ""},                       // stored as binary: a text never equals it
        {"", ""},         {"60605", "CHICAGO"}, {"6060", ""}, {"607z1", "LETTER"},
    };
    for (const Case& c : cases) {
        const CityRow* found = rows.usCity(c.key);
        EXPECT_EQ(found ? found->city : "", c.city) << c.key;
    }
    EXPECT_EQ(rows.zipSubscript("Tor"), 1000);       // stored lower case
    EXPECT_FLOAT_EQ(*rows.zipBump("20201"), 0.1f);   // the first of two rows
    EXPECT_EQ(*rows.serviceCentre("M5V2T"), "PTO");  // stored lower case
    EXPECT_FALSE(rows.zipBump("20202").has_value());
}

// The first ZIP of a prefix in index order: letters compare without regard
// to case, so of '607Z1' and '607a1' the 'a' comes first (by bytes 'Z'
// would); the prefix itself is matched exactly, case and all.
TEST(TariffTables, TheFirstZipOfAPrefixIsTheLowestInIndexOrder) {
    test::TinyTariff tariff;
    TariffTables& rows = tariff.sql(kRows).start().db().rows();
    EXPECT_EQ(*rows.firstZipOfPrefix("606"), "60605");
    EXPECT_EQ(*rows.firstZipOfPrefix("607"), "607a1");
    EXPECT_EQ(*rows.firstZipOfPrefix("a1b"), "a1b");
    EXPECT_EQ(*rows.firstZipOfPrefix("A1B"), "A1B");
    EXPECT_EQ(rows.firstZipOfPrefix("a1B"), nullptr);
    EXPECT_EQ(rows.firstZipOfPrefix("111"), nullptr);  // only a binary key begins so
}

TEST(TariffTables, ARowThisConnectionWritesIsSeenAtTheNextLookUp) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kRows).start();
    TariffTables& rows = state.db().rows();
    ASSERT_EQ(rows.zipSubscript("TOR"), 1000);
    state.db().dbTariff->execute("UPDATE ziplist SET subscript = 7 WHERE zip = 'tor'");
    EXPECT_EQ(rows.zipSubscript("TOR"), 7);
    state.db().dbTariff->execute("INSERT INTO us_cities VALUES ('60600', 'NEW', 'IL')");
    EXPECT_EQ(rows.usCity("60600")->city, "NEW");
    EXPECT_EQ(*rows.firstZipOfPrefix("606"), "60600");
    // A whole table emptied at once, which SQLite reports as no row.
    state.db().dbTariff->execute("DELETE FROM Fullzip");
    EXPECT_EQ(rows.serviceCentre("M5V2T"), nullptr);
}

// A stored number that does not fit is met when the table is read: at
// start-up, naming table, field and value.
TEST(TariffTables, ADamagedNumberIsTheStartUpErrorNamingIt) {
    struct Case {
        const char* sql;
        const char* named;
    } cases[] = {
        {"INSERT INTO ziplist VALUES ('606', 1e300)",
         "'subscript' of table 'ziplist' holds '1e+300'"},
        {"INSERT INTO ziparbs VALUES ('20201', 2e7)", "'bump' of table 'ziparbs' holds '2e+07'"},
        {"INSERT INTO \"AK Zones\" VALUES ('99501', 9e999)", "'zone' of table 'AK Zones'"},
        {"INSERT INTO MKTLN VALUES ('600', '609', '100', '119', -3e7)", "'push' of table 'MKTLN'"},
    };
    for (const Case& c : cases) {
        test::TinyTariff tariff;
        tariff.sql({c.sql});
        const std::string error = test::DbErrorText([&] { tariff.start(); });
        EXPECT_NE(error.find(c.named), std::string::npos) << c.sql << ": " << error;
    }
}

}  // namespace
}  // namespace tw
