#pragma once
// The charge lines below the net charges: the picked accessorial services,
// the high-cost delivery region surcharge, the Homeland Security and island
// delivery fees, the fuel surcharge and the guaranteed-service charge, each
// group followed by the running total, then the Canadian tax lines.

#include <cstdint>
#include <string>

#include "engine/AccessorialRows.h"
#include "quotes/QuoteContext.h"

namespace tw {

inline constexpr float kHomelandSecurityFee = 12.00f;
inline constexpr float kIslandDeliveryFee = 92.50f;

// Writes the lines from the row after `row`, advancing it; sets
// QuoteState.TotalCharges. The flag is passed on and has no effect.
void ShowQuoteSurcharges(QuoteContext& q, float& netCharge, std::uint8_t& row, std::uint8_t flag);

// Charges one row of the accessorials table when it is picked (apply or
// "temp on"), and the high-cost delivery region surcharge for the row
// "HCDR". Returns the row after the lines it wrote. flag and start have no
// effect.
std::uint8_t AccessorialCharge(QuoteContext& q, const std::string& name, float netCharge,
                               std::uint8_t row, std::uint8_t flag, std::uint8_t start);

// AccessorialCharge on the service's row as already read.
std::uint8_t ChargeService(QuoteContext& q, const std::string& name, const ServiceRow& service,
                           float netCharge, std::uint8_t row);

// The destination takes the island delivery fee.
bool IsIslandDestination(const std::string& postalCode, const std::string& ratingCode);

}  // namespace tw
