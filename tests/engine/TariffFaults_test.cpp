// Broken tariff data met at start-up and by the look-ups, on a scratch copy
// of the sample tariff: a damaged database page, a file that is no
// database, a data folder that cannot be used, a lock another copy of the
// program holds, and single odd stored values. Each is a DbError that names
// what is wrong (the start-up error or the "Error" message), never another
// exception, a crash or a walk that does not end.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "engine/FakProfile.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/Settings.h"
#include "engine/Startup.h"
#include "engine/TariffDatabase.h"
#include "platform/db/DbError.h"
#include "support/AppFolder.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"
#include "support/TinyTariff.h"

namespace fs = std::filesystem;

namespace tw {
namespace {

// The sample tariff with the user's database in a scratch folder, where a
// test may change it before start-up.
class ScratchUser {
public:
    explicit ScratchUser(const std::string& dataFolder = {})
        : m_state(AppPaths{test::SampleAppDir(),
                           dataFolder.empty() ? m_user.path().string() : dataFolder,
                           m_user.path().string()}) {}
    fs::path database() const { return m_user.path() / "z2008.db"; }
    const fs::path& folder() const { return m_user.path(); }
    // The shipped database copied, then changed by SQL or a byte.
    ScratchUser& copySample() {
        fs::copy_file(fs::path(test::SampleAppDir()) / "data/z2008.db", database());
        return *this;
    }
    ScratchUser& sql(const std::string& statement) {
        test::RunSql(database(), {statement});
        return *this;
    }
    ScratchUser& putByte(std::int64_t offset, char byte) {
        std::fstream f(database(), std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(offset);
        f.put(byte);
        return *this;
    }
    AppState& state() { return m_state; }
    void start() { RunStartupChain(m_state); }

private:
    test::TempDir m_user;
    AppState m_state;
};

// Where the first page of a table of the sample begins in its file.
std::int64_t rootPageOffset(const std::string& table) {
    SQLite::Database sample((fs::path(test::SampleAppDir()) / "data/z2008.db").string());
    const std::int64_t pageSize = sample.execAndGet("PRAGMA page_size").getInt64();
    SQLite::Statement root(sample, "SELECT rootpage FROM sqlite_master WHERE name = ?");
    root.bind(1, table);
    if (!root.executeStep()) throw std::runtime_error("no table " + table);
    return (root.getColumn(0).getInt64() - 1) * pageSize;
}

// One byte changed: the page-type byte of a page of the sample. Start-up
// reads the service centres whole and the cities' last row, so a damaged
// root page of either is met there.
TEST(TariffFaults, ADamagedPageIsADbErrorWhereverItIsMet) {
    struct Case {
        std::int64_t offset;
        const char* metBy;
        std::function<void(AppState&)> use;
    };
    const std::vector<Case> cases = {
        {32768, "start-up (the settings index)", [](AppState&) {}},
        {rootPageOffset("us_cities"), "start-up (the cities)", [](AppState&) {}},
        {rootPageOffset("svcctrs"), "start-up (the service centres)", [](AppState&) {}},
        {rootPageOffset("discounts"), "the discount row",
         [](AppState& s) {
             test::LookUpLaneRateBase(s, "60601", "10001");
             LoadShipmentDiscounts(s);
         }},
    };
    for (const Case& c : cases) {
        ScratchUser scratch;
        scratch.copySample().putByte(c.offset, '\xff');
        const std::string error = test::DbErrorText([&] {
            scratch.start();
            c.use(scratch.state());
        });
        EXPECT_NE(error.find("malformed"), std::string::npos) << c.metBy << ": " << error;
    }
}

TEST(TariffFaults, AUserDatabaseThatIsNoDatabaseOrIsCutShortIsAStartUpError) {
    std::string sample;
    {
        std::ifstream in(fs::path(test::SampleAppDir()) / "data/z2008.db", std::ios::binary);
        sample.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (const std::string& bytes : {std::string(5000, 'x'), sample.substr(0, 40960)}) {
        ScratchUser scratch;
        std::ofstream(scratch.database(), std::ios::binary) << bytes;
        const std::string error = test::DbErrorText([&] { scratch.start(); });
        EXPECT_NE(error.find(scratch.database().string()), std::string::npos) << error;
    }
}

// The system refuses to look into the folder: no exception of the file
// system past start-up, but its error naming the folder.
TEST(TariffFaults, AUserDataFolderThatCannotBeUsedIsAStartUpErrorNamingIt) {
    test::TempDir root;
    const fs::path loop = root.path() / "loop";
    fs::create_symlink(loop, loop);
    const fs::path file = root.write("a-file", "not a folder");
    std::vector<fs::path> folders = {loop, file};
    if (::geteuid() != 0) {
        // Permissions bind every user but the superuser.
        const fs::path locked = root.path() / "locked";
        fs::create_directories(locked);
        fs::permissions(locked, fs::perms::none);
        folders.push_back(locked);
    }
    for (const fs::path& folder : folders) {
        ScratchUser scratch(folder.string());
        const std::string error = test::DbErrorText([&] { scratch.start(); });
        EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
    }
    std::error_code ignored;
    fs::permissions(root.path() / "locked", fs::perms::owner_all, ignored);
}

TEST(TariffFaults, AMatrixThatIsAFolderIsAStartUpErrorNamingIt) {
    for (const char* name : {"pqgrd.dat", "pqlns.dat", "pqmap.dat"}) {
        test::TempDir app, home;
        test::MakeAppFolder(app.path());
        fs::remove(app.path() / "data" / name);
        fs::create_directories(app.path() / "data" / name);
        AppState state(AppPaths{app.path().string(), home.path().string(), home.path().string()});
        const std::string error = test::DbErrorText([&] { RunStartupChain(state); });
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

// A second copy of the program holding the file: a settings write, a
// settings read not made before and start-up each wait, then report it;
// nothing ends. The point boxes read the tariff's rows held in memory and
// need no lock.
TEST(TariffFaults, ALockAnotherCopyHoldsIsAnErrorInSettingsAndStartUpButNotThePointBoxes) {
    ScratchUser scratch;
    scratch.copySample().start();
    AppState& state = scratch.state();
    SQLite::Database other(scratch.database().string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    EXPECT_TRUE(LookupZip(state, "60601", 0));
    EXPECT_TRUE(IsOffshoreZip(state, "99501"));
    const std::vector<std::pair<const char*, std::function<void()>>> uses = {
        {"SetConfigValue", [&] { SetConfigValue(state, "FLOOR_pmdinter", "12.00"); }},
        {"GetConfigValue", [&] { GetConfigValue(state, "BL_Copies", "0"); }},
        {"start-up",
         [&] {
             AppState second(AppPaths{test::SampleAppDir(), scratch.folder().string(),
                                      scratch.folder().string()});
             RunStartupChain(second);
         }},
    };
    for (const auto& [name, use] : uses) {
        const std::string error = test::DbErrorText(use);
        EXPECT_NE(error.find("locked"), std::string::npos) << name << ": " << error;
    }
    other.exec("ROLLBACK");
    EXPECT_TRUE(LookupZip(state, "60601", 0));
}

// Each odd value is stored in the user's database before start-up and met
// at start-up (the tariff's rows read into memory) or by the step that reads
// it, on the lane Chicago to New York.
TEST(TariffFaults, OddStoredValuesAreDbErrorsNamingTableFieldAndValue) {
    const auto lane = [](AppState& s) { test::LookUpLaneRateBase(s, "60601", "10001"); };
    struct Case {
        const char* sql;
        std::vector<const char*> named;
        std::function<void(AppState&)> use;
    };
    const std::vector<Case> cases = {
        {"UPDATE ziplist SET subscript = 1e300 WHERE zip = '606'",
         {"ziplist", "subscript", "1e+300"},
         [](AppState& s) { LookupZip(s, "60601", 0); }},
        {"UPDATE svcctrs SET subscript = 1e300",
         {"svcctrs", "subscript", "1e+300"},
         [](AppState& s) { GetServiceDays(s, "60601", "10001"); }},
        {"UPDATE faktable SET region = 1e300",
         {"faktable", "region", "1e+300"},
         [&](AppState& s) {
             lane(s);
             ApplyFAKProfile(s, {"100", "", "", "", ""});
         }},
        {"UPDATE faktable SET IBOB = -1e300",
         {"faktable", "IBOB", "-1e+300"},
         [&](AppState& s) {
             lane(s);
             ApplyFAKProfile(s, {"100", "", "", "", ""});
         }},
        {"UPDATE discounts SET IBOB = 1e300",
         {"discounts", "IBOB", "1e+300"},
         [&](AppState& s) {
             lane(s);
             LoadShipmentDiscounts(s);
         }},
        {"UPDATE discounts SET d5c = printf('1%.*c.5', 30, '0')",
         {"discounts", "d5c", "1000000000"},
         [&](AppState& s) {
             lane(s);
             LoadShipmentDiscounts(s);
         }},
        // 400 nines read as an infinity: the net charge and its text.
        {"UPDATE tblConfig SET valuef = printf('%.*c', 400, '9') WHERE keyf LIKE 'FLOOR_%'",
         {"tblConfig", "FLOOR_", "99999999"},
         [&](AppState& s) {
             lane(s);
             LoadShipmentDiscounts(s);
         }},
        {"UPDATE accessorials SET Name = x'00ff' WHERE rowid = 3",
         {"accessorials", "Name", "binary"},
         [](AppState& s) {
             TableCursor& list = *s.db().rsAccessorialList;
             int rows = 0;
             for (list.moveFirst(); !list.eof(); list.moveNext()) {
                 if (++rows > 1000) FAIL() << "the accessorial list does not end";
             }
         }},
    };
    for (const Case& c : cases) {
        ScratchUser scratch;
        scratch.copySample().sql(c.sql);
        const std::string error = test::DbErrorText([&] {
            scratch.start();
            c.use(scratch.state());
        });
        for (const char* part : c.named)
            EXPECT_NE(error.find(part), std::string::npos) << c.sql << ": " << error;
    }
}

}  // namespace
}  // namespace tw
