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
        bool refused;              // by the settings window's Done
        std::optional<int> count;  // times the Print command prints; none: an error
    };
    const Case cases[] = {
        {"1", false, 1},
        {"2", false, 2},
        {"05", false, 5},
        {"99", false, 99},
        {"0", true, 0},
        {"00", true, 0},
        {"", true, 0},
        {"x", true, 0},
        {"2.5", false, 2},    // 2.5 rounds to the even 2
        {"3.5", false, 4},    // 3.5 rounds to the even 4
        {"0.4", false, 0},    // above zero, yet rounds to none
        {"99.4", false, 99},  // rounds to 99
        {"-1", true, std::nullopt},
        {"99.5", false, std::nullopt},  // rounds to the even 100
        {"100", false, std::nullopt},
        {"999999", false, std::nullopt},
        {"19001900190019001900", false, std::nullopt},  // past any whole number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckBLCopies(c.copies).has_value(), c.refused) << '"' << c.copies << '"';
        if (c.count) {
            EXPECT_EQ(BLCopyCount(c.copies), *c.count) << '"' << c.copies << '"';
            continue;
        }
        try {
            BLCopyCount(c.copies);
            ADD_FAILURE() << '"' << c.copies << "\" counted";
        } catch (const BLCopiesError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The setting BL_Copies holds \"" + std::string(c.copies) +
                          "\", which is not a number of copies from 0 to 99.  Please set it "
                          "again in Config.");
        }
    }
    EXPECT_EQ(
        *CheckBLCopies("0"),
        "The number of Bill of Lading copies must be greater than zero (0).  Please correct.");
}

}  // namespace
}  // namespace tw
