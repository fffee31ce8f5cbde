/*
 * Turns three dimension texts into a volume text, converting each to feet before multiplying.
 */
#include "quotes/OceanVolume.h"

#include "platform/numtext/NumText.h"

namespace tw {

std::optional<std::string> OceanVolumeText(const std::string& height, const std::string& width,
                                           const std::string& depth) {
    const auto h = static_cast<float>(LeadingNumber(height));
    const auto w = static_cast<float>(LeadingNumber(width));
    const auto d = static_cast<float>(LeadingNumber(depth));
    // Written as a negated test so that a NaN is refused too.
    if (!(h > 0 && w > 0 && d > 0)) return std::nullopt;
    const float wFeet = w / 12.0f;
    const float hFeet = h / 12.0f;
    const float dFeet = d / 12.0f;
    // 48 by 48 by 40 inches is 4 x 4 x 3.333333, or 53.33333.
    const float volume = wFeet * hFeet * dFeet;
    return DefaultText(volume);
}

}  // namespace tw
