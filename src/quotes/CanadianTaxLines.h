#pragma once
// The sales-tax lines of a quote within Canada and its total in Canadian
// funds, below the quote's last total line.

#include "quotes/QuoteContext.h"

namespace tw {

void ShowCanadianTaxes(QuoteContext& q);

}  // namespace tw
