#pragma once
// Reads the places (US ZIPs, Canadian sortation areas and postal codes, the
// state list) and forms the rating codes: one per US ZIP prefix and one per
// Canadian base zone, each with its matrix subscript.

#include "Model.h"

#include <filesystem>

namespace mkdata {

void loadGeography(const std::filesystem::path& dataDir, Tariff& tariff);
void formRatingCodes(Tariff& tariff);
// The Canadian city keys (first four characters of a postal code) of every
// urban area and the whole rural codes of every rural area (second
// character "0"), with the hand-made and listed postal codes.
void formCanadianPoints(Tariff& tariff);

}  // namespace mkdata
