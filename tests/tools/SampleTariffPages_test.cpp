// The generated sample tariff agrees with what it shows: the quick
// reference, the tariff item pages and the charges of `accessorials` and
// `tblConfig` that a quote charges say the same, each city of the rate
// sheets' list is priced in the base zone whose points list holds it, and
// the help names the keys that work.

#include "TariffFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "utilities/QuickReference.h"

namespace tw::test {
namespace {

class SampleTariffPages : public ::testing::Test {
protected:
    TariffFiles files;

    std::vector<std::vector<std::string>> rows(const std::string& sql,
                                               const std::string& key = "") {
        SQLite::Statement query(files.db(), sql);
        if (!key.empty()) query.bind(1, key);
        std::vector<std::vector<std::string>> out;
        while (query.executeStep()) {
            std::vector<std::string> row;
            for (int i = 0; i < query.getColumnCount(); ++i)
                row.push_back(query.getColumn(i).getString());
            out.push_back(row);
        }
        return out;
    }
    // The charges table of an item page: "applies to" -> "charge".
    std::map<std::string, std::string> chargeRows(const std::string& item) {
        const std::string page = readWholeFile(files.app() / "Drelin199" / (item + ".htm"));
        const std::regex row("<tr><td>([^<]*)</td><td>([^<]*)</td></tr>");
        std::map<std::string, std::string> out;
        for (std::sregex_iterator it(page.begin(), page.end(), row), end; it != end; ++it)
            out[(*it)[1].str()] = (*it)[2].str();
        return out;
    }
};

// "$1,234.50" as a number; -1 when the text is not a dollar amount.
double dollars(const std::string& text) {
    std::smatch m;
    if (!std::regex_match(text, m, std::regex(R"(\$([0-9,]+\.[0-9]{2}))"))) return -1;
    std::string digits = m[1].str();
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    return std::stod(digits);
}

// Each service of `accessorials`, the tariff item that describes it and the
// row of the quick reference that quotes it.
struct ServiceRefs {
    const char* name;
    const char* item;
    QuickRefPage page;
    const char* quickRefRow;
};
const ServiceRefs kServices[] = {
    {"C.O.D.", "206", QuickRefPage::AD, "C.O.D."},
    {"Construction site delivery", "201", QuickRefPage::AD, "Construction Site, etc."},
    {"Halvorn GUARANTEED!", "200", QuickRefPage::AD, "Halvorn Guaranteed Service"},
    {"Hazardous materials", "232", QuickRefPage::EL, "Hazardous Materials"},
    {"HCDR", "235", QuickRefPage::EL, "High Cost Delivery Regions Surcharge"},
    {"Inside pickup and delivery", "216", QuickRefPage::EL, "Inside Pickup and Delivery"},
    {"Liftgate service", "218", QuickRefPage::EL, "Lift Gate Service"},
    {"Notify before delivery", "221", QuickRefPage::MR, "Notification Prior to Delivery"},
    {"Residential delivery", "224", QuickRefPage::SZ, "Residential Delivery"},
    {"Single shipment", "230", QuickRefPage::SZ, "Single Shipments"},
    {"Sort and segregate", "222", QuickRefPage::SZ, "Sorting or Segregating"},
};

const ServiceRefs* refsOf(const std::string& name) {
    for (const ServiceRefs& refs : kServices)
        if (name == refs.name) return &refs;
    return nullptr;
}

// Every text of a quick reference row, joined by "; ".
std::string quickRefTexts(const QuickRefRow& row) {
    std::string joined;
    for (const auto& line : row.lines)
        for (const QuickRefText& text : line) joined += text.text + "; ";
    return joined;
}

const QuickRefRow* quickRefRow(QuickRefPage page, const std::string& service) {
    for (const QuickRefRow& row : QuickReferencePage(page).rows)
        if (row.service == service) return &row;
    return nullptr;
}

// The first number of the text that the pattern's group 1 holds; 0 when the
// pattern is not found (the quick reference names no such amount).
double firstAmount(const std::string& text, const char* pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return 0;
    return std::stod(m[1].str());
}

// The figures of a text: amounts of money ("$7.00", "55.00"), percentages
// ("1.5%") and cents ("11 cents"), each as its kind and its value in
// hundredths. Plain counts (miles, feet, days, item numbers) are not figures.
using Figure = std::pair<char, long long>;
std::set<Figure> figuresOf(const std::string& text) {
    const std::regex number(R"((\$)?([0-9][0-9,]*(\.[0-9]+)?)(%| cents)?)");
    std::set<Figure> figures;
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
        const std::smatch& m = *it;
        std::string digits = m[2].str();
        digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
        const long long hundredths = std::llround(std::stod(digits) * 100);
        if (m[4].str() == "%")
            figures.insert({'%', hundredths});
        else if (m[4].matched)
            figures.insert({'c', hundredths});
        else if (m[1].matched || m[3].matched)
            figures.insert({'$', hundredths});
    }
    return figures;
}

std::string describe(const Figure& figure) {
    const std::string value = std::to_string(figure.second / 100) + "." +
                              std::to_string(figure.second % 100 / 10) +
                              std::to_string(figure.second % 10);
    if (figure.first == '%') return value + "%";
    if (figure.first == 'c') return value + " cents";
    return "$" + value;
}

// A page's text without its tags.
std::string pageText(const std::filesystem::path& page) {
    return std::regex_replace(readWholeFile(page), std::regex("<[^>]*>"), " ");
}

// Each service of `accessorials` against the page of its tariff item: a rate
// per 100 pounds shows as "Per 100 pounds", "Minimum" and (when set)
// "Maximum"; a flat charge (no rate) as "Per shipment" at its minimum. The
// C.O.D. rate is a share of the C.O.D. amount, the guaranteed service's
// charge a share of the net charges (`G!_percentage`), as the quote charges it.
TEST_F(SampleTariffPages, ItemPagesQuoteTheChargesOfTheTables) {
    const auto services =
        rows("SELECT Name, \"per cwt\", Minimum, maximum FROM accessorials ORDER BY Name");
    ASSERT_EQ(services.size(), std::size(kServices));
    for (const auto& service : services) {
        const std::string& name = service[0];
        SCOPED_TRACE(name);
        const ServiceRefs* refs = refsOf(name);
        ASSERT_NE(refs, nullptr) << "a service without its tariff item";
        const double perCwt = std::stod(service[1]);
        const double minimum = std::stod(service[2]);
        const double maximum = std::stod(service[3]);
        auto page = chargeRows(refs->item);
        std::smatch m;
        if (name == "C.O.D.") {
            const std::string fee = page.count("C.O.D. fee") ? page.at("C.O.D. fee") : "";
            ASSERT_TRUE(std::regex_match(
                fee, m, std::regex(R"(([0-9.]+)% of the C\.O\.D\. amount; (\$[0-9.,]+) minimum)")))
                << fee;
            EXPECT_DOUBLE_EQ(std::stod(m[1].str()) / 100, perCwt);
            EXPECT_DOUBLE_EQ(dollars(m[2].str()), minimum);
        } else if (name == "Halvorn GUARANTEED!") {
            const auto share = rows("SELECT valuef FROM tblConfig WHERE keyf = 'G!_percentage'");
            ASSERT_EQ(share.size(), 1u);
            const std::string surcharge = page.count("Surcharge") ? page.at("Surcharge") : "";
            ASSERT_TRUE(
                std::regex_match(surcharge, m, std::regex(R"(([0-9.]+)% of the net charges)")))
                << surcharge;
            EXPECT_DOUBLE_EQ(std::stod(m[1].str()) / 100, std::stod(share[0][0]));
        } else if (perCwt > 0) {
            EXPECT_DOUBLE_EQ(dollars(page["Per 100 pounds"]), perCwt);
            EXPECT_DOUBLE_EQ(dollars(page["Minimum"]), minimum);
            if (maximum > 0)
                EXPECT_DOUBLE_EQ(dollars(page["Maximum"]), maximum);
            else
                EXPECT_FALSE(page.count("Maximum")) << page["Maximum"];
            EXPECT_FALSE(page.count("Per shipment")) << page["Per shipment"];
        } else {
            EXPECT_DOUBLE_EQ(dollars(page["Per shipment"]), minimum);
            EXPECT_FALSE(page.count("Per 100 pounds")) << page["Per 100 pounds"];
        }
    }
}

// The quick reference's texts are the tariff's own; the rows of
// `accessorials` and `tblConfig` carry their figures wherever the table can
// hold them: the rate per 100 pounds ("$5.50/CWT"), the minimum ("$117.00
// minimum", "$15.50 Min", or the flat "$20.00 per shipment"), the maximum
// ("$64.50 Max"), the C.O.D. percentage and the guaranteed service's share.
TEST_F(SampleTariffPages, TablesCarryTheQuickReferenceCharges) {
    const auto share = rows("SELECT valuef FROM tblConfig WHERE keyf = 'G!_percentage'");
    ASSERT_EQ(share.size(), 1u);
    for (const ServiceRefs& refs : kServices) {
        SCOPED_TRACE(refs.name);
        const QuickRefRow* row = quickRefRow(refs.page, refs.quickRefRow);
        ASSERT_NE(row, nullptr) << "the quick reference has no row " << refs.quickRefRow;
        const std::string text = quickRefTexts(*row);
        SCOPED_TRACE(text);
        if (std::string(refs.name) == "Halvorn GUARANTEED!") {
            EXPECT_DOUBLE_EQ(firstAmount(text, R"(([0-9.]+)% surcharge)") / 100,
                             std::stod(share[0][0]));
            continue;
        }
        const auto stored = rows(
            "SELECT \"per cwt\", Minimum, maximum FROM accessorials WHERE Name = ?", refs.name);
        ASSERT_EQ(stored.size(), 1u);
        const double perCwt = std::string(refs.name) == "C.O.D."
                                  ? firstAmount(text, R"(([0-9.]+)% of COD amount)") / 100
                                  : firstAmount(text, R"(\$([0-9.]+)/CWT)");
        double minimum = firstAmount(text, R"(\$([0-9.]+) *(?:minimum|Min\b))");
        if (minimum == 0)
            minimum = firstAmount(text, R"(\$([0-9.]+) per (?:shipment|notification))");
        const double maximum = firstAmount(text, R"(\$([0-9.]+) *(?:maximum|Max\b))");
        EXPECT_FLOAT_EQ(std::stof(stored[0][0]), static_cast<float>(perCwt)) << "per cwt";
        EXPECT_FLOAT_EQ(std::stof(stored[0][1]), static_cast<float>(minimum)) << "Minimum";
        EXPECT_FLOAT_EQ(std::stof(stored[0][2]), static_cast<float>(maximum)) << "maximum";
    }
}

// Every figure of every quick reference row stands on the page of the
// tariff item the row opens, so the two never quote different charges.
TEST_F(SampleTariffPages, ItemPagesHoldEveryQuickReferenceFigure) {
    std::size_t checked = 0;
    for (QuickRefPage quickPage :
         {QuickRefPage::AD, QuickRefPage::EL, QuickRefPage::MR, QuickRefPage::SZ}) {
        for (const QuickRefRow& row : QuickReferencePage(quickPage).rows) {
            const std::string item = std::to_string(row.item);
            SCOPED_TRACE(row.service + " (item " + item + ")");
            const std::set<Figure> onPage =
                figuresOf(pageText(files.app() / "Drelin199" / (item + ".htm")));
            const std::set<Figure> quoted = figuresOf(quickRefTexts(row));
            for (const Figure& figure : quoted)
                EXPECT_TRUE(onPage.count(figure)) << describe(figure) << " is not on the page";
            checked += quoted.size();
        }
    }
    EXPECT_GT(checked, 60u);
}

// The quote doubles the fuel percentage from 20,000 lb; the fuel item and
// the help's fuel page say so.
TEST_F(SampleTariffPages, FuelPagesSayThePercentageDoublesFrom20000Lb) {
    const std::regex doubling(R"(20,000 lb[^.<]*doubles|doubles[^.<]*20,000 lb)");
    for (const auto& page :
         {files.app() / "Drelin199" / "120.htm", files.app() / "help" / "30.htm"})
        EXPECT_TRUE(std::regex_search(readWholeFile(page), doubling)) << page;
}

// No page is left with a placeholder the generator did not fill.
TEST_F(SampleTariffPages, NoPlaceholderIsLeft) {
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(files.app() / "Drelin199")) {
        if (entry.path().extension() != ".htm") continue;
        ++pages;
        EXPECT_EQ(readWholeFile(entry.path()).find("{{"), std::string::npos) << entry.path();
    }
    EXPECT_GT(pages, 60);
}

// Every city of the rate sheets' list is listed once, and the sheet prices it
// (its first city point, else its first rural point, by name and province)
// in the base zone its points list shows: the zone of its basezone00 row,
// whose points include the city itself. Every base zone of can3 has such a
// city, so a sheet can price each zone: downtown Toronto (M5A) and downtown
// Calgary (T2A) as well as the zones where Toronto and Calgary begin.
TEST_F(SampleTariffPages, EachRateSheetCityIsPricedInItsOwnZone) {
    const auto cities = rows("SELECT city, state, zip FROM basezone00");
    ASSERT_GT(cities.size(), 100u);
    std::set<std::string> seen;
    std::set<std::string> pricedZones;
    const std::string zoneOf = "SELECT basezone FROM can3 WHERE postcode = ?";
    for (const auto& city : cities) {
        const std::string entry = city[0] + ", " + city[1];
        SCOPED_TRACE(entry + " (" + city[2] + ")");
        EXPECT_TRUE(seen.insert(entry).second) << "listed twice";
        const auto listed = rows(zoneOf, city[2]);
        ASSERT_EQ(listed.size(), 1u);
        const std::string listZone = listed[0][0];
        std::string firstPoint;
        for (const char* table : {"can_cities", "can_rural"}) {
            const auto found =
                rows(std::string("SELECT zip FROM ") + table + " WHERE city = ?1 AND Province = '" +
                         city[1] + "' ORDER BY city, rowid LIMIT 1",
                     city[0]);
            if (!found.empty()) {
                firstPoint = found[0][0];
                break;
            }
        }
        ASSERT_FALSE(firstPoint.empty()) << "in neither points table";
        const auto priced = rows(zoneOf, firstPoint.substr(0, 3));
        ASSERT_EQ(priced.size(), 1u) << firstPoint;
        EXPECT_EQ(priced[0][0], listZone) << "priced from " << firstPoint;
        const auto points = rows(
            "SELECT COUNT(*) FROM (SELECT city, zip FROM can_cities UNION ALL "
            "SELECT city, zip FROM can_rural) WHERE city = ?1 AND substr(zip, 1, 3) IN "
            "(SELECT postcode FROM can3 WHERE basezone = '" +
                listZone + "')",
            city[0]);
        EXPECT_NE(points[0][0], "0") << "not among its zone's points";
        if (priced[0][0] == listZone) pricedZones.insert(listZone);
    }
    const auto zones = rows("SELECT DISTINCT basezone FROM can3 ORDER BY basezone");
    ASSERT_GT(zones.size(), 100u);
    for (const auto& zone : zones)
        EXPECT_TRUE(pricedZones.count(zone[0])) << "base zone " << zone[0] << " has no city";
}

// The help tells a clerk to rate with the Alt key on its own; no page names
// an Alt+letter combination, which never rates.
TEST_F(SampleTariffPages, HelpNamesTheLoneAltKey) {
    const std::regex combination(R"(Alt[-+][A-Za-z0-9])");
    int naming = 0;
    for (const auto& entry : std::filesystem::directory_iterator(files.app() / "help")) {
        const std::string page = readWholeFile(entry.path());
        EXPECT_FALSE(std::regex_search(page, combination)) << entry.path();
        if (page.find("Alt key on its own") != std::string::npos) ++naming;
    }
    EXPECT_GT(naming, 0);
}

}  // namespace
}  // namespace tw::test
