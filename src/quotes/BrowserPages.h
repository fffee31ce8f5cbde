#pragma once
// The three carrier pages the web page window can open, and where they are.

#include <cstdint>
#include <optional>
#include <string>

namespace tw {

struct AppState;

inline constexpr std::uint8_t kBrowserHomePage = 0;
inline constexpr std::uint8_t kBrowserFuelSurchargePage = 1;
inline constexpr std::uint8_t kBrowserExchangeRatePage = 2;

inline constexpr const char* kFuelSurchargePath = "/en/tools_pricing/freight/fuel_surcharge";
inline constexpr const char* kExchangeRatePath =
    "/webapp/rating_p_app/CurrencyExchange/currencyExchangeRates.jsp?dest=exchange";

// The address of a page: the home page is the WEB_HomePage setting (a path
// without a scheme names a file, relative to the application folder); the
// fuel surcharge and exchange rate pages are the WEB_Host setting followed
// by their paths. A host with its own scheme is used as it stands; a host
// that is a path (the bundled pages' router "web/route.html?") names a file,
// relative to the application folder; a bare host name is always reached
// over HTTPS. An empty setting or any other page number has no address.
// Relative paths are resolved here, at use, so a moved or copied
// application folder keeps its pages.
std::optional<std::string> BrowserPageAddress(AppState& state, std::uint8_t page);

// The same from the setting values themselves; appPath ends in "/".
std::optional<std::string> BrowserPageAddress(const std::string& homePage, const std::string& host,
                                              const std::string& appPath, std::uint8_t page);

// The carrier's search page, the WEB_SearchPage setting, read as the home
// page is; none when the setting is empty.
std::optional<std::string> BrowserSearchAddress(AppState& state);
std::optional<std::string> BrowserSearchAddress(const std::string& searchPage,
                                                const std::string& appPath);

}  // namespace tw
