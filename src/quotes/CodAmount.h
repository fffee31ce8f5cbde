#pragma once
// A C.O.D. amount belongs to the shipment it was given for. Besides at start
// and when the picks change, it is asked again when the shipment changed
// since it was given (origin, destination, or any line's class, density or
// weight); a re-rating of the same shipment (a discount change, Canadian
// funds, Rate again with nothing changed) charges it unasked. A stored bill
// is a shipment of its own and is asked its own amount.

#include "quotes/RateChecks.h"

namespace tw {

struct AppState;
struct GivenShipment;
struct QuoteState;

// The shipment the Rate command is about to rate: the points the rating
// state holds and the lines as the boxes read.
GivenShipment ShipmentAsGiven(const AppState& state, const EntryTexts& classes,
                              const EntryTexts& weights, const EntryTexts& densities);

// Arms the question when the shipment is not the one the amount was given
// for, and notes the shipment the next amount is for.
void MatchCodAmountToShipment(QuoteState& quote, const GivenShipment& shipment);

// A shipment that is not the main window's: its amount is asked afresh,
// with no earlier amount offered.
void AskOwnCodAmount(QuoteState& quote);

}  // namespace tw
