// Where the web page window goes for each page and setting value.

#include <gtest/gtest.h>

#include "quotes/BrowserPages.h"

namespace tw {
namespace {

struct Case {
    const char* home;
    const char* host;
    int page;
    const char* expected;  // "" when the window navigates nowhere
};

const Case kCases[] = {
    {"https://carrier.example/", "h", 0, "https://carrier.example/"},
    {"web/index.html", "h", 0, "file:///app/web/index.html"},  // under the app folder
    {"/srv/pages/index.html", "h", 0, "file:///srv/pages/index.html"},
    {"", "h", 0, ""},
    // A bare host: HTTPS for both pages.
    {"x", "carrier.example", 1, "https://carrier.example/en/tools_pricing/freight/fuel_surcharge"},
    {"x", "carrier.example/", 2,
     "https://carrier.example/webapp/rating_p_app/CurrencyExchange/"
     "currencyExchangeRates.jsp?dest=exchange"},
    // A host with its own scheme, as the bundled pages' router, as it stands.
    {"x", "file:///app/web/route.html?", 1,
     "file:///app/web/route.html?/en/tools_pricing/freight/fuel_surcharge"},
    {"x", "http://localhost:8080", 2,
     "http://localhost:8080/webapp/rating_p_app/CurrencyExchange/"
     "currencyExchangeRates.jsp?dest=exchange"},
    {"x", "", 1, ""},
    {"x", "carrier.example", 3, ""},
    {"x", "carrier.example", 255, ""},
};

TEST(BrowserPages, AddressOfEachPageFromTheSettings) {
    for (const Case& c : kCases) {
        const auto address =
            BrowserPageAddress(c.home, c.host, "/app/", static_cast<std::uint8_t>(c.page));
        EXPECT_EQ(address.value_or(""), c.expected)
            << "home '" << c.home << "' host '" << c.host << "' page " << c.page;
        EXPECT_EQ(address.has_value(), *c.expected != '\0');
    }
}

}  // namespace
}  // namespace tw
