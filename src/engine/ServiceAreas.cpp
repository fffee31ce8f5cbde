/*
 * Answers yes-or-no questions about a ZIP or postal code, from short built-in lists or from the
 * tariff rows reached through state.db().rows(), which throws when those rows were never opened.
 * The tests keep nothing between calls and do not depend on one another.
 */
#include "engine/ServiceAreas.h"

#include <algorithm>
#include <array>

#include "engine/AppState.h"
#include "engine/PostalCode.h"

namespace tw {

namespace {

constexpr std::array<const char*, 3> kHighCostPrefixes = {"124", "127", "941"};
constexpr char kHighCostProvinceLetter = 'V';  // British Columbia
constexpr std::array<const char*, 5> kHawaiiSpecialZips = {"96742", "96729", "96748", "96757",
                                                           "96763"};
constexpr std::int64_t kAlaskaSpecialZone = 99;

// IndPts key: a ZIP whole, a postal code by its first six characters.
std::string indPtsKey(const std::string& code) {
    // A nine-character entry such as "V6B 1A1 X" is sought as "V6B 1A", the space counting as a
    // character.
    return IsNumericCode(code) ? code : leftText(code, 6);
}

template <std::size_t N>
bool isOneOf(const std::array<const char*, N>& list, const std::string& text) {
    // text is a std::string, so == compares characters, not pointer addresses.
    return std::any_of(list.begin(), list.end(), [&](const char* item) { return text == item; });
}

}  // namespace

bool NeitherZipInIndPts(AppState& state, const std::string& firstCode,
                        const std::string& secondCode) {
    TariffTables& tables = state.db().rows();
    if (tables.isIndirectPoint(indPtsKey(secondCode))) return false;
    return !tables.isIndirectPoint(indPtsKey(firstCode));
}

bool IsHCDRZip(AppState& state, const std::string& code) {
    const std::string prefix = leftText(code, 3);
    // A prefix that is not numeric is decided by its first letter without reading the table; the
    // empty test must precede code[0].
    bool result = false;
    if (!IsNumericCode(prefix))
        result = !code.empty() && code[0] == kHighCostProvinceLetter;
    else
        result = state.db().rows().isHighCostZip(code);
    return result || isOneOf(kHighCostPrefixes, prefix);
}

bool IsAlaskaSpecialZone(AppState& state, const std::string& zip) {
    return state.db().rows().alaskaZone(zip) == kAlaskaSpecialZone;
}

bool IsHawaiiSpecialServiceZip(const std::string& zip) {
    return isOneOf(kHawaiiSpecialZips, zip);
}

}  // namespace tw
