// The set-up of an Alaska, Hawaii or Puerto Rico destination on a made-up
// tariff: gateways, zones, band flags, the two questions (answered by a
// scripted fake) and the refusals.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/OffshorePrompter.h"
#include "engine/OffshoreSetup.h"
#include "engine/Prompter.h"
#include "platform/db/DbError.h"
#include "support/FakeEntryView.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

// Answers the offshore questions from a script and records each one asked.
class FakeQuestions : public OffshorePrompter {
public:
    // Records which port the caller preselected before answering, so a test can check the
    // suggestion apart from the choice. Any value other than Elizabeth is recorded as
    // Jacksonville. A scripted answer is used up by the question that takes it.
    ExitPort askExitPort(ExitPort preselected) override {
        asked.push_back(preselected == ExitPort::Elizabeth ? "port, Elizabeth selected"
                                                           : "port, Jacksonville selected");
        if (ports.empty()) return preselected;  // Done without a change
        const ExitPort port = ports.front();
        ports.pop_front();
        return port;
    }
    // An empty script answers no, but the question is still recorded. A test that expects no
    // question must therefore look at asked, because a false answer alone does not show that
    // nothing was asked.
    bool askMilitaryBase() override {
        asked.push_back("military");
        // The emptiness test comes first because front() on an empty deque is undefined behaviour.
        // The answer is read here and removed on the next line.
        const bool yes = !militaryAnswers.empty() && militaryAnswers.front();
        if (!militaryAnswers.empty()) militaryAnswers.pop_front();
        return yes;
    }
    // Answers are taken from the front, one per question. Those not used stay for the next
    // question, so looping tests assign the script and clear asked on every pass.
    std::deque<ExitPort> ports;
    std::deque<bool> militaryAnswers;
    std::vector<std::string> asked;
};

// Stands in for the message boxes: each message becomes one string that tests compare whole, and
// ShowMessage returns kAnswerYes at once. System messages get a "system " prefix so that the two
// kinds cannot be confused in the shared list.
class FakeMessages : public Prompter {
public:
    int ShowMessage(const std::string& text, int style, const std::string& title) override {
        shown.push_back(title + " | " + text + " | " + std::to_string(style));
        return kAnswerYes;
    }
    void SystemMessage(const std::string& text, const std::string& title) override {
        shown.push_back("system " + title + " | " + text);
    }
    std::vector<std::string> shown;
};

// The ziplist rows give the first three digits of the four Hawaii gateways their subscripts: 90744
// is 10, 94606 is 11, 97203 is 12 and 98124 is 13. The gaps matter as much as the rows: tests rely
// on 99999 having no centre, and on 00999, ANCHORAGE and plain PEARL HARBOR having no zone.
const std::vector<std::string> kRows = {
    "INSERT INTO ziplist VALUES ('907', 10), ('946', 11), ('972', 12), ('981', 13)",
    "INSERT INTO Fullzip VALUES ('60601', 'NCH'), ('30301', 'LAT'), ('10001', 'UNY')",
    "INSERT INTO \"PR Delvy zones\" VALUES ('00901', 'SAN JUAN', 1), ('00716', 'PONCE', 4)",
    "INSERT INTO HI_Zones2 VALUES ('HONOLULU OAHU', '96813', 1), ('WAHIAWA OAHU', '96786', 3),"
    " ('PEARL HARBOR OAHU', '96818', 1), ('KAHULUI MAUI', '96732', 4),"
    " ('KAUNAKAKAI MOLOKAI', '96748', 8), ('LIHUE KAUAI', '96766', 9),"
    " ('WAIMEA KAUAI', '96796', 11), ('HILO HAWAII', '96720', 12), ('SAND ISLAND', '96819', 0)",
    "INSERT INTO AK_Zones2 VALUES ('FAIRBANKS', '99701', 3), ('JUNEAU', '99801', 5),"
    " ('NOME', '99762', 102), ('FT WAINWRIGHT', '99703', 3)",
};

// The origin's ziplist subscript; a gateway lane's matrix position is
// (2 - 1) x 1053 + the gateway's subscript.
constexpr std::int16_t kOriginSubscript = 2;
// Subscripts 10 to 13 give positions 1063 to 1066. The LL suffix makes the multiplication 64 bits
// wide, matching the return type.
constexpr std::int64_t lanePosition(int gatewaySubscript) {
    return (kOriginSubscript - 1) * 1053LL + gatewaySubscript;
}

// A rate base "GGLLMM" as its three matrix bytes.
struct RateBase {
    // The bytes join as two decimal digits each, so {2, 41, 20} is 024120. The first three digits
    // are the grid (024) and the last three the row (120), which means the row's hundreds digit
    // comes from lns and not from map.
    std::uint8_t grd, lns, map;
};

// The framework builds a new fixture for each test, so the tariff, scripts and recordings start
// empty. Within one test they carry over from pass to pass, which is why the loops below reset
// them.
class OffshoreSetupTest : public ::testing::Test {
protected:
    // Rate bases of the lanes to 90744, 94606, 97203 and 98124.
    AppState& start(const std::vector<RateBase>& gatewayLanes = {
                        {0, 10, 45}, {0, 10, 30}, {0, 10, 50}, {0, 10, 60}}) {
        // The rows and lanes are laid down before tariff.start(). Tests that build their own
        // TinyTariff keep the same order.
        tariff.sql(kRows);
        for (std::size_t i = 0; i < gatewayLanes.size(); ++i) {
            const RateBase& r = gatewayLanes[i];
            // Lane i belongs to subscript 10 + i, so gatewayLanes must list the lanes in the order
            // of the ziplist rows in kRows. The first entry goes to position 1063.
            tariff.lane(lanePosition(10 + static_cast<int>(i)), r.grd, r.lns, r.map);
        }
        AppState& state = tariff.start();
        // The origin's subscript is set by hand because kRows has no ziplist row for 606. The
        // state matters too: with HI here, a Hawaii destination would get no gateway.
        state.rating.Origin = {.PostalCode = "60601", .State = "IL", .GridIndex = kOriginSubscript};
        // The box's change handling re-arms the questions, as the main window's does.
        view = std::make_unique<test::FakeEntryView>(&state);
        return state;
    }

    // A destination typed into the box and verified as the given ZIP.
    void typeDestination(AppState& state, const std::string& boxText, const std::string& zip,
                         const std::string& stateCode) {
        // Emptying the box first makes the text set next differ from what the box held, even when
        // a test types the same destination twice. The second typing then counts as a new entry
        // and the questions are armed again.
        view->boxes[1].clear();
        view->setPointBoxText(1, boxText);
        // ZIP and state are written after the box text, so they stand whatever the box's change
        // handling did to the destination.
        state.rating.Dest.PostalCode = zip;
        state.rating.Dest.State = stateCode;
    }

    // Needs start() first, since view is null until then. The result is false when the destination
    // is refused with the Special Service message; a failed lookup throws DbError instead.
    bool setUp(AppState& state, const std::string& code) {
        return SetOffshoreDestination(state, {*view, messages, questions}, code);
    }

    test::TinyTariff tariff;
    // Holds a pointer to the state that tariff.start() returned. Being declared after tariff, it
    // is destroyed before it.
    std::unique_ptr<test::FakeEntryView> view;
    FakeMessages messages;
    FakeQuestions questions;
};

TEST_F(OffshoreSetupTest, PuertoRicoAsksTheExitPortPreselectedByTheOriginsCentre) {
    struct Case {
        const char* originZip;
        std::vector<ExitPort> answer;  // empty: Done as opened
        const char* asked;
        const char* gateway;
    };
    const std::vector<Case> cases = {
        {"60601", {}, "port, Jacksonville selected", "32254"},  // centre NCH
        {"60601", {ExitPort::Elizabeth}, "port, Jacksonville selected", "07072"},
        {"30301", {}, "port, Jacksonville selected", "32254"},  // centre LAT
        {"10001", {}, "port, Elizabeth selected", "07072"},     // centre UNY
        {"10001", {ExitPort::Jacksonville}, "port, Elizabeth selected", "32254"},
        {"99999", {}, "port, Elizabeth selected", "07072"},  // no centre: BZC
    };
    AppState& state = start();
    for (const Case& c : cases) {
        // The previous pass left AskPuertoRicoPort false. Typing the destination again arms the
        // question, and it also puts back the real ZIP that the gateway had replaced.
        typeDestination(state, "00716", "00716", "PR");
        state.rating.Origin.PostalCode = c.originZip;
        questions.asked.clear();
        questions.ports.assign(c.answer.begin(), c.answer.end());
        EXPECT_TRUE(setUp(state, "PR"));
        const OffshoreState& offshore = state.rating.Offshore;
        // Comparing the whole list checks both the preselected port and that exactly one question
        // was asked.
        EXPECT_EQ(questions.asked, std::vector<std::string>{c.asked}) << c.originZip;
        EXPECT_EQ(state.rating.Dest.PostalCode, c.gateway) << c.originZip;
        EXPECT_EQ(offshore.PuertoRicoPort, c.gateway) << c.originZip;
        EXPECT_FALSE(offshore.AskPuertoRicoPort);
        // The gateway has taken the place of the ZIP in Dest, so the real destination survives
        // only here. The zone belongs to this ZIP: 00716 is stored with zone 4.
        EXPECT_EQ(offshore.BeyondZip, "00716");
        EXPECT_EQ(offshore.Zone, 4);
        EXPECT_TRUE(offshore.ToPuertoRico && !offshore.ToHawaii && !offshore.ToAlaska);
        EXPECT_EQ(offshore.PlaceName, "Puerto Rico");
        EXPECT_EQ(offshore.StateCode, "PR");
    }
}

TEST_F(OffshoreSetupTest, PuertoRicoReenteredUnchangedKeepsThePortWithoutAsking) {
    AppState& state = start();
    typeDestination(state, "00901", "00901", "PR");
    questions.ports = {ExitPort::Elizabeth};
    setUp(state, "PR");
    ASSERT_EQ(state.rating.Dest.PostalCode, "07072");
    // Leaving and re-entering the box: the lookup puts the real ZIP back.
    state.rating.Dest.PostalCode = "00901";
    // The script is used up by now, so a second question would return the preselected port,
    // Jacksonville for this origin. Getting 07072 again shows that the stored port was used.
    setUp(state, "PR");
    EXPECT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(state.rating.Dest.PostalCode, "07072");
    EXPECT_EQ(state.rating.Offshore.Zone, 1);
}

TEST_F(OffshoreSetupTest, PuertoRicoWithNoPortChosenRatesThroughJacksonville) {
    AppState& state = start();
    state.rating.Dest = {.PostalCode = "00901", .State = "PR"};
    // Dest was assigned directly, without typing in the box, so nothing arms the question again
    // after this line. No answer is stored either, which leaves the set-up to fall back on
    // Jacksonville.
    state.rating.Offshore.AskPuertoRicoPort = false;
    setUp(state, "PR");
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(state.rating.Dest.PostalCode, "32254");
}

TEST_F(OffshoreSetupTest, APuertoRicoZipWithoutADeliveryZoneIsRefusedByName) {
    AppState& state = start();
    state.rating.Dest = {.PostalCode = "00999", .State = "PR"};
    // A marker value: it must still be 4 after the failure, which shows that the refused set-up
    // left the zone alone.
    state.rating.Offshore.Zone = 4;
    try {
        setUp(state, "PR");
        FAIL() << "a zone was taken for a ZIP the zone table lacks";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("00999"), std::string::npos) << e.what();
    }
    EXPECT_EQ(state.rating.Offshore.Zone, 4);
}

TEST_F(OffshoreSetupTest, HawaiiZoneAndItsBandFlags) {
    struct Case {
        const char* box;
        const char* zip;
        int zone;
        bool band1To3, band4To8, bandOver11;
    };
    // The zones sit on the edges of the bands: 1 and 3, 4 and 8, then 12 as the first above 11.
    // Zones 9 and 11 fall between the bands and 0 lies below them, so those must leave all three
    // flags false.
    const std::vector<Case> cases = {
        {"HONOLULU OAHU", "96813", 1, true, false, false},
        {"WAHIAWA OAHU", "96786", 3, true, false, false},
        {"KAHULUI MAUI", "96732", 4, false, true, false},
        {"KAUNAKAKAI MOLOKAI", "96748", 8, false, true, false},
        {"LIHUE KAUAI", "96766", 9, false, false, false},
        {"WAIMEA KAUAI", "96796", 11, false, false, false},
        {"HILO HAWAII", "96720", 12, false, false, true},
        {"SAND ISLAND", "96819", 0, false, false, false},
    };
    AppState& state = start();
    for (const Case& c : cases) {
        OffshoreState& offshore = state.rating.Offshore;
        // All three flags start true, so the set-up must actively clear those that do not apply.
        // Flags left over from an earlier destination would otherwise pass unnoticed.
        offshore.HawaiiZone1To3 = offshore.HawaiiZone4To8 = offshore.HawaiiZoneOver11 = true;
        offshore.MilitaryCheckEnabled = false;
        typeDestination(state, c.box, c.zip, "HI");
        EXPECT_TRUE(setUp(state, "HI")) << c.box;
        EXPECT_EQ(offshore.Zone, c.zone) << c.box;
        EXPECT_EQ(offshore.HawaiiCity, c.box);
        EXPECT_EQ(offshore.HawaiiZone1To3, c.band1To3) << c.box;
        EXPECT_EQ(offshore.HawaiiZone4To8, c.band4To8) << c.box;
        EXPECT_EQ(offshore.HawaiiZoneOver11, c.bandOver11) << c.box;
        EXPECT_EQ(offshore.BeyondZip, c.zip);
        EXPECT_EQ(state.rating.Dest.PostalCode, "94606") << "lowest grid row 030";
        EXPECT_TRUE(offshore.ToHawaii && !offshore.ToPuertoRico && !offshore.ToAlaska);
        EXPECT_EQ(offshore.PlaceName, "Hawaii");
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OffshoreSetupTest, HawaiiMilitaryBaseZipAsksOncePerDestinationEntry) {
    AppState& state = start();
    OffshoreState& offshore = state.rating.Offshore;
    for (const bool yes : {true, false}) {
        typeDestination(state, "PEARL HARBOR OAHU", "96818", "HI");
        questions.asked.clear();
        // One answer for two set-ups. If the second one asked again, the empty script would say no
        // and turn the yes of the first pass into false.
        questions.militaryAnswers = {yes};
        setUp(state, "HI");
        EXPECT_EQ(questions.asked, std::vector<std::string>{"military"});
        EXPECT_EQ(offshore.MilitaryDelivery, yes);
        EXPECT_FALSE(offshore.MilitaryCheckEnabled);
        // Again without a change of the text: no question, the answer stands.
        state.rating.Dest.PostalCode = "96818";
        // The first set-up had put the gateway in Dest, so the base's own ZIP is restored before
        // this call. That leaves the unchanged box text as the reason no question is asked.
        setUp(state, "HI");
        EXPECT_EQ(questions.asked.size(), 1u);
        EXPECT_EQ(offshore.MilitaryDelivery, yes);
    }
    // A new entry that is no base clears the earlier answer without asking.
    offshore.MilitaryDelivery = true;
    typeDestination(state, "HONOLULU OAHU", "96813", "HI");
    questions.asked.clear();
    setUp(state, "HI");
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_FALSE(offshore.MilitaryDelivery);
}

// The zone table holds PEARL HARBOR OAHU, and the shorter name does not match it. Unlike an Alaska
// city without a zone, which throws DbError, this one ends in a message and a false result, and
// the military question has already been asked by then.
TEST_F(OffshoreSetupTest, AHawaiiCityWithoutAZoneGetsSpecialServiceAfterTheMilitaryQuestion) {
    AppState& state = start();
    typeDestination(state, "PEARL HARBOR", "96818", "HI");
    // Gives the label some text, so that the check for an empty label below proves it was cleared.
    view->setCityStateLabel(1, "PEARL HARBOR, HI");
    state.rating.Offshore.Zone = 7;
    EXPECT_FALSE(setUp(state, "HI"));
    EXPECT_EQ(questions.asked, std::vector<std::string>{"military"});
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"Special Service | Please contact your Halvorn Service "
                                       "Center about this shipment | 48"});
    // After the refusal the entry is wiped and the focus goes back to the destination box, ready
    // for another one. The earlier zone 7 is not overwritten.
    EXPECT_EQ(view->boxes[1], "");
    EXPECT_EQ(view->labels[1], "");
    EXPECT_EQ(view->focus, "txtdzip");
    EXPECT_EQ(state.rating.Offshore.Zone, 7);
}

TEST_F(OffshoreSetupTest, HawaiiFromHawaiiKeepsItsOwnZipWithNoZoneOrQuestion) {
    AppState& state = start();
    state.rating.Origin.State = "HI";
    OffshoreState& offshore = state.rating.Offshore;
    offshore.Zone = 7;
    // The question is armed and 96818 is a base ZIP, so only the Hawaii origin can be what keeps
    // it from being asked. ToHawaii and BeyondZip are still set on this path.
    offshore.MilitaryCheckEnabled = true;
    typeDestination(state, "PEARL HARBOR OAHU", "96818", "HI");
    EXPECT_TRUE(setUp(state, "HI"));
    EXPECT_EQ(state.rating.Dest.PostalCode, "96818");
    EXPECT_EQ(offshore.Zone, 7);
    EXPECT_FALSE(offshore.HawaiiZone1To3);
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_TRUE(offshore.ToHawaii);
    EXPECT_EQ(offshore.BeyondZip, "96818");
}

// The gateway with the lowest grid row wins, and only a strictly lower row replaces an earlier
// one. Lane.RateBase is left at the last lane looked at, not at the winner's: in the first case
// 94606 wins with row 30, but 1060 from the lane to 98124 remains. Callers must not take it for
// the chosen gateway's rate base.
TEST_F(OffshoreSetupTest, NearestHawaiiGatewayByGridRowSkippingUnservedLanes) {
    struct Case {
        std::vector<RateBase> lanes;  // to 90744, 94606, 97203, 98124
        const char* gateway;
        std::int32_t lastRateBase;
        const char* why;
    };
    // In the fifth case the rows are 120, 130, 99 and 140. Row 99 would win if the unserved lane
    // were not skipped, so 90744 with row 120 is the right answer, while 1140 is the rate base
    // left behind.
    const std::vector<Case> cases = {
        {{{0, 10, 45}, {0, 10, 30}, {0, 10, 50}, {0, 10, 60}}, "94606", 1060, "rows 45 30 50 60"},
        {{{0, 10, 30}, {0, 10, 30}, {0, 10, 50}, {0, 10, 60}}, "90744", 1060, "tie: earlier wins"},
        {{{0, 10, 50}, {0, 10, 40}, {0, 10, 40}, {0, 10, 45}}, "94606", 1045, "tie: earlier wins"},
        {{{0, 10, 50}, {0, 10, 60}, {0, 10, 70}, {0, 10, 20}}, "98124", 1020, "last is lowest"},
        {{{2, 41, 20}, {0, 11, 30}, {9, 90, 99}, {0, 11, 40}},
         "90744",
         1140,
         "row 120 of grid 024 beats 130; the unserved 099099 (row 99) is skipped"},
        {{{9, 90, 99}, {9, 90, 99}, {9, 90, 99}, {9, 90, 99}},
         "90744",
         99099,
         "none served: the first, whose rating says No Service"},
    };
    for (const Case& c : cases) {
        // Each case lays different lanes at the same four positions, so each gets its own tariff
        // in place of the fixture's.
        test::TinyTariff fresh;
        fresh.sql(kRows);
        for (std::size_t i = 0; i < c.lanes.size(); ++i)
            fresh.lane(lanePosition(10 + static_cast<int>(i)), c.lanes[i].grd, c.lanes[i].lns,
                       c.lanes[i].map);
        AppState& state = fresh.start();
        state.rating.Origin.GridIndex = kOriginSubscript;
        EXPECT_EQ(NearestHawaiiGateway(state, "60601"), c.gateway) << c.why;
        EXPECT_EQ(state.rating.Lane.RateBase, c.lastRateBase) << c.why;
    }
}

TEST_F(OffshoreSetupTest, AHawaiiGatewayMissingFromTheZipListIsRefused) {
    // Only 972 is left out, so the search must fail on 97203 and name it, even though the other
    // three gateways have subscripts.
    tariff.sql({"INSERT INTO ziplist VALUES ('907', 10), ('946', 11), ('981', 13)"});
    AppState& state = tariff.start();
    state.rating.Origin.GridIndex = kOriginSubscript;
    try {
        NearestHawaiiGateway(state, "60601");
        FAIL() << "a gateway with no subscript was rated";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("97203"), std::string::npos) << e.what();
    }
}

TEST_F(OffshoreSetupTest, AlaskaCityZoneGatewayAndMilitaryQuestion) {
    struct Case {
        const char* box;
        const char* zip;
        const char* city;
        int zone;
        bool asked;
    };
    // The city is the box text without its ", AK" ending, in the case it was typed. The zone
    // lookup ignores case, so "fairbanks" still gets zone 3, but the comparison with the bases
    // does not, so no question follows.
    const std::vector<Case> cases = {
        {"FAIRBANKS, AK", "99701", "FAIRBANKS", 3, true},
        {"FT WAINWRIGHT, AK", "99703", "FT WAINWRIGHT", 3, true},
        {"JUNEAU, AK", "99801", "JUNEAU", 5, false},
        {"NOME", "99762", "NOME", 102, false},              // typed without its state
        {"fairbanks, AK", "99701", "fairbanks", 3, false},  // bases match in capitals only
    };
    AppState& state = start();
    for (const Case& c : cases) {
        typeDestination(state, c.box, c.zip, "AK");
        questions.asked.clear();
        questions.militaryAnswers = {true};
        // Starts true so that both outcomes are tested: a base takes the scripted yes, while any
        // other city must clear the old answer without asking. That is why the flag is expected to
        // equal c.asked.
        state.rating.Offshore.MilitaryDelivery = true;
        EXPECT_TRUE(setUp(state, "AK")) << c.box;
        const OffshoreState& offshore = state.rating.Offshore;
        EXPECT_EQ(offshore.AlaskaCity, c.city) << c.box;
        EXPECT_EQ(offshore.Zone, c.zone) << c.box;
        EXPECT_EQ(state.rating.Dest.PostalCode, "98424") << c.box;
        EXPECT_EQ(offshore.BeyondZip, c.zip);
        EXPECT_EQ(questions.asked.size(), c.asked ? 1u : 0u) << c.box;
        EXPECT_EQ(offshore.MilitaryDelivery, c.asked) << c.box;
        EXPECT_TRUE(offshore.ToAlaska && !offshore.ToHawaii && !offshore.ToPuertoRico);
        EXPECT_EQ(offshore.PlaceName, "Alaska");
    }
}

// In Alaska the zone is looked up before the military question, the reverse of the order for
// Hawaii, so a refused city costs the user no question.
TEST_F(OffshoreSetupTest, AnAlaskaCityWithoutAZoneIsRefusedByNameBeforeAnyQuestion) {
    AppState& state = start();
    typeDestination(state, "ANCHORAGE, AK", "99501", "AK");
    try {
        setUp(state, "AK");
        FAIL() << "a zone was taken for a city the zone table lacks";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("ANCHORAGE"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(questions.asked.empty());
}

// With an empty ZIP the zone lookup is skipped, so names missing from the zone tables cause
// neither an error nor the Special Service message. The gateway is still chosen and the questions
// still asked, but Zone keeps its earlier value, here 7.
TEST_F(OffshoreSetupTest, ADestinationWithoutItsOwnZipLooksUpNoZone) {
    struct Case {
        const char* code;
        const char* box;  // none of them is in its zone table
        const char* gateway;
        std::vector<std::string> asked;
    };
    const std::vector<Case> cases = {
        {"PR", "CATANO", "32254", {"port, Jacksonville selected"}},
        {"HI", "NOWHERE OAHU", "94606", {}},
        {"AK", "FAIRBANKSVILLE, AK", "98424", {"military"}},  // FAIRBANK: a base
    };
    AppState& state = start();
    for (const Case& c : cases) {
        typeDestination(state, c.box, "", c.code);
        questions.asked.clear();
        state.rating.Offshore.Zone = 7;
        EXPECT_TRUE(setUp(state, c.code)) << c.code;
        EXPECT_EQ(state.rating.Dest.PostalCode, c.gateway) << c.code;
        EXPECT_EQ(state.rating.Offshore.BeyondZip, "") << c.code;
        EXPECT_EQ(state.rating.Offshore.Zone, 7) << c.code << ": the zone stands";
        EXPECT_EQ(questions.asked, c.asked) << c.code;
        EXPECT_EQ(view->boxes[1], c.box) << c.code << ": the box is kept";
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A lookup that fails part-way writes nothing: the destination keeps its
// own ZIP and is left not verified, the offshore state is as it was, and a
// later Rate cannot quote the gateway lane of a refused destination.
TEST_F(OffshoreSetupTest, AFailedLookupWritesNothingAndLeavesTheDestinationNotVerified) {
    struct Case {
        const char* code;
        const char* box;
        const char* zip;
        const char* missing;  // what the error names
        std::vector<std::string> extraSql;
    };
    // Each case fails at a different lookup. The Hawaii city does have a zone, so its failure
    // comes from the gateway search, once the extra SQL has removed the subscript of 97203.
    const std::vector<Case> cases = {
        {"PR", "00999", "00999", "00999", {}},              // no delivery zone
        {"AK", "ANCHORAGE, AK", "99501", "ANCHORAGE", {}},  // no zone for the city
        {"HI", "HONOLULU OAHU", "96813", "97203", {"DELETE FROM ziplist WHERE zip = '972'"}},
    };
    for (const Case& c : cases) {
        test::TinyTariff fresh;
        fresh.sql(kRows);
        fresh.sql(c.extraSql);
        AppState& state = fresh.start();
        state.rating.Origin = {.PostalCode = "60601", .State = "IL", .GridIndex = kOriginSubscript};
        test::FakeEntryView box(&state);
        // Setting the text arms the port question. It must still be armed after the failure, so
        // that the next attempt asks again.
        box.setPointBoxText(1, c.box);
        state.rating.Dest = {.PostalCode = c.zip, .State = c.code, .Country = 0};
        OffshoreState& offshore = state.rating.Offshore;
        offshore.StateCode = c.code;  // as the offshore test of the ZIP left it
        offshore.PuertoRicoPort = "07072";
        offshore.Zone = 4;
        // A copy by value, taken once the starting values are in place. A reference would follow
        // the state, and the comparisons below could never fail.
        const OffshoreState before = offshore;
        try {
            SetOffshoreDestination(state, {box, messages, questions}, c.code);
            // ADD_FAILURE records the failure and goes on, where FAIL would return from the test
            // and leave the remaining checks and cases unrun.
            ADD_FAILURE() << c.code << ": the set-up went through";
        } catch (const DbError& e) {
            EXPECT_NE(std::string(e.what()).find(c.missing), std::string::npos) << e.what();
        }
        EXPECT_EQ(state.rating.Dest.PostalCode, c.zip) << c.code << ": no gateway written";
        // The one change expected of a failed set-up: Country goes from 0 to kCountryNotChosen,
        // which marks the destination as not verified while its ZIP stays readable.
        EXPECT_EQ(int(state.rating.Dest.Country), int(kCountryNotChosen)) << c.code;
        EXPECT_FALSE(offshore.ToPuertoRico || offshore.ToHawaii || offshore.ToAlaska) << c.code;
        EXPECT_EQ(offshore.PuertoRicoPort, before.PuertoRicoPort) << c.code;
        EXPECT_TRUE(offshore.AskPuertoRicoPort) << c.code << ": asked again next time";
        EXPECT_EQ(offshore.BeyondZip, before.BeyondZip) << c.code;
        EXPECT_EQ(offshore.PlaceName, before.PlaceName) << c.code;
        // HONOLULU OAHU is stored with zone 1, yet 4 must remain. A zone that was found may not be
        // written when another lookup of the same set-up fails.
        EXPECT_EQ(offshore.Zone, 4) << c.code;
    }
}

TEST_F(OffshoreSetupTest, AnyOtherStateCodeDoesNothing) {
    AppState& state = start();
    typeDestination(state, "SEATTLE, WA", "98101", "WA");
    // A marker text that would be lost if the set-up wrote a place name. A state with no offshore
    // handling returns true, so the caller carries on with the destination as typed.
    state.rating.Offshore.PlaceName = "before";
    EXPECT_TRUE(setUp(state, "WA"));
    EXPECT_EQ(state.rating.Dest.PostalCode, "98101");
    EXPECT_EQ(state.rating.Offshore.PlaceName, "before");
    EXPECT_FALSE(state.rating.Offshore.ToHawaii || state.rating.Offshore.ToAlaska ||
                 state.rating.Offshore.ToPuertoRico);
}

}  // namespace
}  // namespace tw
