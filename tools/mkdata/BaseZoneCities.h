#pragma once
// The rate sheets' city list (basezone00): one city per Canadian base zone,
// each named once, and each a city whose own first point lies in that zone,
// so a sheet prices the city in the zone its points list shows.

#include "Model.h"

#include <vector>

namespace mkdata {

// Rows (city, province, base zone) in base-zone order, at least one for
// every base zone; a zone none of whose towns or named places leads to it
// stops the generator.
std::vector<CaRow> baseZoneCities(const Tariff& tariff);

}  // namespace mkdata
