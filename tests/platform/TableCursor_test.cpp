// Table cursors over a small fixture table: seeks on named indexes with full
// and partial keys, walks in index order with ties in insertion order, and
// the "No current record" error wherever a row is read or written without
// being positioned.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TableCursor.h"
#include "support/TempDir.h"

namespace tw {
namespace {

// The index on zip and region must admit equal keys, because the fixture stores two rows with
// '606' and 1. It must also stay first in the list: the last test takes its stored name from
// indexes[0].
const TableDef kRows{
    "rows",
    {{"zip", ColumnType::Text}, {"region", ColumnType::Integer}, {"tag", ColumnType::Text}},
    {{"byzipandregion", {"zip", "region"}, false}, {"bytag", {"tag"}, false}}};

// The table and its indexes are created from kRows itself, so the cursors find in the file what
// their definition names.
class TableCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = (dir.path() / "fixture.db").string();
        {
            SQLite::Database raw(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            for (const std::string& sql : CreateStatements({kRows})) raw.exec(sql);
            // Insertion order matters: ties on (zip, region) keep it.
            raw.exec(
                "INSERT INTO rows VALUES ('606', 2, 'b'), ('606', 1, 'first-1'), ('ALL', 4, 'x'),"
                " ('606', 1, 'second-1'), ('010', 9, 'a'), (NULL, 3, 'null-zip'), ('all', 1, 'y')");
        }
        db = std::make_unique<Database>(path);
    }

    // Starts wherever the cursor stands and does not rewind, so the caller positions it first.
    // Afterwards the cursor has no current row.
    std::vector<std::string> walkTags(TableCursor& cursor) {
        std::vector<std::string> tags;
        for (; cursor.hasCurrent(); cursor.moveNext()) tags.push_back(cursor.text("tag"));
        return tags;
    }

    test::TempDir dir;
    std::unique_ptr<Database> db;
};

TEST_F(TableCursorTest, PartialSeekThenWalkFollowsTheIndexWithTiesInInsertionOrder) {
    TableCursor cursor(*db, kRows, "byzipandregion");
    // Only zip is given, so the seek lands on the first row with '606', whatever its region. The
    // walk then runs on past the '606' rows to the end of the index: five of the seven rows, with
    // NULL and '010' left behind.
    ASSERT_TRUE(cursor.seek("byzipandregion", {std::string("606")}));
    // Keys sort case-insensitively ("ALL" and "all" tie on zip, then region
    // orders them); the NULL zip sorts first and so lies before the seek.
    EXPECT_EQ(walkTags(cursor), (std::vector<std::string>{"first-1", "second-1", "b", "y", "x"}));
    EXPECT_TRUE(cursor.eof());
}

TEST_F(TableCursorTest, MoveFirstWalksEveryRowIncludingAnEmptyKey) {
    TableCursor cursor(*db, kRows, "byzipandregion");
    cursor.moveFirst();
    EXPECT_EQ(walkTags(cursor),
              (std::vector<std::string>{"null-zip", "a", "first-1", "second-1", "b", "y", "x"}));
    // The count covers the whole table, even with the cursor past its last row.
    EXPECT_EQ(cursor.recordCount(), 7);
}

TEST_F(TableCursorTest, EverySeekUsesTheIndexItNames) {
    TableCursor cursor(*db, kRows, "byzipandregion");
    // The stored tag is 'x', so this match also shows that seeks ignore case.
    ASSERT_TRUE(cursor.seek("bytag", {std::string("X")}));
    EXPECT_EQ(cursor.text("zip"), "ALL");
    // The full key picks by region between two zips that are equal but for case: ('all', 1) is
    // passed over and ('ALL', 4) found.
    ASSERT_TRUE(cursor.seek("byzipandregion", {std::string("all"), std::int64_t{4}}));
    EXPECT_EQ(cursor.text("tag"), "x");
    // Zip '606' has regions 1 and 2 only. The next row in index order is ('all', 1), and a seek
    // must report no match instead of settling on it.
    EXPECT_FALSE(cursor.seek("byzipandregion", {std::string("606"), std::int64_t{3}}));
    EXPECT_TRUE(cursor.noMatch());
}

TEST_F(TableCursorTest, IndexAndFieldNamesInAnyCaseAndWrongNamesRefusedEveryTime) {
    TableCursor cursor(*db, kRows, "byzipandregion");
    // The second pass repeats every name after the wrong ones were refused, so an answer kept from
    // the first pass, good or bad, has to come out the same.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(cursor.seek("bytag", {std::string("x")})) << "pass " << pass;
        ASSERT_TRUE(cursor.seek("BYTAG", {std::string("b")})) << "pass " << pass;
        // The index was asked for in capitals, yet its name is reported as kRows spells it.
        EXPECT_EQ(cursor.indexName(), "bytag");
        EXPECT_EQ(cursor.text("Zip"), "606") << "pass " << pass;
        EXPECT_EQ(cursor.text("zip"), "606") << "pass " << pass;
        EXPECT_EQ(cursor.integer("REGION"), 2) << "pass " << pass;
        EXPECT_THROW(cursor.seek("bytags", {std::string("b")}), DbError) << "pass " << pass;
        EXPECT_THROW(cursor.text("zips"), DbError) << "pass " << pass;
        // Two rows share this key, and the seek gives the one inserted first, 'first-1'.
        ASSERT_TRUE(cursor.seek("byzipandregion", {std::string("606"), std::int64_t{1}}));
        EXPECT_EQ(cursor.indexName(), "byzipandregion");
        EXPECT_EQ(cursor.text("TAG"), "first-1") << "pass " << pass;
    }
}

TEST_F(TableCursorTest, ReadingOrWritingWithoutACurrentRowIsAnError) {
    TableCursor cursor(*db, kRows, "byzipandregion");
    // Checks the error number as well, since a DbError of another kind would otherwise pass.
    // ADD_FAILURE does not leave the test, so the later cases still run.
    const auto expectNoCurrent = [](auto&& action, const char* what) {
        try {
            action();
            ADD_FAILURE() << what << " did not throw";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), kErrNoCurrentRecord) << what;
        }
    };
    // Naming an index when opening the cursor does not put it on a row.
    expectNoCurrent([&] { cursor.text("tag"); }, "read before any positioning");
    cursor.seek("byzipandregion", {std::string("999")});
    expectNoCurrent([&] { cursor.text("tag"); }, "read after a failed seek");
    expectNoCurrent([&] { cursor.edit(); }, "edit after a failed seek");
    // Stepping once from the last row is the shortest way past the end.
    cursor.moveLast();
    cursor.moveNext();
    ASSERT_TRUE(cursor.eof());
    expectNoCurrent([&] { cursor.field(0); }, "read past the end");
    cursor.seek("bytag", {std::string("a")});
    // The seek had found the row, so it is the removal alone that leaves nothing to read.
    cursor.remove();
    expectNoCurrent([&] { cursor.text("zip"); }, "read of a deleted row");
}

TEST_F(TableCursorTest, AddEditAndDeleteKeepTextsAsTyped) {
    TableCursor cursor(*db, kRows, "bytag");
    cursor.addNew();
    // Both '01001' and '05.0' would lose their zeros if they were turned into numbers on the way
    // in or out.
    cursor.set("zip", std::string("01001"));
    cursor.set("region", std::int64_t{1});
    cursor.set("tag", std::string("05.0"));
    cursor.update();
    EXPECT_EQ(cursor.text("zip"), "01001");  // the added row is current

    ASSERT_TRUE(cursor.seek("byzipandregion", {std::string("01001")}));
    EXPECT_EQ(cursor.text("tag"), "05.0");
    cursor.edit();
    // The new tag is a key of the bytag index, so the seek after update also proves that the index
    // entry moved with the row.
    cursor.set("tag", std::string("07.50"));
    cursor.update();
    ASSERT_TRUE(cursor.seek("bytag", {std::string("07.50")}));
    EXPECT_EQ(cursor.text("zip"), "01001");

    // Deleting in the middle of a walk goes on with the next row.
    ASSERT_TRUE(cursor.seek("byzipandregion", {std::string("606"), std::int64_t{1}}));
    cursor.remove();
    // The next row has the same key as the deleted one, ('606', 1). It is reached only if the
    // cursor keeps its place among equal keys, not just the key.
    cursor.moveNext();
    EXPECT_EQ(cursor.text("tag"), "second-1");
    // Seven rows at the start, one added and one deleted.
    EXPECT_EQ(cursor.recordCount(), 7);
}

TEST(TableCursorOpen, MissingTableOrIndexIsNamed) {
    test::TempDir dir;
    const std::string path = (dir.path() / "empty.db").string();
    {
        SQLite::Database raw(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The table is there but without its indexes, so opening must fail on the index and not on
        // the table.
        raw.exec("CREATE TABLE rows (zip TEXT, region INTEGER, tag TEXT)");
    }
    Database db(path);
    try {
        TableCursor cursor(db, kRows, "byzipandregion");
        FAIL() << "opened with a missing index";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), kErrIndexNotFound);
        EXPECT_NE(std::string(e.what()).find("byzipandregion"), std::string::npos) << e.what();
    }
    // This definition has no indexes and the cursor names none, which leaves the missing table as
    // the only cause of the error.
    const TableDef other{"missing", {{"a", ColumnType::Text}}, {}};
    try {
        TableCursor cursor(db, other);
        FAIL() << "opened a missing table";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), kErrTableNotFound);
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos) << e.what();
    }
}

// The cursors' checks read the schema's names once; a table or index made or
// dropped afterwards, by this connection or by another, is seen at the next
// open all the same.
TEST(TableCursorOpen, TablesAndIndexesMadeOrDroppedAfterOpeningAreSeen) {
    test::TempDir dir;
    const std::string path = (dir.path() / "later.db").string();
    {
        SQLite::Database raw(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        raw.exec("CREATE TABLE rows (zip TEXT, region INTEGER, tag TEXT)");
    }
    // Stays open through all the steps, so whatever it has read of the schema has a chance to grow
    // stale.
    Database db(path);
    // Taken from the same definition the cursor uses, so the hand-written CREATE INDEX makes the
    // very index it looks for.
    const std::string index = SqliteIndexName(kRows, kRows.indexes[0]);
    // Opens a new cursor on each call, because the checks run at opening; 0 stands for success.
    const auto openError = [&]() -> int {
        try {
            TableCursor cursor(db, kRows, "byzipandregion");
            return 0;
        } catch (const DbError& e) {
            return e.number();
        }
    };
    // Each step is a change and the result the next open must give. Dropping the table takes its
    // index along, so the table made again as ROWS is found in spite of its case but lacks the
    // index.
    const std::vector<std::pair<std::string, int>> steps = {
        {"", kErrIndexNotFound},
        {"CREATE INDEX \"" + index + "\" ON rows (zip, region)", 0},  // by the other
        {"DROP INDEX \"" + index + "\"", kErrIndexNotFound},
        {"CREATE INDEX \"" + index + "\" ON rows (zip, region)", 0},
        {"DROP TABLE rows", kErrTableNotFound},
        {"CREATE TABLE ROWS (zip TEXT, region INTEGER, tag TEXT)", kErrIndexNotFound},
    };
    // The first step has no SQL and only flips this flag, so the first CREATE INDEX comes from the
    // other connection, the DROP INDEX from this one, and so on by turns.
    bool byOther = false;
    for (const auto& [sql, error] : steps) {
        // Each change by the other connection, then by this one, in turn.
        if (!sql.empty() && byOther) SQLite::Database(path, SQLite::OPEN_READWRITE).exec(sql);
        if (!sql.empty() && !byOther) db.raw().exec(sql);
        byOther = !byOther;
        EXPECT_EQ(openError(), error) << "after: " << sql;
    }
}

}  // namespace
}  // namespace tw
