/*
 * Decides when the C.O.D. amount must be asked again, by comparing the shipment about to be rated
 * with the one noted in the quote.
 */
#include "quotes/CodAmount.h"

#include "engine/AppState.h"
#include "platform/numtext/TextParts.h"

namespace tw {

static_assert(std::tuple_size_v<decltype(GivenShipment::lines)> == kEntryLines);

GivenShipment ShipmentAsGiven(const AppState& state, const EntryTexts& classes,
                              const EntryTexts& weights, const EntryTexts& densities) {
    const RatingContext& rc = state.rating;
    GivenShipment shipment{rc.Origin.PostalCode, rc.Dest.PostalCode, rc.Offshore.BeyondZip, {}};
    for (int i = 0; i < kEntryLines; ++i) {
        const std::string weight = trimBlanks(weights[i]);
        // A line without a weight stays empty, so a class or density typed there does not count as
        // a change.
        if (weight.empty()) continue;
        shipment.lines[i] = {trimBlanks(classes[i]), trimBlanks(densities[i]), weight};
    }
    return shipment;
}

void MatchCodAmountToShipment(QuoteState& quote, const GivenShipment& shipment) {
    if (quote.CodShipment == shipment) return;
    // CodAmount is kept here, unlike in AskOwnCodAmount, which clears it.
    quote.AskCodAmount = true;
    quote.CodShipment = shipment;
}

void AskOwnCodAmount(QuoteState& quote) {
    quote.AskCodAmount = true;
    quote.CodAmount.reset();
    quote.CodShipment.reset();
}

}  // namespace tw
