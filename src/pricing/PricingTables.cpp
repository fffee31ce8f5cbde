/*
 * Builds and edits the states, discounts and faktable rows of a location through shared table
 * cursors. The states rows come first, because the highest region among them decides how many
 * discount and profile rows the all-regions functions add. Each new discounts row takes its floor
 * and discount from the shared profileEdit defaults, which are computed just before it is added.
 * The functions that read or write the current discounts row take no keys and rely on the caller
 * having positioned rsDiscounts. None of them opens a savepoint, so a failure midway leaves
 * earlier rows in place unless the caller wraps the work.
 */
#include "pricing/PricingTables.h"

#include "engine/AppState.h"
#include "engine/FakProfile.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "platform/db/DbError.h"

namespace tw {

namespace {

TableCursor& discountRows(AppState& state) {
    return *state.db().rsDiscounts;
}

// Floor and breaks are known by column position while set() takes a name; at() throws if the table
// has fewer columns than expected.
const std::string& fieldName(TableCursor& cursor, int position) {
    return cursor.table().columns.at(static_cast<std::size_t>(position)).name;
}

// Null counts as region 0, which is what MAX yields for a location without rows. Values outside a
// byte are refused instead of wrapped, as 256 would otherwise turn into 0.
std::uint8_t regionByte(const Value& value, const std::string& key) {
    if (isNull(value)) return 0;
    const std::int64_t region = valueInteger(value);
    if (region < 0 || region > 255) {
        throw DbError(kErrBadFile,
                      "The states rows of " + key + " give region " + std::to_string(region));
    }
    return static_cast<std::uint8_t>(region);
}

}  // namespace

// Rows are saved one by one, so an empty code in row 10 throws after rows 0 to 9 have been
// written; only a surrounding PricingChange takes those back.
void AddStateRegions(AppState& state, const std::string& key) {
    TableCursor& states = *state.db().rsStates;
    for (int row = 0; row < kLocationStates; ++row) {
        const StateRow& entry = state.lists.StateTable[static_cast<std::size_t>(row)];
        if (entry.Code.empty()) {
            throw DbError(kErrBadFile,
                          "The state list has no state in row " + std::to_string(row) + ".");
        }
        // Worked out before addNew(), so a failure in the lookup does not leave a new row half
        // filled.
        const std::uint8_t region = GetRegionNumber(state, key, entry.Code, entry.RegionCode);
        states.addNew();
        states.set("state", entry.Code);
        states.set("zip", key);
        states.set("region", std::int64_t{region});
        states.update();
    }
}

void SetDefaultFloorAndDiscount(AppState& state, const std::string& key, int region,
                                std::uint8_t ibob) {
    const SettingsCache& s = state.settings;
    ProfileEditContext& edit = state.profileEdit;
    // Toward Canada from a U.S. location and from the U.S. to a Canadian
    // one: the U.S.-to-Canada discount; the reverse directions the other.
    const std::string& usToCanada = s.DiscUsaCanada;
    const std::string& canadaToUs = s.DiscCanadaUs;
    const std::string code = GetRegionCode(state, key);
    // For a kRegionPNQ location regions 2 to 4 lie across the border; for other locations only
    // region 4 does.
    const bool crossBorder = code == kRegionPNQ ? region >= 2 && region <= 4 : region == 4;
    if (crossBorder) {
        edit.DefaultFloor = s.FloorCanadaUs;
        // True when both sides agree: inbound to a kRegionPNQ location, or outbound from another
        // one. Inbound to region 4 of another location compares false with true and takes the
        // Canada-to-U.S. discount. The floor above is the same for both directions.
        const bool fromUs = (code == kRegionPNQ) == (ibob == kInbound);
        edit.DefaultDiscount = fromUs ? usToCanada : canadaToUs;
        return;
    }
    if (code == kRegionPNQ) {
        // The one floor that is fixed here and not read from the settings.
        edit.DefaultFloor = "00.00";
        edit.DefaultDiscount = s.DiscCanadaDefault;
        return;
    }
    edit.DefaultDiscount = s.DiscUsaDefault;
    // Tested before the location's code, so regions 2 and 3 get the joint-line floor whatever the
    // code is. Region 1 and those from 5 up fall through to the floor chosen by code, with the
    // last branch taking codes not named.
    if (region == 2 || region == 3) {
        edit.DefaultFloor = s.FloorJointLine;
    } else if (code == kRegionPMD) {
        edit.DefaultFloor = s.FloorPmdInter;
    } else if (code == kRegionPKR) {
        edit.DefaultFloor = s.FloorPkrInter;
    } else {
        edit.DefaultFloor = s.FloorPltInter;
    }
}

void AddDiscountRecord(AppState& state, const std::string& key, int region, std::uint8_t ibob) {
    // Overwrites the shared defaults in profileEdit, which the lines below read; without this call
    // the row would get the values of the previous one.
    SetDefaultFloorAndDiscount(state, key, region, ibob);
    const ProfileEditContext& edit = state.profileEdit;
    TableCursor& rows = discountRows(state);
    rows.addNew();
    rows.set("zip", key);
    rows.set("region", std::int64_t{region});
    rows.set("IBOB", std::int64_t{ibob});
    rows.set(fieldName(rows, kFloorField), edit.DefaultFloor);
    // Fields 4 to 14 all receive the same text, so a new row starts flat.
    for (int f = kFirstDiscountField; f <= kLastDiscountField; ++f)
        rows.set(fieldName(rows, f), edit.DefaultDiscount);
    rows.update();
}

// Does not look for an existing row with these keys; a caller that may meet one checks first, as
// EnsureRegionRows does.
void AddFAKRecord(AppState& state, const std::string& key, int region, std::uint8_t ibob) {
    TableCursor& rows = *state.db().rsFAKTable;
    rows.addNew();
    rows.set("zip", key);
    rows.set("region", std::int64_t{region});
    rows.set("IBOB", std::int64_t{ibob});
    rows.set("profil", std::string(kIdentityProfile));
    rows.update();
}

void AddDiscountRecordsAllRegions(AppState& state, const std::string& key) {
    // Needs the states rows of the location to exist already: without them the maximum is 0 and
    // the loop adds nothing.
    const std::uint8_t regions = MaxRegionForZip(state, key);
    // The counter is an int because the maximum may be 255, and a byte counter would wrap to 0 and
    // never end the loop.
    for (int region = 1; region <= regions; ++region) {
        AddDiscountRecord(state, key, region, kInbound);
        AddDiscountRecord(state, key, region, kOutbound);
    }
}

void AddFAKRecordsAllRegions(AppState& state, const std::string& key) {
    // Depends on the states rows in the same way as the discounts version, so both give matching
    // sets of regions.
    const std::uint8_t regions = MaxRegionForZip(state, key);
    for (int region = 1; region <= regions; ++region) {
        AddFAKRecord(state, key, region, kInbound);
        AddFAKRecord(state, key, region, kOutbound);
    }
}

void AddRegionProfiles(AppState& state, const std::string& key, std::uint8_t region) {
    AddDiscountRecord(state, key, region, kInbound);
    AddDiscountRecord(state, key, region, kOutbound);
    AddFAKRecord(state, key, region, kInbound);
    AddFAKRecord(state, key, region, kOutbound);
}

std::uint8_t MaxRegionForZip(AppState& state, const std::string& key) {
    const auto rows =
        state.db().dbTariff->query("SELECT MAX(region) FROM states WHERE zip = ?", {key});
    return rows.empty() ? 0 : regionByte(rows[0][0], key);
}

std::string StateForZip(AppState& state, const std::string& key) {
    // Returning here keeps keys without a U.S. ZIP prefix from reaching the lookup below, which
    // would throw for them.
    if (key == kDefaultProfileKey || !IsNumericCode(key)) return {};
    const std::optional<std::string> zip = FirstZipForZip3(state, key);
    if (!zip) {
        throw DbError(kErrNoCurrentRecord, "No ZIP of the city list begins with '" + key + "'.");
    }
    TableCursor& cities = *state.db().rsUSCities;
    // Leaves rsUSCities on the city found, so a caller in the middle of using that cursor loses
    // its place.
    if (!cities.seek("byzip", {*zip})) {
        throw DbError(kErrNoCurrentRecord, "The city list has no ZIP " + *zip + ".");
    }
    return cities.text("state");
}

std::uint8_t RegionForStateZip(AppState& state, const std::string& stateName,
                               const std::string& key) {
    std::string code;
    for (int row = 0; row < kLocationStates; ++row) {
        const StateRow& entry = state.lists.StateTable[static_cast<std::size_t>(row)];
        // States rows store the code, not the name, so the name is translated first; the first
        // match wins.
        if (entry.Name == stateName) {
            code = entry.Code;
            break;
        }
    }
    // Should the location have several rows for the state, the lowest rowid decides, which keeps
    // the answer stable.
    const auto rows = state.db().dbTariff->query(
        "SELECT region FROM states WHERE state = ? AND zip = ? ORDER BY rowid LIMIT 1",
        {code, key});
    return rows.empty() ? 0 : regionByte(rows[0][0], key);
}

DiscountTexts CurrentDiscounts(AppState& state) {
    TableCursor& rows = discountRows(state);
    DiscountTexts texts;
    for (int f = kFirstDiscountField; f <= kLastDiscountField; ++f)
        texts[static_cast<std::size_t>(f - kFirstDiscountField)] = valueText(rows.field(f));
    return texts;
}

std::string CurrentFloor(AppState& state) {
    return valueText(discountRows(state).field(kFloorField));
}

bool HasTieredDiscounts(const DiscountTexts& discounts) {
    // Comparing neighbours is enough, since a row with no unequal pair has the same text
    // throughout; i + 1 stops the loop at the last pair.
    for (std::size_t i = 0; i + 1 < discounts.size(); ++i)
        if (discounts[i] != discounts[i + 1]) return true;
    return false;
}

bool HasTieredDiscounts(AppState& state) {
    return HasTieredDiscounts(CurrentDiscounts(state));
}

// One edit and update covers all eleven breaks, so they are saved together. The text is stored as
// given, so it must already have its final shape.
void WriteFlatDiscount(AppState& state, const std::string& discount) {
    TableCursor& rows = discountRows(state);
    rows.edit();
    for (int f = kFirstDiscountField; f <= kLastDiscountField; ++f)
        rows.set(fieldName(rows, f), discount);
    rows.update();
}

void WriteDiscountFloor(AppState& state, const std::string& floor) {
    TableCursor& rows = discountRows(state);
    rows.edit();
    rows.set(fieldName(rows, kFloorField), floor);
    rows.update();
}

}  // namespace tw
