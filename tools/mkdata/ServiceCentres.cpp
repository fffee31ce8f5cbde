#include "ServiceCentres.h"

#include "Csv.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <stdexcept>

namespace mkdata {

namespace {

char regionLetter(const RatingCode& code) {
    if (code.region == "PMD") return 'X';
    if (code.region == "PKR" || code.state == "AK" || code.state == "HI") return 'U';
    if (code.canadian) return 'C';
    const char initial = code.state.empty() ? 'P' : code.state[0];
    return (initial == 'X' || initial == 'U') ? 'P' : initial;
}

// The first free code: the region letter, the city's initial and one of its
// later letters; failing that any free pair.
std::string chooseSic(char letter, const std::string& city, std::set<std::string>& used) {
    std::string letters;
    for (char c : city) {
        if (std::isalpha(static_cast<unsigned char>(c))) letters += c;
    }
    if (letters.empty()) letters.push_back('A');
    for (std::size_t i = 1; i < letters.size(); ++i) {
        std::string sic(3, letter);
        sic[1] = letters[0], sic[2] = letters[i];
        if (used.insert(sic).second) return sic;
    }
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'A'; b <= 'Z'; ++b) {
            std::string sic(3, letter);
            sic[1] = a, sic[2] = b;
            if (sic != "BZC" && used.insert(sic).second) return sic;
        }
    }
    throw std::runtime_error(std::string("no service-centre code left for letter ") + letter);
}

// A centre stands in the largest of its codes (listed first from here on).
void locate(ServiceCentre& centre, const Tariff& tariff) {
    std::stable_sort(centre.codes.begin(), centre.codes.end(),
                     [&](const std::string& a, const std::string& b) {
                         return tariff.findCode(a)->places > tariff.findCode(b)->places;
                     });
    centre.lat = centre.lon = 0;
    for (const std::string& c : centre.codes) {
        const RatingCode& code = *tariff.findCode(c);
        centre.lat += code.lat / static_cast<double>(centre.codes.size());
        centre.lon += code.lon / static_cast<double>(centre.codes.size());
    }
    const RatingCode& first = *tariff.findCode(centre.codes.front());
    centre.state = first.state;
    if (centre.city.empty()) centre.city = first.city;
}

// The ZIP of the centre's address: the first ZIP of its main place.
std::string addressZip(const ServiceCentre& centre, const Tariff& tariff) {
    const RatingCode& first = *tariff.findCode(centre.codes.front());
    for (const UsZip& zip : tariff.usZips) {
        if (zip.zip.compare(0, 3, first.code) == 0 && zip.city == centre.city) return zip.zip;
    }
    for (const UsZip& zip : tariff.usZips) {
        if (zip.zip.compare(0, 3, first.code) == 0) return zip.zip;
    }
    return first.code;
}

// A ZIP is served by the centre of its prefix, unless the prefix's centre
// lies in a state of another region (a prefix spanning two states): then by
// the nearest centre of its own state's region.
int centreForZip(const UsZip& zip, const Tariff& tariff) {
    const RatingCode& code = *tariff.findCode(zip.zip.substr(0, 3));
    const std::string region = tariff.regionOfState(zip.state);
    if (tariff.regionOfState(code.state) == region) return code.centre;
    int best = code.centre;
    double bestMiles = 1e9;
    for (std::size_t i = 0; i < tariff.centres.size(); ++i) {
        const ServiceCentre& centre = tariff.centres[i];
        if (tariff.regionOfState(centre.state) != region) continue;
        const double miles = greatCircleMiles(zip.lat, zip.lon, centre.lat, centre.lon);
        if (miles < bestMiles) bestMiles = miles, best = static_cast<int>(i);
    }
    return best;
}

}  // namespace

void placeServiceCentres(const std::filesystem::path& dataDir, Tariff& tariff) {
    std::set<std::string> usedSic = {"BZC"};
    std::set<std::string> pinnedCodes;
    std::vector<ServiceCentre> centres;

    const CsvTable pinned = CsvTable::read(dataDir / "tariff" / "service_centres.csv");
    for (std::size_t i = 0; i < pinned.size(); ++i) {
        ServiceCentre centre;
        centre.sic = trim(pinned.at(i, "sic"));
        centre.city = upper(trim(pinned.at(i, "city")));
        std::istringstream codes(pinned.at(i, "codes"));
        for (std::string code; codes >> code;) {
            if (!tariff.findCode(code)) continue;
            if (!pinnedCodes.insert(code).second)
                throw std::runtime_error("rating code " + code + " pinned to two centres");
            centre.codes.push_back(code);
        }
        if (centre.codes.empty()) continue;  // none of its codes is in the geography
        if (!usedSic.insert(centre.sic).second)
            throw std::runtime_error("centre " + centre.sic + " listed twice");
        centres.push_back(centre);
    }

    // Up to two neighbouring codes of one state share a centre; three when
    // the centre matrix would overflow.
    for (std::size_t perCentre = 2; perCentre <= 4; ++perCentre) {
        std::vector<ServiceCentre> grouped;
        ServiceCentre current;
        for (const RatingCode& code : tariff.codes) {
            if (pinnedCodes.count(code.code)) continue;
            if (!current.codes.empty() &&
                (current.codes.size() == perCentre ||
                 tariff.findCode(current.codes.front())->state != code.state)) {
                grouped.push_back(current);
                current = {};
            }
            current.codes.push_back(code.code);
        }
        if (!current.codes.empty()) grouped.push_back(current);
        if (centres.size() + grouped.size() <= static_cast<std::size_t>(kCentreSide)) {
            centres.insert(centres.end(), grouped.begin(), grouped.end());
            break;
        }
        if (perCentre == 4) throw std::runtime_error("too many service centres");
    }

    for (std::size_t i = 0; i < centres.size(); ++i) {
        ServiceCentre& centre = centres[i];
        locate(centre, tariff);
        if (centre.sic.empty()) {
            const RatingCode& first = *tariff.findCode(centre.codes.front());
            centre.sic = chooseSic(regionLetter(first), centre.city, usedSic);
        }
        for (const std::string& c : centre.codes)
            tariff.codes[tariff.codeIndex.at(c)].centre = static_cast<int>(i);
    }
    // Subscripts follow the centre codes' alphabetical order.
    std::sort(centres.begin(), centres.end(),
              [](const ServiceCentre& a, const ServiceCentre& b) { return a.sic < b.sic; });
    for (std::size_t i = 0; i < centres.size(); ++i) {
        centres[i].subscript = static_cast<int>(i) + 1;
        for (const std::string& c : centres[i].codes)
            tariff.codes[tariff.codeIndex.at(c)].centre = static_cast<int>(i);
    }
    tariff.centres = std::move(centres);
    for (ServiceCentre& centre : tariff.centres) {
        const RatingCode& first = *tariff.findCode(centre.codes.front());
        centre.zip = first.canadian ? first.code : addressZip(centre, tariff);
    }

    // Fullzip: every US ZIP but one, every Canadian city key (first four
    // characters) and rural key (first five characters).
    for (const UsZip& zip : tariff.usZips) {
        if (zip.zip == kZipWithoutCentre) continue;
        tariff.centreOfZip[zip.zip] = centreForZip(zip, tariff);
    }
    auto centreOfPostal = [&](const std::string& postal) {
        return tariff.findCode(tariff.baseZoneOf.at(postal.substr(0, 3)))->centre;
    };
    for (const CaRow& row : tariff.canCities) tariff.centreOfZip[row.zip] = centreOfPostal(row.zip);
    for (const CaRow& row : tariff.canRural)
        tariff.centreOfZip[row.zip.substr(0, 5)] = centreOfPostal(row.zip);
}

}  // namespace mkdata
