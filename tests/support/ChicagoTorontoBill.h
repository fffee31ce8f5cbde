#pragma once
// A stored bill on a lane of its own: bill 1001, 3,000 lb of class 70 bolts
// between Acme Freight in Chicago and Birch Lumber in Toronto, with its two
// parties and its commodity saved first.

namespace tw {
class Database;
}

namespace tw::test {

enum class BillDirection { ChicagoToToronto, TorontoToChicago };

void SaveChicagoTorontoBill(Database& db, BillDirection direction);

}  // namespace tw::test
