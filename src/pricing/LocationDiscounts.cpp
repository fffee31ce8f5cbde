/*
 * Reads, creates and updates the discount rows of one location, region by region. Reads and writes
 * first place the shared rsDiscounts cursor by key and then work on the row it stands on, so no
 * other lookup may come between the two steps. Region creation derives the next number from the
 * rows already present and adds the missing ones inside nested savepoints. Typed texts go through
 * the check functions first, because the write functions store what they are given.
 */
#include "pricing/LocationDiscounts.h"

#include <algorithm>

#include "engine/AppState.h"
#include "engine/DiscountRow.h"
#include "engine/Discounts.h"
#include "engine/FakProfile.h"
#include "engine/ProfileEditContext.h"
#include "pricing/PercentText.h"
#include "pricing/PricingChange.h"
#include "pricing/PricingTables.h"

namespace tw {

namespace {

// The summary texts of the row with these keys; false when it is missing.
bool readRow(AppState& state, const PricingKey& key, std::string& discount, std::string& floor) {
    if (!FindDiscountRecord(state, key.zip, key.region, key.ibob)) return false;
    const DiscountTexts texts = CurrentDiscounts(state);
    // In a flat row all breaks hold the same text, so one of them can stand for the whole row.
    discount = HasTieredDiscounts(texts) ? kTierText : texts[2];
    floor = CurrentFloor(state);
    return true;
}

std::uint8_t highestDiscountRegion(AppState& state, const std::string& key) {
    const auto rows = state.db().dbTariff->query(
        "SELECT MAX(\"region\") FROM \"discounts\" WHERE \"zip\" = ? AND \"region\" <= ?",
        {key, std::int64_t{kMaxRegions}});
    // MAX over no matching rows still returns one row, holding null, so an empty result is not the
    // only sign of no regions.
    if (rows.empty() || isNull(rows[0][0])) return 0;
    return std::uint8_t(valueInteger(rows[0][0]));
}

}  // namespace

std::optional<DiscountSummary> ReadDiscountSummary(AppState& state, const std::string& key,
                                                   std::uint8_t region) {
    DiscountSummary s;
    if (!readRow(state, {key, region, kInbound}, s.inboundDiscount, s.inboundFloor) ||
        !readRow(state, {key, region, kOutbound}, s.outboundDiscount, s.outboundFloor)) {
        return std::nullopt;
    }
    return s;
}

std::uint8_t LocationRegionCount(AppState& state, const std::string& key) {
    // Both sources are needed: if states use regions up to 4 and region 5 was created but not
    // assigned, the count is 5 and the next region is 6.
    const std::uint8_t count =
        std::max(MaxRegionForZip(state, key), highestDiscountRegion(state, key));
    return std::min(count, kMaxRegions);
}

std::optional<std::uint8_t> CreateRegion(AppState& state, const std::string& key) {
    const std::uint8_t count = LocationRegionCount(state, key);
    if (count >= kMaxRegions) return std::nullopt;
    const std::uint8_t region = count + 1;
    // EnsureRegionRows opens its own savepoint inside this one; its commit releases only the inner
    // one, and the rows stay revocable until the commit here.
    PricingChange change(*state.db().dbTariff);
    EnsureRegionRows(state, key, region);
    change.commit();
    return region;
}

bool EnsureRegionRows(AppState& state, const std::string& key, std::uint8_t region) {
    PricingChange change(*state.db().dbTariff);
    bool added = false;
    // Each row is looked up separately, so a partly present set is completed without duplicates,
    // with inbound added before outbound.
    for (std::uint8_t ibob : {kInbound, kOutbound}) {
        if (!FindDiscountRecord(state, key, region, ibob)) {
            AddDiscountRecord(state, key, region, ibob);
            added = true;
        }
    }
    for (std::uint8_t ibob : {kInbound, kOutbound}) {
        // FindFAKRecord takes ibob before region, while AddFAKRecord takes region first; both are
        // small integers, so a swap would compile unnoticed.
        if (!FindFAKRecord(state, key, ibob, region)) {
            AddFAKRecord(state, key, region, ibob);
            added = true;
        }
    }
    change.commit();
    return added;
}

CheckedEntry CheckLocationDiscount(const std::string& text) {
    // Must precede the formatting, which would turn the letters of "tier" into the refusal text.
    if (text == kTierText) return {text, std::nullopt};
    const std::string shaped = FormatPct1(text);
    if (shaped == kBadPct1)
        return {shaped, DiscountRefusal{kLocationDiscountRefusal, kLocationDiscountRefusalTitle}};
    return {shaped, std::nullopt};
}

// Has no "tier" exception, since a row has a single floor whatever its breaks hold; "5" becomes
// "05.00".
CheckedEntry CheckLocationFloor(const std::string& text) {
    const std::string shaped = FormatPct2(text);
    if (shaped == kBadPct2)
        return {shaped, DiscountRefusal{kLocationFloorRefusal, kLocationFloorRefusalTitle}};
    return {shaped, std::nullopt};
}

void WriteLocationDiscount(AppState& state, const std::string& key, std::uint8_t region,
                           std::uint8_t ibob, const std::string& discount) {
    // WriteFlatDiscount takes no keys, so the row has to be found, or the call has to throw,
    // before it runs.
    requireDiscountRecord(state, {key, region, ibob});
    WriteFlatDiscount(state, discount);
}

void WriteLocationFloor(AppState& state, const std::string& key, std::uint8_t region,
                        std::uint8_t ibob, const std::string& floor) {
    // Same order as for the discount; the breaks of the row are not touched, so a tiered row stays
    // tiered.
    requireDiscountRecord(state, {key, region, ibob});
    WriteDiscountFloor(state, floor);
}

}  // namespace tw
