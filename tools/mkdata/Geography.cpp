/*
 * Loads place lists into the tariff, then derives rating codes and Canadian postal points from
 * them. Loading passes through maps keyed by code, which removes duplicates and leaves the lists
 * in code order; the grouping, zone naming and subscripts further down depend on that order.
 * Places must be loaded before either forming step, and both steps append to the tariff, so each
 * is meant to run once.
 */
#include "Geography.h"

#include "Csv.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

namespace mkdata {

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kOffshoreStates = {"AK", "HI", "PR"};
const std::set<std::string> kProvinces = {"AB", "BC", "MB", "NB", "NL", "NS", "NT",
                                          "NU", "ON", "PE", "QC", "SK", "YT"};

// Province codes the hand-made tables may use besides the current ones.
std::string provinceOf(const std::string& code) {
    // Both spellings must give one province, or the areas of a single province would fall into
    // separate groups.
    return code == "NF" ? std::string("NL") : code;
}

void loadStates(const fs::path& geoDir, Tariff& tariff) {
    const CsvTable table = CsvTable::read(geoDir / "states.csv");
    for (std::size_t i = 0; i < table.size(); ++i) {
        tariff.states.push_back(
            {trim(table.at(i, "name")), trim(table.at(i, "code")), trim(table.at(i, "region"))});
    }
    if (tariff.states.size() < 60 || tariff.states.size() > 61)
        throw std::runtime_error("the state list must have 60 or 61 rows");
}

// The town an area's place name stands for. A rural area's name is its
// district with the main town in brackets ("WESTERN ALBERTA (JASPER)"); an
// urban area's is the city with a quarter ("DOWNTOWN TORONTO (CN TOWER)",
// "HALIFAX UPPER HARBOUR", "REGINA SOUTHEAST").
std::string cityOfArea(const std::string& place, bool rural) {
    const auto open = place.find(" (");
    // With several towns in the brackets, the first one before a slash is taken: "(A/B)" gives A.
    if (rural && open != std::string::npos) {
        std::string town = place.substr(open + 2);
        town = town.substr(0, town.find_first_of("/)"));
        return trim(town);
    }
    static const std::set<std::string> kQuarters = {
        "NORTH",     "SOUTH",     "EAST",  "WEST",        "CENTRAL",  "NORTHEAST", "NORTHWEST",
        "SOUTHEAST", "SOUTHWEST", "INNER", "OUTER",       "UPPER",    "LOWER",     "NE",
        "NW",        "SE",        "SW",    "MID-CENTRAL", "DOWNTOWN", "PROVINCIAL"};
    // Without a bracket, open is npos and substr takes the whole name. The quarter words are
    // matched in capitals, which the caller supplies.
    std::istringstream words(place.substr(0, open));
    std::vector<std::string> kept;
    for (std::string word; words >> word;) {
        // A quarter word is skipped before the town and ends the name after it: "HALIFAX UPPER
        // HARBOUR" keeps HALIFAX and stops at UPPER, so HARBOUR is never reached.
        if (kQuarters.count(word)) {
            if (kept.empty()) continue;  // "DOWNTOWN TORONTO", "WEST TORONTO"
            break;
        }
        kept.push_back(word);
    }
    std::string city;
    for (const std::string& word : kept) city += (city.empty() ? "" : " ") + word;
    // A name made up of quarter words alone would leave nothing, so it is kept as it stands.
    return city.empty() ? trim(place.substr(0, open)) : city;
}

void loadUsZips(const fs::path& geoDir, const fs::path& tariffDir, Tariff& tariff) {
    std::set<std::string> known;
    for (const StateRow& s : tariff.states) known.insert(s.code);
    std::map<std::string, UsZip> zips;
    auto add = [&](const CsvTable& table) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            UsZip zip{trim(table.at(i, "zip")), upper(trim(table.at(i, "city"))),
                      upper(trim(table.at(i, "state"))), table.number(i, "lat"),
                      table.number(i, "lon")};
            if (zip.zip.size() != 5) continue;
            // Offshore states pass even when the state list lacks them, because lanes to them are
            // still priced through a gateway.
            if (!known.count(zip.state) && !kOffshoreStates.count(zip.state)) continue;
            zips[zip.zip] = zip;  // later files (the hand-made points) win
        }
    };
    add(CsvTable::read(geoDir / "us_zips.csv"));
    add(CsvTable::read(tariffDir / "us_points.csv"));
    const CsvTable leftOut = CsvTable::read(tariffDir / "us_left_out.csv");
    // Removal comes after both files are merged, so a ZIP listed here is dropped even if it is
    // also a hand-made point.
    for (std::size_t i = 0; i < leftOut.size(); ++i) zips.erase(trim(leftOut.at(i, "zip")));
    for (auto& [key, zip] : zips) tariff.usZips.push_back(zip);
}

void loadCanada(const fs::path& geoDir, const fs::path& tariffDir, Tariff& tariff) {
    std::map<std::string, CaPlace> areas;
    std::map<std::string, CaPlace> codes;
    auto place = [](const CsvTable& table, std::size_t i, const std::string& codeColumn,
                    const std::string& cityColumn) {
        std::string code = upper(table.at(i, codeColumn));
        // "T0E 1E0" becomes "T0E1E0", so codes written with and without the space meet under one
        // key.
        code.erase(std::remove(code.begin(), code.end(), ' '), code.end());
        return CaPlace{code, upper(trim(table.at(i, cityColumn))),
                       upper(trim(table.at(i, "province"))), table.number(i, "lat"),
                       table.number(i, "lon")};
    };
    const CsvTable fsa = CsvTable::read(geoDir / "ca_fsa.csv");
    for (std::size_t i = 0; i < fsa.size(); ++i) {
        CaPlace area = place(fsa, i, "fsa", "place");
        // A zero as second character marks a rural area, whose town is read from the brackets.
        area.city = cityOfArea(area.city, area.code[1] == '0');
        if (area.code.size() == 3) areas[area.code] = area;
    }
    for (const CsvTable& table : {CsvTable::read(geoDir / "ca_postal.csv", true),
                                  CsvTable::read(tariffDir / "ca_points.csv")}) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            CaPlace code = place(table, i, "postal", "city");
            if (code.code.size() != 6) continue;
            // The hand-made points are read second and replace a listed code of the same name.
            codes[code.code] = code;
            const std::string fsaCode = code.code.substr(0, 3);
            // A postal code whose area is not listed creates that area from its own city and
            // position; otherwise the code would belong to no base zone. Later codes of the same
            // area leave it unchanged.
            if (!areas.count(fsaCode)) {
                CaPlace area = code;
                area.code = fsaCode;
                area.province = provinceOf(code.province);
                areas[fsaCode] = area;
            }
        }
    }
    for (auto& [key, area] : areas) tariff.caAreas.push_back(area);
    for (auto& [key, code] : codes) tariff.caCodes.push_back(code);
}

// The state that most of a group's places lie in; ties go to the first seen.
template <typename Places>
std::string majorityState(const Places& places) {
    std::map<std::string, int> count;
    std::string best;
    for (const auto& p : places) {
        const int n = ++count[p.state];
        // The leader changes only when another state overtakes it. For TX, OK, OK, TX the answer
        // is OK, the first to reach two.
        if (best.empty() || n > count[best]) best = p.state;
    }
    return best;
}

}  // namespace

bool isOffshoreState(const std::string& state) {
    return kOffshoreStates.count(state) > 0;
}
bool isCanadianProvince(const std::string& state) {
    return kProvinces.count(state) > 0;
}

// Haversine distance; the arguments are in degrees and 3958.8 is the Earth's mean radius in miles.
// One degree of latitude along a meridian comes to about 69.1 miles.
double greatCircleMiles(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kRadians = 3.14159265358979323846 / 180.0;
    const double dLat = (lat2 - lat1) * kRadians;
    const double dLon = (lon2 - lon1) * kRadians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) * std::sin(dLon / 2) *
                         std::sin(dLon / 2);
    return 3958.8 * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

std::string Tariff::regionOfState(const std::string& state) const {
    // The list is asked first, so a region given there wins over both fallbacks below.
    for (const StateRow& s : states) {
        if (s.code == state) return s.region;
    }
    if (isCanadianProvince(state)) return "PNQ";
    return state;  // AK, HI, PR: served only through their gateways
}

void loadGeography(const fs::path& dataDir, Tariff& tariff) {
    const fs::path geoDir = dataDir / "geo";
    const fs::path tariffDir = dataDir / "tariff";
    // States come first, because loadUsZips drops ZIPs whose state is neither listed nor offshore.
    loadStates(geoDir, tariff);
    loadUsZips(geoDir, tariffDir, tariff);
    loadCanada(geoDir, tariffDir, tariff);
}

namespace {

// The pointers lead into tariff.caAreas, so that vector must not change while a group is in use. A
// group holds at least one area, which makes front() valid.
struct AreaGroup {
    std::string province;
    std::vector<const CaPlace*> areas;
};

// Canadian sortation areas form base zones: the areas of one province that
// share their first two characters (a city, or a province's rural areas).
// When the matrices have too few subscripts left, neighbouring groups of a
// province merge, the smallest pair first.
std::vector<AreaGroup> groupAreas(const Tariff& tariff, std::size_t budget) {
    std::map<std::pair<std::string, std::string>, AreaGroup> byKey;
    for (const CaPlace& area : tariff.caAreas) {
        const std::string province = provinceOf(area.province);
        auto& group = byKey[{province, area.code.substr(0, 2)}];
        group.province = province;
        group.areas.push_back(&area);
    }
    std::vector<AreaGroup> groups;
    for (auto& [key, group] : byKey) groups.push_back(group);
    // The map ordered the groups by province. Sorting by first area code makes neighbours in the
    // list neighbours in code order, and a merge keeps the earlier group's first code.
    std::sort(groups.begin(), groups.end(), [](const AreaGroup& a, const AreaGroup& b) {
        return a.areas.front()->code < b.areas.front()->code;
    });
    while (groups.size() > budget) {
        std::size_t best = groups.size();
        for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
            if (groups[i].province != groups[i + 1].province) continue;
            // The first test also keeps groups[best] from being read before a pair has been found.
            // With sizes 3, 1 and 2 in one province and a budget of 2, the pairs total 4 and 3, so
            // the last two merge. Equal totals go to the earlier pair.
            if (best == groups.size() ||
                groups[i].areas.size() + groups[i + 1].areas.size() <
                    groups[best].areas.size() + groups[best + 1].areas.size())
                best = i;
        }
        // No neighbouring groups share a province, so nothing more can merge and the budget cannot
        // be met.
        if (best == groups.size()) throw std::runtime_error("too many Canadian base zones");
        auto& into = groups[best].areas;
        into.insert(into.end(), groups[best + 1].areas.begin(), groups[best + 1].areas.end());
        groups.erase(groups.begin() + static_cast<long>(best) + 1);
    }
    return groups;
}

}  // namespace

void formRatingCodes(Tariff& tariff) {
    std::map<std::string, std::vector<const UsZip*>> byPrefix;
    for (const UsZip& zip : tariff.usZips) byPrefix[zip.zip.substr(0, 3)].push_back(&zip);

    for (const auto& [prefix, zips] : byPrefix) {
        RatingCode code;
        code.code = prefix;
        std::vector<UsZip> copies;
        // majorityState reads members from values, not pointers, hence the copies.
        for (const UsZip* z : zips) copies.push_back(*z);
        code.state = majorityState(copies);
        code.region = tariff.regionOfState(code.state);
        // A plain average of the positions, in which every ZIP counts the same whatever its size.
        for (const UsZip* z : zips) {
            code.lat += z->lat / static_cast<double>(zips.size());
            code.lon += z->lon / static_cast<double>(zips.size());
        }
        // The code's main place: the city most of its ZIPs name.
        std::map<std::string, int> count;
        for (const UsZip* z : zips) {
            // As in majorityState, a city must overtake the leader, so on equal counts the first
            // to reach that count stays.
            if (++count[z->city] > count[code.city] || code.city.empty()) code.city = z->city;
        }
        code.places = static_cast<int>(zips.size());
        tariff.codes.push_back(code);
    }
    // Equality is refused too, which leaves at least one subscript for Canada and keeps the
    // subtraction below from reaching zero or wrapping around.
    if (tariff.codes.size() >= static_cast<std::size_t>(kMatrixSide))
        throw std::runtime_error("too many ZIP prefixes for the matrices");

    // Canada gets whatever the US prefixes leave: with 900 prefixes and a side of 1053, up to 153
    // base zones.
    for (const AreaGroup& group : groupAreas(tariff, kMatrixSide - tariff.codes.size())) {
        RatingCode code;
        code.canadian = true;
        code.code = group.areas.front()->code;  // a base zone is named after its first area
        code.state = group.province;
        code.region = "PNQ";
        std::map<std::string, int> count;  // the zone's main place: its most frequent town
        for (const CaPlace* area : group.areas) {
            if (++count[area->city] > count[code.city] || code.city.empty()) code.city = area->city;
        }
        for (const CaPlace* area : group.areas) {
            code.lat += area->lat / static_cast<double>(group.areas.size());
            code.lon += area->lon / static_cast<double>(group.areas.size());
            code.fsas.push_back(area->code);
            // This is how a postal code finds its zone: zoneOfFirstPoint looks up its first three
            // characters here.
            tariff.baseZoneOf[area->code] = code.code;
        }
        code.places = static_cast<int>(group.areas.size());
        tariff.codes.push_back(code);
    }

    // Subscripts run from 1 in code order; the last code takes 1053 so both
    // ends of the matrices belong to real codes.
    for (std::size_t i = 0; i < tariff.codes.size(); ++i) {
        tariff.codes[i].subscript = static_cast<int>(i) + 1;
        tariff.codeIndex[tariff.codes[i].code] = static_cast<int>(i);
    }
    // Only the subscript moves; codeIndex still gives the place in the vector. With 1000 codes the
    // last has index 999 and subscript 1053, and subscripts 1000 to 1052 belong to no code.
    tariff.codes.back().subscript = kMatrixSide;
}

// Known postal codes are entered first and the areas then fill only the gaps, so a listed place is
// not displaced by its area's general name. Urban keys may carry several cities, while a whole
// rural code carries one.
void formCanadianPoints(Tariff& tariff) {
    std::set<std::pair<std::string, std::string>> cityRows;
    std::map<std::string, CaRow> ruralRows;
    for (const CaPlace& code : tariff.caCodes) {
        if (code.code[1] == '0') {
            ruralRows[code.code] = {code.code, code.city, code.province};
        } else {
            // T2P1J9 in CALGARY, AB is stored as T2P1 with "CALGARY|AB"; further codes with the
            // same key and city collapse into that row.
            cityRows.insert({code.code.substr(0, 4), code.city + "|" + code.province});
        }
    }
    for (const CaPlace& area : tariff.caAreas) {
        const std::string province = provinceOf(area.province);
        if (area.code[1] == '0') {
            // Each rural area gets these two codes under its own town unless they are already
            // listed.
            for (const char* unit : {"1A0", "2B0"}) {
                const std::string code = area.code + unit;
                if (!ruralRows.count(code)) ruralRows[code] = {code, area.city, province};
            }
        } else {
            // An urban area covers all ten fourth characters, so every key from T2P0 to T2P9 has a
            // row.
            for (char digit = '0'; digit <= '9'; ++digit) {
                const std::string key = area.code + digit;
                bool listed = false;
                // An empty string sorts before any city, so lower_bound lands on the first row of
                // the key if there is one.
                for (auto it = cityRows.lower_bound({key, ""});
                     it != cityRows.end() && it->first == key; ++it)
                    listed = true;
                if (!listed) cityRows.insert({key, area.city + "|" + province});
            }
        }
    }
    // Rows leave in key order, which zoneOfFirstPoint needs, since it takes the first row of a
    // city as its first point.
    for (const auto& [key, cityProvince] : cityRows) {
        const auto bar = cityProvince.find('|');
        tariff.canCities.push_back(
            {key, cityProvince.substr(0, bar), cityProvince.substr(bar + 1)});
    }
    for (const auto& [key, row] : ruralRows) tariff.canRural.push_back(row);
}

}  // namespace mkdata
