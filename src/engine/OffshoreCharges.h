#pragma once
// The charges beyond the mainland gateway of an Alaska, Hawaii or Puerto
// Rico shipment: ocean (or Alaska surface) and Alaska air charges, the fuel
// and bunker surcharges, the Hawaii port charges and the delivery charge at
// the destination zone. Amounts are single-precision dollars. Every tariff
// constant is read from the settings at each call (see OffshoreSetting.h);
// a missing rate row or a constant that is not a number throws DbError.
//
// The cube is the shipment's volume in cubic feet as the user typed it: its
// value is the number the text begins with.

#include <cstdint>
#include <string>

namespace tw {

struct AppState;

// The marker AlaskaAirCharge gives when a line's class is too high to fly.
inline constexpr float kNoAirService = -10;

// The air charge of the lines in use to an Alaska air zone (100 and above),
// line by line at the class's rate from "AK Air Rates", each line at least
// the zone's minimum; 0 for a surface zone; kNoAirService when a line's
// class is 175 or higher.
float AlaskaAirCharge(AppState& state, std::uint8_t zone);

// The fuel surcharge on the charge (Alaska, Hawaii) or the bunker surcharge
// on the last Puerto Rico ocean charge. To an Alaska air zone it also sets
// OffshoreState.AirFuelSurcharge from the air charge.
float OffshoreFuelSurcharge(AppState& state, float charge, float airCharge);

// By OffshoreState.StateCode: the Puerto Rico or Hawaii ocean charge, also
// kept in OffshoreState.OceanCharge; the Alaska surface charge, which rates
// the lines on the Alaska breaks and writes those breaks' rows in
// RatingContext.Breaks and RatingTotals.WeightBreak/LastBreak; 0 otherwise.
float OceanCharge(AppState& state, const std::string& cubeText, std::int32_t totalWeight);

// Hawaii port charges: each the larger of its rate times the cube and its
// minimum.
float HawaiiWharfageCharge(AppState& state, const std::string& cubeText);
float HawaiiTerminalCharge(AppState& state, const std::string& cubeText);
// The California pair for a California origin not served from a port
// centre, the port pair for every other origin.
float HawaiiDockDropCharge(AppState& state, const std::string& cubeText);
float HawaiiBargeCharge(AppState& state, const std::string& cubeText);
float HawaiiHazmatBargeCharge(AppState& state, const std::string& cubeText);
float HawaiiHazmatOceanCharge(AppState& state, const std::string& cubeText);

// The delivery charge at the destination zone: Puerto Rico from "PR
// charges", Hawaii from "HI Rates" or, for a will-call shipment (the main
// window's Will Call box ticked), the island's will-call rate. A will-call
// shipment gets no military-base delivery, so it clears
// OffshoreState.MilitaryDelivery.
float ZoneDeliveryCharge(AppState& state, const std::string& cubeText, std::int32_t totalWeight,
                         bool willCall);

}  // namespace tw
