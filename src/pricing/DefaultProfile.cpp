/*
 * Loads, checks and saves the default discounts and the one floor that goes with them. ruleOf ties
 * each box to its row, and findRow makes that row current; the reads and writes that follow take
 * no key and work on the current row, so each needs its findRow first. The two checks only format
 * and judge a text. Saving does not repeat them, so it expects texts that have already passed.
 */
#include "pricing/DefaultProfile.h"

#include "engine/AppState.h"
#include "engine/DiscountRow.h"
#include "engine/Discounts.h"
#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"
#include "pricing/PercentText.h"
#include "pricing/PricingChange.h"
#include "pricing/PricingTables.h"

namespace tw {

namespace {

constexpr const char* kFormatTitle = "Invalid format";
constexpr const char* kValueTitle = "Invalid Value";

struct BoxRule {
    DefaultProfileRow row;
    double minimum;  // 0: none
    const char* formatMessage;
    const char* lowMessage;
};

const BoxRule& ruleOf(DefaultDiscountBox box) {
    // Indexed by the box's enum value, so the entries have to stay in the order of
    // DefaultDiscountBox.
    static const std::array<BoxRule, kDefaultDiscountBoxes> rules = {{
        {{1, 0}, 0, "Discount must be in this format '99.9'. Please try again", ""},
        {{4, 0},
         52,
         "Discount must be in this format '99.9'. Please try again",
         "Discount must be 52% or greater. Please try again"},
        {{4, 1},
         60,
         "Discount must be in this format '99.9'. Please try again",
         "Discount must be 60% or greater. Please try again"},
        {{254, 0}, 0, "Discount must be in this format '99.9'.  Please try again.", ""},
    }};
    return rules[static_cast<std::size_t>(box)];
}

void findRow(AppState& state, const DefaultProfileRow& row) {
    // Stops here instead of letting the caller read or write whichever row was current before.
    if (!FindDiscountRecord(state, kDefaultProfileKey, row.region, row.ibob)) {
        throw DbError(kErrNoCurrentRecord,
                      "The discount row " +
                          describePricingKey({kDefaultProfileKey, row.region, row.ibob}) +
                          " is missing");
    }
}

}  // namespace

DefaultProfileRow DefaultProfileRowOf(DefaultDiscountBox box) {
    return ruleOf(box).row;
}

std::string DefaultDiscountText(AppState& state, DefaultDiscountBox box) {
    findRow(state, ruleOf(box).row);
    const DiscountTexts discounts = CurrentDiscounts(state);
    // A tiered row has no single number to show, so the marker text stands in; SaveDefaultProfile
    // recognises it and leaves the discount alone.
    return HasTieredDiscounts(discounts) ? kTierText : discounts[2];  // d5c
}

DefaultProfileTexts LoadDefaultProfile(AppState& state) {
    DefaultProfileTexts texts;
    for (int b = 0; b < kDefaultDiscountBoxes; ++b) {
        texts.discounts[static_cast<std::size_t>(b)] =
            DefaultDiscountText(state, static_cast<DefaultDiscountBox>(b));
        if (b == 0) texts.floor = CurrentFloor(state);  // still on the U.S. domestic row
    }
    return texts;
}

CheckedEntry CheckDefaultDiscount(DefaultDiscountBox box, const std::string& text) {
    // The marker passes unformatted, before the number rules could refuse it.
    if (text == kTierText) return {text, std::nullopt};
    const BoxRule& rule = ruleOf(box);
    CheckedEntry checked{FormatPct1(text), std::nullopt};
    if (checked.text == kBadPct1) {
        // The formatted text is returned even when refused, so here the caller gets kBadPct1 and
        // not what was typed.
        checked.refusal = DiscountRefusal{rule.formatMessage, kFormatTitle};
    } else if (rule.minimum > 0 && LeadingNumber(checked.text) < rule.minimum) {
        checked.refusal = DiscountRefusal{rule.lowMessage, kValueTitle};
    }
    return checked;
}

CheckedEntry CheckDefaultFloor(const std::string& text) {
    CheckedEntry checked{FormatPct2(text), std::nullopt};
    if (checked.text == kBadPct2) {
        checked.refusal =
            DiscountRefusal{"Floor must be in this format '99.99'.  Please try again", kFormatTitle};
    }
    return checked;
}

// All boxes are written under one change, committed after the last; a missing row throws out of
// the loop before the commit is reached.
void SaveDefaultProfile(AppState& state, const DefaultProfileTexts& texts) {
    PricingChange change(*state.db().dbTariff);
    for (int b = 0; b < kDefaultDiscountBoxes; ++b) {
        const std::string& discount = texts.discounts[static_cast<std::size_t>(b)];
        const DefaultProfileRow row = ruleOf(static_cast<DefaultDiscountBox>(b)).row;
        ProfileEditContext& edit = state.profileEdit;
        // Set for every box, also a tiered one that writes no discount, and left on the last box's
        // row afterwards.
        edit.Region = row.region;
        edit.Ibob = row.ibob;
        if (discount != kTierText) {
            findRow(state, row);
            WriteFlatDiscount(state, discount);
        }
        if (b == 0) {
            // Needed again because a tiered first box skips the findRow above, yet its floor is
            // still written.
            findRow(state, row);
            WriteDiscountFloor(state, texts.floor);
        }
    }
    change.commit();
}

}  // namespace tw
