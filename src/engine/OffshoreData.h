#pragma once
// What the offshore charges read besides the settings: the commodity lines
// in use and the rows of the offshore rate and zone tables.

#include <cstdint>
#include <string>
#include <vector>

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

// Seeks the key on the cursor's index and returns the cursor on that row.
// Throws DbError naming the table and the key when the table has no such
// row: a charge is never priced from a row that is not there.
TableCursor& seekOffshoreRow(const CursorSlot& cursor, const std::string& index, const Value& key);

// The field as a single (a rate, a minimum or a zone number).
float singleField(const TableCursor& row, std::string_view column);
float singleField(const TableCursor& row, int position);

// The zone field of a zone-table row; throws DbError when it is no zone
// number (0-255).
std::uint8_t zoneField(const TableCursor& row);

}  // namespace tw
