// The density calculator's volume: inches to cubic feet.

#include <gtest/gtest.h>

#include "quotes/OceanVolume.h"

namespace tw {
namespace {

// The text is compared exactly, so its digits count too: 53.33333 stops at seven significant
// digits, and a whole volume is "1" with no decimal point.
TEST(OceanVolume, CubicFeetFromInches) {
    struct Case {
        const char* h;
        const char* w;
        const char* d;
        // nullopt when any one box counts as zero: the result is then no text at all, not "0".
        std::optional<std::string> expected;
        // Printed only when a case fails; nothing checks it against the result.
        const char* arithmetic;
    };
    const Case cases[] = {
        {"48", "40", "48", "53.33333", "40/12 x 48/12 x 48/12 = 3.333333 x 4 x 4"},
        {"12", "12", "12", "1", "1 x 1 x 1"},
        {"40.5", "12", "24", "6.75", "1 x 3.375 x 2"},
        {"H", "40", "48", std::nullopt, "a box left at its letter counts as 0"},
        {"48", "0", "48", std::nullopt, "a zero dimension"},
        {"48", "40", "", std::nullopt, "an empty box"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OceanVolumeText(c.h, c.w, c.d), c.expected)
            << c.h << " x " << c.w << " x " << c.d << ": " << c.arithmetic;
    }
}

}  // namespace
}  // namespace tw
