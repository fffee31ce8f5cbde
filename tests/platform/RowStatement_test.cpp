// One-row queries read every kind of stored value exactly as a full query
// reads it, also when a reused row held another kind in the same column,
// and leave no lock behind them. Rows they and the database's SELECTs
// remember inside a read transaction are never given once the database has
// changed, by this connection or another.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/ReadTransaction.h"
#include "platform/db/RowStatement.h"
#include "support/TempDir.h"

namespace tw {
namespace {

// Each test runs on a new fixture object, and so on a new database file holding the same nine
// rows. Tests may change or delete rows without disturbing one another.
class RowStatementTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = (dir.path() / "fixture.db").string();
        {
            SQLite::Database raw(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            // Column v has no declared type, so SQLite converts nothing and each value keeps the
            // storage class it was inserted with. The last integer, -9007199254740993, is -(2^53 +
            // 1), which a double cannot hold: read through one it would come back ending in 992.
            raw.exec("CREATE TABLE cells (k INTEGER, v)");
            // Each key's value is of another storage class; a text with a NUL
            // inside and an empty text too.
            raw.exec(
                "INSERT INTO cells VALUES (1, 'a long text that needs its own storage'),"
                " (2, 42), (3, 2.5), (4, NULL), (5, x'00ff41'), (6, 'nul' || char(0) || 'in'),"
                " (7, ''), (8, 'short'), (9, -9007199254740993)");
        }
        db = std::make_unique<Database>(path);
    }

    // The v of key k through the one-row query; "none" when no row.
    std::string valueOf(std::int64_t k) {
        // The SQL text is the same on every call, so repeated asks for one key can meet a
        // remembered row. The row vector is new each time, which keeps a leftover value from
        // passing as an answer.
        RowStatement& statement = db->rowStatement("SELECT rowid, v FROM cells WHERE k = ?");
        std::vector<Value> row;
        std::int64_t rowid = 0;
        // The first selected column goes into rowid and the row starts with the column after it,
        // so v is at index 0.
        return statement.first({Value{k}}, rowid, row) ? valueText(row.at(0)) : "none";
    }

    // Opens a second connection for this call alone. Outside a transaction each statement in sql
    // commits by itself, so the change is in the file before the call returns.
    void otherWrites(const std::string& sql) {
        SQLite::Database other(path, SQLite::OPEN_READWRITE);
        other.exec(sql);
    }

    // Members are destroyed in reverse order, so db goes before the directory that holds its file.
    test::TempDir dir;
    std::string path;
    std::unique_ptr<Database> db;
};

TEST_F(RowStatementTest, ReadsEachKindAsAFullQueryDoesIntoOneReusedRow) {
    RowStatement& statement = db->rowStatement("SELECT rowid, k, v FROM cells WHERE k = ?");
    std::vector<Value> row;
    std::int64_t rowid = 0;
    // Keys in an order that puts each kind over another in the reused row.
    for (const std::int64_t k : {1, 2, 8, 3, 1, 4, 5, 6, 7, 9, 1}) {
        ASSERT_TRUE(statement.first({Value{k}}, rowid, row)) << "key " << k;
        // The full query is the reference: it returns rowid, k and v in a new row, so nothing from
        // an earlier key can be left in it.
        const auto expected =
            db->query("SELECT rowid, k, v FROM cells WHERE k = ?", {Value{k}}).at(0);
        EXPECT_EQ(rowid, std::get<std::int64_t>(expected[0])) << "key " << k;
        // The reused row holds only k and v, so the comparison skips the expected rowid.
        EXPECT_EQ(row, std::vector<Value>(expected.begin() + 1, expected.end())) << "key " << k;
    }
    // Key 1 comes last, after an integer stood in the same column. The literal also checks the
    // long text apart from the full query, in case both ways of reading shared one mistake.
    EXPECT_EQ(std::get<std::string>(row[1]), "a long text that needs its own storage");
}

TEST_F(RowStatementTest, NoRowLeavesTheRowAsItWasAndNoLockBehind) {
    RowStatement& statement = db->rowStatement("SELECT rowid, v FROM cells WHERE k = ?");
    std::vector<Value> row;
    std::int64_t rowid = 0;
    ASSERT_TRUE(statement.first({Value{std::int64_t{2}}}, rowid, row));
    EXPECT_FALSE(statement.first({Value{std::int64_t{99}}}, rowid, row));
    EXPECT_EQ(row, std::vector<Value>{Value{std::int64_t{42}}});
    EXPECT_EQ(rowid, 2);

    // Both a hit and a miss have run by now. In rollback-journal mode a statement not reset after
    // either would keep its shared lock, and this connection could not commit.
    SQLite::Database other(path, SQLite::OPEN_READWRITE);
    EXPECT_NO_THROW(other.exec("INSERT INTO cells VALUES (10, 'after')"))
        << "a one-row query must not keep its read lock";
    ASSERT_TRUE(statement.first({Value{std::int64_t{10}}}, rowid, row));
    EXPECT_EQ(row, std::vector<Value>{Value{std::string("after")}});
}

TEST_F(RowStatementTest, BadSqlNamesItselfAndABadBindingThrows) {
    try {
        db->rowStatement("SELECT rowid, nothing FROM cells");
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot prepare 'SELECT rowid, nothing FROM cells'"),
                  std::string::npos)
            << e.what();
    }
    RowStatement& statement = db->rowStatement("SELECT rowid, v FROM cells WHERE k = ?");
    std::vector<Value> row;
    std::int64_t rowid = 0;
    // The SQL has one placeholder, so the second value has nowhere to go.
    EXPECT_THROW(statement.first({Value{std::int64_t{1}}, Value{std::int64_t{2}}}, rowid, row),
                 DbError);
    EXPECT_TRUE(statement.first({Value{std::int64_t{8}}}, rowid, row)) << "usable after an error";
}

TEST_F(RowStatementTest, ARememberedRowIsNotGivenAfterAnotherConnectionChangedIt) {
    {
        // The guard's block must end before the other connection writes, or its read transaction
        // could block the write or hide it. A found row and an absent one are both asked for
        // repeatedly, since "none" can be remembered too.
        ReadTransaction guard(*db);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(valueOf(8), "short");
        EXPECT_EQ(valueOf(11), "none");
        EXPECT_EQ(valueOf(11), "none");
    }
    otherWrites("UPDATE cells SET v = 'changed' WHERE k = 8; INSERT INTO cells VALUES (11, 'new')");
    ReadTransaction guard(*db);
    // A single ask could miss an old answer that is given only on a repeat, so each key is asked
    // three times.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(valueOf(8), "changed") << "ask " << i + 1 << " in the next transaction";
        EXPECT_EQ(valueOf(11), "new") << "ask " << i + 1 << " in the next transaction";
    }
}

TEST_F(RowStatementTest, ThisConnectionsWritesAndRollbacksAreSeenAtOnce) {
    db->execute("BEGIN");
    EXPECT_EQ(valueOf(8), "short");
    EXPECT_EQ(valueOf(8), "short");
    db->execute("UPDATE cells SET v = 'mine' WHERE k = 8");
    EXPECT_EQ(valueOf(8), "mine");
    EXPECT_EQ(valueOf(8), "mine");
    // The rollback brings 'short' back, so the 'mine' read just before is now the stale answer.
    db->execute("ROLLBACK");
    db->execute("BEGIN");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(valueOf(8), "short") << "ask " << i + 1;
    db->execute("DELETE FROM cells WHERE k = 8");
    EXPECT_EQ(valueOf(8), "none");
    db->execute("COMMIT");
    ReadTransaction guard(*db);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(valueOf(8), "none") << "ask " << i + 1;
}

TEST_F(RowStatementTest, RememberedSelectsAndTheSchemaFollowEveryChange) {
    // Goes through the database's own query instead of a row statement, so it tests what SELECTs
    // remember.
    const auto tags = [&] {
        const auto rows = db->query("SELECT v FROM cells WHERE k = ?", {Value{std::int64_t{8}}});
        return rows.empty() ? std::string("none") : valueText(rows[0][0]);
    };
    {
        ReadTransaction guard(*db);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(tags(), "short");
        // The "no" is asked for twice, here and in the next transaction, so that a remembered one
        // would be caught once the table exists.
        EXPECT_FALSE(db->tableExists("later"));
        EXPECT_FALSE(db->tableExists("later"));
    }
    otherWrites("UPDATE cells SET v = 'changed' WHERE k = 8");
    {
        ReadTransaction guard(*db);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(tags(), "changed") << "ask " << i + 1;
        EXPECT_FALSE(db->tableExists("later"));
        EXPECT_FALSE(db->tableExists("later"));
    }
    // A table made by this connection changes no row, yet must be seen.
    db->execute("CREATE TABLE later (a TEXT)");
    ReadTransaction guard(*db);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(db->tableExists("later")) << "ask " << i + 1;
}

TEST_F(RowStatementTest, OutsideATransactionEveryQueryReadsTheDatabase) {
    EXPECT_EQ(valueOf(8), "short");
    EXPECT_EQ(valueOf(8), "short");
    // No transaction is open, so nothing read before this write may answer the next ask.
    otherWrites("UPDATE cells SET v = 'changed' WHERE k = 8");
    EXPECT_EQ(valueOf(8), "changed");
}

}  // namespace
}  // namespace tw
