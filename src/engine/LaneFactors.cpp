/*
 * Computes the multipliers a lane puts on a rate: one for the origin, one for the destination and
 * one for the market lane between them. The two point factors start at 1, take in the postal
 * code's bump and are then multiplied by each rule that matches, so the rules compound. The bump
 * and the Alberta test use the postal code, the other code tests the rating code. Each step is
 * rounded to single precision, so the order of the steps is part of the result.
 */
#include "engine/LaneFactors.h"

#include <algorithm>
#include <array>

#include "engine/AppState.h"
#include "engine/PostalCode.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldNumber.h"

namespace tw {

namespace {

constexpr double kPrefix498Factor = 1.15;
constexpr double kAlbertaRuralFactor = 1.3;
constexpr double kPrefix600Factor = 1.005;
constexpr double kGulfStateFactor = 1.12;  // LA, and MS without a bump
constexpr double kMississippiBumpAddend = 0.12;
constexpr double kDestPrefix100Factor = 1.15;

constexpr std::array<const char*, 5> kAlbertaRuralPrefixes = {"T0A", "T0B", "T0C", "T0E", "T0G"};

// One step of the factor arithmetic: worked in double, kept as a single.
float times(float f, double by) {
    // Rounding after each step is deliberate in effect: multiplying the constants together first
    // could change the last digits of a factor.
    return static_cast<float>(static_cast<double>(f) * by);
}

// Whether the code lies between the bounds, compared as the table's text
// columns compare (ASCII letters without regard to case); an empty bound
// holds nothing.
bool inRange(const std::string& code, const std::optional<std::string>& low,
             const std::optional<std::string>& high) {
    if (!low || !high) return false;
    std::string c, l, h;
    TariffTables::foldKey(code, c);
    TariffTables::foldKey(*low, l);
    TariffTables::foldKey(*high, h);
    // This is a text comparison with both bounds included, not a numeric one: 100 to 149 holds
    // 120, but it would also hold a longer code such as 1200.
    return c >= l && c <= h;
}

template <std::size_t N>
bool inUsedEntries(const std::array<std::string, N>& list, const std::string& code) {
    // Entry 0 is never used.
    return std::find(list.begin() + 1, list.end(), code) != list.end();
}

}  // namespace

float GetZipBump(AppState& state, const std::string& code) {
    // A code without a bump gives 0, which both factor functions treat as nothing to add.
    return state.db().rows().zipBump(code).value_or(0.0f);
}

bool IsListedZip3Six(const AppState& state, const std::string& code) {
    return inUsedEntries(state.lists.DoubleFactorZip3s, code);
}

bool IsZip3In498To499(const std::string& code) {
    return code == "498" || code == "499";
}

bool IsZip3In600To608(const std::string& code) {
    // The length test comes first so that the third character exists. 605 passes; 609 and the
    // five-digit 60601 do not.
    return code.size() == 3 && code.compare(0, 2, "60") == 0 && code[2] >= '0' && code[2] <= '8';
}

bool IsAlbertaRuralPrefix(const std::string& code) {
    const std::string prefix = leftText(code, 3);
    return std::any_of(kAlbertaRuralPrefixes.begin(), kAlbertaRuralPrefixes.end(),
                       [&](const char* p) { return prefix == p; });
}

bool InCodeList(const AppState& state, const std::string& code) {
    return inUsedEntries(state.lists.DestFactorZip3s, code);
}

float OriginFactor(AppState& state) {
    const ShipmentPoint& origin = state.rating.Origin;
    float f = 1.0f;
    const float bump = GetZipBump(state, origin.PostalCode);
    // Plain assignment is enough because f is still 1 here; the later steps must build on f. A
    // bump of 0.1 gives 1.1, a listed prefix doubles it to 2.2, and prefix 498 would make that
    // 2.53.
    if (bump > 0) f = static_cast<float>(1.0 + static_cast<double>(bump));
    if (IsListedZip3Six(state, origin.RatingCode))
        f = static_cast<float>(static_cast<double>(f) + static_cast<double>(f));
    if (IsZip3In498To499(origin.RatingCode)) f = times(f, kPrefix498Factor);
    if (IsAlbertaRuralPrefix(origin.PostalCode)) f = times(f, kAlbertaRuralFactor);
    if (IsZip3In600To608(origin.RatingCode)) f = times(f, kPrefix600Factor);
    return f;
}

float DestinationFactor(AppState& state) {
    const ShipmentPoint& dest = state.rating.Dest;
    float f = 1.0f;
    bool mississippiBump = false;
    const float bump = GetZipBump(state, dest.PostalCode);
    if (bump > 0) {
        if (dest.State == "MS") {
            // For a bumped MS point the 0.12 is added, not multiplied: a bump of 0.05 gives 1.17,
            // whereas LA with the same bump gets 1.05 times 1.12, or 1.176. The flag keeps the
            // Gulf factor below from being charged on top.
            f = static_cast<float>(static_cast<double>(bump) + 1.0 + kMississippiBumpAddend);
            mississippiBump = true;
        } else {
            f = static_cast<float>(1.0 + static_cast<double>(bump));
        }
    }
    if (!mississippiBump && (dest.State == "LA" || dest.State == "MS"))
        f = times(f, kGulfStateFactor);
    if (IsListedZip3Six(state, dest.RatingCode))
        f = static_cast<float>(static_cast<double>(f) + static_cast<double>(f));
    if (IsZip3In498To499(dest.RatingCode)) f = times(f, kPrefix498Factor);
    if (IsAlbertaRuralPrefix(dest.PostalCode)) f = times(f, kAlbertaRuralFactor);
    // The destination has this list in place of the origin's 600-608 rule, so the two functions
    // are not interchangeable.
    if (InCodeList(state, dest.RatingCode)) f = times(f, kDestPrefix100Factor);
    return f;
}

float MarketLanePush(AppState& state) {
    const std::string& o = state.rating.Origin.RatingCode;
    const std::string& d = state.rating.Dest.RatingCode;
    for (const MarketLaneRow& lane : state.db().rows().marketLanes()) {
        // Both ends must lie in the lane's ranges, and the first such row decides, so the order of
        // the rows matters where ranges overlap.
        if (!(inRange(o, lane.olo, lane.ohi) && inRange(d, lane.dlo, lane.dhi))) continue;
        // Only the matching lane is checked, so a bad push elsewhere does not stop this shipment.
        // Writing the test as not greater than zero also catches a value that is not a number.
        if (isNull(lane.push) || !(lane.pushNumber > 0)) {
            throw DbError(kErrBadFile, "The market lane from '" + o + "' to '" + d +
                                           "' has the push '" + valueText(lane.push) +
                                           "', which is not a positive factor.");
        }
        return lane.pushNumber;
    }
    // No matching lane leaves the rate as it is.
    return 1.0f;
}

}  // namespace tw
