// Alaska, Hawaii and Puerto Rico destinations from Dallas on the generated
// sample tariff: set up through the engine and priced with the sample's own
// constants and rate rows.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Lanes.h"
#include "engine/OffshoreCharges.h"
#include "engine/OffshorePrompter.h"
#include "engine/OffshoreSetup.h"
#include "engine/Points.h"
#include "engine/Prompter.h"
#include "support/FakeEntryView.h"
#include "support/SampleTariff.h"

namespace tw {
namespace {

// Sets up offshore destinations from Dallas and prices them. The fixture looks up the origin, then
// destination() fills in the typed point and runs SetOffshoreDestination, which leaves the zone
// and a mainland gateway ZIP in the rating state. The charge functions are given that same state,
// so a test sets its destination before it prices. The two prompters replace the dialogs: they
// answer at once and record what was asked or shown.
class Answers : public OffshorePrompter {
public:
    // Accepts whatever port the engine proposes, so the recorded text shows the engine's own
    // choice.
    ExitPort askExitPort(ExitPort preselected) override {
        asked.push_back(preselected == ExitPort::Elizabeth ? "port, Elizabeth"
                                                           : "port, Jacksonville");
        return preselected;
    }
    // Answers no, so Fairbanks is set up as a point that is not a military base.
    bool askMilitaryBase() override {
        asked.push_back("military");
        return false;
    }
    // Questions in the order asked; an empty list proves that none was put.
    std::vector<std::string> asked;
};

class Messages : public Prompter {
public:
    int ShowMessage(const std::string& text, int, const std::string&) override {
        shown.push_back(text);
        return kAnswerYes;
    }
    void SystemMessage(const std::string& text, const std::string&) override {
        shown.push_back(text);
    }
    std::vector<std::string> shown;
};

// Absorbs single-precision noise but is far below a cent, so a charge that is off by 0.01 still
// fails.
constexpr float kTolerance = 0.0005f;

class SampleOffshore : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion here keeps the test body from running with no origin. The Honolulu
        // test later reads the origin's GridIndex to find its lane.
        ASSERT_TRUE(LookupZip(state(), "75201", 0));  // Dallas, centre XDL
        state().rating.Origin.PostalCode = "75201";
    }
    AppState& state() { return sample.state(); }

    // The box text, ZIP and state must be in place before the call. Afterwards Dest.PostalCode no
    // longer holds the ZIP passed in: 99701 has become 98424.
    bool destination(const std::string& boxText, const std::string& zip, const std::string& code) {
        view.setPointBoxText(1, boxText);
        state().rating.Dest.PostalCode = zip;
        state().rating.Dest.State = code;
        return SetOffshoreDestination(state(), {view, messages, answers}, code);
    }

    test::SampleTariff sample;
    // Declared after the sample because it takes the address of the sample's state, and members
    // are constructed in order of declaration.
    test::FakeEntryView view{&sample.state()};
    Messages messages;
    Answers answers;
};

TEST_F(SampleOffshore, HonoluluRatesThroughAServedGatewayAndPricesItsZone) {
    ASSERT_TRUE(destination("HONOLULU OAHU", "96813", "HI"));
    const std::string gateway = state().rating.Dest.PostalCode;
    // The test accepts any of the four gateways and does not pin which one is picked.
    const std::set<std::string> gateways = {"90744", "94606", "97203", "98124"};
    EXPECT_TRUE(gateways.count(gateway)) << gateway;
    // Finds the lane from Dallas to the chosen gateway by its three-digit prefix. Whichever
    // gateway it is, the rate base must differ from 099099.
    const std::string rateBase =
        ReadRateBase(state(), LaneRecordNumber(state().rating.Origin.GridIndex,
                                               *GetZip3Subscript(state(), gateway.substr(0, 3))));
    EXPECT_NE(rateBase, "099099") << gateway;
    EXPECT_EQ(state().rating.Offshore.Zone, 1);
    EXPECT_TRUE(state().rating.Offshore.HawaiiZone1To3);
    EXPECT_TRUE(answers.asked.empty());
    // HI_OCEAN_L400 9.85 x 100; "HI Rates" zone 1 column 2: 1.10 x 100 > 45.
    EXPECT_NEAR(OceanCharge(state(), "100", 500), 985.00f, kTolerance);
    EXPECT_NEAR(ZoneDeliveryCharge(state(), "100", 500, false), 110.00f, kTolerance);
    // HI_FSC 14.50 x 985.00 / 100 = 142.825 -> 142.83.
    EXPECT_NEAR(OffshoreFuelSurcharge(state(), 985.00f, 0), 142.83f, kTolerance);
}

TEST_F(SampleOffshore, FairbanksAsksTheMilitaryQuestionAndPricesTheSurfaceCharge) {
    ASSERT_TRUE(destination("FAIRBANKS, AK", "99701", "AK"));
    EXPECT_EQ(answers.asked, std::vector<std::string>{"military"});
    EXPECT_EQ(state().rating.Dest.PostalCode, "98424");
    EXPECT_EQ(state().rating.Offshore.Zone, 3);
    // The weight and class are stored before pricing because the ocean charge is passed no class.
    // At 1,000 lb the cost would be 918.00 + 229.50 = 1147.50, so the actual 800 lb at 1080.00 is
    // cheaper and wins.
    state().rating.Lines[0] = {.Weight = "800", .RatedClass = "100"};
    // z3c100: break rates 135.00 and 114.75; b1 135.00 x 8 = 1080.00 beats
    // b2 as 1,000 lb: 918.00 + 229.50; minimum row 225.00.
    EXPECT_NEAR(OceanCharge(state(), "", 800), 1080.00f, kTolerance);
    // Fairbanks is no special fuel town: AK_FSC 16.5 x 1080.00 / 100 = 178.20.
    EXPECT_NEAR(OffshoreFuelSurcharge(state(), 1080.00f, 0), 178.20f, kTolerance);
}

TEST_F(SampleOffshore, SanJuanFromDallasShipsThroughElizabeth) {
    ASSERT_TRUE(destination("00901", "00901", "PR"));
    EXPECT_EQ(answers.asked, std::vector<std::string>{"port, Elizabeth"});
    EXPECT_EQ(state().rating.Dest.PostalCode, "07072");
    EXPECT_EQ(state().rating.Offshore.Zone, 1);
    // XCV: 4.25 x 50 = 212.50 and 20 x 11.50 = 230.00 over the floor 175.
    EXPECT_NEAR(OceanCharge(state(), "50", 2000), 230.00f, kTolerance);
    // The amount passed is 0, yet the result is a tenth of the ocean charge, so the base does not
    // come from that argument.
    EXPECT_NEAR(OffshoreFuelSurcharge(state(), 0, 0), 23.00f, kTolerance);  // 0.10 x 230.00
    // "PR charges" zone 1: 0.85 x 50 = 42.50, 20 x 4.10 = 82.00, Min 55, Max 650.
    EXPECT_NEAR(ZoneDeliveryCharge(state(), "50", 2000, false), 82.00f, kTolerance);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace tw
