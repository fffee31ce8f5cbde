// The write transaction guard: it takes the write lock at its start, keeps
// what was written inside it all or none, leaves a transaction it did not
// begin to its owner, and rows remembered inside it never outlive a
// rollback.

#include <gtest/gtest.h>

#include "platform/db/DbError.h"
#include "platform/db/ReadTransaction.h"
#include "platform/db/WriteTransaction.h"
#include "support/OneTableDatabase.h"

namespace tw {
namespace {

class WriteTransactionTest : public test::OneTableDatabase {
protected:
    // The rows as this connection's remembered query gives them.
    std::size_t rowsSeen() { return db->query("SELECT tag FROM rows").size(); }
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
    whileAnotherReads([&] {
        EXPECT_THROW(transaction.commit(), DbError);
        EXPECT_FALSE(inTransaction());
    });
    EXPECT_EQ(committedRows(), 1);
    EXPECT_EQ(rowsSeen(), 1u);
}

}  // namespace
}  // namespace tw
