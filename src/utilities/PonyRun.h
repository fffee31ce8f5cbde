#pragma once
// The batch-rating run: one origin, one chosen class and one discount rated
// to every ZIP and postal code of Fullzip, one row per rated destination in
// the scratch table ponyout (the minimum charge and the rates of the breaks
// under 500 lb to 25,000 lb, net of the discount). The rows stay until a
// later run is asked to delete them.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace tw {

struct AppState;

// Sets the run's origin from the typed code (blanks removed, upper case):
// the origin point's postal code, then LookupZip. False when the code is
// not found.
bool SetPonyOrigin(AppState& state, const std::string& typed);

// The number of rows ponyout holds.
std::int64_t PonyOutRowCount(AppState& state);

// Rates every Fullzip destination, in ZIP order, from the origin point
// (set by SetPonyOrigin) and adds a ponyout row for each rated one: a ZIP
// whose prefix has a ZIP-list subscript above 0 and that the city list
// holds, or a postal code whose prefix the ZIP list holds, on a lane the
// tariff serves. The row's Class is the class as chosen; the rates use the
// low-class replacement. With clearFirst the old rows are deleted first.
// Everything is written in one transaction: broken tariff data (DbError)
// writes nothing, the old rows included. Returns the rows added.
std::int64_t RunPonyTable(AppState& state, const std::string& chosenClass, double discountPercent,
                          bool clearFirst);

// Writes ponyout as comma-separated text: a line of the column names, then
// a line per row in the order the rows were added, the rates as the text of
// a single shown without a format and the texts as stored.
void WritePonyOutCsv(AppState& state, std::ostream& out);

}  // namespace tw
