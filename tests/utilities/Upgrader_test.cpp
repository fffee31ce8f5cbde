// Copying a customer's tables from an earlier edition: fields go across by
// position, a group is all or nothing, and nothing is touched when a table
// is missing or both paths name one file. Each fixture is a pair of small
// databases made here with the columns the case needs.

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"
#include "utilities/Upgrader.h"

namespace tw {
namespace {

using test::TempDir;

std::string makeDb(const TempDir& dir, const std::string& name,
                   const std::vector<std::string>& statements) {
    const std::string path = (dir.path() / name).string();
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    for (const std::string& sql : statements) db.exec(sql);
    return path;
}

// Every row of a table as "a|b|c" texts (NULL as "<null>"), in rowid order.
std::vector<std::string> rowsOf(const std::string& path, const std::string& table) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT * FROM \"" + table + "\" ORDER BY rowid");
    std::vector<std::string> rows;
    while (q.executeStep()) {
        std::string row;
        for (int i = 0; i < q.getColumnCount(); ++i) {
            row += i ? "|" : "";
            row += q.getColumn(i).isNull() ? "<null>" : q.getColumn(i).getString();
        }
        rows.push_back(row);
    }
    return rows;
}

struct LayoutCase {
    const char* name;
    std::vector<std::string> source;  // CREATE and INSERT of table t in the earlier edition
    std::vector<std::string> target;  // the same in the current edition
    std::vector<std::string> expected;
};

TEST(UpgradeTable, CopiesFieldsByPosition) {
    const LayoutCase cases[] = {
        {"same columns replace the target's rows",
         {"CREATE TABLE t (zip TEXT, region INTEGER)", "INSERT INTO t VALUES ('606', 2)",
          "INSERT INTO t VALUES ('M5V', 13)"},
         {"CREATE TABLE t (zip TEXT, region INTEGER)", "INSERT INTO t VALUES ('100', 1)"},
         {"606|2", "M5V|13"}},
        {"fewer source columns: the target's extra one keeps its default",
         {"CREATE TABLE t (zip TEXT)", "INSERT INTO t VALUES ('606')"},
         {"CREATE TABLE t (zip TEXT, region INTEGER DEFAULT 7)"},
         {"606|7"}},
        {"more source columns: the extra one is dropped",
         {"CREATE TABLE t (zip TEXT, region INTEGER, old TEXT)",
          "INSERT INTO t VALUES ('606', 2, 'gone')"},
         {"CREATE TABLE t (zip TEXT, region INTEGER)"},
         {"606|2"}},
        {"columns renamed between editions go by position, not name",
         {"CREATE TABLE t (region INTEGER, zip TEXT)", "INSERT INTO t VALUES (3, '606')"},
         {"CREATE TABLE t (zip TEXT, region INTEGER)"},
         {"3|606"}},
        {"an empty source empties the target",
         {"CREATE TABLE t (zip TEXT)"},
         {"CREATE TABLE t (zip TEXT)", "INSERT INTO t VALUES ('100')"},
         {}},
        {"texts with leading zeros, apostrophes and accents survive",
         {"CREATE TABLE t (zip TEXT, name TEXT)",
          "INSERT INTO t VALUES ('012', 'O''Brien Québec')"},
         {"CREATE TABLE t (zip TEXT, name TEXT)"},
         {"012|O'Brien Québec"}},
    };
    for (const LayoutCase& c : cases) {
        TempDir dir;
        const std::string from = makeDb(dir, "z2005.db", c.source);
        const std::string to = makeDb(dir, "z2008.db", c.target);
        Database source(from), target(to);
        UpgradeGroup(source, target, {"T"});  // names match without regard to case
        EXPECT_EQ(rowsOf(to, "t"), c.expected) << c.name;
    }
}

TEST(UpgradeGroup, AFailedRowLeavesTheWholeGroupAsItWas) {
    TempDir dir;
    // The second table's target refuses a duplicate key, after the first
    // table was already copied.
    const std::string from = makeDb(
        dir, "from.db",
        {"CREATE TABLE a (x TEXT)", "INSERT INTO a VALUES ('new')", "CREATE TABLE b (id INTEGER)",
         "INSERT INTO b VALUES (1)", "INSERT INTO b VALUES (1)"});
    const std::string to =
        makeDb(dir, "to.db",
               {"CREATE TABLE a (x TEXT)", "INSERT INTO a VALUES ('old')",
                "CREATE TABLE b (id INTEGER UNIQUE)", "INSERT INTO b VALUES (9)"});
    {
        Database source(from), target(to);
        try {
            UpgradeGroup(source, target, {"a", "b"});
            FAIL() << "a duplicate key was copied";
        } catch (const DbError& e) {
            EXPECT_NE(std::string(e.what()).find("'b'"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(rowsOf(to, "a"), std::vector<std::string>{"old"});
    EXPECT_EQ(rowsOf(to, "b"), std::vector<std::string>{"9"});
}

TEST(UpgradeGroup, AMissingTableIsNamedAndNothingIsCopied) {
    TempDir dir;
    const std::string from =
        makeDb(dir, "from.db", {"CREATE TABLE a (x TEXT)", "INSERT INTO a VALUES ('new')"});
    const std::string to = makeDb(
        dir, "to.db",
        {"CREATE TABLE a (x TEXT)", "INSERT INTO a VALUES ('old')", "CREATE TABLE b (x TEXT)"});
    Database source(from), target(to);
    EXPECT_EQ(MissingUpgradeTable(source, target, {"a", "b"}), "b");
    EXPECT_THROW(UpgradeGroup(source, target, {"a", "b"}), DbError);
    EXPECT_EQ(rowsOf(to, "a"), std::vector<std::string>{"old"});
}

TEST(SameDatabaseFile, OneFileByTwoNamesIsTheSame) {
    TempDir dir;
    const std::string path = makeDb(dir, "z2008.db", {"CREATE TABLE a (x TEXT)"});
    const std::string other = makeDb(dir, "z2007.db", {"CREATE TABLE a (x TEXT)"});
    EXPECT_TRUE(SameDatabaseFile(path, (dir.path() / "." / "z2008.db").string()));
    EXPECT_FALSE(SameDatabaseFile(path, other));
}

// The shipped earlier-edition sample goes into a copy of the shipped
// database: its three locations and two bills replace what was there.
TEST(UpgradeGroup, TheShippedEarlierEditionSampleUpgrades) {
    TempDir dir;
    const std::filesystem::path app(test::SampleAppDir());
    const std::filesystem::path target = dir.path() / "z2008.db";
    std::filesystem::copy_file(app / "data" / "z2008.db", target);
    {
        Database from((app / "samples" / "Tollwise2007" / "z2007.db").string());
        Database to(target.string());
        UpgradeGroup(from, to, PricingProfileTables());
        UpgradeGroup(from, to, BillOfLadingTables());
    }
    EXPECT_EQ(rowsOf(target.string(), "shipzips"), (std::vector<std::string>{"606", "303", "M5V"}));
    EXPECT_EQ(rowsOf(target.string(), "Bills").size(), 2u);
    EXPECT_EQ(rowsOf(target.string(), "BL Notes"),
              std::vector<std::string>{"1|Call before delivery. Dock closes at 4 pm."});
    EXPECT_EQ(rowsOf(target.string(), "Commodity")[0], "1|Machine parts, steel|114560|70|250|0");
    // Every location keeps one region per state of the list.
    EXPECT_EQ(rowsOf(target.string(), "states").size(), 180u);
    // The sample has no default profile: the current one stays, so quotes
    // between points that are no location still find their discounts.
    for (const char* table : {"discounts", "faktable"}) {
        SQLite::Database db(target.string(), SQLite::OPEN_READONLY);
        SQLite::Statement q(db,
                            std::string("SELECT count(*) FROM ") + table + " WHERE zip = 'ALL'");
        q.executeStep();
        EXPECT_EQ(q.getColumn(0).getInt(), 4) << table;  // regions 1, 4 (both ways) and 254
    }
}

// An earlier edition that has a default profile brings it, as every other
// row; one that has none leaves the current edition's in place.
TEST(UpgradeGroup, TheDefaultProfileIsReplacedOnlyByOne) {
    const char* create = "CREATE TABLE discounts (zip TEXT, region INTEGER, d5c TEXT)";
    const std::vector<std::string> current = {create,
                                              "INSERT INTO discounts VALUES ('ALL', 1, '45.0')",
                                              "INSERT INTO discounts VALUES ('100', 1, '30.0')"};
    struct Case {
        const char* name;
        std::vector<std::string> earlier;
        std::vector<std::string> expected;
    } cases[] = {
        {"earlier has a default profile",
         {create, "INSERT INTO discounts VALUES ('all', 1, '50.0')",
          "INSERT INTO discounts VALUES ('606', 1, '20.0')"},
         {"all|1|50.0", "606|1|20.0"}},
        {"earlier has none",
         {create, "INSERT INTO discounts VALUES ('606', 1, '20.0')"},
         {"ALL|1|45.0", "606|1|20.0"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string from = makeDb(dir, "z2007.db", c.earlier);
        const std::string to = makeDb(dir, "z2008.db", current);
        {
            Database earlier(from);
            Database target(to);
            UpgradeTable(earlier, target, "discounts");
        }
        EXPECT_EQ(rowsOf(to, "discounts"), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Every value of the table's first column as "typeof:value", in rowid order.
std::vector<std::string> typedValues(const std::string& path, const std::string& table) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    SQLite::Statement q(db,
                        "SELECT typeof(v) || ':' || hex(v) FROM \"" + table + "\" ORDER BY rowid");
    std::vector<std::string> values;
    while (q.executeStep()) values.push_back(q.getColumn(0).getString());
    return values;
}

TEST(UpgradeTable, EveryValueKeepsItsStorageClass) {
    TempDir dir;
    const std::string from =
        makeDb(dir, "z2007.db",
               {"CREATE TABLE t (v)",
                "INSERT INTO t VALUES (X''), (X'00'), (''), (NULL), (0), (0.5), ('012')"});
    const std::string to = makeDb(dir, "z2008.db", {"CREATE TABLE t (v)"});
    {
        Database earlier(from), target(to);
        UpgradeGroup(earlier, target, {"t"});
    }
    // hex() of 0.5 is the hex of its text "0.5"; of '012' the hex of "012".
    EXPECT_EQ(typedValues(to, "t"),
              (std::vector<std::string>{"blob:", "blob:00", "text:", "null:", "integer:30",
                                        "real:302E35", "text:303132"}));
}

// The default profile's rows are found by the first field, whatever the
// earlier edition called it; rows with no key are no part of the current
// default profile and go; an earlier table that lacks fields rating reads
// is refused and the target stays as it was.
TEST(UpgradeTable, TheDefaultProfileGoesByTheFirstField) {
    const std::vector<std::string> current = {
        "CREATE TABLE discounts (zip TEXT, region INTEGER, d5c TEXT)",
        "INSERT INTO discounts VALUES ('ALL', 1, '47.5')",
        "INSERT INTO discounts VALUES (NULL, 1, '12.0')",
        "INSERT INTO discounts VALUES ('100', 1, '30.0')"};
    const std::vector<std::string> unchanged = {"ALL|1|47.5", "<null>|1|12.0", "100|1|30.0"};
    struct Case {
        const char* name;
        std::vector<std::string> earlier;
        std::vector<std::string> expected;  // empty: refused
    } cases[] = {
        {"renamed key with a default profile: it replaces the current one",
         {"CREATE TABLE discounts (zipcode TEXT, region INTEGER, d5c TEXT)",
          "INSERT INTO discounts VALUES ('ALL', 1, '11.0')",
          "INSERT INTO discounts VALUES ('606', 1, '20.0')"},
         {"ALL|1|11.0", "606|1|20.0"}},
        {"renamed key with none: the current one stays, the keyless row goes",
         {"CREATE TABLE discounts (zipcode TEXT, region INTEGER, d5c TEXT)",
          "INSERT INTO discounts VALUES ('606', 1, '20.0')"},
         {"ALL|1|47.5", "606|1|20.0"}},
        {"a field named zip that is not the first: the key is still the first",
         {"CREATE TABLE discounts (k TEXT, zip INTEGER, d5c TEXT)",
          "INSERT INTO discounts VALUES ('all', 1, '11.0')"},
         {"all|1|11.0"}},
        {"extra fields are dropped, the default profile found by the first",
         {"CREATE TABLE discounts (key TEXT, region INTEGER, d5c TEXT, d40m TEXT)",
          "INSERT INTO discounts VALUES ('ALL', 1, '11.0', '9.0')"},
         {"ALL|1|11.0"}},
        {"fewer fields than rating reads: refused",
         {"CREATE TABLE discounts (zip TEXT, region INTEGER)",
          "INSERT INTO discounts VALUES ('ALL', 1)"},
         {}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string from = makeDb(dir, "z2007.db", c.earlier);
        const std::string to = makeDb(dir, "z2008.db", current);
        try {
            Database earlier(from), target(to);
            UpgradeGroup(earlier, target, {"discounts"});
            EXPECT_FALSE(c.expected.empty()) << c.name << ": copied";
        } catch (const DbError& e) {
            EXPECT_TRUE(c.expected.empty()) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("'discounts' of '" + from + "' has 2 fields"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(rowsOf(to, "discounts"), c.expected.empty() ? unchanged : c.expected) << c.name;
    }
}

// A table of the bill group keeps the defaults of the fields the earlier
// edition lacks; only the pricing tables are read whole by rating.
TEST(UpgradeGroup, FewerFieldsAreRefusedOnlyInThePricingGroup) {
    TempDir dir;
    const std::string from =
        makeDb(dir, "z2007.db",
               {"CREATE TABLE Commodity (id INTEGER)", "INSERT INTO Commodity VALUES (4)",
                "CREATE TABLE faktable (zip TEXT, region INTEGER)",
                "INSERT INTO faktable VALUES ('606', 1)"});
    const std::string to = makeDb(dir, "z2008.db",
                                  {"CREATE TABLE Commodity (id INTEGER, name TEXT DEFAULT 'none')",
                                   "CREATE TABLE faktable (zip TEXT, region INTEGER, profil TEXT)",
                                   "INSERT INTO faktable VALUES ('ALL', 1, 'P1')"});
    Database earlier(from), target(to);
    UpgradeGroup(earlier, target, {"Commodity"});
    EXPECT_EQ(rowsOf(to, "Commodity"), std::vector<std::string>{"4|none"});
    EXPECT_THROW(UpgradeGroup(earlier, target, {"faktable"}), DbError);
    EXPECT_EQ(rowsOf(to, "faktable"), std::vector<std::string>{"ALL|1|P1"});
}

TEST(UpgradeGroup, AMissingTableNamesTheDatabaseThatLacksIt) {
    TempDir dir;
    const std::string from = makeDb(dir, "from.db", {"CREATE TABLE a (x TEXT)"});
    const std::string to = makeDb(dir, "to.db", {"CREATE TABLE b (x TEXT)"});
    Database earlier(from), target(to);
    const struct {
        const char* table;
        std::string message;
    } cases[] = {
        {"b", "The table 'b' is missing from the earlier edition's database '" + from + "'."},
        {"a", "The table 'a' is missing from the current database '" + to + "'."},
    };
    for (const auto& c : cases) {
        try {
            UpgradeGroup(earlier, target, {c.table});
            ADD_FAILURE() << c.table << " was copied";
        } catch (const DbError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace tw
