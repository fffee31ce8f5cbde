#pragma once
// The quote's total in Canadian funds, added as one row under the quote.

#include "quotes/QuoteContext.h"

namespace tw {

struct AppState;
class QuoteSheet;

// Adds the row once per quote. Refuses a quote within Canada; with the rate
// at par asks whether to set it and returns true when the user says yes
// (the caller then opens the exchange-rate window); no row is added then.
bool ShowCanadianFunds(AppState& state, QuoteSheet& sheet, Prompter& prompter);

}  // namespace tw
