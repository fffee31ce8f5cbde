/*
 * Builds, stores and reads back the rate sheet of one Canadian origin city. BuildCanadaRateSheet
 * turns each city entry into a postal code, a base zone and a grid index, reads the lane's rate
 * base, and prices the ten breaks from the shared rating state. The finished rows go to the
 * scratch table in one batch, where RateSheetRows picks them up for printing. The steps depend on
 * state left by the ones before them, both in state.rating and in the database cursors, so their
 * order matters.
 */
#include "utilities/RateSheet.h"

#include <algorithm>

#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/RateArithmetic.h"
#include "platform/db/DbError.h"
#include "platform/db/ReadTransaction.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"
#include "utilities/ScratchTable.h"

namespace tw {

namespace {

constexpr const char* kRateSheetTable = "canada rate sheet";

// The city of an entry "CITY, PR": the text before its first comma.
std::string entryCity(const std::string& entry) {
    // Without a comma find returns npos, and the whole entry is taken as the city.
    return entry.substr(0, entry.find(','));
}

// The province of an entry: its last two characters.
std::string entryProvince(const std::string& entry) {
    // Trimmed first, so that blanks after the province are not taken for part of it.
    const std::string trimmed = trimBlanks(entry);
    return trimmed.size() < 2 ? trimmed : trimmed.substr(trimmed.size() - 2);
}

bool sameText(std::string_view a, std::string_view b) {
    return upperCase(trimBlanks(a)) == upperCase(trimBlanks(b));
}

// Positions the cursor on the first row (in the order of the index) whose
// city and province are the ones asked; false when there is none.
bool seekCity(TableCursor& cursor, const std::string& index, const std::string& provinceColumn,
              const std::string& city, const std::string& province) {
    // The same city name can occur in several provinces, so the seek only finds the first row of
    // that name and the loop walks on while the name stays the same. The cursor is left on the
    // match, and callers read their columns from it straight away.
    if (!cursor.seek(index, {city})) return false;
    for (; !cursor.eof() && sameText(cursor.text("city"), city); cursor.moveNext()) {
        if (sameText(cursor.text(provinceColumn), province)) return true;
    }
    return false;
}

// Sets a point of the sheet from its entry and returns its base zone.
std::string setSheetPoint(AppState& state, ShipmentPoint& point, const std::string& entry) {
    TariffDatabase& db = state.db();
    const std::string city = entryCity(entry);
    point.State = entryProvince(entry);
    std::string postalCode;
    if (seekCity(*db.rsCanCities, "bycity", "Province", city, point.State)) {
        postalCode = db.rsCanCities->text("zip");
    } else if (seekCity(*db.rsCanRural, "bycity", "Province", city, point.State)) {
        postalCode = db.rsCanRural->text("zip");
    } else {
        throw DbError(kErrNoCurrentRecord, "The city '" + trimBlanks(entry) +
                                               "' is in neither the city nor the rural list.");
    }
    const std::string baseZone = requireBaseZone(state, postalCode);
    // The next line reads the rsShipZips row this call found, so nothing may move that cursor in
    // between.
    point.IsShipLoc = IsBaseZoneInShipZips(state, baseZone);
    point.RatingCode = point.IsShipLoc ? db.rsShipZips->text("zip") : baseZone;
    // The fixed ending supplies the digit-letter-digit second half of a Canadian postal code.
    point.PostalCode = point.RatingCode + "1A1";
    return baseZone;
}

// The values of the lane just set, net of its discounts, at the class.
RateSheetValues laneValues(AppState& state, float cls) {
    RateSheetValues values{};
    for (int b = 0; b < static_cast<int>(values.size()); ++b)
        values[static_cast<std::size_t>(b)] = BreakRateValue(state, b, cls, 1, 1, 1, true);
    return values;
}

ScratchRow scratchRow(const RateSheetRow& row) {
    // Four text columns come first, then the ten values in columns 4 to 13. RateSheetRows relies
    // on this layout and takes an empty column 4 to mean no service.
    ScratchRow values = {row.originCity, row.destCity, row.orig, row.dest};
    for (std::size_t i = 0; i < RateSheetValues().size(); ++i) {
        if (row.values)
            values.emplace_back(static_cast<double>((*row.values)[i]));
        else
            values.emplace_back();  // no service: no rates
    }
    return values;
}

}  // namespace

std::vector<std::string> RateSheetCities(AppState& state) {
    TableCursor& zones = *state.db().rsBaseZone00;
    std::vector<std::string> cities;
    for (zones.moveFirst(); !zones.eof(); zones.moveNext())
        cities.push_back(trimBlanks(zones.text("city")) + ", " + zones.text("state"));
    std::sort(cities.begin(), cities.end());
    return cities;
}

std::vector<std::string> FillCanadaDestinations(AppState& state, const std::string& entry) {
    TariffDatabase& db = state.db();
    // Goes from the city to its code in basezone00, from there to the base zone in can3, and then
    // back to the postal prefixes of that zone. DISTINCT works within one table, so a city listed
    // in both tables is returned twice.
    if (!seekCity(*db.rsBaseZone00, "bycityname", "state", entryCity(entry), entryProvince(entry)))
        return {};
    const std::string code = db.rsBaseZone00->text("zip");
    if (!db.rsCan3->seek("can3post", {code})) return {};
    const std::string baseZone = db.rsCan3->text("basezone");
    std::vector<std::string> points;
    for (const char* table : {"can_cities", "can_rural"}) {
        const auto rows =
            db.dbTariff->query(std::string("SELECT DISTINCT city, Province FROM ") + table +
                                   " WHERE substr(zip, 1, 3) IN"
                                   " (SELECT postcode FROM can3 WHERE substr(basezone, 1, 3) = ?)",
                               {baseZone});
        for (const auto& row : rows)
            points.push_back(trimBlanks(valueText(row[0])) + ", " + valueText(row[1]));
    }
    return points;
}

// "NORTH VANCOUVER, BC" has 19 characters and its comma at position 16, so it becomes "NORTH
// VANCOUVER". "SAINT-JEAN-SUR-RICHELIEU, QC" has its comma at 25 and becomes "SAINT-JEAN-SUR-RI".
std::string CanTrim(std::string_view name) {
    if (name.size() < 19) return std::string(name);
    const std::size_t comma = name.find(',');
    // A comma before position 18 (counted from 1) leaves the city alone.
    if (comma != std::string_view::npos && comma + 1 < 18)
        return std::string(name.substr(0, comma));
    return std::string(name.substr(0, 17));
}

std::size_t BuildCanadaRateSheet(AppState& state, const std::string& origin,
                                 const std::vector<std::string>& destinations,
                                 const std::string& density) {
    std::vector<ScratchRow> rows;
    {
        // Covers the reading only: its scope ends before AddScratchRows writes to the same
        // database.
        ReadTransaction reading(*state.db().dbTariff);
        RatingContext& r = state.rating;
        r.Origin.Country = kCountryCanada;
        r.Dest.Country = kCountryCanada;
        // Set before the loop, so an unknown origin throws even when there are no destinations.
        const std::string originZone = setSheetPoint(state, r.Origin, origin);
        for (const std::string& destination : destinations) {
            const std::string destZone = setSheetPoint(state, r.Dest, destination);
            r.Origin.GridIndex = requireGridIndex(state, originZone, origin);
            r.Dest.GridIndex = requireGridIndex(state, destZone, destination);
            RateSheetRow row{origin, destination, originZone, destZone, std::nullopt};
            const std::string rateBase =
                ReadRateBase(state, LaneRecordNumber(r.Origin.GridIndex, r.Dest.GridIndex));
            r.Lane.RateBase = static_cast<std::int32_t>(LeadingNumber(rateBase));
            // A lane that is not served keeps its row but has no values, and the sheet prints it
            // as "No Service".
            if (r.Lane.RateBase != kNotServedRateBase) {
                LoadRateGrid(state, r.Lane.RateBase);
                // The lane's own programme flags, never those of the last quote.
                SetLaneFlags(state);
                LoadShipmentDiscounts(state);
                row.values = laneValues(
                    state, static_cast<float>(LeadingNumber(DensityToClass(state, density))));
            }
            rows.push_back(scratchRow(row));
        }
    }
    // The rows are collected first and written together, so a destination that throws leaves the
    // table untouched.
    AddScratchRows(*state.db().dbTariff, kRateSheetTable, rows, false);
    return rows.size();
}

std::vector<RateSheetRow> RateSheetRows(AppState& state) {
    std::vector<RateSheetRow> rows;
    for (const ScratchRow& stored : ScratchRows(*state.db().dbTariff, kRateSheetTable)) {
        RateSheetRow row{valueText(stored[0]), valueText(stored[1]), valueText(stored[2]),
                         valueText(stored[3]), std::nullopt};
        // One column is enough to decide, because scratchRow fills either all ten values or none.
        if (!isNull(stored[4])) {
            RateSheetValues values{};
            for (std::size_t i = 0; i < values.size(); ++i)
                values[i] = static_cast<float>(valueNumber(stored[4 + i]));
            row.values = values;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// BuildCanadaRateSheet does not call this itself, so the caller clears the table once a sheet is
// done with.
void EmptyRateSheet(AppState& state) {
    EmptyScratchTable(*state.db().dbTariff, kRateSheetTable);
}

}  // namespace tw
