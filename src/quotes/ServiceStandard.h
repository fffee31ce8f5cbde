#pragma once
// The wording of a lane's service standard (transit days).

#include <cstdint>
#include <string>

namespace tw {

// "1 Day", otherwise the number followed by " Days" ("0 Days", "3 Days").
std::string ServiceDaysText(std::uint8_t days);
// The main window's service-standard caption.
std::string MainWindowServiceCaption(std::uint8_t days);

}  // namespace tw
