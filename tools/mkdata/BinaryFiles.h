#pragma once
// The binary files of the tariff: the three rate-base matrices, the grid
// files and the transit-day matrix.

#include "Model.h"

#include <filesystem>

namespace mkdata {

void writeRateBaseMatrices(const Tariff& tariff, const std::filesystem::path& dataDir);
void writeGridFiles(const std::filesystem::path& gridsDir);
void writeTransitDays(const Tariff& tariff, const std::filesystem::path& dataDir);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace mkdata
