#pragma once
// A shipment started afresh on the main window's state, for a caller that
// types one shipment after another into the same state.

namespace tw {

struct AppState;

// Nothing verified, no picks, the offshore questions armed, the C.O.D.
// amount to be asked (as the main window's start arms it).
void StartFreshShipment(AppState& state);

}  // namespace tw
