#include "BaseZoneCities.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace mkdata {

namespace {

using CityKey = std::pair<std::string, std::string>;  // city, province

// The province an area is counted under, as its base zone has it.
std::string provinceOf(const CaPlace& area) {
    return area.province == "NF" ? std::string("NL") : area.province;
}

// The base zone a city's first point falls in: the first city row of that
// name and province (rows stand in code order), else the first rural row.
// This is how a rate sheet finds a city.
std::map<CityKey, std::string> zoneOfFirstPoint(const Tariff& tariff) {
    std::map<CityKey, std::string> zone;
    auto note = [&](const std::vector<CaRow>& rows, std::map<CityKey, std::string>& into) {
        for (const CaRow& row : rows) {
            auto found = tariff.baseZoneOf.find(row.zip.substr(0, 3));
            if (found != tariff.baseZoneOf.end())
                into.emplace(CityKey{row.city, row.province}, found->second);
        }
    };
    note(tariff.canCities, zone);
    std::map<CityKey, std::string> rural;
    note(tariff.canRural, rural);
    for (const auto& [key, ruralZone] : rural) zone.emplace(key, ruralZone);
    return zone;
}

// The towns of one zone as its sortation areas name them: the towns that
// name most areas of the province first (a city that spreads over
// several zones is listed in the zone of its first point rather than left
// out), then the zone's main place, then by how many of its own areas name
// them (ties to the first seen). An area of post office boxes ("TORONTO STN
// A PO BOXES ...") names no town a freight clerk would pick.
std::vector<std::string> townsOfZone(const std::map<std::string, const CaPlace*>& areas,
                                     const std::map<CityKey, int>& countryWide,
                                     const RatingCode& code) {
    std::map<std::string, int> count;
    std::vector<std::string> seen;
    for (const std::string& fsa : code.fsas) {
        auto area = areas.find(fsa);
        if (area == areas.end() || area->second->city.find("PO BOX") != std::string::npos) continue;
        if (count[area->second->city]++ == 0) seen.push_back(area->second->city);
    }
    std::stable_sort(seen.begin(), seen.end(), [&](const std::string& a, const std::string& b) {
        const int aWide = countryWide.at({a, code.state});
        const int bWide = countryWide.at({b, code.state});
        if (aWide != bWide) return aWide > bWide;
        if ((a == code.city) != (b == code.city)) return a == code.city;
        return count[a] > count[b];
    });
    return seen;
}

// The names of the named places (whole postal codes) of a zone's areas, in
// code order.
std::vector<std::string> namedPlacesOfZone(const Tariff& tariff, const RatingCode& code) {
    const std::set<std::string> fsas(code.fsas.begin(), code.fsas.end());
    std::vector<std::string> names;
    for (const CaPlace& place : tariff.caCodes)
        if (fsas.count(place.code.substr(0, 3))) names.push_back(place.city);
    return names;
}

}  // namespace

std::vector<CaRow> baseZoneCities(const Tariff& tariff) {
    const std::map<CityKey, std::string> firstZone = zoneOfFirstPoint(tariff);
    std::map<std::string, const CaPlace*> areas;
    std::map<CityKey, int> countryWide;
    for (const CaPlace& area : tariff.caAreas) {
        areas[area.code] = &area;
        ++countryWide[{area.city, provinceOf(area)}];
    }
    // Every zone's main place is listed once, in the zone its first point
    // lies in: a city that spreads over several zones (Calgary, Toronto) is
    // listed once, and a main place whose first point lies in a neighbouring
    // zone (Kamloops) is listed there.
    std::map<std::string, std::set<CityKey>> citiesOfZone;
    std::set<CityKey> listed;
    for (const RatingCode& code : tariff.codes) {
        if (!code.canadian) continue;
        const CityKey city{code.city, code.state};
        auto owner = firstZone.find(city);
        if (owner == firstZone.end() || !listed.insert(city).second) continue;
        citiesOfZone[owner->second].insert(city);
    }
    // A zone left without a city takes the best town of its own areas that
    // leads to it; failing that (every town of the zone begins in another
    // zone, as a city's downtown does), the first named place of its areas
    // that leads to it: the city with its district ("DOWNTOWN TORONTO").
    for (const RatingCode& code : tariff.codes) {
        if (!code.canadian || citiesOfZone.count(code.code)) continue;
        std::vector<std::string> candidates = townsOfZone(areas, countryWide, code);
        for (const std::string& name : namedPlacesOfZone(tariff, code)) candidates.push_back(name);
        for (const std::string& town : candidates) {
            const CityKey city{town, code.state};
            auto owner = firstZone.find(city);
            if (owner == firstZone.end() || owner->second != code.code || listed.count(city))
                continue;
            listed.insert(city);
            citiesOfZone[code.code].insert(city);
            break;
        }
    }
    std::vector<CaRow> rows;
    for (const RatingCode& code : tariff.codes) {
        if (!code.canadian) continue;
        auto cities = citiesOfZone.find(code.code);
        if (cities == citiesOfZone.end())
            throw std::runtime_error("base zone " + code.code +
                                     " has no city of its own for the rate sheets; name one of "
                                     "its places in ca_points.csv");
        for (const auto& [town, province] : cities->second)
            rows.push_back({code.code, town, province});
    }
    return rows;
}

}  // namespace mkdata
