#pragma once
// The checks of a commodity before it is stored, on the texts of the
// commodities window.

#include <array>
#include <optional>
#include <string>

#include "billoflading/BillRefusal.h"

namespace tw {

// The 18 freight classes a commodity may have, in list order.
inline constexpr std::array<const char*, 18> kCommodityClasses = {
    "50",  "55",  "60",  "65",  "70",  "77.5", "85",  "92.5", "100",
    "110", "125", "150", "175", "200", "250",  "300", "400",  "500"};

// Whether the text is exactly one of the 18 classes ("100 " and "100.0" are
// not).
bool IsCommodityClass(const std::string& text);

// The first check the entries fail: a description, a weight, a positive
// weight, a class of the 18. None when they may be stored.
std::optional<BillRefusal> ValidateCommodity(const std::string& description,
                                             const std::string& weight,
                                             const std::string& commodityClass);

}  // namespace tw
