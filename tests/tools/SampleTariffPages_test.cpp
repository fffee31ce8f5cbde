// The generated sample tariff agrees with what it shows: the tariff item
// pages quote the charges of `accessorials` and `tblConfig` that a quote
// charges, each city of the rate sheets' list is priced in the base zone
// whose points list holds it, and the help names the keys that work.

#include "TariffFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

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

// Each service of `accessorials` against the page of its tariff item: a rate
// per 100 pounds shows as "Per 100 pounds", "Minimum" and (when set)
// "Maximum"; a flat charge (no rate) as "Per shipment" at its minimum. The
// C.O.D. rate is a share of the C.O.D. amount, the guaranteed service's
// charge a share of the linehaul (`G!_percentage`).
TEST_F(SampleTariffPages, ItemPagesQuoteTheChargesOfTheTables) {
    const std::map<std::string, std::string> itemOf = {
        {"C.O.D.", "206"},
        {"Construction site delivery", "201"},
        {"Halvorn GUARANTEED!", "200"},
        {"Hazardous materials", "232"},
        {"HCDR", "235"},
        {"Inside pickup and delivery", "216"},
        {"Liftgate service", "218"},
        {"Notify before delivery", "221"},
        {"Residential delivery", "224"},
        {"Single shipment", "230"},
        {"Sort and segregate", "222"},
    };
    const auto services =
        rows("SELECT Name, \"per cwt\", Minimum, maximum FROM accessorials ORDER BY Name");
    ASSERT_EQ(services.size(), itemOf.size());
    for (const auto& service : services) {
        const std::string& name = service[0];
        SCOPED_TRACE(name);
        ASSERT_TRUE(itemOf.count(name)) << "a service without its tariff item";
        const double perCwt = std::stod(service[1]);
        const double minimum = std::stod(service[2]);
        const double maximum = std::stod(service[3]);
        auto page = chargeRows(itemOf.at(name));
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
                std::regex_match(surcharge, m, std::regex(R"(([0-9.]+)% of the linehaul charges)")))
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
// whose points include the city itself.
TEST_F(SampleTariffPages, EachRateSheetCityIsPricedInItsOwnZone) {
    const auto cities = rows("SELECT city, state, zip FROM basezone00");
    ASSERT_GT(cities.size(), 100u);
    std::set<std::string> seen;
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
    }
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
