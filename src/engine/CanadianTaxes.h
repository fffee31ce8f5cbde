#pragma once
// Canadian sales taxes on a quote between two Canadian points: the federal
// GST, the harmonized HST in its place for shipments into Newfoundland and
// Labrador, New Brunswick or Nova Scotia, and the Quebec QST on shipments
// within Quebec, charged on the amount plus the GST.

namespace tw {

struct AppState;

// For a Canadian domestic shipment: brings the amount to the cent in place
// and sets RatingContext.Taxes from it. For any other shipment it changes
// neither the amount nor the taxes.
void CanadianSalesTax(AppState& state, float& amount);

}  // namespace tw
