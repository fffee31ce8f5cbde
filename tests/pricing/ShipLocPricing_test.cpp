// A shipping location added through the pricing tables prices the next
// quote: rated once as a third party, the same shipment rated again after
// the location is added shows the location's discount and net charge.

#include <gtest/gtest.h>

#include "engine/Discounts.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "platform/numtext/NumText.h"
#include "pricing/PricingTables.h"
#include "pricing/ShippingLocations.h"
#include "quotes/RateShipment.h"
#include "support/QuoteFixture.h"
#include "support/SampleTariff.h"

namespace tw {
namespace {

using Rows = std::vector<std::array<std::string, 4>>;

class ShipLocPricingTest : public ::testing::Test {
protected:
    // What the main window leaves for the orchestrator: both points looked
    // up (their shipping-location flags as the tables say), the lane's
    // rate base and days, the weight and class as typed.
    void enter(const std::string& origin, const std::string& dest, const std::string& weight,
               const std::string& cls) {
        RatingContext& rc = s.rating;
        rc.Origin.PostalCode = origin;
        rc.Dest.PostalCode = dest;
        ASSERT_TRUE(LookupZip(s, origin, 0)) << origin;
        ASSERT_TRUE(LookupZip(s, dest, 1)) << dest;
        RefreshShipLocFlags(s);
        rc.Lane.RateBase = static_cast<std::int32_t>(LeadingNumber(
            ReadRateBase(s, LaneRecordNumber(rc.Origin.GridIndex, rc.Dest.GridIndex))));
        rc.Lane.ServiceDays = GetServiceDays(s, origin, dest);
        for (int i = 0; i < 5; ++i) rc.Lines[i].Weight = i == 0 ? weight : "";
        entries.classes = {cls, "", "", "", ""};
    }
    Rows rate() {
        QuoteSheet sheet;
        RateIntoSheet(s, entries, prompter, cod, sheet);
        last = sheet;
        return test::SheetTexts(sheet);
    }

    test::SampleTariff tariff;
    AppState& s = tariff.state();
    ShipmentEntries entries;
    test::ScriptedPrompter prompter;
    test::FixedCodAmount cod;
    QuoteSheet last;
};

// 1200 lb of class 100 from Chicago (606, a PLT location once added) to
// Dallas (TX, in PMD: the location's region 2), rated at the 1,000 lb
// break: 12 cwt x 59.19 = 710.28 gross either way; only the discount row
// changes.
TEST_F(ShipLocPricingTest, ALocationAddedPricesTheNextQuote) {
    struct Quote {
        const char* discount;
        const char* saves;
        const char* net;
        const char* arithmetic;
    };
    const Quote thirdParty = {"47.5", "$337.38", "$372.90",
                              "ALL 1 0 at 1,000 lb: 710.28 x .475 = 337.383; 710.28 - 337.38"};
    const Quote outbound = {"40.0", "$284.11", "$426.17",
                            "606 2 0, DISC_USADefault: 710.28 x .40 = 284.112; 710.28 - 284.11"};
    const auto check = [this](const Quote& q) {
        const Rows rows = rate();
        ASSERT_GE(rows.size(), 3u) << test::DumpRows(rows);
        EXPECT_EQ(rows[0][3], "$710.28") << q.arithmetic;
        EXPECT_EQ(last.discountText, q.discount) << q.arithmetic;
        EXPECT_EQ(rows[1][3], q.saves) << q.arithmetic << "\n" << test::DumpRows(rows);
        EXPECT_EQ(rows[2][2], "Net Charges");
        EXPECT_EQ(rows[2][3], q.net) << q.arithmetic;
    };

    enter("60601", "75201", "1200", "100");
    ASSERT_FALSE(s.rating.Origin.IsShipLoc);
    check(thirdParty);

    ASSERT_EQ(AddShippingLocation(s, "606"), AddLocationResult::Added);
    enter("60601", "75201", "1200", "100");
    ASSERT_TRUE(s.rating.Origin.IsShipLoc);
    check(outbound);
    EXPECT_EQ(s.rating.Totals.Floor, "61.00");  // the row's floor: FLOOR_jointline

    // The region's own floor prices the shipment, not the settings'.
    ASSERT_TRUE(FindDiscountRecord(s, "606", 2, 0));
    WriteDiscountFloor(s, "88.00");
    rate();
    EXPECT_EQ(s.rating.Totals.Floor, "88.00");

    // Deleted, the location no longer prices: the default profile again.
    DeleteShippingLocation(s, "606");
    enter("60601", "75201", "1200", "100");
    EXPECT_FALSE(s.rating.Origin.IsShipLoc);
    check(thirdParty);
}

// Dallas to Chicago: the location is the destination, so its inbound row
// of the origin's region (TX: 2) prices the shipment. The reverse lane has
// no lane factor: 12 cwt x 58.90 = 706.80.
TEST_F(ShipLocPricingTest, TheInboundRowPricesShipmentsToTheLocation) {
    ASSERT_EQ(AddShippingLocation(s, "606"), AddLocationResult::Added);
    ASSERT_TRUE(FindDiscountRecord(s, "606", 2, 1));
    WriteFlatDiscount(s, "33.0");
    enter("75201", "60601", "1200", "100");
    ASSERT_TRUE(s.rating.Dest.IsShipLoc);
    const Rows rows = rate();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0][3], "$706.80");
    EXPECT_EQ(last.discountText, "33.0");
    EXPECT_EQ(rows[1][3], "$233.24");  // 706.80 x .33 = 233.244
    EXPECT_EQ(rows[2][3], "$473.56");  // 706.80 - 233.24
}

}  // namespace
}  // namespace tw
