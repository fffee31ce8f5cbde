/*
 * Tests the entered texts in a fixed order and returns at the first failure, with the message and
 * the name of the box it concerns. The catalogue is read for another commodity of the same
 * description only once the description, weight and class have passed.
 */
#include "billoflading/CommodityChecks.h"

#include <algorithm>

#include "billoflading/CommodityStore.h"
#include "billoflading/PrintableText.h"
#include "platform/numtext/NumText.h"

namespace tw {

bool IsCommodityClass(const std::string& text) {
    // The text is a std::string, so == compares characters and not the addresses of the literals.
    return std::any_of(kCommodityClasses.begin(), kCommodityClasses.end(),
                       [&](const char* c) { return text == c; });
}

std::optional<BillRefusal> ValidateCommodity(Database& db, const CommodityEntry& e) {
    if (e.description.empty())
        return BillRefusal{"Every commodity must have a name.", "Error!", "cmbName", false};
    if (e.weight.empty())
        return BillRefusal{"Every commodity must include a weight.", "Error", "txtweight", false};
    // An empty weight has been answered above with its own message; a weight of "0" is refused
    // here.
    if (LeadingNumber(e.weight) <= 0)
        return BillRefusal{"Every commodity must include a positive weight value.", "Error!",
                           "txtweight", false};
    if (!IsCommodityClass(e.commodityClass))
        return BillRefusal{"Illegal NMFC class.", "Error!", "cmbCommClass", false};
    // The message names the commodity as the list shows it.
    if (const auto other = OtherCommodityOfSameDescription(db, e.description, e.key))
        return NameOnFileRefusal("A commodity described as " + other->Description,
                                 "this commodity another description");
    // Only the first element spells out std::pair; its type settles that of the braced one after
    // it. The texts are held by pointer, so none is copied.
    for (const auto& [text, box] : {std::pair{&e.description, "cmbName"}, {&e.nmfc, "txtNMFC"}}) {
        if (auto refusal = UnprintableRefusal(*text, "Error", box)) return refusal;
    }
    return std::nullopt;
}

}  // namespace tw
