#pragma once
// Settings read once at start-up. Only the exchange rate changes later, when
// the user changes it or it is read again for Canadian funds.

#include <string>
#include <vector>

namespace tw {

struct SettingsCache {
    std::string FloorPmdInter;
    std::string FloorPmdIntra;
    std::string FloorPltInter;
    std::string FloorPltIntra;
    std::string FloorPkrCalif;
    std::string FloorPkrInter;
    std::string FloorPkrIntra;
    std::string FloorCanadaUs;
    std::string FloorBcUs;
    std::string FloorYtntUs;
    std::string FloorPnqIntra;
    std::string FloorFlaKeys;
    std::string FloorJointLine;
    std::string DiscUsaDefault;
    std::string DiscCanadaUs;
    std::string DiscUsaCanada;
    std::string DiscCanadaDefault;
    std::string EffectiveDate;
    std::string DefaultDensity;
    float GuaranteedPct = 0;
    std::string ExchangeRate;
    // The floors and default discounts as last found to be numbers within
    // range: a rating checks again only the texts that changed since.
    std::vector<std::string> CheckedFloorsAndDiscounts;
};

}  // namespace tw
