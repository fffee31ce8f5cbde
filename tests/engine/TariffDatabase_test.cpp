// Opening the tariff database: each failure point stops the chain there,
// names what is missing, and leaves what was opened before it open.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/AppState.h"
#include "engine/Startup.h"
#include "platform/db/DbError.h"
#include "support/AppFolder.h"
#include "support/TempDir.h"

namespace tw {
namespace {

// Opens and closes the tariff database on folders that are whole or lack one piece. The open works
// through the cursors in a fixed order and then the matrix files, so a failure shows in the error
// it throws and in which members are open afterwards. Each test has its own application and user
// folder, because the first open copies the database from one to the other and later opens use
// that copy.
struct OpenCase {
    const char* name;
    test::AppFolderOptions options;
    bool removeShippedDatabase;
    int errorNumber;
    const char* messageNames;  // what the message must name
};

// Hands the error back so that the caller can check its number and message. If the open succeeds,
// the test is marked failed and an error numbered 0 is returned, which lets the remaining cases
// run.
DbError openFailure(const std::filesystem::path& app, const std::filesystem::path& user,
                    AppState& state) {
    try {
        OpenTariffDatabase(state);
    } catch (const DbError& e) {
        return e;
    }
    ADD_FAILURE() << "opened " << app << " / " << user;
    return DbError(0, "");
}

TEST(OpenTariffDatabase, EachMissingPieceStopsTheOpenAndIsNamed) {
    test::AppFolderOptions noTable;
    noTable.leaveOutTables = {"ziparbs"};  // cursor 16
    test::AppFolderOptions shortMatrix;
    // A full matrix has 1053 x 1053 = 1,108,809 bytes; this one has 1,108,808, so the size must
    // match exactly.
    shortMatrix.matrixSize = 1053 * 1053 - 1;
    test::AppFolderOptions noMatrices;
    noMatrices.withMatrices = false;
    const std::vector<OpenCase> cases = {
        {"missing database", {}, true, kErrDatabaseNotFound, "z2008.db"},
        {"missing table", noTable, false, kErrTableNotFound, "ziparbs"},
        {"matrix one byte short", shortMatrix, false, kErrBadFile, "pqgrd.dat"},
        {"matrix missing", noMatrices, false, kErrFileNotFound, "pqgrd.dat"},
    };
    for (const OpenCase& c : cases) {
        test::TempDir app, user;
        test::MakeAppFolder(app.path(), c.options);
        // Removed after the folder is built. The user folder is new and holds no earlier copy that
        // the open could use instead.
        if (c.removeShippedDatabase) std::filesystem::remove(app.path() / "data/z2008.db");
        AppState state(AppPaths{app.path().string(), user.path().string()});
        const DbError e = openFailure(app.path(), user.path(), state);
        EXPECT_EQ(e.number(), c.errorNumber) << c.name << ": " << e.what();
        EXPECT_NE(std::string(e.what()).find(c.messageNames), std::string::npos)
            << c.name << ": " << e.what();
    }
}

TEST(OpenTariffDatabase, AMissingTableLeavesTheEarlierCursorsOpenAndTheLaterOnesClosed) {
    test::TempDir app, user;
    test::AppFolderOptions options;
    options.leaveOutTables = {"ziparbs"};
    test::MakeAppFolder(app.path(), options);
    AppState state(AppPaths{app.path().string(), user.path().string()});
    EXPECT_THROW(OpenTariffDatabase(state), DbError);
    // The tariff object outlives a failed open, so its members can still be asked what they hold.
    TariffDatabase& db = *state.tariff;
    EXPECT_TRUE(db.rsAccessorialList.isOpen());
    EXPECT_TRUE(db.rsSvcCtrs.isOpen());        // 15th, before the missing table
    EXPECT_FALSE(db.rsZipArbs.isOpen());       // the missing one
    EXPECT_FALSE(db.rsAccessorials.isOpen());  // 17th, after it
    EXPECT_FALSE(db.pqgrd.isOpen());
    EXPECT_THROW(db.rsConfig->recordCount(), DbError);  // a closed cursor throws, never crashes
    // Closing must also work on a database that was only partly opened.
    CloseTariffDatabase(state);
    EXPECT_FALSE(db.rsAccessorialList.isOpen());
}

TEST(OpenTariffDatabase, FirstStartCopiesTheShippedDatabaseAndLaterStartsKeepTheUsersOwn) {
    test::TempDir app, user;
    test::MakeAppFolder(app.path());
    {
        // The inner scope ends this state before the second one opens the same files.
        AppState state(AppPaths{app.path().string(), user.path().string()});
        OpenTariffDatabase(state);
        EXPECT_EQ(state.db().rsConfig->recordCount(), 0);
        state.db().rsConfig->addNew();
        state.db().rsConfig->set("keyf", std::string("DC_origin"));
        state.db().rsConfig->set("valuef", std::string("60601"));
        state.db().rsConfig->update();
        CloseTariffDatabase(state);
    }
    // The user's copy may be read and written by its owner and by nobody else, whatever the
    // shipped file allows.
    const auto perms = std::filesystem::status(user.path() / "z2008.db").permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    AppState again(AppPaths{app.path().string(), user.path().string()});
    OpenTariffDatabase(again);
    // The shipped database has no config rows, so a count of 1 proves that the second start did
    // not copy it over the user's file.
    EXPECT_EQ(again.db().rsConfig->recordCount(), 1);
    EXPECT_TRUE(again.db().pqmap.isOpen());
}

TEST(OpenTariffDatabase, CloseAlsoClosesAScratchCursorLeftOpen) {
    test::TempDir app, user;
    test::MakeAppFolder(app.path());
    AppState state(AppPaths{app.path().string(), user.path().string()});
    OpenTariffDatabase(state);
    // OpenTariffDatabase does not open this cursor, so the test opens it by hand to show that
    // closing covers more than what the open itself started.
    state.db().rsCanadaRateSheet.open(*state.db().dbTariff, "canada rate sheet", "");
    CloseTariffDatabase(state);
    EXPECT_FALSE(state.tariff->rsCanadaRateSheet.isOpen());
    EXPECT_FALSE(state.tariff->dbTariff);
    EXPECT_FALSE(state.tariff->pqlns.isOpen());
}

}  // namespace
}  // namespace tw
