#pragma once
// Constant lists built at start-up: the freight classes, the special ZIP
// prefixes, the Hawaii military-base ZIPs and the state table.

#include <array>
#include <string>

namespace tw {

inline constexpr int kStateRows = 61;  // rows 0-60; the map and locations use 0-59

struct StateRow {
    std::string Name;        // column 1
    std::string Code;        // column 2, two letters
    std::string RegionCode;  // column 3: PKR, PMD, PLT or PNQ
};

struct FixedLists {
    std::array<std::string, 18> FreightClasses;
    std::array<std::string, 21> DestFactorZip3s;     // entries 1-20 used
    std::array<std::string, 7> DoubleFactorZip3s;    // entries 1-6 used
    std::array<std::string, 14> HawaiiMilitaryZips;  // entries 1-13 used
    std::array<StateRow, kStateRows> StateTable;
};

}  // namespace tw
