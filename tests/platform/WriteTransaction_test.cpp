// The write transaction guard: it takes the write lock at its start, keeps
// what was written inside it all or none, leaves a transaction it did not
// begin to its owner, and rows remembered inside it never outlive a
// rollback.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/ReadTransaction.h"
#include "platform/db/WriteTransaction.h"
#include "support/TempDir.h"

namespace tw {
namespace {

class WriteTransactionTest : public ::testing::Test {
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

    std::int64_t committedRows() {
        SQLite::Database other(path, SQLite::OPEN_READONLY);
        return other.execAndGet("SELECT COUNT(*) FROM rows").getInt64();
    }

    bool otherCanWrite() {
        SQLite::Database other(path, SQLite::OPEN_READWRITE);
        try {
            other.exec("INSERT INTO rows VALUES ('other')");
            return true;
        } catch (const SQLite::Exception&) {
            return false;
        }
    }

    // The rows as this connection's remembered query gives them.
    std::size_t rowsSeen() { return db->query("SELECT tag FROM rows").size(); }

    test::TempDir dir;
    std::string path;
    std::unique_ptr<Database> db;
};

TEST_F(WriteTransactionTest, HoldsTheWriteLockAndKeepsItsRowsAllOrNone) {
    {
        WriteTransaction guard(*db);
        EXPECT_TRUE(guard.owns());
        EXPECT_FALSE(otherCanWrite()) << "the write lock is taken before the first write";
        db->execute("INSERT INTO rows VALUES ('b')");
        EXPECT_EQ(committedRows(), 1);
    }
    EXPECT_FALSE(inTransaction());
    EXPECT_EQ(committedRows(), 1) << "left without commit: nothing stays";
    {
        WriteTransaction guard(*db);
        db->execute("INSERT INTO rows VALUES ('b')");
        db->execute("INSERT INTO rows VALUES ('c')");
        guard.commit();
    }
    EXPECT_EQ(committedRows(), 3);
    EXPECT_TRUE(otherCanWrite());
}

// Rows read inside are remembered as outside, and a write inside is seen
// at once; rows that went with a rollback are never given again.
TEST_F(WriteTransactionTest, RowsRememberedInsideDoNotOutliveARollback) {
    EXPECT_EQ(rowsSeen(), 1u);
    {
        WriteTransaction guard(*db);
        db->execute("INSERT INTO rows VALUES ('b')");
        EXPECT_EQ(rowsSeen(), 2u);
        EXPECT_EQ(rowsSeen(), 2u);
    }
    EXPECT_EQ(rowsSeen(), 1u);
    {
        WriteTransaction guard(*db);
        db->execute("INSERT INTO rows VALUES ('b')");
        EXPECT_EQ(rowsSeen(), 2u);
        db->execute("ROLLBACK");  // the work inside ends it itself
        guard.commit();
    }
    EXPECT_EQ(rowsSeen(), 1u);
}

TEST_F(WriteTransactionTest, InsideAnotherTransactionItLeavesThatOneToItsOwner) {
    {
        ReadTransaction outer(*db);
        {
            WriteTransaction inner(*db);
            EXPECT_FALSE(inner.owns());
            db->execute("INSERT INTO rows VALUES ('b')");
        }
        EXPECT_TRUE(inTransaction()) << "the inner guard must not end the outer transaction";
    }
    EXPECT_EQ(committedRows(), 2);
}

TEST_F(WriteTransactionTest, ACommitThatCannotSaveTheRowsRollsBackAndSaysSo) {
    WriteTransaction transaction(*db);
    db->execute("INSERT INTO rows VALUES ('written')");
    EXPECT_EQ(rowsSeen(), 2u);
    SQLite::Database reader(path, SQLite::OPEN_READONLY);
    reader.exec("BEGIN");
    reader.execAndGet("SELECT COUNT(*) FROM rows");
    EXPECT_THROW(transaction.commit(), DbError);
    EXPECT_FALSE(inTransaction());
    reader.exec("COMMIT");
    EXPECT_EQ(committedRows(), 1);
    EXPECT_EQ(rowsSeen(), 1u);
}

}  // namespace
}  // namespace tw
