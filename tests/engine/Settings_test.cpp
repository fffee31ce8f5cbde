// Settings, the rates-effective date, the state list and the saved default
// classes, on small made-up application folders.

#include <gtest/gtest.h>

#include "engine/AppState.h"
#include "engine/Settings.h"
#include "engine/Startup.h"
#include "engine/StartupLists.h"
#include "platform/db/DbError.h"
#include "support/AppFolder.h"
#include "support/TempDir.h"

namespace tw {
namespace {

// Runs the loading of settings, start-up lists and saved classes against throw-away folders.
// start() builds an application folder, adds rows to its database and creates the AppState; a test
// then runs the whole start-up chain or just the step it needs. Config keys need an open database,
// while LoadStates works without one. Tests that loop over several folders build their own folder
// and state for each case.
class SettingsTest : public ::testing::Test {
protected:
    // The rows go into the application folder's database before anything opens it. The first open
    // copies that file to the empty user folder, so rows added here later would not reach the copy
    // in use.
    void start(const test::AppFolderOptions& options, const std::vector<std::string>& rows) {
        test::MakeAppFolder(app.path(), options);
        test::RunSql(app.path() / "data/z2008.db", rows);
        state = std::make_unique<AppState>(AppPaths{app.path().string(), user.path().string()});
    }
    test::TempDir app, user;
    // Declared after the folders and so destroyed before them, while the files it may hold open
    // still exist.
    std::unique_ptr<AppState> state;
};

// Config values stay text exactly as stored, trailing zeros included ("1.0500"); GuaranteedPct is
// the one read here as a number. A missing key gives that setting's own default, such as "00.00"
// or "9.9".
TEST_F(SettingsTest, StartUpReadsPresentKeysAndDefaultsForMissingOnes) {
    start({},
          {"INSERT INTO tblConfig VALUES ('FLOOR_pmdinter', '108.00'), ('G!_percentage', '0.15'),"
           " ('CDN_ExchangeRate', '1.0500'), ('DISC_USADefault', '45.0')"});
    RunStartupChain(*state);
    const SettingsCache& s = state->settings;
    EXPECT_EQ(s.FloorPmdInter, "108.00");
    EXPECT_EQ(s.FloorBcUs, "00.00");  // no FLOOR_bcus row
    EXPECT_EQ(s.DiscUsaDefault, "45.0");
    EXPECT_EQ(s.DiscCanadaDefault, "00.0");
    EXPECT_EQ(s.DefaultDensity, "9.9");
    EXPECT_FLOAT_EQ(s.GuaranteedPct, 0.15f);
    EXPECT_EQ(s.ExchangeRate, "1.0500");
    EXPECT_EQ(s.EffectiveDate, "January 7, 2008");  // CRLF dropped
    EXPECT_EQ(state->rating.Origin.Country, kCountryNotChosen);
    EXPECT_EQ(state->rating.Dest.Country, kCountryNotChosen);
}

// Reading stops at the first character that cannot continue the number: "0.2x" gives 0.2, and
// "0,15" gives 0 because the comma ends it. Text with no leading number gives 0 and raises no
// error.
TEST_F(SettingsTest, GuaranteedPercentageIsTheLeadingNumberOfItsText) {
    const std::vector<std::pair<std::string, float>> cases = {
        {"0.15", 0.15f}, {"abc", 0.0f}, {".5", 0.5f}, {"0,15", 0.0f}, {"0.2x", 0.2f}};
    start({}, {"INSERT INTO tblConfig VALUES ('G!_percentage', '')"});
    OpenTariffDatabase(*state);
    for (const auto& [text, expected] : cases) {
        SetConfigValue(*state, "G!_percentage", text);
        // The number is taken from the stored text when settings are loaded, so each new text
        // needs a reload before the check.
        LoadSettings(*state);
        EXPECT_FLOAT_EQ(state->settings.GuaranteedPct, expected) << text;
    }
}

// One key has a row and the other has none, which covers both the update and the insert.
TEST_F(SettingsTest, SavingAPresentAndAMissingKeyBothPersist) {
    start({}, {"INSERT INTO tblConfig VALUES ('FSC_fsc', '18.5')"});
    OpenTariffDatabase(*state);
    SetConfigValue(*state, "FSC_fsc", "07.5");
    SetConfigValue(*state, "DC_origin", "60601, CHICAGO IL");
    CloseTariffDatabase(*state);
    // A second state on the same folders has nothing in memory from the first, so the values it
    // returns were really written to the database.
    AppState reopened(AppPaths{app.path().string(), user.path().string()});
    OpenTariffDatabase(reopened);
    EXPECT_EQ(GetConfigValue(reopened, "FSC_fsc", "x"), "07.5");
    EXPECT_EQ(GetConfigValue(reopened, "DC_origin", "x"), "60601, CHICAGO IL");
    EXPECT_EQ(GetConfigValue(reopened, "fsc_FSC", "x"), "07.5");  // keys ignore case
    EXPECT_EQ(GetConfigValue(reopened, "NO_SUCH_KEY", "dflt"), "dflt");
    // Two rows, not three: saving FSC_fsc changed its row in place and only DC_origin was added.
    EXPECT_EQ(reopened.db().rsConfig->recordCount(), 2);
}

// An empty first line is a valid, empty answer. A file with no content at all, or no file, is an
// error instead.
TEST_F(SettingsTest, EffectiveDateIsTheFirstLineWithoutBomOrLineEnd) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xEF\xBB\xBF"
         "March 3, 2008\r\nsecond line\r\n",
         "March 3, 2008"},
        {"April 1, 2008", "April 1, 2008"},
        {"\nnext", ""},
    };
    for (const auto& [content, expected] : cases) {
        test::TempDir dir;
        EXPECT_EQ(ReadFirstLine(dir.write("effdate.dat", content).string()), expected);
    }
    test::TempDir dir;
    EXPECT_THROW(ReadFirstLine(dir.write("effdate.dat", "").string()), DbError);
    EXPECT_THROW(ReadFirstLine((dir.path() / "missing.dat").string()), DbError);
}

// Builds lines such as "State12,S2.PLT". The digit wraps at ten to keep codes two characters long,
// so codes repeat and only the names tell rows apart.
std::string statesFile(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "State" + std::to_string(i) + ",S" + std::to_string(i % 10) + ".PLT\r\n";
    return text;
}

TEST_F(SettingsTest, StateListLinesBecomeRowsAndBadLinesAreReported) {
    // For a list that loads: row 0's code and region, and row 59's name.
    struct Case {
        const char* name;
        std::string content;
        // When set, loading must throw and the expected values below are not looked at.
        bool fails;
        const char* code0 = "S0";
        const char* region0 = "PLT";
        // The default suits the generated lists; one-line lists expect "" because they leave row
        // 59 unfilled.
        const char* name59 = "State59";
    };
    // The table takes 61 lines, rows 0 to 60, and a 62nd is refused, not dropped. A blank line in
    // the middle fails the load as well.
    const std::vector<Case> cases = {
        {"60 lines", statesFile(60), false},
        {"61 lines", statesFile(61), false},
        {"62 lines", statesFile(62), true},
        {"no comma", "Alabama AL.PMD\n", true},
        // No "." after the code: the region is the line's first 3 characters.
        {"no dot", "Alabama,ALPMD\n", false, "AL", "Ala", ""},
        {"dot only inside the name", "St. Kitts,KN\n", false, "KN", "St.", ""},
        {"region cut short", "Alabama,AL.PM\n", false, "AL", "PM", ""},
        {"too short for its code", "Alabama,A\n", true},
        {"nothing after the comma", "Alabama,\n", true},
        {"blank line", "Alabama,AL.PMD\n\nOntario,ON.PNQ\n", true},
    };
    for (const Case& c : cases) {
        test::TempDir folder, home;
        test::AppFolderOptions options;
        options.statesDat = c.content;
        test::MakeAppFolder(folder.path(), options);
        AppState s(AppPaths{folder.path().string(), home.path().string()});
        if (c.fails) {
            EXPECT_THROW(LoadStates(s), DbError) << c.name;
            continue;
        }
        LoadStates(s);
        EXPECT_EQ(s.lists.StateTable[0].Code, c.code0) << c.name;
        EXPECT_EQ(s.lists.StateTable[0].RegionCode, c.region0) << c.name;
        EXPECT_EQ(s.lists.StateTable[59].Name, c.name59) << c.name;
        // Only the 61-line list reaches the last row; after the others it must still be empty.
        EXPECT_EQ(s.lists.StateTable[60].Name, c.content == statesFile(61) ? "State60" : "")
            << c.name;
    }
}

// A state list or rates-effective date that is a folder is no empty list:
// start-up stops with an error naming it.
TEST_F(SettingsTest, ADataFileThatIsAFolderIsAStartUpErrorNamingIt) {
    for (const char* file : {"data/states.dat", "data/effdate.dat"}) {
        test::TempDir folder, home;
        test::MakeAppFolder(folder.path());
        // The file has to go first, since a directory cannot be created where a regular file of
        // that name exists.
        std::filesystem::remove(folder.path() / file);
        std::filesystem::create_directories(folder.path() / file);
        AppState s(AppPaths{folder.path().string(), home.path().string()});
        try {
            RunStartupChain(s);
            // Reached only if start-up raised no error; it marks the test failed and lets the loop
            // go on to the other file.
            ADD_FAILURE() << file << " as a folder was read";
        } catch (const DbError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
    }
}

// The dots in "D.C." come before the comma and must not be taken for the one that starts the
// region, or the region would not be PLT.
TEST_F(SettingsTest, ANameHoldingADotKeepsTheRegionAfterTheCode) {
    test::AppFolderOptions options;
    options.statesDat = "Washington D.C.,DC.PLT\n";
    start(options, {});
    LoadStates(*state);
    EXPECT_EQ(state->lists.StateTable[0].Name, "Washington D.C.");
    EXPECT_EQ(state->lists.StateTable[0].Code, "DC");
    EXPECT_EQ(state->lists.StateTable[0].RegionCode, "PLT");
}

// Positions count from 0 in the class list, and the match is on text, not value: "92.50" equals
// 92.5 as a number but selects nothing. A key without a row is different, as it falls back to
// "100", position 8.
TEST_F(SettingsTest, SavedClassesSelectOnlyAnExactClassText) {
    start({}, {"INSERT INTO tblConfig VALUES ('DC_defclass0', '92.5'), ('DC_defclass1', '92.50'),"
               " ('DC_defclass3', '500')"});
    RunStartupChain(*state);
    const auto positions = SavedClassPositions(*state);
    EXPECT_EQ(positions[0], 7);             // "92.5"
    EXPECT_EQ(positions[1], std::nullopt);  // "92.50" is not one of the classes
    EXPECT_EQ(positions[2], 8);             // no row: "100"
    EXPECT_EQ(positions[3], 17);            // "500"
}

}  // namespace
}  // namespace tw
