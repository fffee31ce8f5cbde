// The bill-of-lading tables' shared record operations: keys, lookups by
// name, role tests, the pick lists and the usage checks, on a scratch
// database of the five tables.

#include <gtest/gtest.h>

#include "BillTestDb.h"
#include "billoflading/BillLists.h"
#include "billoflading/BillStore.h"
#include "billoflading/BillUsage.h"
#include "billoflading/CommodityStore.h"
#include "billoflading/PartyRoles.h"
#include "billoflading/PartyStore.h"
#include "platform/db/DbError.h"

namespace tw {
namespace {

using test::BillRow;
using test::BillTestDb;
using test::CommodityRow;
using test::LineRow;
using test::PartyRow;

TEST(BillKeys, NextKeyIsHighestPlusOneAndReusesAfterTheHighestIsDeleted) {
    BillTestDb t({BillRow(1, "1001"), BillRow(2, "1002"), BillRow(5, "1005")});
    EXPECT_EQ(NextBLID(t.db()), 6);  // highest 5, plus 1
    DeleteBill(t.db(), 5);
    EXPECT_EQ(NextBLID(t.db()), 3);         // highest now 2
    EXPECT_EQ(NextPartyID(t.db()), 1);      // empty table
    EXPECT_EQ(NextCommodityID(t.db()), 1);  // empty table
}

TEST(BillKeys, KeysAreNotLimitedToSixteenBits) {
    BillTestDb t({PartyRow(32767, "Edge", 1), CommodityRow(40000, "Bolts"), BillRow(70000, "X")});
    EXPECT_EQ(NextPartyID(t.db()), 32768);
    EXPECT_EQ(NextCommodityID(t.db()), 40001);
    EXPECT_EQ(NextBLID(t.db()), 70001);
    t.exec("INSERT INTO Bills VALUES (9223372036854775807, 'last', '', '', '', 1, 2, 0)");
    EXPECT_THROW(NextBLID(t.db()), DbError);  // no key is left above the largest
}

TEST(BillLookups, NamesCompareWithoutSurroundingBlanksButWithLetterCase) {
    BillTestDb t({BillRow(3, "1001"), BillRow(4, " 1002 "), PartyRow(7, "Acme Freight", 1),
                  PartyRow(2, "Acme Freight", 2), PartyRow(9, "O'Brien & Sons", 3),
                  CommodityRow(4, "Québec maple syrup"), CommodityRow(5, "Bolts ")});
    EXPECT_EQ(FindBLID(t.db(), " 1001 "), 3);
    EXPECT_EQ(FindBLID(t.db(), "1002"), 4);
    EXPECT_EQ(FindBLID(t.db(), "1003"), 0);
    EXPECT_EQ(FindBLID(t.db(), ""), 0);
    EXPECT_EQ(FindPartyID(t.db(), "Acme Freight"), 2);  // two alike: the lower key
    EXPECT_EQ(FindPartyID(t.db(), "ACME FREIGHT"), 0);  // letter case counts
    EXPECT_EQ(FindPartyID(t.db(), "O'Brien & Sons"), 9);
    EXPECT_EQ(FindCommodityID(t.db(), "Québec maple syrup"), 4);
    EXPECT_EQ(FindCommodityID(t.db(), "Bolts"), 5);
    EXPECT_EQ(FindCommodityID(t.db(), "bolts"), 0);
}

// Save's check for a name on file: letter case and the blanks around it
// aside, the first other record in key order, never the record saved.
TEST(BillLookups, AnotherRecordOfTheSameName) {
    BillTestDb t({PartyRow(3, "Omega Supply", 1), PartyRow(7, "OMEGA SUPPLY", 2),
                  PartyRow(9, "Maple Billing", 4), CommodityRow(2, "Bolts"),
                  CommodityRow(4, "Anvils")});
    struct Row {
        const char* name;
        RecordKey own;
        RecordKey found;  // 0: none
    };
    const Row parties[] = {
        {"omega supply ", 0, 3},  // 3 and 7 alike: the lower key
        {"Omega Supply", 3, 7},   // the party saved is passed over
        {"Omega Supply", 7, 3},  {"Maple Billing", 9, 0}, {"MAPLE BILLING", 0, 9}, {"Maple", 0, 0},
    };
    for (const Row& r : parties) {
        const auto other = OtherPartyOfSameName(t.db(), r.name, r.own);
        EXPECT_EQ(other ? other->PartyID : 0, r.found) << r.name << ", own " << r.own;
    }
    const Row commodities[] = {{" BOLTS", 0, 2}, {"bolts", 2, 0}, {"anvils", 2, 4}, {"Bolt", 0, 0}};
    for (const Row& r : commodities) {
        const auto other = OtherCommodityOfSameDescription(t.db(), r.name, r.own);
        EXPECT_EQ(other ? other->CommodityID : 0, r.found) << r.name << ", own " << r.own;
    }
    EXPECT_EQ(OtherPartyOfSameName(t.db(), "omega supply", 0)->Name, "Omega Supply");
}

TEST(BillLookups, EmptyTablesFindNothing) {
    BillTestDb t;
    EXPECT_EQ(FindBLID(t.db(), "1001"), 0);
    EXPECT_EQ(FindPartyID(t.db(), "Acme"), 0);
    EXPECT_EQ(FindCommodityID(t.db(), "Bolts"), 0);
    EXPECT_FALSE(FirstBillKey(t.db()).has_value());
    EXPECT_EQ(BillsUsingParty(t.db(), 1).text, "OK");
    EXPECT_EQ(BillsUsingCommodity(t.db(), 1).text, "OK");
}

TEST(PartyRoleTests, OnlyTheValuesOneToSevenNameRoles) {
    struct Row {
        std::int64_t role;
        bool shipper, consignee, billTo;
    };
    const Row rows[] = {
        {0, false, false, false}, {1, true, false, false},   {2, false, true, false},
        {3, true, true, false},   {4, false, false, true},   {5, true, false, true},
        {6, false, true, true},   {7, true, true, true},     {8, false, false, false},
        {9, false, false, false}, {15, false, false, false}, {-1, false, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(HasShipperRole(r.role), r.shipper) << "role " << r.role;
        EXPECT_EQ(HasConsigneeRole(r.role), r.consignee) << "role " << r.role;
        EXPECT_EQ(HasBillToRole(r.role), r.billTo) << "role " << r.role;
    }
    EXPECT_EQ(RoleOf(false, true, true), 6);  // 2 + 4
    EXPECT_EQ(RoleOf(true, false, true), 5);  // 1 + 4
}

TEST(BillPickLists, PartiesGoToTheListsOfTheirRolesSortedWithThePromptFirst) {
    BillTestDb t({PartyRow(1, "zeta Supply", 1), PartyRow(2, "Alpha Co", 6),
                  PartyRow(3, "#1 Freight", 7), PartyRow(4, "Nobody", 0), PartyRow(5, "Nine", 9),
                  PartyRow(6, "beta Mills", 1)});
    const BillPartyLists lists = BillPartyListsOf(t.db());
    EXPECT_EQ(lists.shipper, (std::vector<std::string>{kShipperPrompt, "#1 Freight", "beta Mills",
                                                       "zeta Supply"}));
    EXPECT_EQ(lists.consignee,
              (std::vector<std::string>{kConsigneePrompt, "#1 Freight", "Alpha Co"}));
    EXPECT_EQ(lists.billTo, (std::vector<std::string>{kBillToPrompt, "#1 Freight", "Alpha Co"}));
    // The parties window lists every party, roles 0 and 9 included.
    EXPECT_EQ(PartyNameList(t.db()),
              (std::vector<std::string>{"#1 Freight", "Alpha Co", "beta Mills", "Nine", "Nobody",
                                        "zeta Supply"}));
}

TEST(BillPickLists, PartyComboIndexFindsTheEntryOfTheRoleList) {
    BillTestDb t({PartyRow(1, "Cedar", 1), PartyRow(2, "Birch", 3), PartyRow(3, "Aspen", 1)});
    const BillPartyLists lists = BillPartyListsOf(t.db());
    // Shipper list: prompt, Aspen, Birch, Cedar.
    EXPECT_EQ(PartyComboIndex(t.db(), 1, kRoleShipper, lists), 3);
    EXPECT_EQ(PartyComboIndex(t.db(), 2, kRoleConsignee, lists), 1);
    EXPECT_EQ(PartyComboIndex(t.db(), 1, 3, lists), 0);               // not a single role
    EXPECT_EQ(PartyComboIndex(t.db(), 1, kRoleConsignee, lists), 0);  // not in that list
    EXPECT_EQ(PartyComboIndex(t.db(), 99, kRoleShipper, lists), 0);   // missing party
}

TEST(BillPickLists, CommodityListsAndItemIndex) {
    BillTestDb t({CommodityRow(1, "Widgets"), CommodityRow(2, "anvils"), CommodityRow(3, "Bolts")});
    const auto items = BillItemList(t.db());
    EXPECT_EQ(items, (std::vector<std::string>{kCommodityPrompt, "anvils", "Bolts", "Widgets"}));
    EXPECT_EQ(CommodityNameList(t.db()), (std::vector<std::string>{"anvils", "Bolts", "Widgets"}));
    EXPECT_EQ(CommodityItemIndex(t.db(), 1, items), 3);
    EXPECT_EQ(CommodityItemIndex(t.db(), 42, items), 0);  // missing commodity: the prompt
}

TEST(BillUsageText, ListsNumbersAndCutsLongLists) {
    struct Row {
        std::vector<std::string> numbers;
        std::string expected;
    };
    std::vector<std::string> twelve;
    std::vector<std::string> eight;
    std::vector<std::string> nine;
    for (int n = 1001; n <= 1012; ++n) twelve.push_back(std::to_string(n));
    eight.assign(twelve.begin(), twelve.begin() + 8);
    nine.assign(twelve.begin(), twelve.begin() + 9);
    const Row rows[] = {
        {{}, "OK"},
        {{"1001", "1002", "1003"}, " 1001 1002 1003"},        // 3 x 5 = 15 characters
        {eight, " 1001 1002 1003 1004 1005 1006 1007 1008"},  // 8 x 5 = 40: kept whole
        {nine, " 1001 1002 1003 1004 1005 1006 1007 ..."},    // 45 > 40: first 36 + "..."
        {twelve, " 1001 1002 1003 1004 1005 1006 1007 ..."},  // 39 characters
        {{"   "}, "OK"},                                      // a blank number makes a blank text
    };
    for (const Row& r : rows) EXPECT_EQ(UsageListText(r.numbers), r.expected);
}

TEST(BillUsageChecks, PartiesAreUsedByAnyOfTheThreeFieldsOncePerBill) {
    BillTestDb t({BillRow(1, "7", 5, 6, "3"), BillRow(2, "8", 5, 6, "3"),
                  BillRow(3, "9", 3, 3, "NULL"), BillRow(4, "10", 5, 6, "NULL"),
                  BillRow(5, "   ", 8, 6, "0")});
    EXPECT_EQ(BillsUsingParty(t.db(), 3).text, " 7 8 9");  // bill 9 names it twice, listed once
    EXPECT_EQ(BillsUsingParty(t.db(), 4).text, "OK");
    const BillUsage blank = BillsUsingParty(t.db(), 8);
    EXPECT_TRUE(blank.inUse());  // a bill with a blank number still holds the party
}

TEST(BillUsageChecks, CommoditiesAreListedOncePerLineByBill) {
    // Bill 1002 was stored after 1001; 1001 has the commodity on two lines.
    BillTestDb t({BillRow(2, "1002"), BillRow(1, "1001"), LineRow(2, 4), LineRow(1, 4),
                  LineRow(1, 5), LineRow(1, 4), LineRow(77, 4)});
    const BillUsage usage = BillsUsingCommodity(t.db(), 4);
    EXPECT_EQ(usage.text, " 1001 1001 1002");
    EXPECT_EQ(usage.count, 3u);  // the line of the missing bill 77 names no bill on file
    EXPECT_EQ(BillsUsingCommodity(t.db(), 6).text, "OK");
}

}  // namespace
}  // namespace tw
