#pragma once
// Flags of the message window, the main window, the quote and the bill of
// lading that other code reads or sets.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tw {

struct MessageState {
    std::uint8_t Style = 0;   // 100 one button (OK), 101 two buttons (Yes, No)
    std::uint8_t Answer = 0;  // 6 OK or Yes, 7 No
    bool Showing = false;
};

struct MainWindowState {
    bool ChildWindowOpen = false;
    bool LookupBusy = false;             // a city search waits for a pick
    std::uint8_t CitySearchForDest = 0;  // 1 destination, 0 origin
    // The city-and-state entry the city resolution last wrote into the
    // destination box.
    std::string DestCityEntry;
    std::uint8_t BrowserPage = 0;        // 0 home, 1 fuel surcharge, 2 exchange rate
};

// A shipment as the user gave it, to tell whether it changed: the points'
// codes and each line's class, density and weight as entered. A line
// without a weight is no line of the shipment, whatever its class box holds.
struct GivenLine {
    std::string cls;
    std::string density;
    std::string weight;
    bool operator==(const GivenLine&) const = default;
};
struct GivenShipment {
    std::string origin;
    std::string dest;
    std::string offshoreDest;  // the island or Alaska ZIP beyond the gateway
    std::array<GivenLine, 5> lines{};
    bool operator==(const GivenShipment&) const = default;
};

struct QuoteState {
    float TotalCharges = 0;
    std::uint8_t NextRow = 0;
    std::uint8_t ChosenBreak = 0;
    bool GuaranteedApplies = false;
    float GuaranteedCharge = 0;
    float AccessorialBase = 0;
    bool AskCodAmount = false;
    float HomelandFee = 0;
    float IslandFee = 0;
    bool DiscountChangeRequested = false;
    std::string Marquee;                // text last put into an offer line
    std::optional<float> CodAmount;     // the C.O.D. amount last entered
    // The shipment the C.O.D. amount was given for (or is to be asked for):
    // another shipment has it asked again.
    std::optional<GivenShipment> CodShipment;
};

// Services picked on one window (the main window and the quote window each
// have their own).
struct AccessorialPicks {
    bool Liftgate = false;
    bool Guaranteed = false;
    bool Hazardous = false;
    bool InsideDelivery = false;
    bool Residential = false;
};

struct BillOfLadingState {
    bool KeepLines = false;  // the next re-rating keeps the bill's lines
    bool Adding = false;
    bool Editing = false;
    bool PrintingBill = false;  // the Print command runs (the special discount may apply)
    // The lines of the bill being printed, six texts each: quantity, hazard
    // mark, description, NMFC number, class, weight.
    std::array<std::array<std::string, 6>, 6> PrintLines{};
};

}  // namespace tw
