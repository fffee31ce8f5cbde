// The bill-of-lading print settings: defaults for missing keys, the copies
// check of the settings window and the copies count of the Print command.

#include <gtest/gtest.h>

#include "billoflading/BLConfig.h"
#include "engine/AppState.h"
#include "engine/Settings.h"
#include "engine/Startup.h"
#include "support/AppFolder.h"
#include "support/TempDir.h"

namespace tw {
namespace {

TEST(BLConfig, MissingKeysReadAsTheirDefaultsAndDoneWritesThemAll) {
    test::TempDir app, user;
    test::MakeAppFolder(app.path());
    AppState state(AppPaths{app.path().string(), user.path().string(), ""});
    OpenTariffDatabase(state);
    const BLConfigTexts defaults = ReadBLConfig(state);
    EXPECT_EQ(defaults.printRates, "no");
    EXPECT_EQ(defaults.useSpecialDiscount, "no");
    EXPECT_EQ(defaults.discount, "00.0");
    EXPECT_EQ(defaults.copies, "1");
    EXPECT_EQ(defaults.printBack, "no");

    WriteBLConfig(state, {"yes", "no", "12.5", "05", "yes"});
    EXPECT_EQ(GetConfigValue(state, "BL_PrintRates", ""), "yes");
    EXPECT_EQ(GetConfigValue(state, "BL_UseSpecialDiscount", ""), "no");
    EXPECT_EQ(GetConfigValue(state, "BL_Discount", ""), "12.5");
    EXPECT_EQ(GetConfigValue(state, "BL_Copies", ""), "05");
    EXPECT_EQ(GetConfigValue(state, "BL_PrintBack", ""), "yes");
}

TEST(BLConfig, OnlyLowerCaseYesSwitchesOn) {
    EXPECT_TRUE(IsYes("yes"));
    for (const char* other : {"Yes", "YES", "yes ", " yes", "y", "no", ""})
        EXPECT_FALSE(IsYes(other)) << other;
}

TEST(BLConfig, CopiesCheckAndCount) {
    struct Case {
        const char* copies;
        bool refused;        // by the settings window's Done
        std::int64_t count;  // times the Print command prints
    };
    const Case cases[] = {
        {"1", false, 1},   {"2", false, 2},   {"05", false, 5}, {"99", false, 99},
        {"0", true, 0},    {"00", true, 0},   {"", true, 0},    {"x", true, 0},
        {"-1", true, 0},   {"2.5", false, 2},  // 2.5 rounds to the even 2
        {"3.5", false, 4},                     // 3.5 rounds to the even 4
        {"0.4", false, 0},                     // above zero, yet rounds to none
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckBLCopies(c.copies).has_value(), c.refused) << '"' << c.copies << '"';
        EXPECT_EQ(BLCopyCount(c.copies), c.count) << '"' << c.copies << '"';
    }
    EXPECT_EQ(
        *CheckBLCopies("0"),
        "The number of Bill of Lading copies must be greater than zero (0).  Please correct.");
}

}  // namespace
}  // namespace tw
