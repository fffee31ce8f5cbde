#pragma once
// A party's role set: 1 shipper, 2 consignee, 4 bill-to, added up. Only the
// values 1 to 7 name roles; any other value (0, 8 and above, negative) passes
// none of the tests, so such a party is in none of the bill window's lists.

#include <cstdint>

namespace tw {

inline constexpr std::int64_t kRoleShipper = 1;
inline constexpr std::int64_t kRoleConsignee = 2;
inline constexpr std::int64_t kRoleBillTo = 4;

bool HasShipperRole(std::int64_t role);
bool HasConsigneeRole(std::int64_t role);
bool HasBillToRole(std::int64_t role);

// The role value of the three ticks.
std::int64_t RoleOf(bool shipper, bool consignee, bool billTo);

}  // namespace tw
