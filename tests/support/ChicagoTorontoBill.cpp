/*
 * Saves two parties and a commodity, then a bill that refers to them by fixed numbers. The keys
 * are not read back, so the database must hand out party keys from 1; the direction swaps shipper
 * and consignee and nothing else.
 */
#include "support/ChicagoTorontoBill.h"

#include "billoflading/BillStore.h"
#include "billoflading/CommodityStore.h"
#include "billoflading/PartyStore.h"

namespace tw::test {

void SaveChicagoTorontoBill(Database& db, BillDirection direction) {
    // Party keys are given out in saving order: Chicago 1, Toronto 2.
    SaveParty(db, {0, "Acme Freight", "1 Main St", "CHICAGO", "IL", "60601", 1}, false);
    SaveParty(db, {0, "Birch Lumber", "9 King St", "TORONTO", "ON", "M5V2T6", 2}, false);
    SaveCommodity(db, {0, "Bolts", "10010", "70", 25, 0}, false);
    const bool fromChicago = direction == BillDirection::ChicagoToToronto;
    BillRecord bill;
    bill.BLNumber = "1001";
    bill.ShipperID = fromChicago ? 1 : 2;
    bill.ConsigneeID = fromChicago ? 2 : 1;
    bill.Lines = {{1, "120", "3000"}};
    SaveBill(db, bill, false);
}

}  // namespace tw::test
