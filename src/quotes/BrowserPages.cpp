#include "quotes/BrowserPages.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/AppPaths.h"
#include "engine/Settings.h"

namespace tw {

namespace {

// "https:", "mailto:" and alike; a one-letter "scheme" is a drive letter.
bool hasScheme(const std::string& address) {
    const auto colon = address.find(':');
    if (colon == std::string::npos || colon < 2) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
        if (i == 0 && !std::isalpha(c)) return false;
    }
    return true;
}

// A local path as a file address: absolute as it stands, relative under the
// application folder.
std::string fileAddress(const std::string& path, const std::string& appPath) {
    if (!path.empty() && path.front() == '/') return "file://" + path;
    // A file address has no relative form: an application folder named
    // relative to the working folder (TOLLWISE_APP_DIR=build/app) is taken
    // from there.
    std::string folder = appPath;
    std::error_code failed;
    const std::filesystem::path here = std::filesystem::current_path(failed);
    if ((folder.empty() || folder.front() != '/') && !failed) folder = (here / folder).string();
    return "file://" + folder + path;
}

// A host setting that names a local file rather than a web host: an
// absolute path, one that begins with "./" or "../", or one whose first
// part has no "." (a folder of the application folder such as
// "web/route.html?", where a host name reads "carrier.example/...").
bool isLocalPath(const std::string& host) {
    if (host.front() == '/' || host.rfind("./", 0) == 0 || host.rfind("../", 0) == 0) return true;
    const std::size_t firstPart = host.find_first_of("/?");
    if (firstPart == std::string::npos) return false;  // a bare host name
    return host.substr(0, firstPart).find('.') == std::string::npos;
}

// A page setting: an address with its scheme as it stands, a path as a file.
std::optional<std::string> pageAddress(const std::string& setting, const std::string& appPath) {
    if (setting.empty()) return std::nullopt;
    if (hasScheme(setting)) return setting;
    return fileAddress(setting, appPath);
}

}  // namespace

std::optional<std::string> BrowserPageAddress(const std::string& homePage, const std::string& host,
                                              const std::string& appPath, std::uint8_t page) {
    if (page == kBrowserHomePage) return pageAddress(homePage, appPath);
    if (page != kBrowserFuelSurchargePage && page != kBrowserExchangeRatePage) return std::nullopt;
    if (host.empty()) return std::nullopt;
    const std::string path =
        page == kBrowserFuelSurchargePage ? kFuelSurchargePath : kExchangeRatePath;
    std::string base = host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.find("://") != std::string::npos) return base + path;
    // The bundled pages' router, named relative to the application folder
    // so that a copied folder keeps its pages.
    if (isLocalPath(base)) return fileAddress(base, appPath) + path;
    // The carrier's pages are fetched over HTTPS only, the fuel surcharge
    // page included, so that the figures the user copies cannot be altered
    // on the way.
    return "https://" + base + path;
}

std::optional<std::string> BrowserPageAddress(AppState& state, std::uint8_t page) {
    return BrowserPageAddress(GetConfigValue(state, "WEB_HomePage", ""),
                              GetConfigValue(state, "WEB_Host", ""), AppPath(state), page);
}

std::optional<std::string> BrowserSearchAddress(const std::string& searchPage,
                                                const std::string& appPath) {
    return pageAddress(searchPage, appPath);
}

std::optional<std::string> BrowserSearchAddress(AppState& state) {
    return BrowserSearchAddress(GetConfigValue(state, "WEB_SearchPage", ""), AppPath(state));
}

}  // namespace tw
