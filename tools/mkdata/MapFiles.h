#pragma once
// The text files of the data folder and the state map: states.dat,
// effdate.dat, graphics/usa_poly.txt and graphics/usa.bmp.

#include "Model.h"

#include <filesystem>

namespace mkdata {

void writeStateList(const Tariff& tariff, const std::filesystem::path& appDir);
void writeEffectiveDate(const std::filesystem::path& dataDir, const std::filesystem::path& appDir);
// Polygons from data/geo/state_shapes.csv (or a plain tile map when it is
// missing), in the order of the state list's first 60 rows.
void writeStateMap(const Tariff& tariff, const std::filesystem::path& dataDir,
                   const std::filesystem::path& appDir);

}  // namespace mkdata
