// The generated sample tariff hangs together: file sizes, every point's
// road to a grid row and to its transit days, the state map and the
// settings the program reads.

#include "TariffFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace tw::test {
namespace {

// Each test gets its own fixture and so its own TariffFiles. The helpers turn a query or the state
// list into plain strings, which the tests then follow from table to table.
class SampleTariffChains : public ::testing::Test {
protected:
    TariffFiles files;

    // Returns the first column as text, integers included. A query without rows gives an empty
    // vector, and a loop over that checks nothing.
    std::vector<std::string> column(const std::string& sql) {
        std::vector<std::string> values;
        SQLite::Statement query(files.db(), sql);
        while (query.executeStep()) values.push_back(query.getColumn(0).getString());
        return values;
    }
    // A file that cannot be opened gives no lines instead of an error, so a caller that depends on
    // the list has to check its size.
    std::vector<std::string> stateListLines() {
        std::ifstream in(files.app() / "data" / "states.dat");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // getline stops at the line feed, so a CRLF file would leave a carriage return stuck
            // to the last field.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(SampleTariffChains, FilesHaveTheirFixedSizes) {
    // The matrices hold one byte for each ordered pair: 1053 by 1053 lanes make 1,108,809 bytes,
    // and 575 by 575 centres make 330,625.
    const std::pair<const char*, std::uintmax_t> sizes[] = {
        {"data/pqgrd.dat", 1053u * 1053u},
        {"data/pqlns.dat", 1053u * 1053u},
        {"data/pqmap.dat", 1053u * 1053u},
        {"data/svc.dat", 575u * 575u},
    };
    for (const auto& [file, size] : sizes) {
        // file_size throws when the file is missing, which ends the test there.
        EXPECT_EQ(std::filesystem::file_size(files.app() / file), size) << file;
    }
    for (const auto& entry : std::filesystem::directory_iterator(files.app() / "grids")) {
        // Eleven four-byte integers make a row of 44 bytes, so a grid file has 43,956 bytes.
        EXPECT_EQ(entry.file_size(), 999u * 44u) << entry.path();  // rows 1 to 999 of 11 integers
    }
}

// Every lane of every listed code decodes to "099099" or to an existing
// grid row whose rates fall from break to break.
TEST_F(SampleTariffChains, EveryLaneReachesAGridRow) {
    std::vector<int> subscripts;
    for (const std::string& s : column("SELECT subscript FROM ziplist"))
        subscripts.push_back(std::stoi(s));
    // The set drops duplicates, so it is smaller than the list when two codes share a subscript
    // and with it their lanes.
    ASSERT_EQ(std::set<int>(subscripts.begin(), subscripts.end()).size(), subscripts.size())
        << "subscripts repeat";
    // With the lowest and highest subscripts in use, the loops below reach both ends of the
    // matrices, positions 1 and 1,108,809.
    EXPECT_TRUE(std::set<int>(subscripts.begin(), subscripts.end()).count(1));
    EXPECT_TRUE(std::set<int>(subscripts.begin(), subscripts.end()).count(1053));

    std::map<std::pair<int, int>, bool> checkedRows;
    int served = 0, notServed = 0;
    for (int o : subscripts) {
        // The range is asserted before the subscript is used to read a lane; the inner loop runs
        // over the same list, so its values are held to it as the outer loop reaches them.
        ASSERT_GE(o, 1);
        ASSERT_LE(o, 1053);
        for (int d : subscripts) {
            const LaneBytes lane = files.lane(o, d);
            // The three bytes supply two decimal digits each to the six-digit rate base, as 9, 90
            // and 99 make 099099, so testing the largest against 99 covers all three.
            ASSERT_LE(std::max({lane.grd, lane.lns, lane.map}), 99) << o << " to " << d;
            if (!lane.served()) {
                ++notServed;
                continue;
            }
            ++served;
            // Grid files hold rows 1 to 999, so row 0 would point at nothing.
            ASSERT_NE(lane.row(), 0) << o << " to " << d << " uses row 000";
            // Many lanes can share a grid row. emplace tells whether this grid and row pair is
            // new, and a known pair is skipped so its rates are checked once.
            auto [at, fresh] = checkedRows.emplace(std::make_pair(lane.grid(), lane.row()), true);
            if (!fresh) continue;
            const auto row = files.gridRow(lane.grid(), lane.row());
            // Stops the test before the row is dereferenced below.
            ASSERT_TRUE(row) << "lane " << o << " to " << d << ": no row " << lane.rateBase();
            // Element 0 is the minimum charge in cents, so 2000 is $20.00 and 50000 is $500.00.
            EXPECT_GE((*row)[0], 2000) << lane.rateBase() << " minimum under $20";
            EXPECT_LE((*row)[0], 50000) << lane.rateBase() << " minimum over $500";
            // Elements 1 to 10 are the rates of the breaks. The loop starts at 2 because comparing
            // element 1 with element 0 would set a rate against the minimum charge. Equal
            // neighbours fail too.
            for (int b = 2; b <= 10; ++b) {
                EXPECT_LT((*row)[b], (*row)[b - 1]) << lane.rateBase() << " break " << b;
            }
            // As the rates fall strictly, a last one above zero proves that the nine before it are
            // above zero as well.
            EXPECT_GT((*row)[10], 0) << lane.rateBase();
        }
    }
    // The loop alone would accept a matrix with no served lane at all, or one with nothing but
    // served lanes; these two counts rule out both.
    EXPECT_GT(served, notServed) << "most lanes are served";
    EXPECT_GT(notServed, 0) << "some lanes are not served";
}

// Follows each point table to ziplist. A US ZIP goes there by its first three characters, so 60601
// needs 606. A Canadian code goes by its first three characters to can3 and from there by base
// zone: M5V2 needs M5V, and the zone of M5V must be listed.
TEST_F(SampleTariffChains, EveryPointHasARatingCodeWithASubscript) {
    std::set<std::string> listed;
    for (const std::string& code : column("SELECT zip FROM ziplist")) listed.insert(code);
    for (const std::string& zip : column("SELECT zip FROM us_cities")) {
        ASSERT_EQ(zip.size(), 5u) << zip;
        ASSERT_TRUE(listed.count(zip.substr(0, 3))) << "ZIP " << zip << " has no listed prefix";
    }
    std::map<std::string, std::string> baseZone;
    SQLite::Statement can3(files.db(), "SELECT postcode, basezone FROM can3");
    while (can3.executeStep())
        baseZone[can3.getColumn(0).getString()] = can3.getColumn(1).getString();
    // Zones are checked before the postal keys, so a key found in baseZone further down is already
    // known to lead to a listed code.
    for (const auto& [fsa, zone] : baseZone) {
        ASSERT_TRUE(listed.count(zone)) << fsa << " lies in unlisted base zone " << zone;
    }
    for (const std::string& key : column("SELECT zip FROM can_cities")) {
        // can_cities keeps the first four characters of a postal code without the space, so M5V
        // 2T6 is stored as M5V2.
        ASSERT_EQ(key.size(), 4u) << key;
        ASSERT_TRUE(baseZone.count(key.substr(0, 3))) << "can_cities " << key;
    }
    for (const std::string& code : column("SELECT zip FROM can_rural")) {
        // Rural codes are stored whole, six characters without the space; an inner space would
        // shift the five-character prefix used for Fullzip.
        ASSERT_EQ(code.size(), 6u) << code;
        ASSERT_EQ(code.find(' '), std::string::npos) << code;
        ASSERT_TRUE(baseZone.count(code.substr(0, 3))) << "can_rural " << code;
    }
    for (const std::string& zip : column("SELECT zip FROM basezone00")) {
        // These entries are compared whole, so each must itself be a postcode key of can3.
        ASSERT_TRUE(baseZone.count(zip)) << "basezone00 " << zip;
    }
}

// ZIP or postal key -> centre code -> centre subscript -> transit days. A
// centre's first letter agrees with the region the state list gives its
// state: X for PMD, U for PKR, any other letter for PLT.
TEST_F(SampleTariffChains, EveryPointReachesItsServiceCentre) {
    const std::set<std::string> withoutCentre = {"58852"};  // deliberately missing: "BZC"
    std::map<std::string, std::string> regionOfState;
    for (const std::string& line : stateListLines()) {
        // A line is cut at its first comma and first dot: "Ohio,OH.PLT" would give the state OH
        // and the region PLT. A name containing a dot would therefore yield the wrong region.
        const auto comma = line.find(',');
        const auto dot = line.find('.');
        ASSERT_NE(comma, std::string::npos) << line;
        ASSERT_NE(dot, std::string::npos) << line;
        regionOfState[line.substr(comma + 1, 2)] = line.substr(dot + 1, 3);
    }
    std::map<std::string, int> centre;
    SQLite::Statement centres(files.db(), "SELECT SIC, subscript FROM svcctrs");
    while (centres.executeStep())
        centre[centres.getColumn(0).getString()] = centres.getColumn(1).getInt();
    // The transit matrix has room for 575 centres each way.
    ASSERT_LE(centre.size(), 575u);
    EXPECT_FALSE(centre.count("BZC"));
    std::map<std::string, std::string> sicOf;
    SQLite::Statement fullzip(files.db(), "SELECT zip, SIC FROM Fullzip");
    while (fullzip.executeStep())
        sicOf[fullzip.getColumn(0).getString()] = fullzip.getColumn(1).getString();

    SQLite::Statement cities(files.db(), "SELECT zip, state FROM us_cities");
    while (cities.executeStep()) {
        const std::string zip = cities.getColumn(0).getString();
        const std::string state = cities.getColumn(1).getString();
        auto sic = sicOf.find(zip);
        // The exempt ZIP must have no Fullzip row, rather than merely being allowed to lack one,
        // so the test also fails when the gap is filled.
        if (withoutCentre.count(zip)) {
            EXPECT_EQ(sic, sicOf.end()) << zip;
            continue;
        }
        ASSERT_NE(sic, sicOf.end()) << "ZIP " << zip << " has no Fullzip row";
        ASSERT_TRUE(centre.count(sic->second)) << zip << " centre " << sic->second;
        const int s = centre[sic->second];
        // Transit days lie at (from - 1) * 575 + to - 1, so subscripts outside 1 to 575 would read
        // another pair's byte or leave the file. From 1 to 2 is byte 1.
        ASSERT_GE(s, 1);
        ASSERT_LE(s, 575);
        // A state the list lacks has no region to compare with. Asking count first also keeps
        // operator[] from inserting an empty region for it.
        if (regionOfState.count(state)) {
            const char letter = sic->second[0];
            const std::string region = letter == 'X' ? "PMD" : letter == 'U' ? "PKR" : "PLT";
            ASSERT_EQ(region, regionOfState[state])
                << zip << " " << state << " centre " << sic->second;
        }
    }
    // A day within a centre, except in Nunavut, which has no standard.
    std::set<std::string> nunavut;
    for (const std::string& code : column("SELECT zip FROM can_rural WHERE Province = 'NU'")) {
        // Rural codes have six characters but their Fullzip keys only five, hence the cut.
        nunavut.insert(sicOf[code.substr(0, 5)]);
    }
    // Without a Nunavut centre, the zero-day case below would never be exercised.
    ASSERT_FALSE(nunavut.empty());
    for (const auto& [from, o] : centre) {
        // Both directions of each pair are read, since the matrix stores them as separate bytes.
        for (const auto& [to, d] : centre)
            ASSERT_LE(files.transitDays(o, d), 9) << from << " to " << to;
        // The exact figure is required only from a centre to itself; between different centres
        // anything from 0 to 9 passes.
        EXPECT_EQ(files.transitDays(o, o), nunavut.count(from) ? 0 : 1) << from;
    }
    // City keys are looked up with all four characters, unlike the five of the rural codes, so the
    // two kinds of Fullzip rows cannot be confused.
    for (const std::string& key : column("SELECT zip FROM can_cities")) {
        ASSERT_TRUE(sicOf.count(key)) << "can_cities key " << key << " has no Fullzip row";
        ASSERT_TRUE(centre.count(sicOf[key])) << key;
    }
    for (const std::string& code : column("SELECT zip FROM can_rural")) {
        ASSERT_TRUE(sicOf.count(code.substr(0, 5)))
            << "rural code " << code << " has no 5-character Fullzip row";
    }
}

// Compares the first 60 state list names with the regions of the map in both directions, so the
// two sets must be equal, and checks that the regions fit the picture's size.
TEST_F(SampleTariffChains, MapNamesAreStateListNames) {
    const auto lines = stateListLines();
    ASSERT_GE(lines.size(), 60u);
    // A 61st line is tolerated, but its name is not compared with the map.
    ASSERT_LE(lines.size(), 61u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < 60; ++i) names.insert(lines[i].substr(0, lines[i].find(',')));
    // Sixty different names from sixty lines prove that none repeats, which finding a state by its
    // name depends on.
    EXPECT_EQ(names.size(), 60u);

    std::ifstream poly(files.app() / "graphics" / "usa_poly.txt");
    std::set<std::string> drawn;
    for (std::string line; std::getline(poly, line);) {
        // Carriage returns are not stripped here, so a blank line of a CRLF file arrives as a lone
        // one.
        if (line.empty() || line == "\r") continue;
        std::stringstream fields(line);
        std::string name, x, y, w, h, polygons;
        std::getline(fields, name, ',');
        // The last getline names no separator, so polygons takes the rest of the line whatever it
        // contains.
        std::getline(fields, x, ','), std::getline(fields, y, ','), std::getline(fields, w, ',');
        std::getline(fields, h, ','), std::getline(fields, polygons);
        ASSERT_TRUE(names.count(name)) << "map region " << name << " is not in the state list";
        EXPECT_TRUE(drawn.insert(name).second) << name << " drawn twice";
        // The box is stored as left, top, width and height: 10,20,30,40 reaches to right 40 and
        // bottom 60.
        const int left = std::stoi(x), top = std::stoi(y), right = left + std::stoi(w),
                  bottom = top + std::stoi(h);
        EXPECT_GE(left, 0) << name;
        // The limits are the width and height that the bitmap's header is checked for below, and a
        // box may touch them.
        EXPECT_LE(right, 593) << name;
        EXPECT_LE(bottom, 329) << name;
        std::stringstream points(polygons);
        // Semicolons part the rings, and a ring is a run of x y pairs: "10 20 30 40;5 6 7 8" gives
        // two rings of two points.
        for (std::string ring; std::getline(points, ring, ';');) {
            std::istringstream xy(ring);
            int count = 0;
            // count rises only after a whole pair has been read, so a leftover single number ends
            // the ring uncounted. An empty ring stays at 0 and fails the minimum of two.
            for (int px, py; xy >> px >> py; ++count) {
                EXPECT_TRUE(px >= left && px <= right && py >= top && py <= bottom)
                    << name << " " << px << "," << py;
            }
            EXPECT_GE(count, 2) << name;
        }
    }
    for (const char* state : {"California", "Texas", "Michigan", "Ontario", "Quebec"}) {
        EXPECT_TRUE(drawn.count(state)) << state << " is not on the map";
    }
    // A click on the map finds its state by name among rows 0-59, so every
    // one of them is a region of the map, and nothing else is.
    for (const std::string& name : names)
        EXPECT_TRUE(drawn.count(name)) << name << " of the state list is not on the map";
    const std::string bmp = readWholeFile(files.app() / "graphics" / "usa.bmp");
    // A bitmap starts with a 14-byte file header and, in the common form, a 40-byte info header,
    // so a longer file covers the offsets read below.
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Joins three bytes, lowest first, and leaves the fourth out, which is enough below
    // 16,777,216. The width 593 is 0x251 and is stored as 51 02 00. The casts keep bytes above 127
    // from turning negative.
    auto le32 = [&](std::size_t at) {
        return static_cast<int>(static_cast<unsigned char>(bmp[at]) |
                                static_cast<unsigned char>(bmp[at + 1]) << 8 |
                                static_cast<unsigned char>(bmp[at + 2]) << 16);
    };
    EXPECT_EQ(le32(18), 593);
    // A bitmap stored top row first has a negative height, which would come out here as a large
    // number and fail.
    EXPECT_EQ(le32(22), 329);
}

TEST_F(SampleTariffChains, EverySettingTheProgramReadsIsShipped) {
    const char* const keys[] = {"FLOOR_pmdinter",
                                "FLOOR_pmdintra",
                                "FLOOR_pltinter",
                                "FLOOR_pltintra",
                                "FLOOR_pkrcalif",
                                "FLOOR_pkrinter",
                                "FLOOR_pkrintra",
                                "FLOOR_canadaus",
                                "FLOOR_bcus",
                                "FLOOR_YTNT_us",
                                "FLOOR_pnqintra",
                                "FLOOR_flakeys",
                                "FLOOR_jointline",
                                "DISC_USADefault",
                                "DISC_Canada_US",
                                "DISC_USA_Canada",
                                "DISC_CanadaDefault",
                                "DC_density",
                                "G!_percentage",
                                "CDN_ExchangeRate",
                                "DC_defclass0",
                                "DC_defclass1",
                                "DC_defclass2",
                                "DC_defclass3",
                                "DC_defclass4",
                                "DC_origin",
                                "FSC_fsc",
                                "AK_FSC",
                                "AK_AIR_FSC",
                                "AK_SPECIAL_FSC",
                                "HI_FSC",
                                "BL_Copies",
                                "BL_PrintRates",
                                "BL_UseSpecialDiscount",
                                "BL_Discount",
                                "BL_PrintBack",
                                "VERSION_currver",
                                "AK_Discount",
                                "AK_MilitaryBase_Lo",
                                "AK_MilitaryBase_Med",
                                "AK_MilitaryBase_Hi",
                                "AK_HMOcean_CFT",
                                "AK_HMOcean_MIN",
                                "AK_HMOcean_MAX",
                                "PR_docs",
                                "PR_HMOcean",
                                "PR_DLG",
                                "HI_WHARFAGE_MilitaryBase",
                                "HI_MilitaryBase_MAUI",
                                "HI_HMDelivery",
                                "HI_DID_CWT",
                                "HI_DID_MIN",
                                "HI_DID_CWT_MAUI",
                                "HI_DID_MIN_MAUI",
                                "HI_RSD",
                                "HI_RSD_MAUI",
                                "PR_bunker_ocean",
                                "PR_XCV_outbound_CFT",
                                "PR_XCV_outbound_CWT",
                                "PR_XCV_floor",
                                "PR_NJV_outbound_CFT",
                                "PR_NJV_outbound_CWT",
                                "PR_NJV_floor",
                                "HI_OCEAN_L400",
                                "HI_OCEAN_L800",
                                "HI_OCEAN_M800",
                                "HI_OCEAN_min",
                                "HI_WHARFAGE_CFT",
                                "HI_WHARFAGE_min",
                                "HI_TERMINAL_CFT",
                                "HI_TERMINAL_MIN",
                                "HI_DOCK_PORT_CFT",
                                "HI_DOCK_PORT_MIN",
                                "HI_DOCK_CAL_CFT",
                                "HI_DOCK_CAL_MIN",
                                "HI_BARGE_CFT",
                                "HI_BARGE_MIN",
                                "HI_BARGE_HM_CFT",
                                "HI_BARGE_HM_MIN",
                                "HI_HMOcean_CFT",
                                "HI_HMOcean_MIN",
                                "HI_WILLCALL_OAHU_CFT",
                                "HI_WILLCALL_OAHU_minchg",
                                "HI_WILLCALL_MAUI_CFT",
                                "HI_WILLCALL_MAUI_minchg",
                                "HI_WILLCALL_KAUI_CFT",
                                "HI_WILLCALL_KAUI_minchg",
                                "HI_WILLCALL_HAWAI_CFT",
                                "HI_WILLCALL_HAWAI_minchg",
                                "WEB_HomePage",
                                "WEB_Host",
                                "WEB_SearchPage",
                                "WEB_Address",
                                "HELP_Phone",
                                "HELP_Email",
                                "HELP_OffshorePhone",
                                "PONY_code1",
                                "PONY_code2"};
    // No two floors may be equal, so a value read under the wrong FLOOR_ key shows. They are
    // compared as text, which works because the fixed NN.NN form writes a number one way only.
    std::set<std::string> floors;
    for (const char* key : keys) {
        auto value = files.lookup("SELECT valuef FROM tblConfig WHERE keyf = ?", key);
        // Stops at the first missing key, so value can be dereferenced below.
        ASSERT_TRUE(value) << key << " is not shipped";
        const std::string k = key;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (k.rfind("FLOOR_", 0) == 0) {
            // Only the length is tested: "85.00" has five characters, while "85.0" or "8.50" has
            // four.
            EXPECT_EQ(value->size(), 5u) << key << " = " << *value << " is not NN.NN";
            EXPECT_TRUE(floors.insert(*value).second) << key << " repeats floor " << *value;
        }
        if (k.rfind("DISC_", 0) == 0) {
            EXPECT_EQ(value->size(), 4u) << key << " = " << *value << " is not NN.N";
        }
    }
    // The web pages are bundled files named relative to the application
    // folder, so a copied folder keeps them.
    for (const char* key : {"WEB_HomePage", "WEB_Host", "WEB_SearchPage"}) {
        // These three keys are in the list above, so the earlier loop has already shown that
        // value() finds a row.
        std::string page = files.lookup("SELECT valuef FROM tblConfig WHERE keyf = ?", key).value();
        ASSERT_FALSE(page.empty()) << key;
        // A leading slash would make the path absolute, and a colon would mark a URL scheme or a
        // drive; either would stop the page from moving with the folder.
        EXPECT_NE(page.front(), '/') << key << " = " << page;
        EXPECT_EQ(page.find(':'), std::string::npos) << key << " = " << page;
        // The query is not part of the file name: "find.html?q=" is looked for as "find.html".
        // Without a question mark find gives npos and substr keeps the whole text.
        page = page.substr(0, page.find('?'));
        EXPECT_TRUE(std::filesystem::is_regular_file(files.app() / page)) << key << " = " << page;
    }
}

}  // namespace
}  // namespace tw::test
