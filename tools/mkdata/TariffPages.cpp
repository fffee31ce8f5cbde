/*
 * Fills the placeholders in the .htm pages of the application folder and rewrites those pages in
 * place. writeTariffPages loads both CSV files into one PageValues, then rebuilds each page piece
 * by piece, handing the text between the braces to fill, which looks up a service or setting and
 * formats it. Errors leave as exceptions, so the caller has to catch them. A filled page no longer
 * holds its placeholders, so a run with other charges needs fresh copies of the pages.
 */
#include "TariffPages.h"

#include "Csv.h"
#include "platform/numtext/NumText.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace mkdata {

namespace fs = std::filesystem;

namespace {

// One accessorial row. Zero stands for "not set" in two fields: no perCwt makes the service a flat
// charge, and no maximum drops the "Maximum" row.
struct Charges {
    double perCwt = 0;
    double minimum = 0;
    double maximum = 0;
};

std::string money(double amount) {
    return tw::FormatFixed(amount, "$##,##0.00");
}

std::string percent(double fraction) {
    return tw::DefaultText(fraction * 100) + "%";
}

std::string row(const std::string& appliesTo, const std::string& charge) {
    return "<tr><td>" + appliesTo + "</td><td>" + charge + "</td></tr>";
}

class PageValues {
public:
    explicit PageValues(const fs::path& tariffDir) {
        const CsvTable services = CsvTable::read(tariffDir / "accessorials.csv");
        for (std::size_t i = 0; i < services.size(); ++i) {
            // Names are the map key, so if two rows share a name the later one wins.
            m_services[services.at(i, "Name")] = {services.number(i, "per cwt"),
                                                  services.number(i, "Minimum"),
                                                  services.number(i, "maximum")};
        }
        const CsvTable settings = CsvTable::read(tariffDir / "settings.csv");
        // Values stay text here and become numbers only in setting(), so a setting that is not a
        // number does no harm until a page asks for it.
        for (std::size_t i = 0; i < settings.size(); ++i)
            m_settings[settings.at(i, "keyf")] = settings.at(i, "valuef");
    }

    std::string fill(const std::string& placeholder) const {
        const auto colon = placeholder.find(':');
        const auto bar = placeholder.rfind('|');
        // Tested first, and all that follows the 8 characters of the prefix is the name, even a
        // '|'.
        if (placeholder.rfind("charges:", 0) == 0)
            return chargeRows(service(placeholder.substr(8)));
        if (placeholder.rfind("setting:", 0) == 0 && bar != std::string::npos &&
            placeholder.substr(bar + 1) == "percent")
            return percent(setting(placeholder.substr(8, bar - 8)));
        // A colon rules this form out, so a "setting:" placeholder with a wrong or absent format
        // reaches the throw below instead of being looked up as a service.
        if (colon == std::string::npos && bar != std::string::npos) {
            const Charges& charges = service(placeholder.substr(0, bar));
            const std::string field = placeholder.substr(bar + 1);
            if (field == "percent") return percent(charges.perCwt);
            if (field == "per cwt") return money(charges.perCwt);
            if (field == "Minimum") return money(charges.minimum);
            if (field == "maximum") return money(charges.maximum);
        }
        throw std::runtime_error("unknown page placeholder {{" + placeholder + "}}");
    }

private:
    const Charges& service(const std::string& name) const {
        auto found = m_services.find(name);
        if (found == m_services.end())
            throw std::runtime_error("a page names the service '" + name +
                                     "', which accessorials.csv does not hold");
        return found->second;
    }
    double setting(const std::string& key) const {
        auto found = m_settings.find(key);
        if (found == m_settings.end())
            throw std::runtime_error("a page names the setting '" + key +
                                     "', which settings.csv does not hold");
        // std::stod throws when the text does not start with a number, which stops the run like an
        // unknown key does.
        return std::stod(found->second);
    }
    // As the quote charges them: the rate per 100 pounds with its minimum
    // and, when set, its maximum; a flat charge is its minimum.
    static std::string chargeRows(const Charges& c) {
        if (c.perCwt <= 0) return row("Per shipment", money(c.minimum));
        std::string rows =
            row("Per 100 pounds", money(c.perCwt)) + "\n" + row("Minimum", money(c.minimum));
        if (c.maximum > 0) rows += "\n" + row("Maximum", money(c.maximum));
        return rows;
    }

    std::map<std::string, Charges> m_services;
    std::map<std::string, std::string> m_settings;
};

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void writeTariffPages(const fs::path& dataDir, const fs::path& appDir) {
    const PageValues values(dataDir / "tariff");
    const fs::path pages = appDir / "Drelin199";
    if (!fs::is_directory(pages)) return;
    for (const auto& entry : fs::directory_iterator(pages)) {
        if (entry.path().extension() != ".htm") continue;
        const std::string page = readAll(entry.path());
        std::string filled;
        std::size_t at = 0;
        // Example: in "from {{A|Minimum}}." open is 5 and close is 16, so fill gets the 9
        // characters from 7 on, and the search resumes at 18. Inserted text is not searched again.
        for (std::size_t open; (open = page.find("{{", at)) != std::string::npos;) {
            const std::size_t close = page.find("}}", open);
            if (close == std::string::npos)
                throw std::runtime_error(entry.path().string() + ": a placeholder is not closed");
            filled +=
                page.substr(at, open - at) + values.fill(page.substr(open + 2, close - open - 2));
            at = close + 2;
        }
        // Still 0 only when no placeholder was found, since each one moves it at least 4 on; such
        // a page is left untouched.
        if (at == 0) continue;
        filled += page.substr(at);
        // Written only once the whole page is filled, so an exception from fill leaves this page
        // as it was, though pages handled earlier are already rewritten.
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << filled;
    }
}

}  // namespace mkdata
