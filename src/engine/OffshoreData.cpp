/*
 * Turns the entered shipment lines into whole-pound weights with their rated classes, and fetches
 * rows of the offshore tables by key. Lookups share the one row store in the tariff database, and
 * the seeking form is the finding form plus a throw when nothing matches.
 */
#include "engine/OffshoreData.h"

#include "engine/AppState.h"

#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"

namespace tw {

std::vector<OffshoreLine> offshoreLinesInUse(const RatingContext& rating) {
    std::vector<OffshoreLine> lines;
    for (int slot = 0; slot < 5; ++slot) {
        const ShipmentLine& line = rating.Lines[static_cast<std::size_t>(slot)];
        if (isBlank(line.Weight.text())) break;
        // Weights round half to even: 100.5 gives 100, 101.5 gives 102. The slot is kept so that a
        // result can be written back to its line.
        lines.push_back({slot, static_cast<std::int32_t>(RoundHalfEven(line.Weight.number())),
                         line.RatedClass.number()});
    }
    return lines;
}

const OffshoreRow* findOffshoreRow(AppState& state, const CursorSlot& cursor,
                                   const std::string& index, const Value& key) {
    TariffDatabase& db = state.db();
    return db.offshore.find(*db.dbTariff, *cursor, index, key);
}

const OffshoreRow& seekOffshoreRow(AppState& state, const CursorSlot& cursor,
                                   const std::string& index, const Value& key) {
    const OffshoreRow* row = findOffshoreRow(state, cursor, index, key);
    if (!row) {
        throw DbError(kErrNoCurrentRecord, "Table \"" + cursor->table().name +
                                               "\" has no row for " + index + " \"" +
                                               valueText(key) + "\".");
    }
    return *row;
}

float singleField(const OffshoreRow& row, std::string_view column) {
    return row.single(column);
}

float singleField(const OffshoreRow& row, int position) {
    return row.single(position);
}

std::uint8_t zoneField(const OffshoreRow& row) {
    const Value& zone = row.field("zone");
    const double number = valueNumber(zone);
    // The range tests run first, so the conversion to int sees a value that fits. Comparing with
    // the truncated value then rejects fractions: 12.5 becomes 12 and throws, while 12 passes.
    if (isNull(zone) || number < 0 || number > 255 || number != static_cast<int>(number)) {
        throw DbError(kErrDatabase, "Table \"" + row.table().name +
                                        "\" has a zone that is no zone: \"" + valueText(zone) +
                                        "\".");
    }
    return static_cast<std::uint8_t>(number);
}

}  // namespace tw
