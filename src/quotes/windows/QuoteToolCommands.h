#pragma once
// The quote window's tool commands that open windows of their own: the
// discount change (re-rated in place), the exchange rate, the rate table and
// printing.

#include <functional>

namespace tw {

struct AppState;
class DialogSeam;
class Prompter;
class QuoteSheet;
class frmQPO;

// reRateQuote rates the shipment again with the breaks' discounts
// (ComputeLinehaul) and rebuilds the sheet (ShowQuote) for the same entries.
void ConnectQuoteTools(frmQPO& window, AppState& state, QuoteSheet& sheet, Prompter& prompter,
                       DialogSeam& dialogs, std::function<void()> reRateQuote);

}  // namespace tw
