#pragma once
// A database of one table "rows" (tag TEXT) holding one row, in a scratch
// folder, opened as the program opens its database, and what a second
// connection sees of it: the fixture of the transaction guards' tests.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/db/Database.h"
#include "support/TempDir.h"

namespace tw::test {

class OneTableDatabase : public ::testing::Test {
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

    // Runs the work while a second connection reads, which keeps a commit
    // from taking the lock it needs.
    template <class Work>
    void whileAnotherReads(Work work) {
        SQLite::Database reader(path, SQLite::OPEN_READONLY);
        reader.exec("BEGIN");
        reader.execAndGet("SELECT COUNT(*) FROM rows");
        work();
        reader.exec("COMMIT");
    }

    TempDir dir;
    std::string path;
    std::unique_ptr<Database> db;
};

}  // namespace tw::test
