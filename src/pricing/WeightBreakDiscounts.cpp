/*
 * Converts weight-break discounts between box text and stored text, and reads and writes the
 * eleven of them in one discount row. Reading and saving both find the row by its key first, which
 * leaves the shared rsDiscounts cursor on it for the field access that follows. A save ends with
 * the summary text, so the opener can show the result without another read.
 */
#include "pricing/WeightBreakDiscounts.h"

#include "engine/AppState.h"
#include "engine/DiscountRow.h"
#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string NormaliseWeightBreak(std::string_view boxText) {
    const double number = LeadingNumber(boxText);
    const std::string shortest = DefaultText(number);
    // The length of the shortest form picks the padding: "5" has one character and becomes "05.0",
    // "12" becomes "12.0", and "1.5" becomes "01.5".
    switch (shortest.size()) {
        case 1:
            return number == 0 ? "00.0" : "0" + shortest + ".0";
        case 2:
            return shortest + ".0";
        case 3:
            return "0" + shortest;
        default:
            // "12.5" needs no padding. The text is returned unchecked, so FitsWeightBreakMask
            // remains the test of shape.
            return std::string(boxText);
    }
}

bool FitsWeightBreakMask(std::string_view text) {
    return text.size() == 4 && isDigit(text[0]) && isDigit(text[1]) && text[2] == '.' &&
           isDigit(text[3]);
}

std::string SummaryDiscountText(const WeightBreakTexts& texts) {
    return HasTieredDiscounts(texts) ? kTierText : texts[2];
}

std::optional<WeightBreakTexts> ReadWeightBreaks(AppState& state, const PricingKey& key) {
    if (!FindDiscountRecord(state, key.zip, key.region, key.ibob)) return std::nullopt;
    const TableCursor& row = *state.db().rsDiscounts;
    WeightBreakTexts texts;
    for (std::size_t i = 0; i < kWeightBreaks; ++i) texts[i] = row.text(kWeightBreakFields[i]);
    return texts;
}

std::string SaveWeightBreaks(AppState& state, const PricingKey& key,
                             const WeightBreakTexts& texts) {
    // The row is looked up again at saving because the shared cursor may have moved since the
    // texts were read.
    if (!FindDiscountRecord(state, key.zip, key.region, key.ibob)) {
        throw DbError(kErrNoCurrentRecord,
                      "The discount row " + describePricingKey(key) + " is missing");
    }
    TableCursor& row = *state.db().rsDiscounts;
    row.edit();
    for (std::size_t i = 0; i < kWeightBreaks; ++i) row.set(kWeightBreakFields[i], texts[i]);
    row.update();
    return SummaryDiscountText(texts);
}

std::optional<DefaultDiscountBox> DefaultProfileBoxFor(std::uint8_t region, std::uint8_t ibob) {
    // The sum is taken as int, so 255 and 1 give 256 and no box instead of wrapping round to 0.
    switch (int(region) + int(ibob)) {
        case 1:
            return DefaultDiscountBox::UsDomestic;
        case 4:
            return DefaultDiscountBox::UsToCanada;
        case 5:
            return DefaultDiscountBox::CanadaToUs;
        case 254:
            return DefaultDiscountBox::CanadaDomestic;
        default:
            return std::nullopt;
    }
}

}  // namespace tw
