/*
 * Finds the discount row that prices a shipment and turns it into the percentages of break rows
 * 0-10 and a floor. The key is chosen first, from a shipping location at one end or else the
 * default profile. The row is then found by moving the shared rsDiscounts cursor, and its fields
 * are read from where that cursor stands, so the find must come before the read. Checked fields
 * are kept by key, so a later rating skips both steps while the table is unchanged. Programme
 * minimums go on last and read the lane flags, which SetLaneFlags must have set by then.
 */
#include "engine/Discounts.h"

#include <array>
#include <cstddef>

#include "engine/AppState.h"
#include "engine/DiscountRow.h"
#include "engine/PostalCode.h"
#include "engine/Settings.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldNumber.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

// The discount columns in the order of break rows 0-10.
constexpr std::array<const char*, 11> kDiscountColumns = {
    "dmc", "dL5C", "d5c", "d1m", "d2m", "d5m", "d10m", "d15m", "d20m", "d25m", "d30m"};

// One minimum for an inclusive range of break rows. A flag may own several entries: DestAtlantaZip
// gives 30 to rows 1-2, 52 to rows 3-6 and 65 to rows 7-10, and leaves row 0 alone.
struct Programme {
    bool DiscountProgramFlags::*flag;
    int firstRow, lastRow;
    NumberText minimum;
};

// In the order they apply; each only ever raises a discount.
const std::array<Programme, 9> kProgrammes = {{
    {&DiscountProgramFlags::NorthernStateOrPR, 0, 10, "52.0"},
    {&DiscountProgramFlags::DestZip600To608, 0, 6, "30.0"},
    {&DiscountProgramFlags::DestZip600To608, 7, 10, "65.0"},
    {&DiscountProgramFlags::DestAtlantaZip, 1, 2, "30.0"},
    {&DiscountProgramFlags::DestAtlantaZip, 3, 6, "52.0"},
    {&DiscountProgramFlags::DestAtlantaZip, 7, 10, "65.0"},
    {&DiscountProgramFlags::CanadaEastWest, 5, 5, "30.0"},
    {&DiscountProgramFlags::CanadaEastWest, 6, 6, "40.0"},
    {&DiscountProgramFlags::CanadaEastWest, 7, 10, "50.0"},
}};

void applyProgrammes(RatingContext& rating) {
    for (const Programme& p : kProgrammes) {
        if (!(rating.LaneFlags.*p.flag)) continue;
        for (int b = p.firstRow; b <= p.lastRow; ++b) {
            NumberText& percent = rating.Breaks[b].DiscountPercent;
            // The whole NumberText is replaced, so text and number stay in step. With
            // NorthernStateOrPR and DestZip600To608 both set, row 7 at 48 becomes 52 and then 65,
            // while a row already at 70 keeps its 70.
            if (percent.number() < p.minimum.number()) percent = p.minimum;
        }
    }
}

}  // namespace

std::string describePricingKey(const PricingKey& key) {
    return key.zip + ", region " + std::to_string(key.region) + ", IBOB " +
           std::to_string(key.ibob);
}

PricingKey DefaultProfileKey(const AppState& state) {
    const std::uint8_t origin = state.rating.Origin.Country;
    const std::uint8_t dest = state.rating.Dest.Country;
    const auto known = [](std::uint8_t c) { return c == kCountryUS || c == kCountryCanada; };
    // This has to precede the sum below, where the code of a point not chosen could land in the
    // default case and be priced as a shipment within Canada.
    if (!known(origin) || !known(dest)) {
        throw DbError(kErrInvalidCall, "A shipment whose points are not both chosen is not priced");
    }
    // The sum relies on the US being 0 and Canada 1: 0 is within the US, 1 crosses the border, 2
    // is within Canada. A sum of 1 loses the direction, so that case looks at the origin again.
    switch (origin + dest) {
        case 0:
            return {"ALL", 1, 0};
        case 1:
            return {"ALL", 4, static_cast<std::uint8_t>(origin == kCountryCanada ? 1 : 0)};
        default:
            return {"ALL", 254, 0};
    }
}

std::uint8_t GetDiscountRegion(AppState& state, const std::string& stateCode,
                               const std::string& locationZip) {
    TableCursor& states = *state.db().rsStates;
    if (!states.seek("bystateandzip", {stateCode, locationZip})) return 0;
    const std::int64_t region = states.integer("region");
    // Checked before the narrowing to eight bits: 256 would wrap to 0, which callers read as no
    // region at all.
    if (region < 0 || region > 255) {
        throw DbError(kErrBadFile, "The state list of " + locationZip + " gives " + stateCode +
                                       " region " + std::to_string(region));
    }
    return static_cast<std::uint8_t>(region);
}

bool FindDiscountRecord(AppState& state, const std::string& zip, std::uint8_t region,
                        std::uint8_t ibob) {
    TableCursor& rows = *state.db().rsDiscounts;
    if (rows.seek("byzipandregion", {zip, std::int64_t{region}})) {
        // The seek stands on the first row of the zip and region; its rows
        // follow one another in the index.
        const std::string first = rows.text("zip");
        // The zip is compared with the found row's own spelling, not the argument's, because the
        // index may match a zip written in another case.
        for (; rows.hasCurrent() && rows.text("zip") == first && rows.integer("region") == region;
             rows.moveNext()) {
            // A row with an empty IBOB is passed over rather than read as 0, which would make it
            // an outbound row.
            if (!isNull(rows.field("IBOB")) && rows.integer("IBOB") == ibob) return true;
        }
    }
    // Stepping past the last row leaves no current record, so a failed search cannot leave a
    // neighbour's row to be read by mistake. In an empty table there is nothing to step from.
    rows.moveLast();
    if (rows.hasCurrent()) rows.moveNext();
    return false;
}

PricingKey shipmentPricingKey(AppState& state, const std::string& originState,
                              const std::string& destState) {
    const RatingContext& r = state.rating;
    // Each location is asked about the state at the other end. A shipping origin decides alone: if
    // its list gives no region, the destination is not tried even when it is a shipping location
    // too, and the default profile applies.
    if (r.Origin.IsShipLoc) {
        const std::uint8_t region = GetDiscountRegion(state, destState, r.Origin.RatingCode);
        if (region != 0) return {r.Origin.RatingCode, region, 0};
    } else if (r.Dest.IsShipLoc) {
        const std::uint8_t region = GetDiscountRegion(state, originState, r.Dest.RatingCode);
        if (region != 0) return {r.Dest.RatingCode, region, 1};
    }
    return DefaultProfileKey(state);
}

std::string requireDiscountField(AppState& state, const PricingKey& key, const char* column) {
    const Value value = state.db().rsDiscounts->field(column);
    if (isNull(value)) {
        throw DbError(kErrBadFile, std::string("The discount row ") + describePricingKey(key) +
                                       " has no " + column);
    }
    // The floor is an amount, the other fields percentages; a value beyond
    // them would carry an infinity into the charges.
    BoundedFieldNumber(value,
                       std::string_view(column) == "Floor" ? kLargestAmount : kLargestPercent,
                       "discounts", column);
    return valueText(value);
}

namespace {

// The key as the discount rows are kept by: the ZIP without regard to case,
// as the table's index finds it.
std::string keptKey(const PricingKey& key) {
    std::string zip;
    TariffTables::foldKey(key.zip, zip);
    // The line breaks keep the parts apart; without them region 1 with IBOB 11 and region 11 with
    // IBOB 1 would share one key.
    return zip + '\n' + std::to_string(key.region) + '\n' + std::to_string(key.ibob);
}

}  // namespace

NumberText keptDiscountFloor(AppState& state, const PricingKey& key) {
    TariffDatabase& db = state.db();
    // The reader gives exactly one field or throws, so index 0 exists. When the floor is already
    // kept the reader does not run and rsDiscounts does not move, so callers cannot count on the
    // cursor standing on this row afterwards.
    return db.discountFloors.fields(*db.dbTariff, keptKey(key), [&] {
        requireDiscountRecord(state, key);
        return std::vector<std::string>{requireDiscountField(state, key, "Floor")};
    })[0];
}

void requireDiscountRecord(AppState& state, const PricingKey& key) {
    if (!FindDiscountRecord(state, key.zip, key.region, key.ibob)) {
        throw DbError(kErrNoCurrentRecord,
                      "The discount row " + describePricingKey(key) + " is missing");
    }
}

void SetLaneFlags(AppState& state) {
    RatingContext& r = state.rating;
    DiscountProgramFlags& flags = r.LaneFlags;
    // The two tests on numeric codes below assign only when they run, so without this reset a flag
    // from the previous shipment would survive.
    flags = {};
    const std::string& origin = r.Origin.State;
    flags.NorthernStateOrPR = origin == "MN" || origin == "ND" || origin == "NE" ||
                              origin == "SD" || r.Offshore.StateCode == "PR";
    if (IsNumericCode(r.Dest.RatingCode)) {
        // The whole code is compared, so it must be the three-digit form: 606 matches, while 60601
        // is far above 608.
        const double prefix = LeadingNumber(r.Dest.RatingCode);
        flags.DestZip600To608 = prefix >= 600 && prefix <= 608;
    }
    if (IsNumericCode(r.Dest.PostalCode)) {
        flags.DestAtlantaZip = state.db().rows().isAtlantaDiscZip(r.Dest.PostalCode);
    }
    const std::string& dest = r.Dest.State;
    flags.CanadaEastWest = (IsEasternProvince(origin) && IsWesternProvince(dest)) ||
                           (IsWesternProvince(origin) && IsEasternProvince(dest));
}

void LoadShipmentDiscounts(AppState& state) {
    RatingContext& r = state.rating;
    CheckCachedFloorsAndDiscounts(state);
    const PricingKey key = shipmentPricingKey(state, r.Origin.State, r.Dest.State);
    TariffDatabase& db = state.db();
    // The result is a reference into the kept rows, which a later fields call may clear, so the
    // loop below copies from it before the floor is looked up. Its order is that of
    // kDiscountColumns, which ties column b to break row b.
    const KeptRows::Fields& percents = db.discountRows.fields(*db.dbTariff, keptKey(key), [&] {
        requireDiscountRecord(state, key);
        std::vector<std::string> read;
        for (const char* column : kDiscountColumns)
            read.push_back(requireDiscountField(state, key, column));
        return read;
    });
    for (std::size_t b = 0; b < kDiscountColumns.size(); ++b) {
        r.Breaks[b].DiscountPercent = percents[b];
        // Taken before the programmes run, so this keeps the row's own discount, such as 48, when
        // DiscountPercent is later raised to 52.
        r.Breaks[b].RowDiscountPercent = r.Breaks[b].DiscountPercent;
    }
    r.Totals.Floor = GetFloorValue(state, r.Origin.State, r.Dest.State);
    applyProgrammes(r);
}

}  // namespace tw
