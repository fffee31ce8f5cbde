// Broken or busy database files and binary files at the database layer:
// every SQLite failure is a DbError, a lock another connection holds is
// waited for, a walk over a key stored as binary data ends, stored numbers
// that fit nothing are refused by name, and a data file that is a folder is
// an error naming it.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/binfile/BinaryFile.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TableCursor.h"
#include "support/TempDir.h"

namespace tw {
namespace {

const TableDef kRows{
    "rows",
    {{"zip", ColumnType::Text}, {"region", ColumnType::Integer}, {"amount", ColumnType::Real}},
    {{"byzip", {"zip"}, false}}};

class DatabaseFaults : public ::testing::Test {
protected:
    void SetUp() override {
        path = (dir.path() / "fixture.db").string();
        SQLite::Database raw(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        for (const std::string& sql : CreateStatements({kRows})) raw.exec(sql);
        raw.exec(
            "INSERT INTO rows VALUES ('010', 1, 1.5), ('606', 2, 2.5), ('900', 3, 3.5),"
            " ('950', 4, 4.5)");
    }
    void change(const std::string& sql) {
        SQLite::Database raw(path, SQLite::OPEN_READWRITE);
        raw.exec(sql);
    }
    // The error's text, or "none" when the call did not throw DbError.
    template <typename F>
    std::string dbError(F&& call) {
        try {
            call();
        } catch (const DbError& e) {
            return e.what();
        }
        return "none";
    }

    test::TempDir dir;
    std::string path;
};

TEST_F(DatabaseFaults, AnExclusiveLockIsADbErrorOnEveryPathAfterAWait) {
    Database db(path);
    TableCursor cursor(db, kRows, "byzip");
    SQLite::Database other(path, SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_NE(dbError([&] { cursor.seek("byzip", {std::string("606")}); }), "none");
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(1))
        << "a lock is waited for before it is reported";
    EXPECT_NE(dbError([&] { cursor.moveFirst(); }), "none");
    EXPECT_NE(dbError([&] { db.query("SELECT zip FROM rows"); }), "none");
    other.exec("ROLLBACK");
    EXPECT_TRUE(cursor.seek("byzip", {std::string("606")})) << "usable once the lock is gone";
}

TEST_F(DatabaseFaults, AnotherConnectionCommittingIsWaitedForNotReported) {
    Database db(path);
    TableCursor cursor(db, kRows, "byzip");
    SQLite::Database other(path, SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    other.exec("UPDATE rows SET region = 20 WHERE zip = '606'");
    std::thread committer([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.exec("COMMIT");
    });
    const bool found = cursor.seek("byzip", {std::string("606")});
    committer.join();
    ASSERT_TRUE(found);
    EXPECT_EQ(cursor.integer("region"), 20);
}

TEST_F(DatabaseFaults, AFileThatIsNoDatabaseOrIsCutShortOrAFolderIsADbErrorNamingIt) {
    std::string sample;
    {
        std::ifstream in(path, std::ios::binary);
        sample.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(sample.size(), 4096u);
    const auto bad = [&](const std::string& name, const std::string& bytes) {
        const std::filesystem::path file = dir.write(name, bytes);
        return dbError([&] {
            Database db(file.string());
            TableCursor cursor(db, kRows, "byzip");
            cursor.moveFirst();
        });
    };
    EXPECT_NE(bad("text.db", std::string(2000, 'x')).find("text.db"), std::string::npos);
    // The header promises more pages than the file holds.
    EXPECT_NE(bad("short.db", sample.substr(0, 1024)), "none");
    std::filesystem::create_directories(dir.path() / "folder.db");
    EXPECT_NE(dbError([&] { Database db((dir.path() / "folder.db").string()); }).find("folder.db"),
              std::string::npos);
}

// Read back as text and bound as text, binary data sorts after it, so the
// row after it was the same row again: the walk never ended.
TEST_F(DatabaseFaults, AWalkOverAKeyStoredAsBinaryDataEndsWithADbError) {
    change("UPDATE rows SET zip = x'00ff' WHERE rowid = 3");
    Database db(path);
    TableCursor cursor(db, kRows, "byzip");
    int steps = 0;
    const std::string error = dbError([&] {
        for (cursor.moveFirst(); !cursor.eof() && steps < 100; cursor.moveNext()) ++steps;
    });
    EXPECT_LT(steps, 100) << "the walk went round";
    EXPECT_NE(error.find("'zip'"), std::string::npos) << error;
    EXPECT_NE(error.find("'rows'"), std::string::npos) << error;
    EXPECT_FALSE(cursor.hasCurrent());
}

// A walk longer than the point where it first counts the table's rows, once
// reading and once deleting every row behind it, still sees every row.
TEST_F(DatabaseFaults, LongWalksThatReadOrDeleteEveryRowEnd) {
    change(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
        "INSERT INTO rows SELECT printf('%05d', i), i, 0 FROM n");
    Database db(path);
    TableCursor cursor(db, kRows, "byzip");
    int rows = 0;
    for (cursor.moveFirst(); !cursor.eof(); cursor.moveNext()) ++rows;
    EXPECT_EQ(rows, 6004);
    rows = 0;
    db.execute("BEGIN");
    for (cursor.moveFirst(); !cursor.eof(); cursor.moveNext()) {
        cursor.remove();
        ++rows;
    }
    db.execute("COMMIT");
    EXPECT_EQ(rows, 6004);
    EXPECT_EQ(cursor.recordCount(), 0);
}

TEST_F(DatabaseFaults, StoredNumbersThatFitNothingAreRefusedNamingTableFieldAndValue) {
    struct Case {
        const char* update;
        const char* column;
        const char* shown;  // part of the message; "" when the value is read
    };
    const Case cases[] = {
        {"region = 1e300", "region", "1e+300"},
        {"region = -1e300", "region", "-1e+300"},
        {"region = '9223372036854775808'", "region", "9223372036854775808"},
        {"region = 9223372036854775807", "region", ""},
        {"amount = 1e300", "amount", "1e+300"},
        {"amount = 10000001", "amount", "10000001"},
        {"amount = 9999999.5", "amount", ""},
        {"amount = '9e999'", "amount", "inf"},  // stored as an infinity
    };
    for (const Case& c : cases) {
        change(std::string("UPDATE rows SET ") + c.update + " WHERE zip = '606'");
        Database db(path);
        TableCursor cursor(db, kRows, "byzip");
        ASSERT_TRUE(cursor.seek("byzip", {std::string("606")}));
        const std::string error = dbError([&] {
            if (std::string(c.column) == "region") {
                cursor.integer("region");
            } else {
                cursor.single("amount");
                cursor.number("amount");
            }
        });
        if (*c.shown == '\0') {
            EXPECT_EQ(error, "none") << c.update;
            continue;
        }
        EXPECT_NE(error.find(std::string("'") + c.column + "'"), std::string::npos) << error;
        EXPECT_NE(error.find("'rows'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.shown), std::string::npos) << error;
    }
}

TEST_F(DatabaseFaults, ABinaryFileThatIsAFolderIsADbErrorNamingIt) {
    const std::filesystem::path folder = dir.path() / "pqgrd.dat";
    std::filesystem::create_directories(folder);
    const std::string name = folder.string();
    MatrixFile matrix;
    FileCache cache;
    for (const std::string& error :
         {dbError([&] { matrix.open(name, 1053LL * 1053LL); }),
          dbError([&] { ReadInt32LE(name, 0, 11); }), dbError([&] { ReadByteAt(name, 0); }),
          dbError([&] { cache.readInt32LE(name, 0, 11); }),
          dbError([&] { cache.requireSize(name, 575 * 575); })}) {
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tw
