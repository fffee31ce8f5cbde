// The shipment's floor and the fixed lists of places its rules name.

#include <algorithm>
#include <array>

#include "engine/AppState.h"
#include "engine/DiscountRow.h"
#include "engine/Discounts.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

// Last two digits of the ZIPs starting with 330 that count: 33040 is in, 33039 is not.
constexpr std::array<const char*, 12> kFloridaKeysEndings = {"01", "36", "37", "40", "41", "42",
                                                             "43", "44", "45", "50", "51", "70"};

// Only part of the V codes is listed: V1M is, V1A is not. Keep the array size equal to the number
// of entries, because a larger size fills the rest with null pointers, which inList cannot
// compare.
constexpr std::array<const char*, 105> kListedBCPrefixes = {
    "V0M", "V0X", "V1M", "V2P", "V2R", "V2S", "V2T", "V2V", "V2W", "V2X", "V2Y", "V2Z",
    "V3A", "V3B", "V3C", "V3E", "V3G", "V3H", "V3J", "V3K", "V3L", "V3M", "V3N", "V3P",
    "V3R", "V3S", "V3T", "V3V", "V3W", "V3X", "V3Y", "V3Z", "V4A", "V4B", "V4C", "V4E",
    "V4G", "V4K", "V4L", "V4M", "V4N", "V4P", "V4R", "V4S", "V4W", "V4X", "V4Z", "V5A",
    "V5B", "V5C", "V5E", "V5G", "V5H", "V5J", "V5K", "V5L", "V5M", "V5N", "V5P", "V5R",
    "V5S", "V5T", "V5W", "V5X", "V5Y", "V5Z", "V6A", "V6B", "V6C", "V6E", "V6G", "V6H",
    "V6J", "V6K", "V6L", "V6M", "V6N", "V6P", "V6R", "V6S", "V6T", "V6V", "V6W", "V6X",
    "V6Y", "V6Z", "V7A", "V7B", "V7C", "V7E", "V7G", "V7H", "V7J", "V7K", "V7L", "V7M",
    "V7N", "V7P", "V7R", "V7S", "V7T", "V7V", "V7W", "V7X", "V7Y"};

template <std::size_t N>
bool inList(const std::array<const char*, N>& list, std::string_view text) {
    // The whole text must match, in the same case, so "v5k" is not found.
    return std::any_of(list.begin(), list.end(), [&](const char* item) { return text == item; });
}

// Two different regions out of PKR, PMD and PLT, in either order; the same region twice is not a
// joint line.
bool isJointLine(const std::string& pair) {
    static constexpr std::array<const char*, 6> kPairs = {"PKRPMD", "PMDPKR", "PKRPLT",
                                                          "PLTPKR", "PMDPLT", "PLTPMD"};
    return inList(kPairs, pair);
}

// Canada and the US: the territories' floor, then the listed British
// Columbia codes' over it.
std::string crossBorderFloor(const SettingsCache& s, const std::string& canadianState,
                             const std::string& canadianPostal) {
    // The postal prefix, not the state, decides the last step: a BC point at V5K takes FloorBcUs,
    // one at V8W keeps FloorCanadaUs.
    std::string floor =
        canadianState == "NT" || canadianState == "YT" ? s.FloorYtntUs : s.FloorCanadaUs;
    if (IsListedBCPostal(canadianPostal)) floor = s.FloorBcUs;
    return floor;
}

// The floor setting of the two ends' operating regions.
std::string regionPairFloor(const AppState& state, const std::string& originState,
                            const std::string& destState) {
    const SettingsCache& s = state.settings;
    const ShipmentPoint& origin = state.rating.Origin;
    const ShipmentPoint& dest = state.rating.Dest;
    const std::string pair = origin.RegionCode + dest.RegionCode;
    const bool sameState = originState == destState;
    if (isJointLine(pair)) return s.FloorJointLine;
    if (pair == "PLTPLT") return sameState ? s.FloorPltIntra : s.FloorPltInter;
    if (pair == "PKRPKR") {
        if (originState == "CA" && destState == "CA") return s.FloorPkrCalif;
        return sameState ? s.FloorPkrIntra : s.FloorPkrInter;
    }
    if (pair == "PMDPMD") return sameState ? s.FloorPmdIntra : s.FloorPmdInter;
    if (pair == "PNQPNQ") return s.FloorPnqIntra;
    // Both ends in PNQ were answered above, so from here at most one end is, and that end's state
    // and postal code are passed on.
    if (origin.RegionCode == kRegionPNQ) return crossBorderFloor(s, originState, origin.PostalCode);
    if (dest.RegionCode == kRegionPNQ) return crossBorderFloor(s, destState, dest.PostalCode);
    // A pair that no rule names has no floor, given as empty text.
    return {};
}

}  // namespace

std::string GetFloorValue(AppState& state, const std::string& originState,
                          const std::string& destState) {
    RatingContext& r = state.rating;
    // Each point's own service centre decides its region.
    r.Origin.RegionCode = GetRegionCode(state, r.Origin.PostalCode);
    // Both region codes must be stored before regionPairFloor runs, as it reads them from the
    // rating context. They stay there afterwards, also when the pricing key ends the search early.
    r.Dest.RegionCode = GetRegionCode(state, r.Dest.PostalCode);

    const PricingKey key = shipmentPricingKey(state, originState, destState);
    // A key other than "ALL" settles the floor alone: its text is returned as kept, and neither
    // the regional settings nor the Keys rule is tried.
    if (key.zip != "ALL") return keptDiscountFloor(state, key).text();

    std::string floor = regionPairFloor(state, originState, destState);
    // Only the destination counts here; a shipment leaving the Keys keeps its regional floor.
    if (IsFloridaKeysZip(r.Dest.PostalCode)) floor = state.settings.FloorFlaKeys;

    // The default profile's own floor, when it has one, over the settings.
    const bool originUS = IsNumericCode(r.Origin.PostalCode);
    const bool destUS = IsNumericCode(r.Dest.PostalCode);
    // With no US end the "ALL" profile is not consulted and the settings' floor stands.
    if (originUS || destUS) {
        // US to US gives 1 and 0, US to Canada 4 and 0, Canada to US 4 and 1.
        const PricingKey all{"ALL", static_cast<std::uint8_t>(originUS && destUS ? 1 : 4),
                             static_cast<std::uint8_t>(originUS ? 0 : 1)};
        const NumberText own = keptDiscountFloor(state, all);
        // A zero floor does not displace the one from the settings. The number is only tested; the
        // kept text is what is returned.
        if (own.number() > 0) floor = own.text();
    }
    return floor;
}

bool IsFloridaKeysZip(std::string_view zip) {
    // The 330 test must come first: it ensures at least three characters, so size() - 2 cannot
    // wrap below zero.
    return zip.substr(0, 3) == "330" && inList(kFloridaKeysEndings, zip.substr(zip.size() - 2));
}

bool IsListedBCPostal(std::string_view postalCode) {
    // front() needs a non-empty text, hence the order. The V test also spares other codes the
    // search through the list.
    return !postalCode.empty() && postalCode.front() == 'V' &&
           inList(kListedBCPrefixes, postalCode.substr(0, 3));
}

bool IsEasternProvince(std::string_view code) {
    static constexpr std::array<const char*, 5> kEastern = {"NB", "NS", "PE", "ON", "QC"};
    return inList(kEastern, code);
}

bool IsWesternProvince(std::string_view code) {
    // NL and NF stand in neither this list nor the eastern one, so a code that is not western is
    // not thereby eastern.
    static constexpr std::array<const char*, 6> kWestern = {"SK", "MB", "AB", "BC", "NT", "YT"};
    return inList(kWestern, code);
}

}  // namespace tw
