// Copying a customer's tables from an earlier edition: fields go across by
// position, a group is all or nothing, and nothing is touched when a table
// is missing or both paths name one file. Each fixture is a pair of small
// databases made here with the columns the case needs.

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/AppPaths.h"
#include "engine/Discounts.h"
#include "engine/Points.h"
#include "engine/TariffDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "support/AppFolder.h"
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

// The default profile goes row by row: a default row of the earlier edition
// replaces the current one of its region and direction, and the current
// rows it has none for stay, so that every row rating reads (regions 1, 4
// and 254 outbound, region 4 inbound) is still there. Rows read
// key|region|IBOB|d5c, the rows kept first.
TEST(UpgradeGroup, TheDefaultProfileIsReplacedOnlyByOne) {
    const char* create =
        "CREATE TABLE discounts (zip TEXT, region INTEGER, IBOB INTEGER, d5c TEXT)";
    const std::vector<std::string> current = {
        create,
        "INSERT INTO discounts VALUES ('ALL', 1, 0, '45.0')",
        "INSERT INTO discounts VALUES ('ALL', 4, 1, '60.0')",
        "INSERT INTO discounts VALUES ('ALL', 4, 0, '52.0')",
        "INSERT INTO discounts VALUES ('ALL', 254, 0, '20.0')",
        "INSERT INTO discounts VALUES ('100', 1, 0, '30.0')"};
    struct Case {
        const char* name;
        std::vector<std::string> earlier;
        std::vector<std::string> expected;
    } cases[] = {
        {"earlier has every row of it",
         {create, "INSERT INTO discounts VALUES ('all', 1, 0, '50.0')",
          "INSERT INTO discounts VALUES ('all', 4, 1, '61.0')",
          "INSERT INTO discounts VALUES ('all', 4, 0, '53.0')",
          "INSERT INTO discounts VALUES ('all', 254, 0, '21.0')",
          "INSERT INTO discounts VALUES ('606', 1, 0, '20.0')"},
         {"all|1|0|50.0", "all|4|1|61.0", "all|4|0|53.0", "all|254|0|21.0", "606|1|0|20.0"}},
        {"earlier has none",
         {create, "INSERT INTO discounts VALUES ('606', 1, 0, '20.0')"},
         {"ALL|1|0|45.0", "ALL|4|1|60.0", "ALL|4|0|52.0", "ALL|254|0|20.0", "606|1|0|20.0"}},
        {"earlier has only U.S. domestic: the other three stay",
         {create, "INSERT INTO discounts VALUES ('ALL', 1, 0, '50.0')",
          "INSERT INTO discounts VALUES ('606', 1, 0, '20.0')"},
         {"ALL|4|1|60.0", "ALL|4|0|52.0", "ALL|254|0|20.0", "ALL|1|0|50.0", "606|1|0|20.0"}},
        {"the direction tells rows apart: region 1 inbound replaces nothing",
         {create, "INSERT INTO discounts VALUES ('ALL', 1, 1, '50.0')"},
         {"ALL|1|0|45.0", "ALL|4|1|60.0", "ALL|4|0|52.0", "ALL|254|0|20.0", "ALL|1|1|50.0"}},
        {"region and direction kept as text match the current numbers",
         {"CREATE TABLE discounts (zip TEXT, region TEXT, IBOB TEXT, d5c TEXT)",
          "INSERT INTO discounts VALUES ('ALL', '4', '0', '53.0')"},
         {"ALL|1|0|45.0", "ALL|4|1|60.0", "ALL|254|0|20.0", "ALL|4|0|53.0"}},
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

// The shipped earlier-edition sample with one default row of its own, U.S.
// domestic (region 1 outbound, flat 50.0, an FAK profile rating class 55 as
// 50), upgraded into a copy of the shipped database: the three other default
// rows of each table stay, and third parties are priced on every lane. The
// current default rows: 4 outbound flat 52.0, 4 inbound flat 60.0, 254
// outbound flat 20.0 (the replaced region 1 row was tiered 45.0 to 60.0).
TEST(UpgradeGroup, PartOfADefaultProfileLeavesTheRestInPlace) {
    test::SampleTariff tariff;
    AppState& state = tariff.state();
    TempDir dir;
    const std::filesystem::path earlier = dir.path() / "z2007.db";
    std::filesystem::copy_file(
        std::filesystem::path(test::SampleAppDir()) / "samples" / "Tollwise2007" / "z2007.db",
        earlier);
    std::string flat = "'ALL', 1, 0, '00.00'";
    for (int b = 0; b < 11; ++b) flat += ", '50.0'";
    test::RunSql(earlier, {"INSERT INTO discounts VALUES (" + flat + ")",
                           "INSERT INTO faktable VALUES ('ALL', 1, 0, "
                           "'000002030405060708091011121314151617')"});
    {
        Database from(earlier.string());
        UpgradeGroup(from, *state.db().dbTariff, PricingProfileTables());
    }
    std::vector<std::string> fak;
    for (const std::string& row : rowsOf(UserDatabasePath(state.paths), "faktable"))
        if (row.rfind("ALL|", 0) == 0) fak.push_back(row);
    EXPECT_EQ(fak, (std::vector<std::string>{"ALL|4|0|000102030405060708091011121314151617",
                                             "ALL|4|1|000102030405060708091011121314151617",
                                             "ALL|254|0|000102030405060708091011121314151617",
                                             "ALL|1|0|000002030405060708091011121314151617"}));

    const auto repeated = [](const char* text) {
        std::string out;
        for (int b = 0; b < 11; ++b) out += (b ? " " : "") + std::string(text);
        return out;
    };
    const struct {
        const char* origin;
        const char* dest;
        const char* row;
        std::string discounts;  // the row's, breaks 0 to 10
    } lanes[] = {
        {"10001", "75201", "ALL 1 0, the earlier edition's", repeated("50.0")},
        {"10001", "H2X1Y4", "ALL 4 0, the current one", repeated("52.0")},
        {"H2X1Y4", "10001", "ALL 4 1, the current one", repeated("60.0")},
        {"V6B1A1", "H2X1Y4", "ALL 254 0, the current one", repeated("20.0")},
    };
    for (const auto& lane : lanes) {
        RatingContext& r = state.rating;
        for (const auto& [code, flag] : {std::pair{lane.origin, 0}, std::pair{lane.dest, 1}}) {
            ASSERT_TRUE(LookupZip(state, code, static_cast<std::uint8_t>(flag))) << code;
            ShipmentPoint& point = flag == 0 ? r.Origin : r.Dest;
            point.PostalCode = code;
            IsShipZip(state, point.RatingCode, static_cast<std::uint8_t>(flag));
        }
        SetLaneFlags(state);
        try {
            LoadShipmentDiscounts(state);
        } catch (const DbError& e) {
            ADD_FAILURE() << lane.origin << " to " << lane.dest << ": " << e.what();
            continue;
        }
        std::string discounts;
        // As the row holds them, before the lane's programmes raise any.
        for (int b = 0; b <= 10; ++b) discounts += (b ? " " : "") + r.Breaks[b].RowDiscountPercent;
        EXPECT_EQ(discounts, lane.discounts)
            << lane.origin << " to " << lane.dest << ": " << lane.row;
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
// earlier edition called it, and told apart by the next two (region and
// direction); rows with no key are no part of the current default profile
// and go; an earlier table that lacks fields rating reads is refused and the
// target stays as it was.
TEST(UpgradeTable, TheDefaultProfileGoesByTheFirstField) {
    const std::vector<std::string> current = {
        "CREATE TABLE discounts (zip TEXT, region INTEGER, IBOB INTEGER, d5c TEXT)",
        "INSERT INTO discounts VALUES ('ALL', 1, 0, '47.5')",
        "INSERT INTO discounts VALUES (NULL, 1, 0, '12.0')",
        "INSERT INTO discounts VALUES ('100', 1, 0, '30.0')"};
    const std::vector<std::string> unchanged = {"ALL|1|0|47.5", "<null>|1|0|12.0", "100|1|0|30.0"};
    struct Case {
        const char* name;
        std::vector<std::string> earlier;
        std::vector<std::string> expected;  // empty: refused
    } cases[] = {
        {"renamed key with a default profile: it replaces the current one",
         {"CREATE TABLE discounts (zipcode TEXT, region INTEGER, IBOB INTEGER, d5c TEXT)",
          "INSERT INTO discounts VALUES ('ALL', 1, 0, '11.0')",
          "INSERT INTO discounts VALUES ('606', 1, 0, '20.0')"},
         {"ALL|1|0|11.0", "606|1|0|20.0"}},
        {"renamed key with none: the current one stays, the keyless row goes",
         {"CREATE TABLE discounts (zipcode TEXT, region INTEGER, IBOB INTEGER, d5c TEXT)",
          "INSERT INTO discounts VALUES ('606', 1, 0, '20.0')"},
         {"ALL|1|0|47.5", "606|1|0|20.0"}},
        {"a field named zip that is not the first: the key is still the first",
         {"CREATE TABLE discounts (k TEXT, zip INTEGER, IBOB INTEGER, d5c TEXT)",
          "INSERT INTO discounts VALUES ('all', 1, 0, '11.0')"},
         {"all|1|0|11.0"}},
        {"extra fields are dropped, the default profile found by the first",
         {"CREATE TABLE discounts (key TEXT, region INTEGER, IBOB INTEGER, d5c TEXT, d40m TEXT)",
          "INSERT INTO discounts VALUES ('ALL', 1, 0, '11.0', '9.0')"},
         {"ALL|1|0|11.0"}},
        {"fewer fields than rating reads: refused",
         {"CREATE TABLE discounts (zip TEXT, region INTEGER, IBOB INTEGER)",
          "INSERT INTO discounts VALUES ('ALL', 1, 0)"},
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
            EXPECT_NE(std::string(e.what()).find("'discounts' of '" + from + "' has 3 fields"),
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
