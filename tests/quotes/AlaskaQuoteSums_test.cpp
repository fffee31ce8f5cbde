// Alaska surface quotes of several lines on the generated sample tariff,
// built as the Rate command builds them. The surface charge is the sum of
// the line charges, added in double and made single once; the Alaska
// discount and the fuel surcharge taken of it show the cents that sum gives.
// 95024 to KETCHIKAN, not a military base: surface zone 5 ("AK Rates" z5),
// AK_Discount 10, and Ketchikan is a special fuel town (AK_SPECIAL_FSC 12).
// The discount is 10 / 100 x charge + 0.00001 to the cent, the beyond charge
// the charge less the discount to the cent, the bunker surcharge 12 % of the
// beyond charge to the cent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuoteHarness.h"
#include "support/SampleTariff.h"

namespace {

// The charge cell of the quote row titled so, or "" when there is none.
std::string chargeOf(const std::string& quote, const std::string& title) {
    const std::string label = "\"" + title + "\",\"";
    const std::size_t at = quote.find(label);
    if (at == std::string::npos) return "";
    const std::size_t from = at + label.size();
    return quote.substr(from, quote.find('"', from) - from);
}

struct SumCase {
    std::vector<std::pair<const char*, const char*>> lines;  // weight, class
    const char* landTotal;  // the land rows' total, as they show it
    const char* beyond;
    const char* bunker;
    const char* total;
    const char* arithmetic;
};

TEST(AlaskaQuoteSums, TheSurfaceChargeOfSeveralLinesIsMadeSingleOnce) {
    // clang-format off
    const std::vector<SumCase> cases = {
        {{{"45", "60"}, {"541", "125"}, {"2319", "50"}, {"5330", "400"}, {"3930", "200"}},
         "$3,049.70", "$25,931.20", "$3,111.74", "$32,092.64",
         "34.30 + 613.71 + 1683.59 + 19347.90 + 7132.95 = 28812.45057 in double (of the"
         " singles), single 28812.4512; discount 2881.245 + 0.00001 -> 2881.25; beyond"
         " 28812.4512 - 2881.25 = 25931.2012 -> 25931.20; bunker 12 % = 3111.744 -> 3111.74;"
         " total 3049.70 + 25931.20 + 3111.74 = 32092.64 (single by single 28812.4492 gives"
         " 2881.24, 25931.21, 3111.75 and 32092.67)"},
        {{{"385", "50"}, {"266", "70"}, {"1271", "100"}},
         "$383.07", "$2,288.57", "$274.63", "$2,946.27",
         "431.97 + 328.30 + 1782.58 = 2542.849945 in double (of the singles), single"
         " 2542.84985; discount 254.284985 + 0.00001 -> 254.28; beyond 2542.84985 - 254.28 ="
         " 2288.56985 -> 2288.57; bunker 12 % = 274.6284 -> 274.63; total 383.07 + 2288.57 +"
         " 274.63 = 2946.27 (single by single 2542.85010 gives 254.29 and 2288.56)"},
    };
    // clang-format on
    tw::test::SampleTariff sample;
    tw::QuoteHarness harness(sample.state());
    for (const SumCase& c : cases) {
        tw::QuoteRequest request;
        request.origin = "95024";
        request.dest = "KETCHIKAN, AK";
        request.military = false;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            request.lines[i].weight = c.lines[i].first;
            request.lines[i].cls = c.lines[i].second;
        }
        const std::string quote = harness.quote(request);
        EXPECT_EQ(chargeOf(quote, "TOTAL LAND CHARGES"), c.landTotal) << quote;
        EXPECT_EQ(chargeOf(quote, "BEYOND CHARGES"), c.beyond) << c.arithmetic;
        EXPECT_EQ(chargeOf(quote, "BUNKER SURCHARGE"), c.bunker) << c.arithmetic;
        EXPECT_EQ(chargeOf(quote, "TOTAL CHARGES"), c.total) << c.arithmetic;
    }
}

}  // namespace
