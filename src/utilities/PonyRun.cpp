#include "utilities/PonyRun.h"

#include <vector>

#include "engine/AppState.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "platform/db/ReadTransaction.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"
#include "utilities/PonyRate.h"
#include "utilities/ScratchTable.h"

namespace tw {

namespace {

constexpr const char* kPonyOut = "ponyout";

struct PonyOutRow {
    std::string dest;
    PonyValues values;
};

// Whether a destination's prefix is one the run rates.
bool prefixRated(AppState& state, const std::string& prefix) {
    const std::optional<std::int16_t> subscript = GetZip3Subscript(state, prefix);
    if (!subscript) return false;
    return !IsNumericCode(prefix) || *subscript > 0;
}

// Sets the destination point from a Fullzip key; false when it is not rated.
bool setDestination(AppState& state, const std::string& zip) {
    ShipmentPoint& dest = state.rating.Dest;
    dest.PostalCode = zip;
    if (!prefixRated(state, leftText(zip, 3))) return false;
    if (IsNumericCode(zip)) return LookupZip(state, zip, 1);
    dest.RatingCode = requireBaseZone(state, zip);
    dest.GridIndex = requireGridIndex(state, dest.RatingCode, zip);
    dest.State = CanadaPonyProv(dest.RatingCode);
    dest.Country = kCountryCanada;
    return true;
}

std::vector<PonyOutRow> rateDestinations(AppState& state, float cls, double discountPercent) {
    Database& db = *state.db().dbTariff;
    ReadTransaction reading(db);
    std::vector<PonyOutRow> rows;
    RatingContext& r = state.rating;
    for (const auto& found : db.query("SELECT zip FROM \"Fullzip\" ORDER BY zip")) {
        const std::string zip = valueText(found[0]);
        if (!setDestination(state, zip)) continue;
        const std::string rateBase =
            ReadRateBase(state, LaneRecordNumber(r.Origin.GridIndex, r.Dest.GridIndex));
        r.Lane.RateBase = static_cast<std::int32_t>(LeadingNumber(rateBase));
        if (r.Lane.RateBase == kNotServedRateBase) continue;
        LoadRateGrid(state, r.Lane.RateBase);
        rows.push_back({zip, BuildPonyRateTable(state, cls, discountPercent)});
    }
    return rows;
}

}  // namespace

bool SetPonyOrigin(AppState& state, const std::string& typed) {
    const std::string code = CanonicalPostalCode(typed);
    state.rating.Origin.PostalCode = code;
    return LookupZip(state, code, 0);
}

std::int64_t PonyOutRowCount(AppState& state) {
    return ScratchRowCount(*state.db().dbTariff, kPonyOut);
}

std::int64_t RunPonyTable(AppState& state, const std::string& chosenClass, double discountPercent,
                          bool clearFirst) {
    const std::vector<PonyOutRow> rows =
        rateDestinations(state, PonyRunClass(chosenClass), discountPercent);
    std::vector<ScratchRow> table;
    table.reserve(rows.size());
    for (const PonyOutRow& row : rows) {
        ScratchRow values = {state.rating.Origin.PostalCode, row.dest, chosenClass};
        for (const float v : row.values) values.emplace_back(static_cast<double>(v));
        table.push_back(std::move(values));
    }
    AddScratchRows(*state.db().dbTariff, kPonyOut, table, clearFirst);
    return static_cast<std::int64_t>(rows.size());
}

}  // namespace tw
