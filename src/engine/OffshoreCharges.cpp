/*
 * Works out the ocean, air, dock, barge, delivery and fuel charges for shipments to Puerto Rico,
 * Hawaii and Alaska. The common pattern is a rate from the settings or a zone table times cube or
 * weight, raised to a minimum. Destination and zone come from state.rating.Offshore, which must be
 * filled first. OceanCharge also leaves its Puerto Rico and Hawaii results there, and the Puerto
 * Rico fuel surcharge is computed from that stored amount, so the ocean charge has to be worked
 * out before it.
 */
#include "engine/OffshoreCharges.h"

#include <array>

#include "engine/AlaskaSurfaceCharge.h"
#include "engine/AppState.h"
#include "engine/Lanes.h"
#include "engine/OffshoreData.h"
#include "engine/OffshoreSetting.h"
#include "engine/RateArithmetic.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

// The cube as typed; it is no stored amount, so it stays a double and each
// charge on it is made single once.
double cube(const std::string& cubeText) {
    return LeadingNumber(cubeText);
}

// Dollars to the cent with no addend, as the fuel and air steps round.
float centsNoAddend(double value) {
    return static_cast<float>(Cents(value));
}

// Percent of an amount, to the cent with no addend.
float percentOf(float percent, float amount) {
    // The setting is a percentage, not a fraction: 12.5 percent of 200 dollars is 25. Multiplying
    // in double avoids rounding the product to single before the cents are taken.
    return centsNoAddend(static_cast<double>(percent) * amount / 100.0);
}

float perCube(float rate, double cubeFeet) {
    return static_cast<float>(rate * cubeFeet);
}

float perHundredweight(std::int32_t pounds, float rate) {
    return static_cast<float>(pounds / 100.0 * rate);
}

// The minimum holds for a small or zero cube as well: at 0.50 a cubic foot with a minimum of 25, a
// cube of 30 comes to 15 and is charged 25.
float rateTimesCubeAtLeast(AppState& state, const std::string& cubeText, const std::string& rateKey,
                           const std::string& minimumKey) {
    return MaxSingle(perCube(OffshoreSetting(state, rateKey), cube(cubeText)),
                     OffshoreSetting(state, minimumKey));
}

// Port towns of south-east Alaska whose surface freight carries the special
// fuel surcharge.
bool isAlaskaSpecialFuelTown(const std::string& city) {
    // The match is exact, so a town in lower case or with stray blanks falls to the ordinary
    // surcharge.
    static constexpr std::array<const char*, 12> kTowns = {
        "AUKE BAY", "ANGOON",    "KETCHIKAN",    "DOUGLAS", "PETERSBURG", "WRANGELL",
        "JUNEAU",   "WARD COVE", "COFFMAN COVE", "SITKA",   "SKAGWAY",    "PORT ALEXANDER"};
    for (const char* town : kTowns) {
        if (city == town) return true;
    }
    return false;
}

float puertoRicoOcean(AppState& state, double cubeFeet, std::int32_t totalWeight) {
    OffshoreState& offshore = state.rating.Offshore;
    // Exit port Elizabeth takes the XCV rates; Jacksonville, and a port not
    // yet chosen (which rates through Jacksonville's gateway), the NJV rates.
    const std::string prefix = offshore.PuertoRicoPort == "07072" ? "PR_XCV_" : "PR_NJV_";
    const float byCube = perCube(OffshoreSetting(state, prefix + "outbound_CFT"), cubeFeet);
    const float byWeight =
        perHundredweight(totalWeight, OffshoreSetting(state, prefix + "outbound_CWT"));
    // The greatest of cube, weight and floor is charged, and it is stored because
    // OffshoreFuelSurcharge works on it.
    offshore.OceanCharge =
        MaxSingle(MaxSingle(byCube, byWeight), OffshoreSetting(state, prefix + "floor"));
    return offshore.OceanCharge;
}

float hawaiiOcean(AppState& state, double cubeFeet) {
    OffshoreState& offshore = state.rating.Offshore;
    // The cube may be a fraction: 400.5 is still in the first band, 401 in the second, 801 in the
    // third. The band's rate applies to the whole cube, not just to the part above the bound.
    const char* key = cubeFeet < 401   ? "HI_OCEAN_L400"
                      : cubeFeet < 801 ? "HI_OCEAN_L800"
                                       : "HI_OCEAN_M800";
    offshore.OceanCharge = perCube(OffshoreSetting(state, key), cubeFeet);
    // The minimum applies to small shipments only.
    if (cubeFeet < 401)
        offshore.OceanCharge =
            MaxSingle(offshore.OceanCharge, OffshoreSetting(state, "HI_OCEAN_min"));
    return offshore.OceanCharge;
}

// The caller completes the prefix with "_CFT" or "_minchg". Zones above 11 all fall to the last
// group.
std::string hawaiiWillCallPrefix(std::uint8_t zone) {
    if (zone <= 3) return "HI_WILLCALL_OAHU";
    if (zone <= 8) return "HI_WILLCALL_MAUI";
    if (zone <= 11) return "HI_WILLCALL_KAUI";
    return "HI_WILLCALL_HAWAI";
}

float hawaiiZoneDelivery(AppState& state, double cubeFeet, bool willCall) {
    OffshoreState& offshore = state.rating.Offshore;
    // Will call reads settings instead of the zone table, and clears MilitaryDelivery in the
    // shared state as a side effect.
    if (willCall) {
        offshore.MilitaryDelivery = false;
        const std::string prefix = hawaiiWillCallPrefix(offshore.Zone);
        return MaxSingle(perCube(OffshoreSetting(state, prefix + "_CFT"), cubeFeet),
                         OffshoreSetting(state, prefix + "_minchg"));
    }
    // Rate columns 2-6 of "HI Rates": cube under 101, 201, 301, 401, then more.
    const int column = cubeFeet < 101   ? 2
                       : cubeFeet < 201 ? 3
                       : cubeFeet < 301 ? 4
                       : cubeFeet < 401 ? 5
                                        : 6;
    const OffshoreRow& rates =
        seekOffshoreRow(state, state.db().rsHIRates, "byzone", Value{std::int64_t{offshore.Zone}});
    // The rate column is taken by position and the minimum by name, so inserting a column in the
    // table could shift the rates.
    return MaxSingle(perCube(singleField(rates, column), cubeFeet), singleField(rates, "minchg"));
}

float puertoRicoZoneDelivery(AppState& state, double cubeFeet, std::int32_t totalWeight) {
    // Rate columns 3-5 of "PR charges": under 3,000 lb, to 5,999 lb, 6,000 lb and more.
    const int column = totalWeight < 3000 ? 3 : totalWeight < 6000 ? 4 : 5;
    const OffshoreRow& rates = seekOffshoreRow(state, state.db().rsPRCharges, "byzone",
                                               Value{std::int64_t{state.rating.Offshore.Zone}});
    const float byCube = perCube(singleField(rates, "CFT"), cubeFeet);
    const float byWeight = perHundredweight(totalWeight, singleField(rates, column));
    // The maximum is applied last, so it wins over the minimum: 40 by cube, 55 by weight, a
    // minimum of 60 and a maximum of 300 give 60.
    return MinSingle(MaxSingle(MaxSingle(byCube, byWeight), singleField(rates, "Min")),
                     singleField(rates, "Max"));
}

}  // namespace

float AlaskaAirCharge(AppState& state, std::uint8_t zone) {
    // Air rates start at zone 100; below it the charge is 0 and no table is read.
    if (zone < 100) return 0;
    const OffshoreRow& rates =
        seekOffshoreRow(state, state.db().rsAKAirRates, "byzone", Value{std::int64_t{zone}});
    const float minimum = singleField(rates, "minchg");
    const float lowClasses = singleField(rates, "CL50-925");
    const float class100 = singleField(rates, "CL100");
    const float highClasses = singleField(rates, "Cl110-150");
    // The line charges are added in double and the sum made single once.
    double total = 0;
    for (const OffshoreLine& line : offshoreLinesInUse(state.rating)) {
        float rate = 0;
        if (line.cls < 100) {
            rate = lowClasses;
        } else if (line.cls == 100) {
            rate = class100;
        } else if (line.cls < 175) {
            rate = highClasses;
        } else {
            // One line of class 175 or more rules out air for the whole shipment. The marker
            // replaces the sum so far, so callers must test for it before using the result as an
            // amount.
            return kNoAirService;
        }
        // The minimum applies to each line, not to the shipment: two lines below it cost twice the
        // minimum.
        total += MaxSingle(centsNoAddend(line.weight / 100.0 * rate), minimum);
    }
    return static_cast<float>(total);
}

float OffshoreFuelSurcharge(AppState& state, float charge, float airCharge) {
    OffshoreState& offshore = state.rating.Offshore;
    // On this branch charge and airCharge are ignored, and the result is not rounded to the cent.
    if (offshore.ToPuertoRico) {
        // The bunker setting is a factor on the ocean charge, not a percentage.
        return static_cast<float>(static_cast<double>(offshore.OceanCharge) *
                                  OffshoreSetting(state, "PR_bunker_ocean"));
    }
    // This test must precede the plain Alaska one, which would also match the air zones.
    // AirFuelSurcharge is set on this branch alone; the others leave its earlier value.
    if (offshore.ToAlaska && offshore.Zone >= 100) {
        const float surcharge = percentOf(OffshoreSetting(state, "AK_FSC"), charge);
        offshore.AirFuelSurcharge = percentOf(OffshoreSetting(state, "AK_AIR_FSC"), airCharge);
        return surcharge;
    }
    if (offshore.ToAlaska) {
        const char* key =
            isAlaskaSpecialFuelTown(offshore.AlaskaCity) ? "AK_SPECIAL_FSC" : "AK_FSC";
        return percentOf(OffshoreSetting(state, key), charge);
    }
    return percentOf(OffshoreSetting(state, "HI_FSC"), charge);
}

float OceanCharge(AppState& state, const std::string& cubeText, std::int32_t totalWeight) {
    const std::string& code = state.rating.Offshore.StateCode;
    if (code == "PR") return puertoRicoOcean(state, cube(cubeText), totalWeight);
    if (code == "HI") return hawaiiOcean(state, cube(cubeText));
    if (code == "AK") return alaskaSurfaceCharge(state);
    // Other states get no ocean charge, and the stored OceanCharge is left as it was.
    return 0;
}

float HawaiiWharfageCharge(AppState& state, const std::string& cubeText) {
    return rateTimesCubeAtLeast(state, cubeText, "HI_WHARFAGE_CFT", "HI_WHARFAGE_min");
}

float HawaiiTerminalCharge(AppState& state, const std::string& cubeText) {
    return rateTimesCubeAtLeast(state, cubeText, "HI_TERMINAL_CFT", "HI_TERMINAL_MIN");
}

float HawaiiDockDropCharge(AppState& state, const std::string& cubeText) {
    const ShipmentPoint& origin = state.rating.Origin;
    bool california = false;
    if (origin.State == "CA") {
        // Centres at the California ports hand over at the dock like any
        // other port origin.
        const std::string centre = GetServiceCenter(state, origin.PostalCode);
        // A California origin that no centre serves gets "BZC", which is not in this list, so it
        // pays the California rate.
        california = centre != "ULA" && centre != "UOA" && centre != "USE" && centre != "UPO";
    }
    if (california)
        return rateTimesCubeAtLeast(state, cubeText, "HI_DOCK_CAL_CFT", "HI_DOCK_CAL_MIN");
    return rateTimesCubeAtLeast(state, cubeText, "HI_DOCK_PORT_CFT", "HI_DOCK_PORT_MIN");
}

float HawaiiBargeCharge(AppState& state, const std::string& cubeText) {
    return rateTimesCubeAtLeast(state, cubeText, "HI_BARGE_CFT", "HI_BARGE_MIN");
}

float HawaiiHazmatBargeCharge(AppState& state, const std::string& cubeText) {
    return rateTimesCubeAtLeast(state, cubeText, "HI_BARGE_HM_CFT", "HI_BARGE_HM_MIN");
}

float HawaiiHazmatOceanCharge(AppState& state, const std::string& cubeText) {
    return rateTimesCubeAtLeast(state, cubeText, "HI_HMOcean_CFT", "HI_HMOcean_MIN");
}

float ZoneDeliveryCharge(AppState& state, const std::string& cubeText, std::int32_t totalWeight,
                         bool willCall) {
    // willCall has no effect for Puerto Rico, and any other state code is rated as Hawaii.
    if (state.rating.Offshore.StateCode == "PR")
        return puertoRicoZoneDelivery(state, cube(cubeText), totalWeight);
    return hawaiiZoneDelivery(state, cube(cubeText), willCall);
}

}  // namespace tw
