/*
 * Tests and builds role sets as sums of bits; the three tests share one range check, so 9,
 * although its lowest bit is set, does not count as a shipper.
 */
#include "billoflading/PartyRoles.h"

namespace tw {

namespace {

bool hasRole(std::int64_t role, std::int64_t bit) {
    return role >= 1 && role <= 7 && (role & bit) != 0;
}

}  // namespace

bool HasShipperRole(std::int64_t role) {
    return hasRole(role, kRoleShipper);
}

bool HasConsigneeRole(std::int64_t role) {
    return hasRole(role, kRoleConsignee);
}

bool HasBillToRole(std::int64_t role) {
    return hasRole(role, kRoleBillTo);
}

std::int64_t RoleOf(bool shipper, bool consignee, bool billTo) {
    return (shipper ? kRoleShipper : 0) + (consignee ? kRoleConsignee : 0) +
           (billTo ? kRoleBillTo : 0);
}

}  // namespace tw
