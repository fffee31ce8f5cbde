// Canadian sales taxes by province pair, with the tax rates as singles and
// each step's addend (or none) as the tariff states it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/AppState.h"
#include "engine/CanadianTaxes.h"

namespace tw {
namespace {

// Checks CanadianSalesTax by what it leaves behind: the amount, which it takes by reference and
// may round to cents, and the three taxes in the rating context of the AppState. The first test
// runs a table of province pairs with both ends in Canada, and the second takes shipments with an
// end elsewhere or not chosen. Each case gets a fresh state, and the arithmetic text serves only
// to label a failure.
struct Case {
    const char* from;
    const char* to;
    float amount;
    float amountAfter;
    float gst, qst, hst;
    const char* arithmetic;
};

AppState makeState() {
    // The paths name no real directory, so these tests rest on no data files.
    return AppState(AppPaths{"/nonexistent/", "/nonexistent/"});
}

TEST(CanadianSalesTax, EveryProvincePair) {
    const std::vector<Case> cases = {
        {"ON", "NS", 100.00f, 100.00f, 0, 0, 13.00f, "HST 100 x 0.13"},
        {"ON", "NS", 100.50f, 100.50f, 0, 0, 13.06f,
         "HST 100.50 x 0.13 held as a single is 13.0649996, no addend -> 13.06"},
        {"QC", "QC", 100.00f, 100.00f, 5.00f, 7.88f, 0,
         "GST 5.00 + 0.0001 -> 5.00; QST (100 + 5.00) x 0.075 = 7.875 + 0.0001 -> 7.88"},
        {"QC", "QC", 123.456f, 123.46f, 6.17f, 9.72f, 0,
         "123.46: GST 6.173 -> 6.17; QST 129.63 x 0.075 = 9.722 -> 9.72"},
        {"QC", "ON", 100.00f, 100.00f, 5.00f, 0, 0, "GST only"},
        {"ON", "QC", 100.00f, 100.00f, 5.00f, 0, 0, "GST only: QST needs both ends in Quebec"},
        {"ON", "PE", 100.00f, 100.00f, 5.00f, 0, 0, "Prince Edward Island takes the GST"},
        {"ON", "NL", 200.00f, 200.00f, 0, 0, 26.00f, "HST 200 x 0.13"},
        {"ON", "NF", 200.00f, 200.00f, 0, 0, 26.00f, "HST: NF is Newfoundland too"},
        {"BC", "NB", 50.00f, 50.00f, 0, 0, 6.50f, "HST 50 x 0.13"},
        {"NS", "ON", 80.00f, 80.00f, 4.00f, 0, 0, "only the destination decides: GST 80 x 0.05"},
        {"QC", "NS", 100.00f, 100.00f, 0, 0, 13.00f, "HST; no QST out of Quebec"},
        {"ON", "AB", 123.456f, 123.46f, 6.17f, 0, 0,
         "written back as 123.46 first; GST 123.46 x 0.05 = 6.173 -> 6.17"},
        {"ON", "AB", 0.10f, 0.10f, 0.01f, 0, 0, "0.10 x 0.05 = 0.005 + 0.0001 -> 0.01"},
    };
    for (const Case& c : cases) {
        AppState state = makeState();
        RatingContext& rating = state.rating;
        rating.Origin.Country = kCountryCanada;
        rating.Dest.Country = kCountryCanada;
        rating.Origin.State = c.from;
        rating.Dest.State = c.to;
        // Starting at 9, a tax expected to be 0 passes only if the call clears it, not merely
        // because it was never set.
        rating.Taxes = CanadianTaxes{9, 9, 9};
        float amount = c.amount;
        CanadianSalesTax(state, amount);
        const std::string label = std::string(c.from) + " to " + c.to + ": " + c.arithmetic;
        // EXPECT_FLOAT_EQ allows a few units in the last place, so a result need not match the
        // literal bit for bit.
        EXPECT_FLOAT_EQ(amount, c.amountAfter) << label;
        EXPECT_FLOAT_EQ(rating.Taxes.Gst, c.gst) << label;
        EXPECT_FLOAT_EQ(rating.Taxes.Qst, c.qst) << label;
        EXPECT_FLOAT_EQ(rating.Taxes.Hst, c.hst) << label;
    }
}

TEST(CanadianSalesTax, AShipmentNotWithinCanadaChangesNothing) {
    struct Ends {
        std::uint8_t from, to;
    };
    // Canada at one end is not enough, whichever end it is, and neither is a country not yet
    // chosen.
    for (const Ends ends : {Ends{kCountryUS, kCountryCanada}, Ends{kCountryCanada, kCountryUS},
                            Ends{kCountryCanada, kCountryNotChosen}}) {
        AppState state = makeState();
        state.rating.Origin = {.State = "ON", .Country = ends.from};
        state.rating.Dest = {.State = "NS", .Country = ends.to};
        // Three different values, none of them zero, so clearing or swapping the taxes would show.
        state.rating.Taxes = CanadianTaxes{1.5f, 2.5f, 3.5f};
        float amount = 123.456f;
        CanadianSalesTax(state, amount);
        // Compared exactly: the amount must not even be rounded to 123.46, as it is for a shipment
        // within Canada.
        EXPECT_EQ(amount, 123.456f) << int(ends.from) << "/" << int(ends.to);
        EXPECT_EQ(state.rating.Taxes.Gst, 1.5f);
        EXPECT_EQ(state.rating.Taxes.Qst, 2.5f);
        EXPECT_EQ(state.rating.Taxes.Hst, 3.5f);
    }
}

}  // namespace
}  // namespace tw
