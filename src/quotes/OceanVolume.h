#pragma once
// The volume in cubic feet of a shipment measured in inches, as the density
// calculator writes it for ocean-going shipments.

#include <optional>
#include <string>

namespace tw {

// The leading numbers of the three texts are the height, width and depth in
// inches; the volume (W/12 x H/12 x D/12, single precision) as a number's
// plain text ("53.33333"), or nothing when a dimension is not above 0.
std::optional<std::string> OceanVolumeText(const std::string& height, const std::string& width,
                                           const std::string& depth);

}  // namespace tw
