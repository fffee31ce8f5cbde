#pragma once
// The Alaska surface charge, the Alaska part of OceanCharge.

namespace tw {

struct AppState;

// Rates the lines in use on the Alaska weight breaks from "AK Rates" and
// writes the rated breaks' rows (see OffshoreCharges.h, OceanCharge).
float alaskaSurfaceCharge(AppState& state);

}  // namespace tw
