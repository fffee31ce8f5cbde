#include "quotes/DiscountChange.h"

#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {
// The breaks a discount change sets: the minimum charge and the ten weight
// breaks.
constexpr int kLastDiscountedBreak = 10;
}  // namespace

DiscountChangeOutcome ApplyQuoteDiscount(AppState& state, Prompter& prompter,
                                         std::string& discountBox,
                                         const std::function<void()>& reRate) {
    RatingContext& rating = state.rating;
    const std::string& inForce = rating.Breaks[state.quote.ChosenBreak].DiscountPercent.text();
    if (!state.quote.DiscountChangeRequested || rating.Totals.FloorApplied) {
        discountBox = inForce;
        return DiscountChangeOutcome::NotApplied;
    }
    const NumberText typed(discountBox);
    if (typed.number() < 0.1 || typed.number() > 99.9) {
        prompter.ShowMessage(kDiscountRangeMessage, kStyleOk, kDiscountRangeTitle);
        discountBox = inForce;
        return DiscountChangeOutcome::Refused;
    }
    // The text itself goes into the breaks; the rating reads its number.
    for (int b = 0; b <= kLastDiscountedBreak; ++b) rating.Breaks[b].DiscountPercent = typed;
    reRate();
    return DiscountChangeOutcome::Applied;
}

}  // namespace tw
