#pragma once
// The charges beyond the mainland gateway of an Alaska, Hawaii or Puerto
// Rico shipment, one row each, and their total with the land charges.

#include "quotes/QuoteContext.h"

namespace tw {

void ShowBeyondCharges(QuoteContext& q);

}  // namespace tw
