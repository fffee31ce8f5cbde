// Real lanes of the generated sample tariff, from typed codes to grid row,
// factors and transit days, through the engine's own procedures.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/CitySearch.h"
#include "engine/Lanes.h"
#include "engine/Prompter.h"
#include "support/FakeEntryView.h"
#include "support/SampleTariff.h"

namespace tw {
namespace {

class SampleLanes : public ::testing::Test {
protected:
    // Looks both points up, stores their codes, reads the rate base and
    // loads the grid row with the factors.
    std::string rateLane(const std::string& origin, const std::string& dest) {
        AppState& state = sample.state();
        const std::string rateBase = test::LookUpLaneRateBase(state, origin, dest);
        LoadRateGrid(state, std::stoi(rateBase));
        return rateBase;
    }
    test::SampleTariff sample;
};

TEST_F(SampleLanes, TypedCodesReachTheirGridRowAndFactors) {
    struct Case {
        const char* origin;
        const char* dest;
        const char* rateBase;
        std::int32_t minimum, firstBreak;  // values 0 and 1 of the row
        float origin_, dest_, market;
        const char* why;
    } cases[] = {
        // 752 (subscript 698) to 750 (696): position 697 x 1053 + 696 = 734,637
        {"75201", "75001", "001901", 9550, 4000, 1.0f, 1.0f, 1.0f, "Dallas to Addison"},
        {"19103", "10001", "001903", 10500, 2900, 1.0f, 1.1499999762f, 1.0f,
         "into prefix 100: x 1.15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rateLane(c.origin, c.dest), c.rateBase) << c.why;
        const LaneInfo& lane = sample.state().rating.Lane;
        EXPECT_EQ(lane.GridNumber, "001") << c.why;
        EXPECT_EQ(lane.GridRates[0], c.minimum) << c.why;
        EXPECT_EQ(lane.GridRates[1], c.firstBreak) << c.why;
        EXPECT_EQ(lane.OriginFactor, c.origin_) << c.why;
        EXPECT_EQ(lane.DestFactor, c.dest_) << c.why;
        EXPECT_EQ(lane.MarketFactor, c.market) << c.why;
    }
    EXPECT_EQ(sample.state().rating.Origin.GridIndex, 176);  // prefix 191
}

TEST_F(SampleLanes, FactorRulesMeetTheSampleRows) {
    AppState& state = sample.state();
    // Washington 20204 (bump 0.1, prefix 202) to New York: 1.1000000238
    // doubled; into 100: x 1.15.
    rateLane("20204", "10001");
    EXPECT_EQ(state.rating.Lane.OriginFactor, 2.2000000477f);
    EXPECT_EQ(state.rating.Lane.DestFactor, 1.1499999762f);
    // Chicago (606: x 1.005) to Atlanta (303): two market rows match, the
    // first in table order pushes 1.05.
    rateLane("60601", "30301");
    EXPECT_EQ(state.rating.Lane.OriginFactor, 1.0049999952f);
    EXPECT_EQ(state.rating.Lane.MarketFactor, 1.05f);
    // Calgary (bump 0.04; base zone T2A) to Toronto (M5A): grid 080 and the
    // Canadian market row 1.07.
    rateLane("T2P1J9", "M5V2T6");
    EXPECT_EQ(state.rating.Lane.GridNumber, "080");
    EXPECT_EQ(state.rating.Origin.RatingCode, "T2A");
    EXPECT_EQ(state.rating.Dest.CityText, "TORONTO, ON");
    EXPECT_EQ(state.rating.Lane.OriginFactor, 1.04f);
    EXPECT_EQ(state.rating.Lane.MarketFactor, 1.07f);
}

TEST_F(SampleLanes, TransitDaysBetweenServiceCentres) {
    struct Case {
        const char* origin;
        const char* dest;
        int days;
        const char* why;
    } cases[] = {
        {"60601", "60602", 1, "one centre (ICH)"},
        {"90012", "10001", 7, "coast to coast"},
        {"43402", "60601", 0, "origin served by BVC"},
        {"60601", "X0A0H0", 0, "Nunavut: no standard"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetServiceDays(sample.state(), c.origin, c.dest), c.days) << c.why;
}

class NoPrompts : public Prompter {
public:
    int ShowMessage(const std::string&, int, const std::string&) override { return kAnswerYes; }
    void SystemMessage(const std::string& text, const std::string&) override { shown = text; }
    std::string shown;
};

TEST_F(SampleLanes, CitySearchesOnTheSampleTables) {
    AppState& state = sample.state();
    test::FakeEntryView view(&state);
    NoPrompts prompter;
    // 18 US states hold KINGSTON, then can_cities NB and ON, then can_rural
    // NS; the rural ON repeats the urban one and is listed once.
    EXPECT_TRUE(ListCityMatches(state, view, prompter, "KINGSTON", 1));
    ASSERT_EQ(view.pickList.size(), 21u);
    EXPECT_EQ(view.pickList.front(), "KINGSTON, AR");
    EXPECT_EQ(std::vector<std::string>(view.pickList.end() - 3, view.pickList.end()),
              (std::vector<std::string>{"KINGSTON, NB", "KINGSTON, ON", "KINGSTON, NS"}));
    EXPECT_TRUE(state.mainWindow.LookupBusy);

    EXPECT_FALSE(ListCityMatches(state, view, prompter, "HONOLULU", 1));
    EXPECT_EQ(prompter.shown, "You must enter city space island for Hawaii.");

    EXPECT_TRUE(ListCityMatches(state, view, prompter, "HONOLULU OAHU", 1));
    EXPECT_TRUE(state.rating.Offshore.ToHawaii);
    EXPECT_EQ(view.labels[1], "HONOLULU OAHU, HI");
    EXPECT_EQ(state.rating.Dest.PostalCode, "96813");
}

}  // namespace
}  // namespace tw
