#pragma once
// Places the service centres: the pinned ones of data/tariff/service_centres.csv
// first, then one centre for up to two neighbouring rating codes of one
// state or province. A centre's code begins with its region's letter
// (X northeast, U west, otherwise the state's initial), and every ZIP and
// Canadian postal key is served by the centre of its rating code.

#include "Model.h"

#include <filesystem>

namespace mkdata {

void placeServiceCentres(const std::filesystem::path& dataDir, Tariff& tariff);

// The US ZIP deliberately left out of Fullzip (its centre reads "BZC").
inline constexpr const char* kZipWithoutCentre = "58852";

}  // namespace mkdata
