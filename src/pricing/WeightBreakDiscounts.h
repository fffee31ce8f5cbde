#pragma once
// The eleven weight-break discounts of one discount row: the minimum
// charge's, the under-500 lb rate's and each break's from 500 lb to
// 30,000 lb, each a percentage stored as two digits, a point and a digit.
// A row whose eleven texts are not all the same is tiered and is shown as
// the word "tier" wherever one discount is shown.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Discounts.h"
#include "pricing/DefaultProfile.h"
#include "pricing/PricingTables.h"

namespace tw {

struct AppState;

inline constexpr std::size_t kWeightBreaks = kDiscountFields;
using WeightBreakTexts = DiscountTexts;

// The row's fields, at positions 4 to 14, and the caption of each break.
inline constexpr std::array<const char*, kWeightBreaks> kWeightBreakFields = {
    "dmc", "dL5C", "d5c", "d1m", "d2m", "d5m", "d10m", "d15m", "d20m", "d25m", "d30m"};
inline constexpr std::array<const char*, kWeightBreaks> kWeightBreakCaptions = {
    "Min Chg",    "< 500 lbs",  "500 lbs",    "1,000 lbs",  "2,000 lbs", "5,000 lbs",
    "10,000 lbs", "15,000 lbs", "20,000 lbs", "25,000 lbs", "30,000 lbs"};

// A box's text brought to the stored shape: the number it begins with (a
// prompt character or any other non-digit ends it), written shortest, then
// one digit "5" becomes "05.0" (and 0 "00.0"), two digits "12" "12.0", three
// characters "1.5" "01.5"; four or more characters keep the box's text.
std::string NormaliseWeightBreak(std::string_view boxText);

// Whether a stored text has the shape "99.9".
bool FitsWeightBreakMask(std::string_view text);

// What a profile window shows for the row: "tier" when the texts differ
// anywhere (HasTieredDiscounts), else the 500 lb discount.
std::string SummaryDiscountText(const WeightBreakTexts& texts);

// The eleven texts of the row with these keys, or none when the table has
// no such row. Leaves rsDiscounts on the row.
std::optional<WeightBreakTexts> ReadWeightBreaks(AppState& state, const PricingKey& key);

// Writes the eleven texts, as they stand, into the row with these keys and
// returns what the opener's box shows for it. Throws DbError naming the
// keys when the row is missing.
std::string SaveWeightBreaks(AppState& state, const PricingKey& key, const WeightBreakTexts& texts);

// The box of the default-profile window that shows the row of this region
// and direction (the region and direction add up to 1 domestic U.S., 4 U.S.
// to Canada, 5 Canada to U.S., 254 domestic Canada); none for another row.
std::optional<DefaultDiscountBox> DefaultProfileBoxFor(std::uint8_t region, std::uint8_t ibob);

}  // namespace tw
