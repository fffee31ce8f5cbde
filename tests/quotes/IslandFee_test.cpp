// The island delivery fee of 92.50: charged to the Canadian island base
// zones C0A, C0B, C1A, C1B, C1C, C1E and C1N (by the destination's rating
// code) and to the listed island ZIPs; their neighbours pay none.

#include <gtest/gtest.h>

#include "quotes/QuoteChargeLines.h"
#include "support/QuoteFixture.h"

namespace tw {
namespace {

using test::QuoteFixture;

struct IslandCase {
    const char* postalCode;
    const char* ratingCode;
    bool charged;
};

TEST(IslandDeliveryFee, TheIslandZonesAndZipsPayIt) {
    const IslandCase cases[] = {
        {"C0A1A0", "C0A", true},  {"C0B1A0", "C0B", true},  {"C1A1A1", "C1A", true},
        {"C1B1A1", "C1B", true},  {"C1C1A1", "C1C", true},  {"C1E1A1", "C1E", true},
        {"C1N1A1", "C1N", true},  {"C0C1A0", "C0C", false}, {"C1D1A1", "C1D", false},
        {"C1M1A1", "C1M", false}, {"C2A1A1", "C2A", false}, {"B0A1A0", "B0A", false},
        {"98070", "980", true},   {"02554", "025", true},   {"98071", "980", false},
        {"02555", "025", false},
    };
    for (const IslandCase& c : cases) {
        QuoteFixture f;
        f.usLane();
        RatingContext& rc = f.state().rating;
        rc.Dest.PostalCode = c.postalCode;
        rc.Dest.RatingCode = c.ratingCode;
        f.netChargesOf(1200, 100.00f);
        const auto rows = f.surchargeLines(100.00f);
        std::string fee;
        for (const auto& r : rows)
            if (r[2] == "Island Delivery Fee") fee = r[3];
        EXPECT_EQ(fee, c.charged ? "$92.50" : "") << c.postalCode << " (" << c.ratingCode << ")";
        EXPECT_FLOAT_EQ(f.state().quote.IslandFee, c.charged ? 92.50f : 0.0f) << c.postalCode;
        // 100.00 net + 92.50
        EXPECT_FLOAT_EQ(f.state().quote.TotalCharges, c.charged ? 192.50f : 100.00f)
            << c.postalCode;
    }
}

}  // namespace
}  // namespace tw
