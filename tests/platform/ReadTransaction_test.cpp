// The read transaction guard: it holds SQLite's shared lock from its first
// read to its end, commits what was written inside it (also when the work
// inside throws), and leaves a transaction it did not begin to its owner.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/db/DbError.h"
#include "platform/db/ReadTransaction.h"
#include "support/OneTableDatabase.h"

namespace tw {
namespace {

using ReadTransactionTest = test::OneTableDatabase;

TEST_F(ReadTransactionTest, HoldsTheSharedLockBetweenStatementsUntilItEnds) {
    // The baseline: a lone SELECT gives its lock back when it finishes, so a lock found later can
    // only come from the guard.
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
        // committedRows leaves out the pending row. The table starts with one row, so the counts
        // run 1, 2 after "b" and 3 after "c".
        EXPECT_EQ(committedRows(), 1) << "not yet committed inside the guard";
    }
    EXPECT_EQ(committedRows(), 2);

    // The exception leaves the guard's scope, so the commit happens while the stack unwinds, and
    // the original runtime_error must still arrive.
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
            // A transaction is already open, so the inner guard does not own it, and its end must
            // neither commit nor roll back.
            ReadTransaction inner(*db);
            EXPECT_FALSE(inner.owns());
            db->execute("INSERT INTO rows VALUES (?)", {std::string("b")});
        }
        EXPECT_TRUE(inTransaction()) << "the inner guard must not end the outer transaction";
        EXPECT_EQ(committedRows(), 1);
    }
    EXPECT_FALSE(inTransaction());
    EXPECT_EQ(committedRows(), 2);

    // The same rule for a transaction begun with plain SQL and no guard object.
    db->execute("BEGIN");
    {
        ReadTransaction guard(*db);
        EXPECT_FALSE(guard.owns());
    }
    EXPECT_TRUE(inTransaction()) << "a transaction begun by hand is its owner's to end";
    db->execute("ROLLBACK");
}

// The guard still owns a transaction that is already gone when it ends. SQLite reports an error
// for a COMMIT without one, so the guard must not let that escape.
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
    // The other connection's read lock keeps SQLite from completing the commit. SQLite itself
    // leaves a transaction open after such a refusal, so the rollback checked inside the callback
    // is the guard's work.
    whileAnotherReads([&] {
        EXPECT_THROW(transaction.commit(), DbError);
        EXPECT_FALSE(inTransaction());
    });
    EXPECT_EQ(committedRows(), 1);  // the written row is gone, and it was said
}

}  // namespace
}  // namespace tw
