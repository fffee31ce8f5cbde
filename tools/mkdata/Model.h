#pragma once
// The sample tariff as the generator builds it up: places read from the
// inputs, the rating codes (ZIP prefixes and Canadian base zones) with
// their matrix subscripts, and the service centres that serve them.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mkdata {

struct StateRow {
    std::string name;
    std::string code;
    std::string region;  // PMD, PLT, PKR or PNQ
};

struct UsZip {
    std::string zip;
    std::string city;
    std::string state;
    double lat = 0;
    double lon = 0;
};

// A Canadian place: a forward sortation area (3 characters) or a whole
// postal code (6 characters, upper case, no blank).
struct CaPlace {
    std::string code;
    std::string city;
    std::string province;
    double lat = 0;
    double lon = 0;
};

// A key of the rate-base matrices.
struct RatingCode {
    std::string code;    // "606" or a base zone such as "M5A"
    std::string state;   // state or province of most of its points
    std::string region;  // PMD, PLT, PKR, PNQ; offshore states keep their own code
    std::string city;    // the main place, for names and base-zone rows
    double lat = 0;
    double lon = 0;
    bool canadian = false;
    int subscript = 0;              // 1 to 1053
    int centre = -1;                // index into Tariff::centres
    int places = 0;                 // ZIPs or sortation areas it holds
    std::vector<std::string> fsas;  // Canadian base zone: its sortation areas
};

struct ServiceCentre {
    std::string sic;
    std::string city;
    std::string state;
    std::string zip;  // the ZIP or postal code of its address
    double lat = 0;
    double lon = 0;
    int subscript = 0;               // 1 to 575
    std::vector<std::string> codes;  // rating codes it serves
};

// A row of can_cities (4-character key) or can_rural (whole code).
struct CaRow {
    std::string zip;
    std::string city;
    std::string province;
};

struct Tariff {
    std::vector<StateRow> states;                   // states.dat order (61 rows)
    std::vector<UsZip> usZips;                      // sorted by zip
    std::vector<CaPlace> caAreas;                   // sortation areas, sorted
    std::vector<CaPlace> caCodes;                   // whole postal codes, sorted
    std::vector<CaRow> canCities;                   // sorted by key
    std::vector<CaRow> canRural;                    // sorted by code
    std::vector<RatingCode> codes;                  // US prefixes then base zones, subscript order
    std::map<std::string, int> codeIndex;           // rating code -> index into codes
    std::map<std::string, std::string> baseZoneOf;  // sortation area -> base zone
    std::vector<ServiceCentre> centres;             // subscript order
    std::map<std::string, int> centreOfZip;         // Fullzip key -> centre index

    const RatingCode* findCode(const std::string& code) const {
        auto found = codeIndex.find(code);
        return found == codeIndex.end() ? nullptr : &codes[found->second];
    }
    std::string regionOfState(const std::string& state) const;
};

constexpr int kMatrixSide = 1053;
constexpr int kCentreSide = 575;

bool isOffshoreState(const std::string& state);
bool isCanadianProvince(const std::string& state);
// Great-circle distance in miles.
double greatCircleMiles(double lat1, double lon1, double lat2, double lon2);

}  // namespace mkdata
