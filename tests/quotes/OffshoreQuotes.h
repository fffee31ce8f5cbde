#pragma once
// What the beyond-the-gateway quote tests share: the offshore constants
// every one of them prices with, and the shipments that go beyond the
// gateway (each on the fixture's one class 100 line of 1200 lb, net 110.70,
// at its own break). Each test file adds the constants and rate rows only
// its own cases use.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "support/QuoteFixture.h"

namespace tw::test {

// Puerto Rico: ocean 2.00 a cubic foot or 15.00 a cwt, floor 150; bunker
// 10 %; documents 35.00; hazardous ocean 150.00; liftgate 95.00.
// Hawaii: ocean 1.50 a cubic foot, minimum 100; bunker 14.5 %; wharfage
// 0.20 a cubic foot, minimum 25; terminal 0.10 a cubic foot, minimum 40.
// Alaska: discount 10 %; bunker 16.5 %; military base 45.00, 85.00 or
// 125.00 by weight; hazardous ocean 6.50 a cwt between 85.00 and 450.00.
// Puerto Rico zone 2 delivery: 0.50 a cubic foot, minimum 40, 3.00 a cwt
// under 3,000 lb.
inline std::vector<std::string> OffshoreTariff(const std::vector<std::string>& extra) {
    std::vector<std::string> rows = {
        "INSERT INTO tblConfig (keyf, valuef) VALUES "
        "('PR_NJV_outbound_CFT', '2.00'), ('PR_NJV_outbound_CWT', '15.00'), ('PR_NJV_floor', "
        "'150'),"
        "('PR_bunker_ocean', '0.10'), ('PR_docs', '35.00'), ('PR_HMOcean', '150.00'),"
        "('PR_DLG', '95.00'), ('HI_OCEAN_L400', '1.50'), ('HI_OCEAN_min', '100'),"
        "('HI_FSC', '14.50'), ('HI_WHARFAGE_CFT', '0.20'), ('HI_WHARFAGE_min', '25'),"
        "('HI_TERMINAL_CFT', '0.10'), ('HI_TERMINAL_MIN', '40'),"
        "('AK_Discount', '10'), ('AK_FSC', '16.5'),"
        "('AK_MilitaryBase_Lo', '45.00'), ('AK_MilitaryBase_Med', '85.00'),"
        "('AK_MilitaryBase_Hi', '125.00'), ('AK_HMOcean_CFT', '6.50'), ('AK_HMOcean_MIN', '85.00'),"
        "('AK_HMOcean_MAX', '450.00')",
        "INSERT INTO \"PR charges\" VALUES (2, 0.50, 40, 3.00, 2.50, 2.00, 300)",
    };
    rows.insert(rows.end(), extra.begin(), extra.end());
    return rows;
}

// To San Juan (zone 2) through the port 32254, 100 cubic feet.
inline void ToPuertoRico(QuoteFixture& f) {
    f.oneLineAtItsOwnBreak();
    OffshoreState& off = f.state().rating.Offshore;
    off.ToPuertoRico = true;
    off.BeyondZip = "00901";
    off.Zone = 2;
    off.PuertoRicoPort = "32254";
    f.entries.oceanCube = "100";
}

// To Honolulu in the Hawaii zone given, 300 cubic feet.
inline void ToHawaiiZone(QuoteFixture& f, std::uint8_t zone) {
    f.oneLineAtItsOwnBreak();
    OffshoreState& off = f.state().rating.Offshore;
    off.ToHawaii = true;
    off.BeyondZip = "96813";
    off.Zone = zone;
    off.HawaiiZone1To3 = zone >= 1 && zone <= 3;
    off.HawaiiZone4To8 = zone >= 4 && zone <= 8;
    off.HawaiiZoneOver11 = zone > 11;
    f.entries.oceanCube = "300";
}

// To Anchorage in the Alaska zone given, the line of the class given.
inline void ToAlaska(QuoteFixture& f, const char* cls, std::uint8_t zone) {
    f.oneLineAtItsOwnBreak(cls);
    OffshoreState& off = f.state().rating.Offshore;
    off.ToAlaska = true;
    off.BeyondZip = "99501";
    off.Zone = zone;
    off.AlaskaCity = "ANCHORAGE";
}

}  // namespace tw::test
