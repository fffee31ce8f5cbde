// The read transaction guard: it holds SQLite's shared lock from its first
// read to its end, commits what was written inside it (also when the work
// inside throws), and leaves a transaction it did not begin to its owner.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <stdexcept>

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/ReadTransaction.h"
#include "support/TempDir.h"

namespace tw {
namespace {

class ReadTransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = (dir.path() / "fixture.db").string();
        {
            SQLite::Database raw(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            raw.exec("CREATE TABLE rows (tag TEXT)");
            raw.exec("INSERT INTO rows VALUES ('a')");
        }
        db = std::make_unique<Database>(path);
    }

    bool inTransaction() { return sqlite3_get_autocommit(db->raw().getHandle()) == 0; }

    // Rows as a second connection sees them: only what was committed.
    std::int64_t committedRows() {
        SQLite::Database other(path, SQLite::OPEN_READONLY);
        return other.execAndGet("SELECT COUNT(*) FROM rows").getInt64();
    }

    // Whether a second connection can write now; SQLite refuses while this
    // connection holds its shared lock.
    bool otherCanWrite() {
        SQLite::Database other(path, SQLite::OPEN_READWRITE);
        try {
            other.exec("INSERT INTO rows VALUES ('other')");
            return true;
        } catch (const SQLite::Exception&) {
            return false;
        }
    }

    test::TempDir dir;
    std::string path;
    std::unique_ptr<Database> db;
};

TEST_F(ReadTransactionTest, HoldsTheSharedLockBetweenStatementsUntilItEnds) {
    db->query("SELECT tag FROM rows");
    EXPECT_TRUE(otherCanWrite()) << "outside a transaction no lock outlives a statement";
    {
        ReadTransaction guard(*db);
        EXPECT_TRUE(guard.owns());
        EXPECT_TRUE(inTransaction());
        db->query("SELECT tag FROM rows");
        EXPECT_FALSE(otherCanWrite()) << "the guard's shared lock must still be held";
    }
    EXPECT_FALSE(inTransaction());
    EXPECT_TRUE(otherCanWrite()) << "the lock must be released when the guard ends";
}

TEST_F(ReadTransactionTest, CommitsRowsWrittenInsideAlsoWhenTheWorkThrows) {
    {
        ReadTransaction guard(*db);
        db->execute("INSERT INTO rows VALUES (?)", {std::string("b")});
        EXPECT_EQ(committedRows(), 1) << "not yet committed inside the guard";
    }
    EXPECT_EQ(committedRows(), 2);

    EXPECT_THROW(
        {
            ReadTransaction guard(*db);
            db->execute("INSERT INTO rows VALUES (?)", {std::string("c")});
            throw std::runtime_error("broken data");
        },
        std::runtime_error);
    EXPECT_FALSE(inTransaction());
    EXPECT_EQ(committedRows(), 3) << "a row written before the error stays, as without a guard";
}

TEST_F(ReadTransactionTest, NestedGuardsAndAnOuterBeginKeepTheOuterTransaction) {
    {
        ReadTransaction outer(*db);
        {
            ReadTransaction inner(*db);
            EXPECT_FALSE(inner.owns());
            db->execute("INSERT INTO rows VALUES (?)", {std::string("b")});
        }
        EXPECT_TRUE(inTransaction()) << "the inner guard must not end the outer transaction";
        EXPECT_EQ(committedRows(), 1);
    }
    EXPECT_FALSE(inTransaction());
    EXPECT_EQ(committedRows(), 2);

    db->execute("BEGIN");
    {
        ReadTransaction guard(*db);
        EXPECT_FALSE(guard.owns());
    }
    EXPECT_TRUE(inTransaction()) << "a transaction begun by hand is its owner's to end";
    db->execute("ROLLBACK");
}

TEST_F(ReadTransactionTest, WorkThatEndsTheTransactionItselfLeavesNothingToCommit) {
    {
        ReadTransaction guard(*db);
        db->execute("INSERT INTO rows VALUES (?)", {std::string("b")});
        db->execute("ROLLBACK");
    }
    EXPECT_FALSE(inTransaction());
    EXPECT_EQ(committedRows(), 1);
}

TEST_F(ReadTransactionTest, ACommitThatCannotSaveTheRowsRollsBackAndSaysSo) {
    ReadTransaction transaction(*db);
    db->execute("INSERT INTO rows VALUES ('written')");
    // A second connection reading at that moment keeps the commit from
    // taking the lock it needs.
    SQLite::Database reader(path, SQLite::OPEN_READONLY);
    reader.exec("BEGIN");
    reader.execAndGet("SELECT COUNT(*) FROM rows");
    EXPECT_THROW(transaction.commit(), DbError);
    EXPECT_FALSE(inTransaction());
    reader.exec("COMMIT");
    EXPECT_EQ(committedRows(), 1);  // the written row is gone, and it was said
}

}  // namespace
}  // namespace tw
