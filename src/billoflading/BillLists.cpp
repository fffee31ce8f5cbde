/*
 * Builds the pick lists from the stored parties, commodities and bills, and finds the entry that
 * shows a stored key. Names are read in key order and sorted stably, and a prompt is put in front
 * only after sorting, so it stays entry 0. The index functions depend on that: they answer 0, the
 * prompt, for whatever they cannot find.
 */
#include "billoflading/BillLists.h"

#include <algorithm>
#include <cctype>

#include "billoflading/BillStore.h"
#include "billoflading/CommodityStore.h"
#include "billoflading/PartyRoles.h"
#include "billoflading/PartyStore.h"

namespace tw {

namespace {

constexpr int kLastEntryCompared = 10000;

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values other than EOF, and a char above 127 may be
        // negative, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::vector<std::string> prompted(const char* prompt, std::vector<std::string> names) {
    std::vector<std::string> list = {prompt};
    for (std::string& name : SortedNames(std::move(names))) list.push_back(std::move(name));
    return list;
}

std::vector<std::string> descriptions(Database& db) {
    std::vector<std::string> names;
    for (const CommodityRecord& c : CommoditiesInKeyOrder(db)) names.push_back(c.Description);
    return names;
}

}  // namespace

std::vector<std::string> SortedNames(std::vector<std::string> names) {
    // The sort has to be stable: "Acme" and "ACME" compare equal here and would otherwise lose
    // their key order.
    std::stable_sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

BillPartyLists BillPartyListsOf(Database& db) {
    std::vector<std::string> shippers;
    std::vector<std::string> consignees;
    std::vector<std::string> billTos;
    for (const PartyRecord& p : PartiesInKeyOrder(db)) {
        // Separate tests, not a chain, because roles add up: a party with role 3 (1 + 2) goes into
        // both the shipper and the consignee list.
        if (HasShipperRole(p.Role)) shippers.push_back(p.Name);
        if (HasConsigneeRole(p.Role)) consignees.push_back(p.Name);
        if (HasBillToRole(p.Role)) billTos.push_back(p.Name);
    }
    return {prompted(kShipperPrompt, std::move(shippers)),
            prompted(kConsigneePrompt, std::move(consignees)),
            prompted(kBillToPrompt, std::move(billTos))};
}

std::vector<std::string> PartyNameList(Database& db) {
    std::vector<std::string> names;
    for (const PartyRecord& p : PartiesInKeyOrder(db)) names.push_back(p.Name);
    return SortedNames(std::move(names));
}

std::vector<std::string> BillItemList(Database& db) {
    return prompted(kCommodityPrompt, descriptions(db));
}

std::vector<std::string> CommodityNameList(Database& db) {
    return SortedNames(descriptions(db));
}

std::vector<std::string> BillNumberList(Database& db) {
    return SortedNames(BillNumbersInKeyOrder(db));
}

int ListIndexOf(const std::vector<std::string>& list, const std::string& text) {
    // The constant is an index, so 1 is added to make a count: of 20,000 entries the first 10,001
    // are compared.
    const std::size_t last = std::min<std::size_t>(list.size(), kLastEntryCompared + 1);
    for (std::size_t i = 0; i < last; ++i) {
        if (list[i] == text) return static_cast<int>(i);
    }
    return 0;
}

int PartyComboIndex(Database& db, RecordKey partyKey, int role, const BillPartyLists& lists) {
    // The role must be exactly one of the three; a sum such as 3 picks no list and gives 0.
    const std::vector<std::string>* list = role == kRoleShipper     ? &lists.shipper
                                           : role == kRoleConsignee ? &lists.consignee
                                           : role == kRoleBillTo    ? &lists.billTo
                                                                    : nullptr;
    if (list == nullptr) return 0;
    const auto party = LoadParty(db, partyKey);
    return party ? ListIndexOf(*list, party->Name) : 0;
}

int CommodityItemIndex(Database& db, RecordKey commodityKey, const std::vector<std::string>& list) {
    const auto commodity = LoadCommodity(db, commodityKey);
    return commodity ? ListIndexOf(list, commodity->Description) : 0;
}

}  // namespace tw
