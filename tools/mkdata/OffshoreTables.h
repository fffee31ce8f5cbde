#pragma once
// The delivery-zone tables of Alaska, Hawaii and Puerto Rico and the Alaska
// surface rates.

#include "Model.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>

namespace mkdata {

void writeOffshoreZones(SQLite::Database& db, const Tariff& tariff,
                        const std::filesystem::path& handDir);

}  // namespace mkdata
