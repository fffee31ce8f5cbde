#pragma once
// A shipping location's discount profile as the location window edits it:
// for each of its regions (at most 13) an inbound and an outbound row, each
// shown as one discount ("tier" when its break discounts differ) and a
// floor. Typed discounts make a row flat; a typed floor goes into the row of
// its direction only.

#include <cstdint>
#include <optional>
#include <string>

#include "pricing/DefaultProfile.h"

namespace tw {

struct AppState;

// What the window's four boxes show for a region.
struct DiscountSummary {
    std::string inboundDiscount;  // the d5c text, or "tier"
    std::string inboundFloor;
    std::string outboundDiscount;
    std::string outboundFloor;
};

// The region's two rows, each read by its own keys; none when either row
// is missing.
std::optional<DiscountSummary> ReadDiscountSummary(AppState& state, const std::string& key,
                                                   std::uint8_t region);

// How many regions the location has: the highest region a state uses or a
// created region's rows have (a region created but given no state yet
// stays listed), at most 13.
std::uint8_t LocationRegionCount(AppState& state, const std::string& key);

// Creates the location's next region with its four rows, all or nothing,
// and returns its number; none (nothing written) when the location has
// 13 regions already.
std::optional<std::uint8_t> CreateRegion(AppState& state, const std::string& key);

// Makes sure the region's four rows exist, adding what is missing of them
// all or nothing; returns whether rows were added.
bool EnsureRegionRows(AppState& state, const std::string& key, std::uint8_t region);

// The refusals of the location window's boxes.
inline constexpr const char* kLocationDiscountRefusal =
    "Discount must be between 00.0 and 99.9.  Please try again.";
inline constexpr const char* kLocationDiscountRefusalTitle = "Data Entry Error";
inline constexpr const char* kLocationFloorRefusal =
    "Floor must be in this format '99.99'.  Please try again";
inline constexpr const char* kLocationFloorRefusalTitle = "Invalid format";

// A discount box's text checked: "tier" passes as it stands; else the text
// in the shape "99.9", or the refusal.
CheckedEntry CheckLocationDiscount(const std::string& text);
// A floor box's text checked: the shape "99.99", or the refusal.
CheckedEntry CheckLocationFloor(const std::string& text);

// Writes a checked discount into all eleven breaks of the row (the row
// turns flat), or a checked floor into the row's floor. Throws DbError
// naming the row when it is missing.
void WriteLocationDiscount(AppState& state, const std::string& key, std::uint8_t region,
                           std::uint8_t ibob, const std::string& discount);
void WriteLocationFloor(AppState& state, const std::string& key, std::uint8_t region,
                        std::uint8_t ibob, const std::string& floor);

}  // namespace tw
