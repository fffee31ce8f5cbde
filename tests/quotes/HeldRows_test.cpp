// The settings and the accessorial services are held in memory between
// quotes. Whatever changes them -- this copy's windows, another path of this
// copy, another copy of the program -- is seen by the next quote; a damaged
// stored number is still the error naming table, field and value; and a
// value saved as it stands writes no row.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "engine/OffshoreSetting.h"
#include "engine/Settings.h"
#include "platform/db/DbError.h"
#include "platform/db/TableCursor.h"
#include "quotes/AccessorialPicks.h"
#include "quotes/QuoteChargeLines.h"
#include "support/AppFolder.h"
#include "support/QuoteFixture.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

using test::QuoteFixture;
using Rows = std::vector<std::array<std::string, 4>>;

// Another copy of the program writing to the same user database.
void otherCopy(QuoteFixture& f, const std::string& sql) {
    test::RunSql(f.state().db().dbTariff->path(), {sql});
}

// The service lines of a quote of 1,200 lb (12 cwt) at a net charge of
// 100.00, from the row after the net charges.
Rows quoteLines(QuoteFixture& f) {
    f.sheet = QuoteSheet{};
    f.state().quote = QuoteState{};
    f.netChargesOf(1200, 100.00f);
    return f.surchargeLines(100.00f);
}

std::vector<PickEntry> mainList(bool liftgate, bool sort = false) {
    return {{"C.O.D.", false},
            {"Halvorn GUARANTEED!", false},
            {"Hazardous materials", false},
            {"Inside pickup and delivery", false},
            {kLiftgateName, liftgate},
            {"Residential delivery", false},
            {"Single shipment", false},
            {"Sort and segregate", sort}};
}

struct ServiceChange {
    const char* name;
    std::function<void(QuoteFixture&)> change;
    Rows lines;
};

// A first quote with "Sort and segregate" picked (2.00 x 12 = 24, raised to
// its minimum 50) puts the services in memory; then one change, and the
// next quote.
TEST(HeldRows, TheNextQuoteSeesEveryChangeToTheServices) {
    const Rows sortOnly = {{"", "", "Sort and segregate charge", "$50.00"},
                           {"", "", "TOTAL CHARGES", "$150.00"}};
    // Liftgate 3.00 x 12 = 36, raised to its minimum 55.
    const Rows withLiftgate = {{"", "", "Liftgate service charge", "$55.00"},
                               {"", "", "Sort and segregate charge", "$50.00"},
                               {"", "", "TOTAL CHARGES", "$205.00"}};
    const std::vector<ServiceChange> cases = {
        {"ticked in the main window's list",
         [](QuoteFixture& f) {
             std::vector<PickEntry> list = mainList(false, true);
             TickMainPick(f.state(), list, 4, f.prompter);
         },
         withLiftgate},
        {"saved with the main window's picks",
         [](QuoteFixture& f) { SaveMainPicks(f.state(), mainList(true)); },
         // Saving the list also clears the pick it does not show checked.
         {{"", "", "Liftgate service charge", "$55.00"}, {"", "", "TOTAL CHARGES", "$155.00"}}},
        {"picked in the quote window's list",
         [](QuoteFixture& f) {
             const std::vector<std::string> names = *QuoteListEntries(f.state(), f.prompter);
             const auto at = std::find(names.begin(), names.end(), kLiftgateName);
             ASSERT_TRUE(QuoteListPick(f.state(), names, at - names.begin(), f.prompter));
         },
         withLiftgate},
        {"written by this copy through the table cursor",
         [](QuoteFixture& f) { f.pick(kLiftgateName); }, withLiftgate},
        {"picked by another copy",
         [](QuoteFixture& f) {
             otherCopy(f, "UPDATE accessorials SET apply = 1 WHERE Name = 'Liftgate service'");
         },
         withLiftgate},
        {"minimum raised by another copy",
         [](QuoteFixture& f) {
             otherCopy(f, "UPDATE accessorials SET Minimum = 70 WHERE Name = 'Sort and segregate'");
         },
         // 2.00 x 12 = 24, raised to the new minimum 70.
         {{"", "", "Sort and segregate charge", "$70.00"}, {"", "", "TOTAL CHARGES", "$170.00"}}},
        {"service added by another copy",
         [](QuoteFixture& f) {
             otherCopy(f,
                       "INSERT INTO accessorials (Name, apply, \"temp on\", \"per cwt\", Minimum,"
                       " maximum) VALUES ('Appointment', 1, 0, 0, 20, 0)");
         },
         // A flat 20.00, before "Sort" in name order.
         {{"", "", "Appointment charge", "$20.00"},
          {"", "", "Sort and segregate charge", "$50.00"},
          {"", "", "TOTAL CHARGES", "$170.00"}}},
    };
    for (const ServiceChange& c : cases) {
        QuoteFixture f;
        f.usLane();
        f.pick("Sort and segregate");
        ASSERT_EQ(quoteLines(f), sortOnly) << c.name;
        c.change(f);
        EXPECT_EQ(quoteLines(f), c.lines) << c.name << "\n" << test::DumpRows(quoteLines(f));
    }
}

// The main window's list saves what it shows over a pick another copy
// made since the services were last read: the row is written, not passed
// over as already clear.
TEST(HeldRows, ThisCopysSaveOverridesAPickAnotherCopyMade) {
    QuoteFixture f;
    SaveMainPicks(f.state(), mainList(false));  // read: liftgate clear
    otherCopy(f, "UPDATE accessorials SET apply = 1 WHERE Name = 'Liftgate service'");
    SaveMainPicks(f.state(), mainList(false));
    EXPECT_EQ(f.flag(kLiftgateName, "apply"), 0);
    std::vector<PickEntry> list = mainList(false);
    TickMainPick(f.state(), list, 4, f.prompter);
    otherCopy(f, "UPDATE accessorials SET apply = 0 WHERE Name = 'Liftgate service'");
    SaveMainPicks(f.state(), mainList(true));
    EXPECT_EQ(f.flag(kLiftgateName, "apply"), 1);
}

struct DamagedService {
    const char* name;
    const char* sql;
    std::vector<std::string> named;  // what the error names
};

// A stored number that does not fit its field stops the quote with the
// error naming it, whether the row was damaged before the services were
// first read or after; once repaired, the next quote charges again.
TEST(HeldRows, ADamagedServiceNumberIsTheErrorNamingItUntilRepaired) {
    const std::vector<DamagedService> cases = {
        {"per cwt beyond an amount",
         "UPDATE accessorials SET \"per cwt\" = 1e300 WHERE Name = 'Sort and segregate'",
         {"accessorials", "per cwt", "1e+300"}},
        {"minimum no finite number",
         "UPDATE accessorials SET Minimum = 9e999 WHERE Name = 'C.O.D.'",
         {"accessorials", "Minimum"}},
        {"apply flag beyond a whole number",
         "UPDATE accessorials SET apply = 1e300 WHERE Name = 'Liftgate service'",
         {"accessorials", "apply"}},
        {"temp on flag beyond a whole number",
         "UPDATE accessorials SET \"temp on\" = -1e300 WHERE Name = 'HCDR'",
         {"accessorials", "temp on"}},
    };
    for (const DamagedService& c : cases) {
        for (const bool readFirst : {false, true}) {
            QuoteFixture f;
            f.usLane();
            f.pick("Sort and segregate");
            if (readFirst) ASSERT_EQ(quoteLines(f).size(), 2u) << c.name;
            otherCopy(f, c.sql);
            const std::string error = test::DbErrorText([&] { quoteLines(f); });
            for (const std::string& part : c.named)
                EXPECT_NE(error.find(part), std::string::npos) << c.name << ": " << error;
            // Repaired to the fixture's own values.
            otherCopy(f,
                      "UPDATE accessorials SET \"per cwt\" = 2, Minimum = 50, apply = 1,"
                      " \"temp on\" = 0 WHERE Name = 'Sort and segregate'");
            otherCopy(f, "UPDATE accessorials SET Minimum = 25 WHERE Name = 'C.O.D.'");
            otherCopy(f, "UPDATE accessorials SET apply = 0 WHERE Name = 'Liftgate service'");
            otherCopy(f, "UPDATE accessorials SET \"temp on\" = 0 WHERE Name = 'HCDR'");
            EXPECT_EQ(quoteLines(f).size(), 2u) << c.name;
        }
    }
}

struct SettingChange {
    const char* name;
    std::function<void(QuoteFixture&)> change;
    std::string value;  // FSC_fsc afterwards, "-" for none
    double number;      // as the fuel surcharge reads it
};

// FSC_fsc is read (text and number) once, then changed; the next reads see
// the change.
TEST(HeldRows, TheNextReadSeesEveryChangeToASetting) {
    const std::vector<SettingChange> cases = {
        {"saved by this copy",
         [](QuoteFixture& f) { SetConfigValue(f.state(), "FSC_fsc", "12.5"); }, "12.5", 12.5},
        {"saved by this copy under its key in another case",
         [](QuoteFixture& f) { SetConfigValue(f.state(), "fsc_FSC", "07.0"); }, "07.0", 7.0},
        {"written by this copy through the table cursor",
         [](QuoteFixture& f) {
             TableCursor& config = *f.state().db().rsConfig;
             ASSERT_TRUE(config.seek("bykeyf", {Value{"FSC_fsc"}}));
             config.edit();
             config.set("valuef", Value{"09.9"});
             config.update();
         },
         "09.9", 9.9},
        {"changed by another copy",
         [](QuoteFixture& f) {
             otherCopy(f, "UPDATE tblConfig SET valuef = '22.0' WHERE keyf = 'FSC_fsc'");
         },
         "22.0", 22.0},
        {"removed by another copy: the default",
         [](QuoteFixture& f) { otherCopy(f, "DELETE FROM tblConfig WHERE keyf = 'FSC_fsc'"); }, "-",
         0.0},
    };
    for (const SettingChange& c : cases) {
        QuoteFixture f({"INSERT INTO tblConfig (keyf, valuef) VALUES ('FSC_fsc', '15.0')"});
        ASSERT_EQ(GetConfigValue(f.state(), "FSC_fsc", "-"), "15.0") << c.name;
        ASSERT_EQ(GetConfigNumber(f.state(), "FSC_fsc", "00.0", 1000), 15.0) << c.name;
        c.change(f);
        EXPECT_EQ(GetConfigValue(f.state(), "FSC_fsc", "-"), c.value) << c.name;
        EXPECT_DOUBLE_EQ(GetConfigNumber(f.state(), "FSC_fsc", "00.0", 1000), c.number) << c.name;
    }
}

// A setting checked once as a number is checked again when another copy
// damages it, and read again once repaired.
TEST(HeldRows, ASettingDamagedByAnotherCopyIsTheErrorNamingIt) {
    QuoteFixture f({"INSERT INTO tblConfig (keyf, valuef) VALUES ('HI_FSC', '4.5')"});
    ASSERT_FLOAT_EQ(OffshoreSetting(f.state(), "HI_FSC"), 4.5f);
    otherCopy(f, "UPDATE tblConfig SET valuef = '4.5 %' WHERE keyf = 'HI_FSC'");
    EXPECT_EQ(test::DbErrorText([&] { OffshoreSetting(f.state(), "HI_FSC"); }),
              "Setting HI_FSC is not a number: \"4.5 %\".");
    otherCopy(f, "UPDATE tblConfig SET valuef = '99999999' WHERE keyf = 'HI_FSC'");
    const std::string beyond = test::DbErrorText([&] { OffshoreSetting(f.state(), "HI_FSC"); });
    EXPECT_NE(beyond.find("tblConfig"), std::string::npos) << beyond;
    EXPECT_NE(beyond.find("HI_FSC"), std::string::npos) << beyond;
    otherCopy(f, "UPDATE tblConfig SET valuef = '3.25' WHERE keyf = 'HI_FSC'");
    EXPECT_FLOAT_EQ(OffshoreSetting(f.state(), "HI_FSC"), 3.25f);
}

// Rows this connection changes, by SQLite's count.
std::int64_t rowsWritten(QuoteFixture& f) {
    return sqlite3_total_changes64(f.state().db().dbTariff->raw().getHandle());
}

struct SaveCase {
    const char* name;
    std::function<void(QuoteFixture&)> save;
    std::int64_t written;
};

// A save that would store what already stands writes no row; one that
// changes a value writes one.
TEST(HeldRows, ASaveWritesOnlyARowWhoseValueChanges) {
    const std::vector<SaveCase> cases = {
        {"setting saved as it stands",
         [](QuoteFixture& f) { SetConfigValue(f.state(), "G!_percentage", "0.20"); }, 0},
        {"setting saved changed",
         [](QuoteFixture& f) { SetConfigValue(f.state(), "G!_percentage", "0.25"); }, 1},
        {"missing setting saved", [](QuoteFixture& f) { SetConfigValue(f.state(), "NEW_key", ""); },
         1},
        {"main picks saved as they stand",
         [](QuoteFixture& f) { SaveMainPicks(f.state(), mainList(false)); }, 0},
        {"a pick saved", [](QuoteFixture& f) { SaveMainPicks(f.state(), mainList(true)); }, 1},
    };
    for (const SaveCase& c : cases) {
        QuoteFixture f;
        // Both read once, as the windows read them before saving.
        GetConfigValue(f.state(), "G!_percentage", "");
        GetConfigValue(f.state(), "NEW_key", "");
        SaveMainPicks(f.state(), mainList(false));
        const std::int64_t before = rowsWritten(f);
        c.save(f);
        EXPECT_EQ(rowsWritten(f) - before, c.written) << c.name;
    }
}

}  // namespace
}  // namespace tw
