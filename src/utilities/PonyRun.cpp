#include "utilities/PonyRun.h"

#include <array>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/AppState.h"
#include "engine/LaneFactors.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "platform/db/ReadTransaction.h"
#include "platform/db/SchemaCatalogue.h"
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

// Fullzip keys come in ZIP order, so neighbours mostly share their prefix,
// their lane and their factors: what the last destination found is kept and
// used again while what it depends on is the same.
struct LastFound {
    std::string prefix;
    bool prefixRated = false;
    std::optional<std::int16_t> gridIndex;  // of the destination whose rate base is kept
    std::int32_t rateBase = 0;
    std::string gridNumber;
    std::optional<std::int32_t> loadedRateBase;  // the grid row in LaneInfo
    std::string marketCode;  // the destination rating code of LaneInfo's market factor
    std::optional<std::array<float, 3>> valuesFactors;  // the factors the values were made with
    PonyValues values{};
};

// Sets the destination point from a Fullzip key; false when it is not rated.
bool setDestination(AppState& state, LastFound& last, const std::string& zip) {
    ShipmentPoint& dest = state.rating.Dest;
    dest.PostalCode = zip;
    if (last.prefix.empty() || zip.compare(0, 3, last.prefix) != 0 || zip.size() < 3) {
        last.prefix = leftText(zip, 3);
        last.prefixRated = prefixRated(state, last.prefix);
    }
    if (!last.prefixRated) return false;
    if (IsNumericCode(zip)) return LookupZip(state, zip, 1);
    dest.RatingCode = requireBaseZone(state, zip);
    dest.GridIndex = requireGridIndex(state, dest.RatingCode, zip);
    dest.State = CanadaPonyProv(dest.RatingCode);
    dest.Country = kCountryCanada;
    return true;
}

// The lane's rate base (LaneInfo.RateBase and GridNumber set as
// ReadRateBase sets them), read again only for another destination
// subscript.
std::int32_t laneRateBase(AppState& state, LastFound& last) {
    RatingContext& r = state.rating;
    if (last.gridIndex != r.Dest.GridIndex) {
        const std::string rateBase =
            ReadRateBase(state, LaneRecordNumber(r.Origin.GridIndex, r.Dest.GridIndex));
        last.gridIndex = r.Dest.GridIndex;
        last.rateBase = static_cast<std::int32_t>(LeadingNumber(rateBase));
        last.gridNumber = r.Lane.GridNumber;
    }
    r.Lane.GridNumber = last.gridNumber;
    return last.rateBase;
}

// The row's values: the grid row read again only for another rate base;
// the destination factor found again for each destination, the market
// factor for another rating code, the origin factor kept for the run; the
// values made again only when the row or a factor changed.
const PonyValues& laneValues(AppState& state, LastFound& last, float cls, double discountPercent) {
    LaneInfo& lane = state.rating.Lane;
    const std::string& destCode = state.rating.Dest.RatingCode;
    if (last.loadedRateBase != lane.RateBase) {
        LoadRateGrid(state, lane.RateBase);
        last.loadedRateBase = lane.RateBase;
        last.marketCode = destCode;
        last.valuesFactors.reset();
    } else {
        lane.DestFactor = DestinationFactor(state);
        if (last.marketCode != destCode) {
            lane.MarketFactor = MarketLanePush(state);
            last.marketCode = destCode;
        }
    }
    const std::array<float, 3> factors = {lane.MarketFactor, lane.OriginFactor, lane.DestFactor};
    if (last.valuesFactors != factors) {
        last.values = BuildPonyRateTable(state, cls, discountPercent);
        last.valuesFactors = factors;
    }
    return last.values;
}

std::vector<PonyOutRow> rateDestinations(AppState& state, float cls, double discountPercent) {
    Database& db = *state.db().dbTariff;
    ReadTransaction reading(db);
    std::vector<PonyOutRow> rows;
    // Room for every destination of a full tariff at once.
    rows.reserve(1 << 16);
    RatingContext& r = state.rating;
    LastFound last;
    std::string zip;
    EachStoredRow(db, "SELECT zip FROM \"Fullzip\" ORDER BY zip", [&](const StoredRowView& found) {
        if (const std::optional<std::string_view> stored = found.storedText(0))
            zip.assign(*stored);
        else
            zip = valueText(found.value(0));
        if (!setDestination(state, last, zip)) return;
        r.Lane.RateBase = laneRateBase(state, last);
        if (r.Lane.RateBase == kNotServedRateBase) return;
        rows.push_back({zip, laneValues(state, last, cls, discountPercent)});
    });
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
    ScratchWriter writer(*state.db().dbTariff, kPonyOut, clearFirst);
    for (const PonyOutRow& row : rows) {
        writer.text(state.rating.Origin.PostalCode).text(row.dest).text(chosenClass);
        for (const float v : row.values) writer.number(static_cast<double>(v));
        writer.endRow();
    }
    writer.commit();
    return static_cast<std::int64_t>(rows.size());
}

void WritePonyOutCsv(AppState& state, std::ostream& out) {
    const TableDef& table = SchemaTable(kPonyOut);
    std::string text;
    for (const ColumnDef& column : table.columns) text += (text.empty() ? "" : ",") + column.name;
    text += '\n';
    // The lines are gathered and written in blocks of about this many bytes.
    constexpr std::size_t kBlock = 1 << 16;
    EachScratchRow(*state.db().dbTariff, kPonyOut, [&](const StoredRowView& row) {
        for (int i = 0; i < row.size(); ++i) {
            if (i > 0) text += ',';
            if (table.columns[static_cast<std::size_t>(i)].type == ColumnType::Real)
                AppendDefaultText(text, static_cast<float>(row.number(i)));
            else if (const std::optional<std::string_view> stored = row.storedText(i))
                text += *stored;
            else
                text += valueText(row.value(i));
        }
        text += '\n';
        if (text.size() >= kBlock) {
            out << text;
            text.clear();
        }
    });
    out << text;
}

}  // namespace tw
