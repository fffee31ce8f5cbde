#pragma once
// The quote builder: turns the rating of the current shipment into the rows
// of the quote sheet, then hands the row counter to the charge lines, the
// beyond charges and the guaranteed-service offer.

#include <cstdint>
#include <string>

#include "quotes/QuoteContext.h"

namespace tw {

// What the quote window shows when it is loaded for a quote: the two points,
// the rates-effective date, the service standard, and whether the rate
// table can be opened (not for an Alaska, Hawaii or Puerto Rico
// destination). Clears the discount-change request.
void LoadQuoteSheet(QuoteContext& q);

// Fills the sheet from the rating (mode 0 from a quote, 1 from a bill of
// lading; both fill it alike). Every run starts from a freshly laid-out
// sheet, so nothing of an earlier run on the same sheet is left standing.
void ShowQuote(QuoteContext& q, std::uint8_t mode);

// The service standard caption: for the quote window (target non-zero) on
// two lines, for the main window (target 0) on one line after a "»".
std::string ShowServiceStandard(std::uint8_t days, std::uint8_t target);

}  // namespace tw
