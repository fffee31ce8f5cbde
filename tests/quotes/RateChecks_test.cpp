// The Rate command's refusals: one table of entry states, each with the
// message, title and cursor place it must give.

#include <gtest/gtest.h>

#include "engine/FixedLists.h"
#include "engine/StartupLists.h"
#include "quotes/RateChecks.h"

namespace tw {
namespace {

using F = EntryFocus;

struct LinesCase {
    const char* name;
    EntryTexts weights;
    EntryTexts densities;
    bool canadaDomestic;
    std::optional<RateRefusal> expected;
};

RateRefusal entry(const std::string& text, F focus, int line) {
    return RateRefusal{text, "Data Entry Error", focus, line};
}

// The two blanks before the number belong to the message. The texts are compared exactly, so
// closing them up would fail the rows that use it.
const std::string kLine2Weight =
    "The commodity on line  2 is missing a weight value.  Please correct the problem.";
const std::string kLine4Weight =
    "The commodity on line  4 is missing a weight value.  Please correct the problem.";

TEST(RateChecks, CommodityLines) {
    const LinesCase cases[] = {
        {"one weight", {"1200"}, {}, false, std::nullopt},
        {"no weight", {}, {}, false, entry("No commodity weight entered.", F::Weight, 0)},
        {"first weight zero",
         {"0", "100"},
         {},
         false,
         entry("No commodity weight entered.", F::Weight, 0)},
        {"first weight letters",
         {"abc"},
         {},
         false,
         entry("No commodity weight entered.", F::Weight, 0)},
        {"gap on line 2", {"100", "", "200"}, {}, false, entry(kLine2Weight, F::Weight, 1)},
        {"gap reported at line 4",
         {"100", "", "", "", "200"},
         {},
         false,
         entry(kLine4Weight, F::Weight, 3)},
        // A filled weight must be a whole number of pounds above zero.
        {"letters on line 2",
         {"100", "abc"},
         {},
         false,
         entry("The commodity on line  2 has an invalid weight value.  Please correct the "
               "problem.",
               F::Weight, 1)},
        {"fraction on line 1",
         {"12.5"},
         {},
         false,
         entry("The commodity on line  1 has an invalid weight value.  Please correct the "
               "problem.",
               F::Weight, 0)},
        {"blank-only line 3 before line 4",
         {"100", "200", "  ", "300"},
         {},
         false,
         entry("The commodity on line  3 has an invalid weight value.  Please correct the "
               "problem.",
               F::Weight, 2)},
        {"blanks around a weight", {" 100 ", "50"}, {}, false, std::nullopt},
        // 60000 + 39999 = 99999 passes; 60000 + 40000 = 100000 does not.
        {"total just under the limit", {"60000", "39999"}, {}, false, std::nullopt},
        {"total at the limit",
         {"60000", "40000"},
         {},
         false,
         entry("The total weight must be less than 100,000 lbs.  Please correct the problem.",
               F::Weight, 0)},
        // Canadian domestic lanes need a density on every line with a weight.
        {"density missing on line 2",
         {"100", "200"},
         {"10"},
         true,
         entry("The commodity on line  2 is missing a density value.  Please correct the "
               "problem.",
               F::Density, 1)},
        {"line without weight needs no density", {"100"}, {"12.5"}, true, std::nullopt},
        {"density zero",
         {"100"},
         {"0"},
         true,
         entry("The commodity on line  1 has an invalid density value.  Please correct the "
               "problem.",
               F::Density, 0)},
        {"density with letters",
         {"100"},
         {"9x"},
         true,
         entry("The commodity on line  1 has an invalid density value.  Please correct the "
               "problem.",
               F::Density, 0)},
        {"densities ignored off Canadian lanes", {"100"}, {}, false, std::nullopt},
    };
    for (const LinesCase& c : cases) {
        // The whole result is compared, so message, title, cursor box and line must all agree. The
        // row's name is printed on a mismatch, and the loop goes on to the remaining rows.
        EXPECT_EQ(CheckCommodityLines(c.weights, c.densities, c.canadaDomestic), c.expected)
            << c.name;
    }
}

TEST(RateChecks, PointsLaneAndService) {
    // Unverified points only move the cursor, origin first.
    EXPECT_EQ(CheckPointsChosen(99, 99), (RateRefusal{"", "", F::Origin, 0}));
    // 0 is a chosen point and 99 is not, so a check that took 0 for nothing chosen would break
    // this.
    EXPECT_EQ(CheckPointsChosen(0, 99), (RateRefusal{"", "", F::Dest, 0}));
    EXPECT_EQ(CheckPointsChosen(0, 1), std::nullopt);

    // The two blanks that end the message are part of the expected text.
    const RateRefusal guarantee{"Cannot Guarantee, not direct points  ", "Service not Available",
                                F::Unchanged, 0};
    EXPECT_EQ(CheckGuaranteedService(true, "60601", "10001", false), guarantee);
    // A postal code of five blanks refuses the guarantee even when the last argument is true, and
    // so does a blank destination below.
    EXPECT_EQ(CheckGuaranteedService(true, "     ", "10001", true), guarantee);
    EXPECT_EQ(CheckGuaranteedService(true, "60601", "     ", true), guarantee);
    EXPECT_EQ(CheckGuaranteedService(true, "60601", "10001", true), std::nullopt);
    // These are the values refused in the first call, but with no guarantee asked for they pass.
    EXPECT_EQ(CheckGuaranteedService(false, "60601", "10001", false), std::nullopt);

    // The date is passed in as text and appears unchanged in the message.
    EXPECT_EQ(CheckLaneServed(99099, "January 7, 2008"),
              (RateRefusal{"As of January 7, 2008 HALVORN does not service this lane.  Please "
                           "contact your Service Center.",
                           "No Service", F::Origin, 0}));
    EXPECT_EQ(CheckLaneServed(123045, "January 7, 2008"), std::nullopt);

    const RateRefusal volume =
        entry("You must specify a density value for ocean-going shipments.", F::OceanVolume, 0);
    // A volume of blanks counts as none. HI and PR need one, AK does not, and with the first
    // argument false nothing is required.
    EXPECT_EQ(CheckOceanVolume(true, "HI", "  "), volume);
    EXPECT_EQ(CheckOceanVolume(true, "PR", ""), volume);
    EXPECT_EQ(CheckOceanVolume(true, "AK", ""), std::nullopt);
    EXPECT_EQ(CheckOceanVolume(true, "HI", "53.3"), std::nullopt);
    EXPECT_EQ(CheckOceanVolume(false, "", ""), std::nullopt);
}

// The class is matched as text, not as a number: 77.50 equals 77.5 in value but is refused, as is
// 100 with a blank before it.
TEST(RateChecks, FreightClassIsExact) {
    FixedLists lists;
    InitFixedLists(lists);
    EXPECT_TRUE(IsFreightClass(lists, "77.5"));
    EXPECT_TRUE(IsFreightClass(lists, "500"));
    EXPECT_FALSE(IsFreightClass(lists, "77.50"));
    EXPECT_FALSE(IsFreightClass(lists, " 100"));
    EXPECT_FALSE(IsFreightClass(lists, ""));
}

}  // namespace
}  // namespace tw
