#include "billoflading/CommodityChecks.h"

#include <algorithm>

#include "platform/numtext/NumText.h"

namespace tw {

bool IsCommodityClass(const std::string& text) {
    return std::any_of(kCommodityClasses.begin(), kCommodityClasses.end(),
                       [&](const char* c) { return text == c; });
}

std::optional<BillRefusal> ValidateCommodity(const std::string& description,
                                             const std::string& weight,
                                             const std::string& commodityClass) {
    if (description.empty())
        return BillRefusal{"Every commodity must have a name.", "Error!", "cmbName", false};
    if (weight.empty())
        return BillRefusal{"Every commodity must include a weight.", "Error", "txtweight", false};
    if (LeadingNumber(weight) <= 0)
        return BillRefusal{"Every commodity must include a positive weight value.", "Error!",
                           "txtweight", false};
    if (!IsCommodityClass(commodityClass))
        return BillRefusal{"Illegal NMFC class.", "Error!", "cmbCommClass", false};
    return std::nullopt;
}

}  // namespace tw
