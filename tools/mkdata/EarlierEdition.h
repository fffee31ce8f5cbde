#pragma once
// An earlier edition's customer database for trying the upgrader: a few
// shipping locations with their regions, discount and FAK profiles, and a
// few bills with their parties, commodities and instructions.

#include <filesystem>

namespace mkdata {

// Writes samples/Tollwise2007/z2007.db under the application folder from
// the CSV files of data/samples/Tollwise2007/ (one per table, named after it).
void writeEarlierEdition(const std::filesystem::path& dataDir, const std::filesystem::path& appDir);

}  // namespace mkdata
