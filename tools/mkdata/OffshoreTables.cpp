// Zones: every Alaska and Puerto Rico ZIP gets a zone; the places named in
// data/tariff (ak_zones2.csv, ak_zones.csv, pr_zones.csv, hi_zones2.csv)
// override the rule.
// - Alaska: by ZIP prefix, 995 zone 1, 996 zone 2, 997 zone 3, 998 and 999 zone 5
//   (zone 4, the air zones 101 and up and the special zone 99 come only from
//   the named places).
// - Puerto Rico: by distance from San Juan, zone 1 within 10 miles, 2 within
//   25, 3 within 40, 4 within 60, else 5.
// Alaska surface rates, per zone and class, in cents: a minimum and five
// break rates falling with weight, rising with zone and class.

#include "OffshoreTables.h"

#include "Csv.h"
#include "TableWriter.h"

#include <cmath>
#include <set>

namespace mkdata {

namespace fs = std::filesystem;

namespace {

int alaskaZoneByPrefix(const std::string& zip) {
    const std::string prefix = zip.substr(0, 3);
    if (prefix == "995") return 1;
    if (prefix == "996") return 2;
    if (prefix == "997") return 3;
    return 5;
}

int puertoRicoZoneByDistance(const UsZip& zip) {
    const double miles = greatCircleMiles(18.4655, -66.1057, zip.lat, zip.lon);
    if (miles < 10) return 1;
    if (miles < 25) return 2;
    if (miles < 40) return 3;
    if (miles < 60) return 4;
    return 5;
}

std::map<std::string, std::string> zoneOverrides(const std::vector<fs::path>& files) {
    std::map<std::string, std::string> zones;
    for (const fs::path& file : files) {
        const CsvTable csv = CsvTable::read(file, true);
        for (std::size_t i = 0; i < csv.size(); ++i)
            zones[trim(csv.at(i, "zip"))] = trim(csv.at(i, "zone"));
    }
    return zones;
}

void writeAlaskaRates(SQLite::Database& db) {
    static const char* const kClasses[] = {"50",   "55", "60",   "65", "70",
                                           "77.5", "85", "92.5", "100"};
    constexpr double kBreakShare[5] = {1.00, 0.85, 0.72, 0.62, 0.55};
    TableWriter rates(
        db, "AK Rates",
        {"zonekey", "zone", "class", "minchg", "brk1", "brk2", "brk3", "brk4", "brk5"});
    for (int zone = 1; zone <= 5; ++zone) {
        for (const char* cls : kClasses) {
            const double classShare = 0.6 + 0.4 * std::stod(cls) / 100.0;
            const double base = (9000 + 1500 * zone) * classShare;
            Row row{"z" + std::to_string(zone) + "c" + cls, std::to_string(zone), cls,
                    std::to_string(15000 + 2500 * zone)};
            for (double share : kBreakShare)
                row.push_back(std::to_string(std::lround(base * share)));
            rates.add(row);
        }
    }
}

}  // namespace

void writeOffshoreZones(SQLite::Database& db, const Tariff& tariff, const fs::path& handDir) {
    const auto alaska = zoneOverrides({handDir / "ak_zones2.csv", handDir / "ak_zones.csv"});
    const auto hawaii = zoneOverrides({handDir / "hi_zones2.csv"});
    const auto puertoRico = zoneOverrides({handDir / "pr_zones.csv"});

    TableWriter akZones(db, "AK Zones", {"zip", "zone"});
    TableWriter prZones(db, "PR Delvy zones", {"zip", "city", "zone"});
    std::set<std::string> listed;
    for (const UsZip& zip : tariff.usZips) {
        if (zip.state == "AK") {
            auto found = alaska.find(zip.zip);
            akZones.add({zip.zip, found != alaska.end()
                                      ? found->second
                                      : std::to_string(alaskaZoneByPrefix(zip.zip))});
            listed.insert(zip.zip);
        } else if (zip.state == "PR") {
            auto found = puertoRico.find(zip.zip);
            prZones.add({zip.zip, zip.city,
                         found != puertoRico.end()
                             ? found->second
                             : std::to_string(puertoRicoZoneByDistance(zip))});
        }
    }
    // Named Alaska places whose ZIP the city list lacks still get a zone.
    for (const auto& [zip, zone] : alaska) {
        if (!listed.count(zip)) akZones.add({zip, zone});
    }
    TableWriter hiZones(db, "HI Zones", {"zip", "zone"});
    for (const auto& [zip, zone] : hawaii) hiZones.add({zip, zone});
    writeAlaskaRates(db);
}

}  // namespace mkdata
