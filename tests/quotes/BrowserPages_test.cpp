// Where the web page window goes for each page and setting value.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
    // A host that is a path names the bundled router relative to the
    // application folder, resolved at use; a host name with a path of its
    // own is still a web host.
    {"x", "web/route.html?", 1,
     "file:///app/web/route.html?/en/tools_pricing/freight/fuel_surcharge"},
    {"x", "web/route.html?", 2,
     "file:///app/web/route.html?/webapp/rating_p_app/CurrencyExchange/"
     "currencyExchangeRates.jsp?dest=exchange"},
    {"x", "/srv/web/route.html?", 1,
     "file:///srv/web/route.html?/en/tools_pricing/freight/fuel_surcharge"},
    {"x", "carrier.example/tariffs", 1,
     "https://carrier.example/tariffs/en/tools_pricing/freight/fuel_surcharge"},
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

TEST(BrowserPages, SearchPageFromItsSetting) {
    const struct {
        const char* setting;
        const char* expected;
    } cases[] = {
        {"web/search.html", "file:///app/web/search.html"},
        {"https://carrier.example/search", "https://carrier.example/search"},
        {"/srv/pages/search.html", "file:///srv/pages/search.html"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BrowserSearchAddress(c.setting, "/app/").value_or(""), c.expected)
            << "setting '" << c.setting << "'";
    }
}

// An application folder named relative to the working folder (as
// TOLLWISE_APP_DIR=build/app names it) still gives whole file addresses:
// "file://build/app/..." would name a host "build", not a file.
TEST(BrowserPages, RelativeApplicationFolderGivesWholeFileAddresses) {
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(
        BrowserPageAddress("web/index.html", "h", "build/app/", kBrowserHomePage).value_or(""),
        "file://" + here + "/build/app/web/index.html");
    EXPECT_EQ(BrowserPageAddress("x", "web/route.html?", "build/app/", kBrowserExchangeRatePage)
                  .value_or(""),
              "file://" + here + "/build/app/web/route.html?" + kExchangeRatePath);
    EXPECT_EQ(BrowserSearchAddress("web/search.html", "build/app/").value_or(""),
              "file://" + here + "/build/app/web/search.html");
}

}  // namespace
}  // namespace tw
