#include "engine/OffshoreData.h"

#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"

namespace tw {

std::vector<OffshoreLine> offshoreLinesInUse(const RatingContext& rating) {
    std::vector<OffshoreLine> lines;
    for (int slot = 0; slot < 5; ++slot) {
        const ShipmentLine& line = rating.Lines[static_cast<std::size_t>(slot)];
        if (isBlank(line.Weight)) break;
        lines.push_back({slot, static_cast<std::int32_t>(RoundHalfEven(LeadingNumber(line.Weight))),
                         LeadingNumber(line.RatedClass)});
    }
    return lines;
}

TableCursor& seekOffshoreRow(const CursorSlot& cursor, const std::string& index, const Value& key) {
    TableCursor& rows = *cursor;
    if (!rows.seek(index, {key})) {
        throw DbError(kErrNoCurrentRecord, "Table \"" + rows.table().name + "\" has no row for " +
                                               index + " \"" + valueText(key) + "\".");
    }
    return rows;
}

float singleField(const TableCursor& row, std::string_view column) {
    return row.single(column);
}

float singleField(const TableCursor& row, int position) {
    return row.single(position);
}

std::uint8_t zoneField(const TableCursor& row) {
    const Value zone = row.field("zone");
    const double number = valueNumber(zone);
    if (isNull(zone) || number < 0 || number > 255 || number != static_cast<int>(number)) {
        throw DbError(kErrDatabase, "Table \"" + row.table().name +
                                        "\" has a zone that is no zone: \"" + valueText(zone) +
                                        "\".");
    }
    return static_cast<std::uint8_t>(number);
}

}  // namespace tw
