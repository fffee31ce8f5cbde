#pragma once
// Writes the tariff database: every table of the schema catalogue, filled
// from the model and from the hand-made tables under data/tariff/.

#include "Model.h"

#include <filesystem>

namespace mkdata {

// Writes <appDir>/data/z2008.db.
void writeTariffDatabase(const Tariff& tariff, const std::filesystem::path& dataDir,
                         const std::filesystem::path& appDir);

}  // namespace mkdata
