#pragma once
// What the customer-pricing windows are editing, shared between them for the
// whole run: the default-profile window, the location window, the region
// map, the weight-break editor and the FAK editors each read what the window
// that opened them set. It starts empty and keeps its last values between
// windows.

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// The key of the default profile, which prices shipments between places
// that are none of the customer's shipping locations.
inline constexpr const char* kDefaultProfileKey = "ALL";

// Directions of a discounts or faktable row.
inline constexpr std::uint8_t kOutbound = 0;  // shipments from the location
inline constexpr std::uint8_t kInbound = 1;   // shipments to the location

// Which window opened the weight-break editor.
inline constexpr std::uint8_t kWtBrksFromDefaultProfile = 0;
inline constexpr std::uint8_t kWtBrksFromLocation = 1;

struct RegionRgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

struct ProfileEditContext {
    std::string ShipLocZip;  // a location key, or "ALL"
    std::uint8_t Region = 0;
    std::uint8_t Ibob = 0;
    std::uint8_t RegionCount = 0;  // at most 13
    bool SelectNewRegion = false;
    RegionRgb RegionColor;
    std::uint8_t WtBrksCaller = 0;
    // The default FAK profile picked: 10 U.S. domestic, 40 U.S. to Canada,
    // 41 Canada to U.S. (tens the region, units the IBOB).
    std::uint8_t SimpleFakChoice = 0;
    std::uint8_t SimpleFakRegion = 0;
    std::uint8_t SimpleFakIbob = 0;
    // Floor and discount of the discounts row being added.
    std::string DefaultFloor;
    std::string DefaultDiscount;
    // The location window's discount box as it was when it took the focus.
    std::string PrevDiscText;
    // The lines of the region map's polygon file.
    std::vector<std::string> MapPolygonLines;
};

}  // namespace tw
