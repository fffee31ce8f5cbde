// The quick-reference pages' charges and the tariff item each one opens.
// A charge opens the entry of its row's tariff item; the sample tariff
// table, in title order, puts those items at the list positions the
// reference pages were laid out for, so the table below (charge index ->
// list position, item in the comment) must hold both ways.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/AppPaths.h"
#include "support/SampleTariff.h"
#include "utilities/QuickReference.h"
#include "utilities/TopicLists.h"

namespace tw {
namespace {

struct PageMap {
    QuickRefPage page;
    const char* name;
    int entries;                  // indexes 0 .. entries - 1
    std::map<int, int> position;  // charge index -> list position; the rest open 0
};

// clang-format off
const PageMap kMaps[] = {
    {QuickRefPage::AD, "A-D", 16,
     {{0, 1} /*203*/, {1, 56} /*225*/, {2, 6} /*241*/, {3, 0} /*"charges", no item*/,
      {4, 7} /*206*/, {5, 7} /*206*/, {6, 10} /*217*/, {7, 12} /*201*/,
      {8, 0} /*"(Whichever is greater)", no item*/, {15, 47} /*219*/, {9, 13} /*200*/,
      {10, 5} /*205*/, {11, 17} /*211*/, {12, 18} /*212*/, {13, 19} /*213*/}},
    {QuickRefPage::EL, "E-L", 42,
     {{9, 20} /*238*/, {41, 21} /*227*/, {0, 23} /*226*/, {1, 24} /*214*/, {5, 27} /*232*/,
      {2, 28} /*235*/, {7, 29} /*236*/, {8, 30} /*209*/, {4, 32} /*216*/, {10, 33} /*237*/,
      {11, 34} /*207*/, {12, 35} /*218*/}},
    {QuickRefPage::MR, "M-R", 41,
     {{7, 36}, {27, 36}, {8, 36}, {10, 36}, {2, 36}, {3, 36}, {23, 36} /*all 234*/,
      {5, 38} /*202*/, {0, 42} /*221*/, {1, 7} /*206*/, {4, 47} /*219*/, {6, 50} /*228*/}},
    {QuickRefPage::SZ, "S-Z", 17,
     {{15, 51} /*229*/, {13, 52} /*220*/, {11, 54} /*224*/, {0, 57} /*230*/, {1, 58} /*222*/,
      {2, 58} /*222*/, {16, 59} /*24*/, {5, 60} /*231*/, {6, 61} /*210*/, {7, 62} /*239*/}},
};
// clang-format on

TEST(QuickReference, EveryChargeOpensItsItemAtItsLaidOutPositionOnTheSample) {
    test::SampleTariff sample;
    const std::vector<Topic> items = ReadTariffItems(sample.state());
    ASSERT_GE(items.size(), 63u);
    for (const PageMap& map : kMaps) {
        for (int index = 0; index < map.entries; ++index) {
            SCOPED_TRACE(std::string(map.name) + " charge " + std::to_string(index));
            const auto laidOut = map.position.find(index);
            const int expected = laidOut == map.position.end() ? 0 : laidOut->second;
            EXPECT_EQ(ChargePosition(items, map.page, index), expected);
            // The item the charge names is the item at that position.
            const auto item = ChargeItem(map.page, index);
            if (item) EXPECT_EQ(items[static_cast<std::size_t>(expected)].item, *item);
        }
    }
}

TEST(QuickReference, ChargesOpenTheirItemWhereverTheListPutsIt) {
    // A list in another order: the charge still finds its item; an item the
    // list lacks, or a charge without an item, opens the first entry.
    const std::vector<Topic> items = {
        {"Alpha", 100}, {"Beta", 241}, {"Gamma", 206}, {"Delta", 203}};
    EXPECT_EQ(ChargePosition(items, QuickRefPage::AD, 0), 3);  // Advancing Charges, item 203
    EXPECT_EQ(ChargePosition(items, QuickRefPage::AD, 2), 1);  // Blind Shipments, 241
    EXPECT_EQ(ChargePosition(items, QuickRefPage::MR, 1), 2);  // Order Notify, 206
    EXPECT_EQ(ChargePosition(items, QuickRefPage::AD, 3), 0);  // "charges": no item
    EXPECT_EQ(ChargePosition(items, QuickRefPage::SZ, 7), 0);  // Weighing, 239 not listed
    EXPECT_EQ(ChargePosition({}, QuickRefPage::AD, 0), 0);
}

TEST(QuickReference, ArrowsLeadToTheNeighbourPages) {
    EXPECT_EQ(NeighbourPage(QuickRefPage::AD, true), QuickRefPage::EL);
    EXPECT_EQ(NeighbourPage(QuickRefPage::EL, false), QuickRefPage::AD);
    EXPECT_EQ(NeighbourPage(QuickRefPage::EL, true), QuickRefPage::MR);
    EXPECT_EQ(NeighbourPage(QuickRefPage::MR, false), QuickRefPage::EL);
    EXPECT_EQ(NeighbourPage(QuickRefPage::MR, true), QuickRefPage::SZ);
    EXPECT_EQ(NeighbourPage(QuickRefPage::SZ, false), QuickRefPage::MR);
    EXPECT_FALSE(NeighbourPage(QuickRefPage::AD, false).has_value());
    EXPECT_FALSE(NeighbourPage(QuickRefPage::SZ, true).has_value());
}

TEST(TopicLists, TopicsComeInTitleOrderRegardlessOfCaseWithTheirPages) {
    test::SampleTariff sample;
    const std::vector<Topic> help = ReadHelpTopics(sample.state());
    ASSERT_EQ(help.size(), 28u);
    // The sample's help titles in title order: "A quick tour of Tollwise"
    // (10) first, "Accessorial charges" next, 28 in all.
    EXPECT_EQ(help[0].title, "A quick tour of Tollwise");
    EXPECT_EQ(help[0].item, 10);
    EXPECT_EQ(help[1].title, "Accessorial charges");
    EXPECT_EQ(help[27].title, "Weight-break discounts (tiers)");
    const std::vector<Topic> items = ReadTariffItems(sample.state());
    EXPECT_EQ(items[0].title, "Absolute Minimum Charge");
    EXPECT_EQ(items[59].item, 24);  // "Standard Delivery Service Guarantee"
    const std::string app = AppPath(sample.state());
    EXPECT_EQ(HelpTopicPage(sample.state(), 10), app + "help/10.htm");
    EXPECT_EQ(TariffItemPage(sample.state(), 24), app + "Drelin199/24.htm");
}

}  // namespace
}  // namespace tw
