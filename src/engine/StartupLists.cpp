/*
 * Fills the lists in state.lists, the states from a data file and the others from constants, and
 * matches the saved default classes against them. InitFixedLists must run before
 * SavedClassPositions, which searches FreightClasses and reads the settings, so it needs the
 * tariff database open as well.
 */
#include "engine/StartupLists.h"

#include <fstream>

#include "engine/AppState.h"
#include "engine/Settings.h"
#include "platform/binfile/BinaryFile.h"
#include "platform/db/DbError.h"

namespace tw {

namespace {

// Rows count from 0 but the message counts from 1. Being noreturn, it lets parseStateLine go on
// without a return after each call.
[[noreturn]] void badLine(const std::string& path, int row, const std::string& why) {
    throw DbError(kErrInvalidCall,
                  "Line " + std::to_string(row + 1) + " of '" + path + "' " + why + ".");
}

StateRow parseStateLine(const std::string& path, int row, const std::string& line) {
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos) badLine(path, row, "has no comma");
    // In "Texas,TX" the comma is at 5 and the size is 8, so 5 + 3 just fits; "Texas,T" is refused.
    if (comma + 3 > line.size()) badLine(path, row, "is too short for its state code");
    // The region code follows the first "." after the state code, so a name
    // holding a "." cannot shift it. A line with no such "." takes the
    // line's first three characters, and a short region is taken as it is.
    const std::size_t dot = line.find('.', comma + 3);
    // "Texas,TX.ABC" has its "." at 8 and gives "ABC". A "." ending the line gives an empty
    // region, since substr may start at the very end.
    const std::string region =
        dot == std::string::npos ? line.substr(0, 3) : line.substr(dot + 1, 3);
    return StateRow{line.substr(0, comma), line.substr(comma + 1, 2), region};
}

}  // namespace

void LoadStates(AppState& state) {
    const std::string path = AppPath(state) + "data/states.dat";
    RegularFileSize(path);  // a folder would read as an empty list
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DbError(kErrFileNotFound, "File not found: '" + path + "'.");
    std::string line;
    int row = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (row == 0 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        // Tested before the row is stored, as the table has a fixed size; even a blank line too
        // many throws.
        if (row >= kStateRows) {
            throw DbError(kErrSubscript,
                          "'" + path + "' has more than " + std::to_string(kStateRows) + " lines.");
        }
        // Rows are stored as they are read, so those before a bad line stay. A blank line is bad
        // too, having no comma.
        state.lists.StateTable[static_cast<std::size_t>(row)] = parseStateLine(path, row, line);
        ++row;
    }
}

void InitFixedLists(FixedLists& lists) {
    lists.FreightClasses = {"50",  "55",  "60",  "65",  "70",  "77.5", "85",  "92.5", "100",
                            "110", "125", "150", "175", "200", "250",  "300", "400",  "500"};
    lists.DestFactorZip3s[0] = "";
    // Positions 1 to 20 become "100" to "119"; position 0 stays empty, as in the two lists below.
    for (int i = 1; i <= 20; ++i)
        lists.DestFactorZip3s[static_cast<std::size_t>(i)] = std::to_string(99 + i);
    lists.DoubleFactorZip3s = {"", "200", "202", "203", "204", "205", "569"};
    lists.HawaiiMilitaryZips = {"",      "96863", "96860", "96853", "96786", "96859", "96858",
                                "96818", "96795", "96792", "96752", "96706", "96701", "96857"};
}

std::array<std::optional<int>, kClassBoxes> SavedClassPositions(AppState& state) {
    std::array<std::optional<int>, kClassBoxes> positions;
    for (int box = 0; box < kClassBoxes; ++box) {
        const std::string saved = GetConfigValue(state, "DC_defclass" + std::to_string(box), "100");
        for (int j = 0; j < 18; ++j) {
            // Compared as text: "100" is found at position 8, while "100.0" matches nothing and
            // leaves the box without a position.
            if (state.lists.FreightClasses[static_cast<std::size_t>(j)] == saved) {
                positions[static_cast<std::size_t>(box)] = j;
                break;
            }
        }
    }
    return positions;
}

}  // namespace tw
