// Rows remembered inside read transactions follow the tables they were read
// from: a write by this connection, on any road (a table cursor, execute,
// SQL run on the raw connection, a DELETE of every row, a trigger), forgets
// the rows of the tables it changed and keeps the others; another
// connection's commit, a schema change and a rollback never leave a stale
// row behind.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/db/Database.h"
#include "platform/db/OneChangeCheck.h"
#include "platform/db/ReadTransaction.h"
#include "platform/db/TableCursor.h"
#include "support/TempDir.h"

namespace tw {
namespace {

const TableDef kCells{
    "cells", {{"k", ColumnType::Integer}, {"v", ColumnType::Text}}, {{"byk", {"k"}, false}}};
const TableDef kApart{
    "apart", {{"k", ColumnType::Integer}, {"v", ColumnType::Text}}, {{"byk", {"k"}, true}}};

// Counts how often SQLite evaluates it: a query that calls it was run, not
// answered from remembered rows.
void countRun(sqlite3_context* context, int, sqlite3_value**) {
    ++*static_cast<int*>(sqlite3_user_data(context));
    sqlite3_result_int(context, 1);
}

class RowMemoTest : public ::testing::Test {
protected:
    void SetUp() override { makeFixture(); }

    // A fresh database, also for each case of a table of cases.
    void makeFixture() {
        db.reset();
        path = (dir.path() / "fixture.db").string();
        std::filesystem::remove(path);
        {
            SQLite::Database raw(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            for (const std::string& sql : CreateStatements({kCells, kApart})) raw.exec(sql);
            raw.exec("INSERT INTO cells VALUES (8, 'short'), (9, 'nine')");
            raw.exec("INSERT INTO apart VALUES (1, 'one')");
            raw.exec("CREATE VIEW shown AS SELECT k, v FROM cells");
            raw.exec("CREATE TABLE wide (k INTEGER PRIMARY KEY, v TEXT) WITHOUT ROWID");
            raw.exec("INSERT INTO wide VALUES (1, 'w')");
            raw.exec(
                "CREATE TRIGGER copied AFTER UPDATE ON apart"
                " BEGIN UPDATE cells SET v = new.v WHERE k = 9; END");
        }
        db = std::make_unique<Database>(path);
        sqlite3_create_function(db->raw().getHandle(), "ran", 0, SQLITE_UTF8, &runs, &countRun,
                                nullptr, nullptr);
    }

    // The v of key k in the table (or view) through a one-row query; "none"
    // when there is no row.
    std::string valueOf(const std::string& table, std::int64_t k) {
        RowStatement& statement =
            db->rowStatement("SELECT rowid, v FROM " + table + " WHERE k = ? AND ran()");
        std::vector<Value> row;
        std::int64_t rowid = 0;
        return statement.first({Value{k}}, rowid, row) ? valueText(row.at(0)) : "none";
    }

    // The same through the database's SELECT.
    std::string selected(const std::string& sql, std::int64_t k) {
        const auto rows = db->query(sql, {Value{k}});
        return rows.empty() ? std::string("none") : valueText(rows[0][0]);
    }

    void otherWrites(const std::string& sql) {
        SQLite::Database other(path, SQLite::OPEN_READWRITE);
        other.exec(sql);
    }

    test::TempDir dir;
    std::string path;
    std::unique_ptr<Database> db;
    int runs = 0;
};

struct WriteCase {
    const char* name;
    std::function<void(Database&)> write;
    std::int64_t key;    // the key of cells looked at
    const char* before;  // its v before the write
    const char* after;   // and after it
};

TEST_F(RowMemoTest, AWriteOnAnyRoadForgetsItsTablesRowsAndKeepsTheOthers) {
    const auto cursorAt = [](Database& d, std::int64_t k) {
        auto cursor = std::make_unique<TableCursor>(d, kCells, "byk");
        EXPECT_TRUE(cursor->seek("byk", {Value{k}}));
        return cursor;
    };
    const WriteCase cases[] = {
        {"cursor edit",
         [&](Database& d) {
             auto c = cursorAt(d, 8);
             c->edit();
             c->set("v", std::string("edited"));
             c->update();
         },
         8, "short", "edited"},
        {"cursor addNew",
         [](Database& d) {
             TableCursor c(d, kCells);
             c.addNew();
             c.set("k", std::int64_t{10});
             c.set("v", std::string("added"));
             c.update();
         },
         10, "none", "added"},
        {"cursor delete", [&](Database& d) { cursorAt(d, 8)->remove(); }, 8, "short", "none"},
        {"execute", [](Database& d) { d.execute("UPDATE cells SET v = 'executed' WHERE k = 8"); },
         8, "short", "executed"},
        {"raw exec", [](Database& d) { d.raw().exec("UPDATE cells SET v = 'raw' WHERE k = 8"); }, 8,
         "short", "raw"},
        // Emptying a whole table (a scratch table's clearing) is one step
        // for SQLite unless told otherwise.
        {"execute DELETE of every row", [](Database& d) { d.execute("DELETE FROM cells"); }, 8,
         "short", "none"},
        {"raw DELETE of every row", [](Database& d) { d.raw().exec("DELETE FROM cells"); }, 8,
         "short", "none"},
        {"insert or replace",
         [](Database& d) {
             d.execute("INSERT OR REPLACE INTO cells (rowid, k, v) VALUES (1, 8, 'r')");
         },
         8, "short", "r"},
    };
    for (const bool insideTransaction : {false, true}) {
        for (const WriteCase& c : cases) {
            makeFixture();
            const std::string where =
                std::string(c.name) + (insideTransaction ? " inside a transaction" : "");
            {
                ReadTransaction guard(*db);
                for (int i = 0; i < 2; ++i) {
                    ASSERT_EQ(valueOf("cells", c.key), c.before) << where;
                    ASSERT_EQ(valueOf("apart", 1), "one") << where;
                    ASSERT_EQ(cursorAt(*db, 9)->text("v"), "nine") << where;
                }
                if (insideTransaction) c.write(*db);
            }
            if (!insideTransaction) c.write(*db);
            ReadTransaction guard(*db);
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(valueOf("cells", c.key), c.after) << where << ", ask " << i + 1;
                auto cursor = std::make_unique<TableCursor>(*db, kCells, "byk");
                EXPECT_EQ(cursor->seek("byk", {Value{c.key}}) ? cursor->text("v") : "none", c.after)
                    << where << ", cursor ask " << i + 1;
            }
            // The transaction holds its read lock now.
            runs = 0;
            EXPECT_EQ(valueOf("apart", 1), "one") << where;
            EXPECT_EQ(runs, 0) << where << ": a table not written must stay remembered";
        }
    }
}

TEST_F(RowMemoTest, ATriggersWritesForgetTheTablesItWrote) {
    {
        ReadTransaction guard(*db);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(valueOf("cells", 9), "nine");
    }
    db->execute("UPDATE apart SET v = 'through' WHERE k = 1");
    ReadTransaction guard(*db);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(valueOf("cells", 9), "through") << "ask " << i + 1;
        EXPECT_EQ(valueOf("apart", 1), "through") << "ask " << i + 1;
    }
}

TEST_F(RowMemoTest, AnotherConnectionsCommitForgetsEveryTable) {
    {
        ReadTransaction guard(*db);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(valueOf("cells", 8), "short");
            EXPECT_EQ(valueOf("apart", 1), "one");
        }
    }
    // Rows of both tables change while this connection writes one of them:
    // its own write must not hide the other connection's.
    otherWrites("UPDATE apart SET v = 'theirs' WHERE k = 1; UPDATE wide SET v = 'x'");
    db->execute("UPDATE cells SET v = 'mine' WHERE k = 8");
    ReadTransaction guard(*db);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(valueOf("cells", 8), "mine") << "ask " << i + 1;
        EXPECT_EQ(valueOf("apart", 1), "theirs") << "ask " << i + 1;
    }
}

// Outside a transaction rows are remembered while the file's change
// counter stands: asked again they are not read, another connection's
// commit is seen at the next ask, and under OneChangeCheck only at the
// first ask of the next scope.
TEST_F(RowMemoTest, OutsideATransactionAnotherConnectionsCommitIsSeenAtTheNextAsk) {
    EXPECT_EQ(valueOf("apart", 1), "one");
    const int runsBefore = runs;
    EXPECT_EQ(valueOf("apart", 1), "one");
    EXPECT_EQ(runs, runsBefore) << "asked again, the row was read again";
    otherWrites("UPDATE apart SET v = 'theirs' WHERE k = 1");
    EXPECT_EQ(valueOf("apart", 1), "theirs");
    {
        OneChangeCheck scope(*db);
        EXPECT_EQ(valueOf("apart", 1), "theirs");
        otherWrites("UPDATE apart SET v = 'later' WHERE k = 1");
        EXPECT_EQ(valueOf("apart", 1), "theirs") << "the scope looks once, as a snapshot";
    }
    EXPECT_EQ(valueOf("apart", 1), "later");
    // A row this connection writes is seen at once, inside a scope too.
    OneChangeCheck scope(*db);
    db->execute("UPDATE apart SET v = 'mine' WHERE k = 1");
    EXPECT_EQ(valueOf("apart", 1), "mine");
}

// A database switched to write-ahead logging while this connection holds
// rows of it counts no more commits in its file's header. Another
// connection's commit after the switch is still seen at the next ask,
// outside any transaction and under OneChangeCheck alike, whether the
// connection that switched stays open (a database browser) or is gone (a
// one-command shell run), and whoever commits.
TEST_F(RowMemoTest, AfterASwitchToWriteAheadLoggingAnotherConnectionsCommitIsSeen) {
    struct Case {
        const char* name;
        bool switcherStaysOpen;  // and makes the change itself
        bool underOneCheck;      // the asks after the change each begin a OneChangeCheck
    };
    const Case cases[] = {
        {"switched by a connection that stays open", true, false},
        {"switched by a connection that closed", false, false},
        {"switched by a connection that stays open, asked under a check", true, true},
        {"switched by a connection that closed, asked under a check", false, true},
    };
    const std::string selectApart = "SELECT v FROM apart WHERE k = ?";
    for (const Case& c : cases) {
        makeFixture();
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(valueOf("apart", 1), "one") << c.name;
            ASSERT_EQ(selected(selectApart, 1), "one") << c.name;
        }
        auto switcher = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE);
        ASSERT_EQ(switcher->execAndGet("PRAGMA journal_mode = WAL").getString(), "wal") << c.name;
        if (!c.switcherStaysOpen) switcher.reset();
        // Asked between the switch and the change: read under the new mode.
        EXPECT_EQ(valueOf("apart", 1), "one") << c.name;
        EXPECT_EQ(selected(selectApart, 1), "one") << c.name;
        for (const char* value : {"theirs", "later"}) {
            const std::string change =
                std::string("UPDATE apart SET v = '") + value + "' WHERE k = 1";
            if (switcher)
                switcher->exec(change);
            else
                otherWrites(change);
            std::optional<OneChangeCheck> scope;
            if (c.underOneCheck) scope.emplace(*db);
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(valueOf("apart", 1), value) << c.name << ", ask " << i + 1;
                EXPECT_EQ(selected(selectApart, 1), value) << c.name << ", ask " << i + 1;
            }
        }
    }
}

TEST_F(RowMemoTest, RolledBackWritesLeaveTheRowsAsTheyWere) {
    const auto remembered = [&] {
        ReadTransaction guard(*db);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(valueOf("cells", 8), "short");
    };
    remembered();
    db->execute("BEGIN");
    db->execute("UPDATE cells SET v = 'mine' WHERE k = 8");
    EXPECT_EQ(valueOf("cells", 8), "mine");
    db->execute("ROLLBACK");
    remembered();
    db->execute("SAVEPOINT part");
    db->execute("DELETE FROM cells");
    EXPECT_EQ(valueOf("cells", 8), "none");
    db->execute("ROLLBACK TO part");
    db->execute("RELEASE part");
    remembered();
    // A statement that fails part-way puts back the rows it wrote.
    EXPECT_ANY_THROW(db->execute("INSERT INTO apart VALUES (2, 'two'), (1, 'again')"));
    ReadTransaction guard(*db);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(valueOf("cells", 8), "short");
        EXPECT_EQ(valueOf("apart", 2), "none");
    }
}

TEST_F(RowMemoTest, TablesDroppedMadeAgainOrRedefinedAreReadAfresh) {
    const std::string viaView = "SELECT v FROM shown WHERE k = ?";
    {
        ReadTransaction guard(*db);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(valueOf("shown", 8), "short");
            EXPECT_EQ(selected(viaView, 8), "short");
            EXPECT_EQ(valueOf("cells", 9), "nine");
        }
    }
    // The same name now reads another table; writes to that one count.
    db->execute("DROP VIEW shown");
    db->execute("CREATE VIEW shown AS SELECT k + 7 AS k, v FROM apart");
    db->execute("DROP TRIGGER copied");
    db->execute("DROP TABLE cells");
    db->execute("CREATE TABLE cells (k INTEGER, v TEXT)");
    db->execute("INSERT INTO cells VALUES (9, 'made again')");
    for (const char* expected : {"one", "changed"}) {
        {
            ReadTransaction guard(*db);
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(valueOf("shown", 8), expected) << "ask " << i + 1;
                EXPECT_EQ(selected(viaView, 8), expected) << "ask " << i + 1;
                EXPECT_EQ(valueOf("cells", 9), "made again") << "ask " << i + 1;
            }
        }
        db->execute("UPDATE apart SET v = 'changed'");
    }
}

TEST_F(RowMemoTest, ASelectOverSeveralTablesFollowsEachOfThem) {
    const std::string joined =
        "SELECT c.v || '/' || a.v FROM cells c JOIN apart a ON a.k = c.k - 7 WHERE c.k = ?";
    const std::string nested = "SELECT v FROM cells WHERE k = (SELECT MAX(k) FROM apart) + ?";
    const std::string counted = "SELECT COUNT(*) + ? FROM cells";
    const auto look = [&](const char* join, const char* nest, const char* count) {
        ReadTransaction guard(*db);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(selected(joined, 8), join) << "ask " << i + 1;
            EXPECT_EQ(selected(nested, 7), nest) << "ask " << i + 1;
            EXPECT_EQ(selected(counted, 0), count) << "ask " << i + 1;
        }
    };
    look("short/one", "short", "2");
    db->execute("UPDATE apart SET v = 'uno' WHERE k = 1");  // its trigger writes cells 9
    look("short/uno", "short", "2");
    db->execute("INSERT INTO apart VALUES (2, 'two')");
    look("short/uno", "uno", "2");
    db->execute("INSERT INTO cells VALUES (11, 'eleven')");
    look("short/uno", "uno", "3");
    db->execute("UPDATE cells SET v = 'long' WHERE k = 8");
    look("long/uno", "uno", "3");
}

TEST_F(RowMemoTest, RowsOfATableWithoutRowidsAreReadEveryTime) {
    const auto wideValue = [&] {
        RowStatement& statement = db->rowStatement("SELECT k, v FROM wide WHERE k = 1 AND ran()");
        std::vector<Value> row;
        std::int64_t k = 0;
        return statement.first({}, k, row) ? valueText(row.at(0)) : "none";
    };
    ReadTransaction guard(*db);
    runs = 0;
    EXPECT_EQ(wideValue(), "w");
    EXPECT_EQ(wideValue(), "w");
    EXPECT_EQ(runs, 2);
    guard.commit();
    db->execute("UPDATE wide SET v = 'changed'");
    ReadTransaction next(*db);
    EXPECT_EQ(wideValue(), "changed");
}

// What a query reads is known without preparing it only for the plain form
// that reads one table's columns; any other shape is left to SQLite.
TEST(RowMemoTables, OnlyAQueryOfOneTablesColumnsNamesItsTableUnprepared) {
    struct Case {
        const char* sql;
        const char* table;  // "" when SQLite must be asked
    };
    const Case cases[] = {
        {"SELECT * FROM discounts", "discounts"},
        {"SELECT zip, city, state FROM \"us_cities\" ORDER BY rowid", "us_cities"},
        {"select \"Zip Code\" from \"AtlantaDiscZips\"  order by ROWID ", "atlantadisczips"},
        {"SELECT * FROM \"PR Delvy zones\"", "pr delvy zones"},
        {"SELECT \"a\"\"b\", c FROM \"x\"\"y\"", "x\"y"},
        {"SELECT*FROM t", "t"},
        {"SELECT * FROM a, b", ""},
        {"SELECT * FROM a JOIN b ON a.k = b.k", ""},
        {"SELECT * FROM a b", ""},
        {"SELECT * FROM main.a", ""},
        {"SELECT * FROM a WHERE k = 1", ""},
        {"SELECT * FROM a ORDER BY k", ""},
        {"SELECT * FROM a ORDER BY rowid DESC", ""},
        {"SELECT * FROM a;", ""},
        {"SELECT count(*) FROM a", ""},
        {"SELECT DISTINCT k FROM a", ""},
        {"SELECT k v FROM a", ""},
        {"SELECT k, FROM a", ""},
        {"SELECT * FROMa", ""},
        {"SELECT * FROM \"a", ""},
        {"UPDATE a SET k = 1", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowMemoClock::soleTableOf(c.sql).value_or(""), c.table) << c.sql;
    }
}

// The stamp of what a query reads moves with a write to its tables and not
// with one to another table, whether the tables are known from its plain
// form or found by preparing it; a view's own tables are followed, and a
// table without rowids is never kept.
TEST_F(RowMemoTest, TheTablesAQueryReadsAreFollowedHoweverTheyAreFound) {
    struct Case {
        const char* sql;
        bool rememberable;
        bool movesWithCells;  // a write to cells moves its stamp
        bool movesWithApart;
    };
    const Case cases[] = {
        {"SELECT * FROM cells", true, true, false},
        {"SELECT k, \"v\" FROM \"CELLS\" ORDER BY rowid", true, true, false},
        {"SELECT * FROM shown", true, true, false},  // the view over cells
        {"SELECT * FROM apart WHERE k > 0", true, false, true},
        {"SELECT * FROM wide", false, false, false},
    };
    for (const Case& c : cases) {
        const TablesRead tables = db->tablesRead(c.sql);
        EXPECT_EQ(tables.rememberable, c.rememberable) << c.sql;
        if (!tables.rememberable) continue;
        const std::uint64_t before = db->ownChangesStamp(tables);
        db->execute("UPDATE apart SET k = k WHERE k = 1");  // its trigger writes cells too
        const std::uint64_t afterApart = db->ownChangesStamp(tables);
        EXPECT_EQ(afterApart != before, c.movesWithApart || c.movesWithCells) << c.sql;
        db->execute("INSERT INTO apart VALUES (5, 'five')");
        const std::uint64_t afterInsert = db->ownChangesStamp(tables);
        EXPECT_EQ(afterInsert != afterApart, c.movesWithApart) << c.sql;
        db->execute("UPDATE cells SET v = v || '!' WHERE k = 8");
        EXPECT_EQ(db->ownChangesStamp(tables) != afterInsert, c.movesWithCells) << c.sql;
        db->execute("DELETE FROM apart WHERE k = 5");
    }
}

// A table or view made after the schema's names were listed, before the
// schema change is looked at, is asked for alone: a plain table or a view is
// followed, a table without rowids is not.
TEST_F(RowMemoTest, ATableMadeAfterTheNamesWereListedIsAskedForAlone) {
    struct Case {
        const char* made;
        const char* query;
        bool rememberable;
        const char* write;  // moves the query's stamp
    };
    const Case cases[] = {
        {"CREATE TABLE later (k INTEGER, v TEXT)", "SELECT * FROM later WHERE k > 0", true,
         "INSERT INTO later VALUES (1, 'one')"},
        {"CREATE VIEW \"Later View\" AS SELECT k, v FROM cells",
         "SELECT * FROM \"later view\" WHERE k > 0", true, "UPDATE cells SET v = 'x' WHERE k = 8"},
        {"CREATE TABLE later (k INTEGER PRIMARY KEY, v TEXT) WITHOUT ROWID",
         "SELECT * FROM later WHERE k > 0", false, ""},
    };
    for (const Case& c : cases) {
        makeFixture();
        ASSERT_TRUE(db->tablesRead("SELECT * FROM cells").rememberable);  // lists the names
        db->execute(c.made);
        const TablesRead tables = db->tablesRead(c.query);
        EXPECT_EQ(tables.rememberable, c.rememberable) << c.made;
        if (!tables.rememberable) continue;
        const std::uint64_t before = db->ownChangesStamp(tables);
        db->execute(c.write);
        EXPECT_NE(db->ownChangesStamp(tables), before) << c.made;
    }
}

}  // namespace
}  // namespace tw
