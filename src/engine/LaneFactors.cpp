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
    return static_cast<float>(static_cast<double>(f) * by);
}

template <std::size_t N>
bool inUsedEntries(const std::array<std::string, N>& list, const std::string& code) {
    // Entry 0 is never used.
    return std::find(list.begin() + 1, list.end(), code) != list.end();
}

}  // namespace

float GetZipBump(AppState& state, const std::string& code) {
    TableCursor& zipArbs = *state.db().rsZipArbs;
    if (!zipArbs.seek("byzip", {code})) return 0.0f;
    return zipArbs.single("bump");
}

bool IsListedZip3Six(const AppState& state, const std::string& code) {
    return inUsedEntries(state.lists.DoubleFactorZip3s, code);
}

bool IsZip3In498To499(const std::string& code) {
    return code == "498" || code == "499";
}

bool IsZip3In600To608(const std::string& code) {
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
    if (InCodeList(state, dest.RatingCode)) f = times(f, kDestPrefix100Factor);
    return f;
}

float MarketLanePush(AppState& state) {
    const std::string& o = state.rating.Origin.RatingCode;
    const std::string& d = state.rating.Dest.RatingCode;
    const auto rows = state.db().dbTariff->query(
        "SELECT push FROM \"MKTLN\" WHERE ? >= Olo AND ? <= Ohi AND ? >= Dlo AND ? <= Dhi "
        "ORDER BY rowid LIMIT 1",
        {o, o, d, d});
    if (rows.empty()) return 1.0f;
    const Value& push = rows[0][0];
    const double value = SingleFieldNumber(push, "MKTLN", "push");
    if (isNull(push) || !(value > 0)) {
        throw DbError(kErrBadFile, "The market lane from '" + o + "' to '" + d +
                                       "' has the push '" + valueText(push) +
                                       "', which is not a positive factor.");
    }
    return static_cast<float>(value);
}

}  // namespace tw
