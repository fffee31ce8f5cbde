#pragma once
// The customer's pricing of one shipment: which row of the discount table
// applies, its eleven break discounts, the shipment's floor (absolute
// minimum charge) and the lane programmes that raise discounts to fixed
// minimums.
//
// A shipment is priced outbound when its origin is a shipping location,
// inbound when only its destination is, else as a third party with the
// default profile "ALL". A location whose state list has no row for the
// other end's state prices the shipment as a third party would.

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

struct AppState;

// The keys of a discount or FAK row.
struct PricingKey {
    std::string zip;  // a location key, or "ALL"
    std::uint8_t region = 0;
    std::uint8_t ibob = 0;  // 0 outbound, 1 inbound
};

// The default profile a third party is priced with: region 1 within the US,
// 4 between the US and Canada (IBOB 1 from Canada), 254 within Canada.
// Throws DbError when a point is not chosen.
PricingKey DefaultProfileKey(const AppState& state);

// Sets the four programme flags from the lane: the origin state, the
// destination's rating code, postal code and state, the offshore state.
void SetLaneFlags(AppState& state);

// Picks the discount row, copies its discounts into DiscountPercent and
// RowDiscountPercent of rows 0-10, sets the floor and applies the
// programmes. Throws DbError naming the key when the row is missing or a
// field of it is empty.
void LoadShipmentDiscounts(AppState& state);

// Positions rsDiscounts on the first row with these keys; false (the
// cursor after the last row) when there is none.
bool FindDiscountRecord(AppState& state, const std::string& zip, std::uint8_t region,
                        std::uint8_t ibob);

// The region a location's state list gives a state; 0 when it has none.
std::uint8_t GetDiscountRegion(AppState& state, const std::string& stateCode,
                               const std::string& locationZip);

// The shipment's floor as text: the location's row for a location's
// shipment, else the setting of the two ends' operating regions (Florida
// Keys over it, the default profile's own positive floor over both). Sets
// both points' RegionCode from their postal codes.
std::string GetFloorValue(AppState& state, const std::string& originState,
                          const std::string& destState);

bool IsFloridaKeysZip(std::string_view zip);
bool IsListedBCPostal(std::string_view postalCode);
bool IsEasternProvince(std::string_view code);
bool IsWesternProvince(std::string_view code);

}  // namespace tw
