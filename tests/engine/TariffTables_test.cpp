// The tariff's rows answer as a seek on the table would, whether a table is
// still sought key by key or has been read whole: keys without regard to
// ASCII case, the first stored of equal keys, keys that are no text never
// found, numbers checked when their rows are read, and a row this
// connection writes seen at the next look-up.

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

// A table is sought key by key until more keys are asked than a small
// table's few seeks; this many makes any table of these fixtures be read
// whole.
void askManyKeys(TariffTables& rows) {
    for (int i = 0; i < 200; ++i) rows.usCity("k" + std::to_string(i));
}

// Each key asked first of a table still sought, then again of the same
// table read whole: the same row, or none, each time.
TEST(TariffTables, AKeyGivesTheSameRowSoughtAloneAndReadWhole) {
    test::TinyTariff tariff;
    TariffTables& rows =
        tariff.sql(kRows)
            .sql({"INSERT INTO us_cities VALUES ('k7', 'SEVEN', 'IL'), ('K7', 'LATER', 'IL')"})
            .start()
            .db()
            .rows();
    struct Case {
        const char* key;
        const char* city;  // "" when not found
        const char* why;
    } cases[] = {
        {"a1b", "FIRST", "the first of 'a1b' and 'A1B'"},
        {"A1B", "FIRST", "one key without regard to case"},
        {"11111", "", "stored as binary: a text never equals it"},
        {"", "", "the NULL key is no text"},
        {"60610", "CHICAGO", "a plain key"},
        {"607Z1", "LETTER", "stored upper case"},
        {"607A1", "LOWER", "stored lower case"},
        {"6061", "", "a prefix of keys is no key"},
        {"k7", "SEVEN", "among the keys that make the table be read whole"},
    };
    for (const char* mode : {"sought", "read whole"}) {
        if (std::string(mode) == "read whole") askManyKeys(rows);
        for (const Case& c : cases) {
            const CityRow* found = rows.usCity(c.key);
            EXPECT_EQ(found ? found->city : "", c.city) << mode << ", " << c.why;
            if (found && c.key == std::string("60610")) EXPECT_EQ(found->region, "IL");
        }
    }
}

// A row written after a key was asked, in either mode: found at the next
// look-up, and a row changed is read as it is now.
TEST(TariffTables, ARowThisConnectionWritesIsSeenInBothModes) {
    struct Case {
        bool readWhole;
        const char* write;
        const char* key;
        const char* city;  // "" when not found
    } cases[] = {
        {false, "INSERT INTO us_cities VALUES ('60699', 'NEW', 'IL')", "60699", "NEW"},
        {true, "INSERT INTO us_cities VALUES ('60699', 'NEW', 'IL')", "60699", "NEW"},
        {false, "UPDATE us_cities SET city = 'CHANGED' WHERE zip = '60610'", "60610", "CHANGED"},
        {true, "UPDATE us_cities SET city = 'CHANGED' WHERE zip = '60610'", "60610", "CHANGED"},
        {false, "DELETE FROM us_cities WHERE zip = '60610'", "60610", ""},
        {true, "DELETE FROM us_cities WHERE zip = '60610'", "60610", ""},
        // Before the first row of equal keys: the stored order still decides.
        {false, "UPDATE us_cities SET city = 'GONE' WHERE city = 'FIRST'", "A1B", "GONE"},
        {true, "DELETE FROM us_cities WHERE city = 'FIRST'", "A1B", "SECOND"},
    };
    for (const Case& c : cases) {
        test::TinyTariff tariff;
        AppState& state = tariff.sql(kRows).start();
        TariffTables& rows = state.db().rows();
        rows.usCity(c.key);  // the old answer remembered
        if (c.readWhole) askManyKeys(rows);
        state.db().dbTariff->execute(c.write);
        const CityRow* found = rows.usCity(c.key);
        EXPECT_EQ(found ? found->city : "", c.city) << c.write << (c.readWhole ? " (whole)" : "");
    }
}

// A number this connection writes that does not fit is the error naming it
// at the next look-up of its table, whatever was read before; the table is
// not left half read.
TEST(TariffTables, ADamagedNumberWrittenAfterStartIsTheErrorNamingItAtEachLookUp) {
    struct Case {
        const char* write;
        std::function<void(TariffTables&)> lookUp;
        const char* named;
    } cases[] = {
        {"UPDATE ziplist SET subscript = 1e300", [](TariffTables& t) { t.zipSubscript("tor"); },
         "'subscript' of table 'ziplist' holds '1e+300'"},
        {"INSERT INTO ziparbs VALUES ('30301', 2e7)", [](TariffTables& t) { t.zipBump("20201"); },
         "'bump' of table 'ziparbs' holds '2e+07'"},
        {"INSERT INTO MKTLN VALUES ('600', '609', '100', '119', -3e7)",
         [](TariffTables& t) { t.marketLanes(); }, "'push' of table 'MKTLN'"},
    };
    for (const Case& c : cases) {
        test::TinyTariff tariff;
        AppState& state = tariff.sql(kRows).start();
        TariffTables& rows = state.db().rows();
        c.lookUp(rows);
        state.db().dbTariff->execute(c.write);
        for (const char* time : {"first", "second"}) {
            const std::string error = test::DbErrorText([&] { c.lookUp(rows); });
            EXPECT_NE(error.find(c.named), std::string::npos)
                << c.write << ", " << time << ": " << error;
        }
    }
}

}  // namespace
}  // namespace tw
