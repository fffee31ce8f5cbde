#pragma once
// The offer of the carrier's guaranteed service, in the quote's two offer
// lines, when the shipment could take it and the user has not picked it.

#include "quotes/QuoteContext.h"

namespace tw {

void ShowGuaranteedQuote(QuoteContext& q);

}  // namespace tw
