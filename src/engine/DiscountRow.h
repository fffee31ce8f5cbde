#pragma once
// Reading the discount row that prices the shipment, shared by the discount
// loader and the floor.

#include <string>

#include "engine/Discounts.h"
#include "engine/NumberText.h"

namespace tw {

struct AppState;

// "ALL, region 1, IBOB 0": the keys as a message names them.
std::string describePricingKey(const PricingKey& key);

// The row of the shipment's pricing party: the origin location's outbound
// row, else the destination location's inbound row, else the default
// profile; a location whose state list lacks the other end's state gives
// the default profile.
PricingKey shipmentPricingKey(AppState& state, const std::string& originState,
                              const std::string& destState);

// Positions rsDiscounts on the row; throws DbError naming the keys when the
// table has none.
void requireDiscountRecord(AppState& state, const PricingKey& key);

// A field of the row rsDiscounts stands on as text; throws DbError naming
// the keys and the column when it is empty.
std::string requireDiscountField(AppState& state, const PricingKey& key, const char* column);

// The floor of the key's discount row, found and checked as the two above
// do, once while the discounts table is unchanged, with its number.
NumberText keptDiscountFloor(AppState& state, const PricingKey& key);

}  // namespace tw
