#pragma once
// The Rate command's checks and the steps between them, in the command's
// order, on what the main window holds when Rate is pressed: both points
// verified, the guaranteed service only between direct points, a served
// lane, the commodity lines, the ocean volume of a Hawaii or Puerto Rico
// shipment. A shipment that passes has its rate base, line weights and
// service days stored, ready for rating; a shipment other than the one the
// C.O.D. amount was given for has the amount asked again. The main window
// and the quote harness both go through here, so they cannot drift apart.

#include <optional>
#include <string>

#include "quotes/RateChecks.h"

namespace tw {

struct AppState;

// Runs the checks and stores the shipment; returns the first refusal.
// Throws DbError on a data fault.
std::optional<RateRefusal> PrepareShipment(AppState& state, const EntryTexts& classes,
                                           const EntryTexts& weights, const EntryTexts& densities,
                                           const std::string& oceanVolume);

}  // namespace tw
