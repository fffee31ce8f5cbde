#pragma once
// What the offshore charges read besides the settings: the commodity lines
// in use and the rows of the offshore rate and zone tables.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/OffshoreRows.h"
#include "engine/RatingContext.h"
#include "engine/TariffDatabase.h"

namespace tw {

struct OffshoreLine {
    int slot = 0;             // 0-4
    std::int32_t weight = 0;  // whole pounds
    double cls = 0;           // numeric value of the rated class
};

// Lines 0-4 up to the first whose weight text, trimmed, is empty.
std::vector<OffshoreLine> offshoreLinesInUse(const RatingContext& rating);

struct AppState;

// The row of the cursor's table that a seek of the key on the index finds,
// from the rows held in memory. Null when there is none.
const OffshoreRow* findOffshoreRow(AppState& state, const CursorSlot& cursor,
                                   const std::string& index, const Value& key);
// The same; throws DbError naming the table and the key when the table has
// no such row: a charge is never priced from a row that is not there.
const OffshoreRow& seekOffshoreRow(AppState& state, const CursorSlot& cursor,
                                   const std::string& index, const Value& key);

// The field as a single (a rate, a minimum or a zone number).
float singleField(const OffshoreRow& row, std::string_view column);
float singleField(const OffshoreRow& row, int position);

// The zone field of a zone-table row; throws DbError when it is no zone
// number (0-255).
std::uint8_t zoneField(const OffshoreRow& row);

}  // namespace tw
