#pragma once
// The one current shipment and its rating. Every window and engine procedure
// reads and writes these fields directly; the order of the writes is part of
// the rating road (points, lane, lines, FAK, discounts, linehaul results).

#include <array>
#include <cstdint>
#include <string>

#include "engine/NumberText.h"

namespace tw {

// Country codes of a point.
inline constexpr std::uint8_t kCountryUS = 0;
inline constexpr std::uint8_t kCountryCanada = 1;
inline constexpr std::uint8_t kCountryNotChosen = 99;

// The rate base that marks a lane nobody serves ("099099").
inline constexpr std::int32_t kNotServedRateBase = 99099;

inline constexpr int kLineSlots = 6;    // slots 0-4 are used, 5 never
inline constexpr int kBreakSlots = 12;  // 0 minimum charge, 1-10 the breaks, 11 never

struct ShipmentPoint {
    std::string PostalCode;      // ZIP or canonical postal code; gateway ZIP offshore
    std::string RatingCode;      // ZIP prefix, or base zone / postal prefix in Canada
    std::string State;           // two-letter state or province
    std::string CityText;        // "City, ST" as shown under the entry box
    std::int16_t GridIndex = 0;  // ziplist subscript 1-1053
    std::uint8_t Country = 0;    // kCountryUS, kCountryCanada or kCountryNotChosen
    std::string RegionCode;      // PKR, PMD, PLT or PNQ
    bool IsShipLoc = false;      // one of the customer's shipping locations
};

// The Alaska, Hawaii or Puerto Rico destination behind its mainland gateway.
struct OffshoreState {
    std::string PlaceName;  // "Puerto Rico", "Hawaii" or "Alaska"
    std::string StateCode;  // "PR", "HI" or "AK"
    std::string BeyondZip;  // the real destination ZIP
    bool ToPuertoRico = false;
    bool ToAlaska = false;
    bool ToHawaii = false;
    std::uint8_t Zone = 0;
    std::string AlaskaCity;
    std::string HawaiiCity;
    bool HawaiiZone1To3 = false;
    bool HawaiiZone4To8 = false;
    bool HawaiiZoneOver11 = false;
    std::string PuertoRicoPort;  // "07072" or "32254"
    bool AskPuertoRicoPort = false;
    bool MilitaryCheckEnabled = false;
    bool MilitaryAnswer = false;
    bool MilitaryDelivery = false;
    float OceanCharge = 0;
    float AirFuelSurcharge = 0;
};

struct LaneInfo {
    std::int32_t RateBase = 0;                 // six digits, leading zeros dropped
    std::string GridNumber;                    // three digits; "080" has no low-class substitution
    std::array<std::int32_t, 12> GridRates{};  // 0 minimum charge (cents), 1-10 cents/cwt
    float OriginFactor = 0;
    float DestFactor = 0;
    float MarketFactor = 0;
    std::uint8_t ServiceDays = 0;  // 0 when no standard is known
};

// Lane conditions that switch on the minimum-discount programmes.
struct DiscountProgramFlags {
    bool NorthernStateOrPR = false;
    bool DestZip600To608 = false;
    bool DestAtlantaZip = false;
    bool CanadaEastWest = false;
};

// The weight and the rated class are held with their numbers, read once
// when the line is set; the class as entered is only ever compared as text.
struct ShipmentLine {
    NumberText Weight;         // pounds as typed; an empty weight ends the list
    NumberText RatedClass;     // class rated, after FAK or derived from a density
    std::string EnteredClass;  // class as entered, kept for the quote
};

// One weight-break row. Rows a rating does not compute keep the values of an
// earlier rating.
struct BreakResult {
    float BreakWeight = 0;
    NumberText RowDiscountPercent;   // as stored in the discount row
    NumberText DiscountPercent;      // working percentage, one decimal
    std::array<float, 12> Rate{};    // per line, dollars per cwt
    std::array<float, 12> Charge{};  // per line, dollars
    float DeficitWeight = 0;
    float DeficitRate = 0;
    float DeficitCharge = 0;
    float GrossCharge = 0;
    float DiscountAmount = 0;
    float NetCharge = 0;
};

struct RatingTotals {
    std::uint8_t LineCount = 0;
    std::int32_t TotalWeight = 0;
    std::uint8_t WeightBreak = 0;  // slot of the total weight, 1-10
    std::uint8_t LastBreak = 0;    // last slot considered
    double RunningCharge = 0;
    std::string Floor;  // absolute minimum charge, dollars, two decimals
    bool FloorApplied = false;
};

struct FakState {
    bool FakApplied = false;
    std::uint8_t ProfileRegion = 0;
    std::uint8_t OutboundRegion = 0;
    bool ResetToActual = false;
};

struct CanadianTaxes {
    float Gst = 0;
    float Qst = 0;
    float Hst = 0;
};

struct RatingContext {
    ShipmentPoint Origin;
    ShipmentPoint Dest;
    OffshoreState Offshore;
    LaneInfo Lane;
    DiscountProgramFlags LaneFlags;
    std::array<ShipmentLine, kLineSlots> Lines;
    std::array<BreakResult, kBreakSlots> Breaks;
    RatingTotals Totals;
    FakState Fak;
    CanadianTaxes Taxes;
};

}  // namespace tw
