#pragma once
// The customer's pricing tables and the rows a shipping location needs.
//
// shipzips holds one row per shipping location. For each location, states
// gives every state and province of the state list (rows 0-59) a discount
// region; discounts and faktable hold, for every region from 1 to the
// highest a state uses, an inbound (IBOB 1) and an outbound (IBOB 0) row,
// the inbound one added first so that it stands right before the outbound
// one in the discounts index. The default profile "ALL" has its rows
// delivered with the database and is never added or deleted here.
//
// The operations write through the shared table cursors and leave each on
// the row it last touched. Broken data (a state list row without a code, a
// ZIP prefix with no ZIP) throws DbError before the row concerned is written;
// a caller that must write all or nothing wraps them in a PricingChange.

#include <array>
#include <cstdint>
#include <string>

namespace tw {

struct AppState;

// Positions of the floor and of the first and last break discount in a
// discounts row; the eleven discounts are break rows 0-10 in that order.
inline constexpr int kFloorField = 3;
inline constexpr int kFirstDiscountField = 4;
inline constexpr int kLastDiscountField = 14;
inline constexpr int kDiscountFields = kLastDiscountField - kFirstDiscountField + 1;

// How many rows of the state list a location assigns to regions.
inline constexpr int kLocationStates = 60;

// Regions of a location: created ones go up to this.
inline constexpr std::uint8_t kMaxRegions = 13;

using DiscountTexts = std::array<std::string, kDiscountFields>;

// The 60 states rows of a new location, each state or province in the
// region GetRegionNumber gives it for the location's operating region.
void AddStateRegions(AppState& state, const std::string& key);

// One discounts row with the default floor and discount of its kind.
void AddDiscountRecord(AppState& state, const std::string& key, int region, std::uint8_t ibob);
// One faktable row with the identity profile.
void AddFAKRecord(AppState& state, const std::string& key, int region, std::uint8_t ibob);

// For every region 1 to MaxRegionForZip: the row with IBOB 1, then IBOB 0.
void AddDiscountRecordsAllRegions(AppState& state, const std::string& key);
void AddFAKRecordsAllRegions(AppState& state, const std::string& key);

// The four rows of a newly created region: discounts inbound, outbound,
// then faktable inbound, outbound.
void AddRegionProfiles(AppState& state, const std::string& key, std::uint8_t region);

// Sets profileEdit.DefaultFloor and DefaultDiscount for a row being added,
// from the settings, by the location's operating region, the row's region
// and direction.
void SetDefaultFloorAndDiscount(AppState& state, const std::string& key, int region,
                                std::uint8_t ibob);

// The highest region of the location's states rows; 0 when it has none.
std::uint8_t MaxRegionForZip(AppState& state, const std::string& key);

// The state of a U.S. location (of the first ZIP of its prefix); empty for
// "ALL" and a Canadian key. Throws DbError when no ZIP has the prefix.
std::string StateForZip(AppState& state, const std::string& key);

// The region the location gives the state named (a name of the state list);
// 0 when the name is not in the list or the location has no row for it.
std::uint8_t RegionForStateZip(AppState& state, const std::string& stateName,
                               const std::string& key);

// Whether the discounts row rsDiscounts stands on has break discounts that
// differ, as texts ("10" and "10.0" differ). The caller positions the
// cursor just before (FindDiscountRecord).
bool HasTieredDiscounts(AppState& state);
bool HasTieredDiscounts(const DiscountTexts& discounts);

// The eleven break discounts and the floor of the row rsDiscounts stands on.
DiscountTexts CurrentDiscounts(AppState& state);
std::string CurrentFloor(AppState& state);

// Edits the row rsDiscounts stands on and saves it at once: all eleven
// break discounts become the text (the row turns flat), or the floor does.
void WriteFlatDiscount(AppState& state, const std::string& discount);
void WriteDiscountFloor(AppState& state, const std::string& floor);

}  // namespace tw
