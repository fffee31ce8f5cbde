#pragma once
// Yes-or-no tests of whether a point can be served in the ordinary way. None
// shows a message or writes shared state: the callers word the refusal or
// add the charge.

#include <string>

namespace tw {

struct AppState;

// Neither code is listed in IndPts (both are direct points, so the
// guaranteed service may be sold). The second code (the destination) is
// sought first; when it is listed the first is not looked at.
bool NeitherZipInIndPts(AppState& state, const std::string& firstCode,
                        const std::string& secondCode);
// The "HCDR" accessorial (High Cost Delivery Regions) applies to the code:
// every British Columbia postal code, ZIPs listed in HCDRS235, and every ZIP
// beginning 124, 127 or 941.
bool IsHCDRZip(AppState& state, const std::string& code);
// An Alaska ZIP in delivery zone 99, the special-service zone.
bool IsAlaskaSpecialZone(AppState& state, const std::string& zip);
// One of the Hawaii ZIPs served only by special arrangement (whole-text
// comparison, no table).
bool IsHawaiiSpecialServiceZip(const std::string& zip);

}  // namespace tw
