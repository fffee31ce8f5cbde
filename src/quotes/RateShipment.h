#pragma once
// The rating orchestrator: one complete rating of the current shipment from
// the main window's entries to the shown quote, and the re-ratings the quote
// window asks for. Each re-rating fills a fresh quote sheet and shows it in
// a fresh window after the earlier one has closed, so quote windows never
// nest.

#include "quotes/QuoteContext.h"

namespace tw {

class QuoteSheet;

// How a quote window was closed.
enum class QuoteOutcome {
    Done,       // Done, the Alt key, Esc or the window's frame
    ReRate,     // a service was added in its accessorial list
    Discounts,  // the Discounts command
};

// The windows the orchestrator opens. The main window implements it with
// frmQPO, frmCOD and the discount profile windows; tests script it.
class QuoteWindowHost : public CodAmountSource {
public:
    // Shows the filled quote modally; returns when it has closed.
    virtual QuoteOutcome ShowQuoteWindow(QuoteSheet& sheet) = 0;
    // The customer's discount profiles, after the quote has closed.
    virtual void ShowDiscountProfiles() = 0;
};

// Rates the shipment whose points, rate base, service days and line weights
// the Rate command has stored, and shows the quote until it is closed for
// good. A data fault is shown as an "Error" message and ends the rating.
void RateShipment(AppState& state, const ShipmentEntries& entries, Prompter& prompter,
                  QuoteWindowHost& host);

// The rating and the filled sheet without showing it (one pass of
// RateShipment, also used by tests and by printing). Throws DbError on a
// data fault.
void RateIntoSheet(AppState& state, const ShipmentEntries& entries, Prompter& prompter,
                   CodAmountSource& cod, QuoteSheet& sheet);

}  // namespace tw
