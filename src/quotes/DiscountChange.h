#pragma once
// Trying another discount on the quote just shown: the percentage typed in
// the quote window replaces the discount of every weight break, and the
// shipment is rated and the quote rebuilt at once.

#include <functional>
#include <string>

namespace tw {

struct AppState;
class Prompter;

inline constexpr const char* kDiscountRangeMessage =
    "Discount must be between 0.1% and 99.9%.  Please try again.";
inline constexpr const char* kDiscountRangeTitle = "Data Entry Error";

enum class DiscountChangeOutcome {
    Applied,    // every break carries the new discount, the quote was re-rated
    Refused,    // out of range: the user was told, the old discount shows again
    NotApplied  // no change was asked for, or the shipment is charged at its floor
};

// discountBox is the text of the quote window's discount box, already holding
// the typed percentage. reRate rates the shipment again with the breaks'
// discounts and rebuilds the quote in place. Whenever the discount is not
// applied, the box shows the discount still in force again, so the quote and
// its printout never name a discount that was not used.
DiscountChangeOutcome ApplyQuoteDiscount(AppState& state, Prompter& prompter,
                                         std::string& discountBox,
                                         const std::function<void()>& reRate);

}  // namespace tw
