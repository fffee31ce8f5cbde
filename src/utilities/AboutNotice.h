#pragma once
// What the About window says: the version setting and the notice on how far
// the program's charges bind the carrier.

#include <string>

namespace tw {

struct AppState;

// VERSION_currver, "13.3.0" when the settings table has no such key.
std::string AboutVersion(AppState& state);
// The notice naming the rates-effective date.
std::string AboutNotice(const std::string& effectiveDate);

}  // namespace tw
