/*
 * Rates a shipment's lines at the classes a customer's profile maps them to. Up to three keys are
 * tried, and the first whose profile is not the identity wins. The successful lookup leaves
 * rsFAKTable on that row and the class mapping reads the profile from there, so nothing may move
 * the cursor between the two. FakApplied and the entered classes stay in the rating state, where
 * the display of a line picks them up.
 */
#include "engine/FakProfile.h"

#include <algorithm>

#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"

namespace tw {

namespace {

std::string currentProfile(AppState& state) {
    return state.db().rsFAKTable->text("profil");
}

bool isIdentity(const std::string& profile) {
    return profile.empty() || profile == kIdentityProfile;
}

// Looks the profile up; a missing one counts as the identity. What each
// location has is kept while the table is unchanged; a profile that applies
// is found again, as the classes are read where the cursor stands.
bool profileApplies(AppState& state, const std::string& zip, std::uint8_t ibob,
                    std::uint8_t region) {
    TariffDatabase& db = state.db();
    std::string key;
    TariffTables::foldKey(zip, key);
    key += '\n' + std::to_string(ibob) + '\n' + std::to_string(region);
    const KeptRows::Fields& kept = db.fakProfiles.fields(*db.dbTariff, key, [&] {
        // An empty list stands for a missing row, so a miss can be kept as well and need not be
        // searched for at each rating.
        return FindFAKRecord(state, zip, ibob, region)
                   ? std::vector<std::string>{currentProfile(state)}
                   : std::vector<std::string>{};
    });
    if (kept.empty() || isIdentity(kept[0])) return false;
    return FindFAKRecord(state, zip, ibob, region) && !isIdentity(currentProfile(state));
}

}  // namespace

bool FindFAKRecord(AppState& state, const std::string& zip, std::uint8_t ibob,
                   std::uint8_t region) {
    TableCursor& rows = *state.db().rsFAKTable;
    if (!rows.seek("fakzip", {zip})) return false;
    const std::string first = rows.text("zip");
    for (; rows.hasCurrent() && rows.text("zip") == first; rows.moveNext()) {
        if (isNull(rows.field("IBOB")) || isNull(rows.field("region"))) continue;
        if (rows.integer("IBOB") == ibob && rows.integer("region") == region) return true;
    }
    return false;
}

float GetFAKClass(AppState& state, const std::string& classText) {
    const auto& classes = state.lists.FreightClasses;
    const auto found = std::find(classes.begin(), classes.end(), classText);
    const std::size_t i = found == classes.end() ? 0 : found - classes.begin();
    std::string profile = currentProfile(state);
    if (profile.empty()) profile = kIdentityProfile;
    // Class i owns the two characters at 2 * i. For i = 3 these are characters 6 and 7, which in
    // the identity are 03 and so give class 3 back.
    const double m = LeadingNumber(profile.size() > 2 * i ? profile.substr(2 * i, 2) : "");
    // The number becomes an index into the 18 classes, so it must be whole and within 0-17 before
    // the cast below.
    if (m < 0 || m > 17 || m != static_cast<int>(m)) {
        throw DbError(kErrBadFile,
                      "The FAK profile '" + profile + "' names no class for class " + classes[i]);
    }
    return static_cast<float>(LeadingNumber(classes[static_cast<std::size_t>(m)]));
}

void ApplyFAKProfile(AppState& state, const std::array<std::string, 5>& enteredClasses) {
    RatingContext& r = state.rating;
    FakState& fak = r.Fak;
    // Cleared before DefaultProfileKey, which throws when a point is not chosen, so a failure does
    // not leave the last shipment's answer standing.
    fak.FakApplied = false;

    const PricingKey all = DefaultProfileKey(state);
    fak.ProfileRegion = all.region;
    fak.FakApplied = profileApplies(state, all.zip, all.ibob, all.region);

    if (!fak.FakApplied && r.Origin.IsShipLoc) {
        fak.OutboundRegion = GetDiscountRegion(state, r.Dest.State, r.Origin.RatingCode);
        fak.FakApplied = profileApplies(state, r.Origin.RatingCode, 0, fak.OutboundRegion);
    }
    // Unlike the choice of the discount row, the destination is still tried when the origin is a
    // shipping location whose profile does not apply.
    if (!fak.FakApplied && r.Dest.IsShipLoc) {
        fak.ProfileRegion = GetDiscountRegion(state, r.Origin.State, r.Dest.RatingCode);
        fak.FakApplied = profileApplies(state, r.Dest.RatingCode, 1, fak.ProfileRegion);
    }
    if (!fak.FakApplied) return;

    for (std::size_t i = 0; i < enteredClasses.size(); ++i) {
        ShipmentLine& line = r.Lines[i];
        // Kept for lines without a weight too, since DisplayLineClass reads it for them as well.
        // The mapping starts from the entered class, not RatedClass, so a second run does not map
        // a class that was already mapped.
        line.EnteredClass = enteredClasses[i];
        if (!isBlank(line.Weight.text())) {
            line.RatedClass = DefaultText(GetFAKClass(state, enteredClasses[i]));
        }
    }
}

std::string DisplayLineClass(const AppState& state, const std::string& classText,
                             std::uint8_t line) {
    if (state.rating.Fak.FakApplied && line < kLineSlots) {
        return state.rating.Lines[line].EnteredClass;
    }
    return classText;
}

}  // namespace tw
