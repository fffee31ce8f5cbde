// How often a quote locks the user's database file, as the file layer sees
// the locks asked for. The rows one step writes together (a click in the
// main window's list, a save of the picks, a shipment's settings set and
// put back) are written under the exclusive lock once, however many rows
// change; rows held in memory take those writes in, and a rollback forgets
// them. A shipment tw-quote builds takes the file's lock once, its new
// tariff keys looked up under it, and the write lock only when it writes.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "QuoteHarness.h"
#include "engine/Settings.h"
#include "platform/db/WriteTransaction.h"
#include "platform/numtext/NumText.h"
#include "quotes/AccessorialPicks.h"
#include "quotes/RateShipment.h"
#include "support/AppFolder.h"
#include "support/FileLocks.h"
#include "support/QuoteFixture.h"
#include "support/SampleTariff.h"

namespace tw {
namespace {

using test::QuoteFixture;

std::vector<PickEntry> mainList(const std::vector<std::string>& checked) {
    return test::MainListChecking(checked);
}

const std::vector<std::string> kThreePicks = {"Inside pickup and delivery", "Liftgate service",
                                              "Sort and segregate"};

std::int64_t rowsWritten(QuoteFixture& f) {
    return sqlite3_total_changes64(f.state().db().dbTariff->raw().getHandle());
}

struct GroupedWrite {
    const char* name;
    std::function<void(QuoteFixture&)> before;  // not counted
    std::function<void(QuoteFixture&)> write;
    std::int64_t rows;
    int writes;  // write locks taken, each ending in a commit that writes
};

TEST(FileLocks, TheRowsAStepWritesTogetherTakeTheWriteLockOnce) {
    const std::vector<GroupedWrite> cases = {
        {"a click ticking three services", [](QuoteFixture&) {},
         [](QuoteFixture& f) { MainListClick(f.state(), mainList(kThreePicks), f.prompter); }, 3,
         1},
        {"a save of three picks", [](QuoteFixture&) {},
         [](QuoteFixture& f) { SaveMainPicks(f.state(), mainList(kThreePicks)); }, 3, 1},
        {"a save putting three picks back",
         [](QuoteFixture& f) { SaveMainPicks(f.state(), mainList(kThreePicks)); },
         [](QuoteFixture& f) { SaveMainPicks(f.state(), mainList({})); }, 3, 1},
        {"a save of the picks as they stand",
         [](QuoteFixture& f) { SaveMainPicks(f.state(), mainList(kThreePicks)); },
         [](QuoteFixture& f) { SaveMainPicks(f.state(), mainList(kThreePicks)); }, 0, 0},
        // Set, then put back: two steps of three rows each.
        {"three settings set and put back", [](QuoteFixture&) {},
         [](QuoteFixture& f) {
             SettingsOverride settings(
                 f.state(), {{"FSC_fsc", "21.5"}, {"DISC_USADefault", "45.0"}, {"HI_FSC", "9.0"}});
         },
         6, 2},
    };
    for (const GroupedWrite& c : cases) {
        test::FileLocks locks;
        QuoteFixture f;
        c.before(f);
        const std::int64_t before = rowsWritten(f);
        locks.reset();
        c.write(f);
        EXPECT_EQ(rowsWritten(f) - before, c.rows) << c.name;
        EXPECT_EQ(locks.reserved(), c.writes) << c.name;
        EXPECT_EQ(locks.exclusive(), c.writes) << c.name;
    }
}

// Inside one transaction the settings and picks held in memory are the
// transaction's own: a value saved is read back without reading the table,
// a commit keeps it, and a rollback forgets it. Another copy's change made
// before the transaction took its lock is seen inside it.
TEST(FileLocks, RowsHeldInsideOneTransactionFollowItsEnd) {
    struct Case {
        const char* name;
        bool commit;
        const char* after;  // FSC_fsc once the transaction is over
        int liftgate;       // its apply flag then
    };
    const Case cases[] = {{"committed", true, "21.5", 1}, {"rolled back", false, "18.0", 0}};
    for (const Case& c : cases) {
        QuoteFixture f({"INSERT INTO tblConfig (keyf, valuef) VALUES ('FSC_fsc', '15.0')"});
        AppState& s = f.state();
        ASSERT_EQ(GetConfigValue(s, "FSC_fsc", "-"), "15.0") << c.name;
        SaveMainPicks(s, mainList({}));
        test::RunSql(s.db().dbTariff->path(),
                     {"UPDATE tblConfig SET valuef = '18.0' WHERE keyf = 'FSC_fsc'"});
        {
            WriteTransaction transaction(*s.db().dbTariff);
            EXPECT_EQ(GetConfigValue(s, "FSC_fsc", "-"), "18.0") << c.name;
            SetConfigValue(s, "FSC_fsc", "21.5");
            SaveMainPicks(s, mainList({"Liftgate service"}));
            EXPECT_EQ(GetConfigValue(s, "FSC_fsc", "-"), "21.5") << c.name;
            if (c.commit) transaction.commit();
        }
        EXPECT_EQ(GetConfigValue(s, "FSC_fsc", "-"), c.after) << c.name;
        EXPECT_EQ(f.flag("Liftgate service", "apply"), c.liftgate) << c.name;
        // The list's next save finds the flag as the table holds it.
        SaveMainPicks(s, mainList({"Liftgate service"}));
        EXPECT_EQ(f.flag("Liftgate service", "apply"), 1) << c.name;
    }
}

// Picks saved together are kept all or none: a click that meets a missing
// row after changing others leaves every flag as it was, in the table and
// in memory (the next click that ticks one writes it).
TEST(FileLocks, APickSaveThatFailsWritesNothing) {
    QuoteFixture f;
    std::vector<PickEntry> list = mainList(kThreePicks);
    list.insert(list.begin() + 5, {"Teleportation", true});
    EXPECT_THROW(MainListClick(f.state(), list, f.prompter), std::exception);
    EXPECT_EQ(f.flag("Inside pickup and delivery", "apply"), 0);
    EXPECT_EQ(f.flag("Liftgate service", "apply"), 0);
    MainListClick(f.state(), mainList({"Liftgate service"}), f.prompter);
    EXPECT_EQ(f.flag("Inside pickup and delivery", "apply"), 0);
    EXPECT_EQ(f.flag("Liftgate service", "apply"), 1);
}

QuoteRequest shipment(const std::string& origin, const std::string& dest) {
    QuoteRequest r;
    r.origin = origin;
    r.dest = dest;
    r.lines[0].weight = "1200";
    r.lines[0].cls = "100";
    return r;
}

struct HarnessCase {
    const char* name;
    QuoteRequest request;
    int shared, writes;
};

// Run in turn on one harness, so the keys of one case are known to the
// next. The points of the first two cases are asked for the first time; a
// shipment after a commit looks at it under its one lock, and one that
// follows no commit and finds every row held takes no lock at all.
TEST(FileLocks, AShipmentTakesTheFileLockOnceAndTheWriteLockOnlyToWrite) {
    test::FileLocks locks;
    test::SampleTariff sample;
    QuoteHarness harness(sample.state());
    QuoteRequest written = shipment("60601", "30301");
    written.picks = kThreePicks;
    written.settings = {{"FSC_fsc", "21.5"}, {"DISC_USADefault", "45.0"}};
    const HarnessCase cases[] = {
        {"picks and settings, new points", written, 1, 1},
        {"nothing written, new points", shipment("98101", "02108"), 1, 0},
        {"nothing written, known points", shipment("98101", "02108"), 0, 0},
        {"picks and settings again", written, 1, 1},
    };
    for (const HarnessCase& c : cases) {
        locks.reset();
        const std::string quoted = harness.quote(c.request);
        EXPECT_EQ(quoted.find("\"error\""), std::string::npos) << c.name << ": " << quoted;
        EXPECT_EQ(locks.shared(), c.shared) << c.name;
        EXPECT_EQ(locks.reserved(), c.writes) << c.name;
        EXPECT_EQ(locks.exclusive(), c.writes) << c.name;
    }
}

// What the Rate command leaves for the rating: Seattle to Boston, a lane no
// rating has read yet on this database, 1,200 lb on line 1.
void enterLaneNotRatedBefore(AppState& s) {
    s.rating.Lane.RateBase =
        static_cast<std::int32_t>(LeadingNumber(test::LookUpLaneRateBase(s, "98101", "02108")));
    s.rating.Lines[0].Weight = "1200";
}

// The main window's Rate, after its point and lane steps: the tariff rows the
// linehaul reads for the first time (the FAK profile, the grid row, the
// discount row and the floor of a lane not rated before) are read under one
// lock on the file, and a second rating of the lane finds them held.
TEST(FileLocks, ARatingReadsTheLinehaulsNewRowsUnderOneLock) {
    test::FileLocks locks;
    test::SampleTariff sample;
    AppState& s = sample.state();
    enterLaneNotRatedBefore(s);
    ShipmentEntries entries;
    entries.classes = {"100", "", "", "", ""};
    test::ScriptedPrompter prompter;
    test::FixedCodAmount cod;
    for (const int expected : {1, 0}) {
        locks.reset();
        QuoteSheet sheet;
        RateIntoSheet(s, entries, prompter, cod, sheet);
        EXPECT_EQ(locks.shared(), expected) << "rating " << (expected ? "first" : "again");
        EXPECT_EQ(locks.reserved(), 0);
    }
}

// The quote builder's questions are asked with the file let go: a rating
// that has read new rows under its lock lets another copy of the program
// write while the C.O.D. amount window waits for the clerk.
class WritingWhileAsked : public CodAmountSource {
public:
    explicit WritingWhileAsked(const std::string& file) : m_file(file) {}
    float AskCodAmount(std::optional<float>) override {
        SQLite::Database other(m_file, SQLite::OPEN_READWRITE);  // no waiting
        try {
            other.exec("UPDATE tblConfig SET valuef = valuef WHERE keyf = 'FSC_fsc'");
            written = true;
        } catch (const SQLite::Exception& e) {
            refusal = e.what();
        }
        return 5000;
    }
    bool written = false;
    std::string refusal;

private:
    std::string m_file;
};

TEST(FileLocks, AQuestionOfTheQuoteIsAskedWithTheFileLetGo) {
    test::FileLocks locks;
    test::SampleTariff sample;
    AppState& s = sample.state();
    TableCursor& services = *s.db().rsAccessorials;
    ASSERT_TRUE(services.seek("byname", {Value{std::string("C.O.D.")}}));
    services.edit();
    services.set("apply", std::int64_t{1});
    services.update();
    s.quote.AskCodAmount = true;
    enterLaneNotRatedBefore(s);
    ShipmentEntries entries;
    entries.classes = {"100", "", "", "", ""};
    test::ScriptedPrompter prompter;
    WritingWhileAsked cod(s.db().dbTariff->raw().getFilename());
    QuoteSheet sheet;
    RateIntoSheet(s, entries, prompter, cod, sheet);
    EXPECT_TRUE(cod.written) << cod.refusal;
    bool charged = false;
    for (const auto& row : test::SheetTexts(sheet))
        charged = charged || (row[2] == "C.O.D. charge" && row[3] == "$150.00");  // 3 % of 5000
    EXPECT_TRUE(charged);
}

}  // namespace
}  // namespace tw
