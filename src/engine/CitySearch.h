#pragma once
// A city name typed in place of a ZIP or postal code: the search lists every
// city-and-state entry ("CITY, ST") of that name, and the resolution turns
// the entry the user means into the origin or destination point. The search
// and the resolution themselves are plain functions; ListCityMatches and
// LookupCityPoint put their results on the main window through EntryView.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/RatingContext.h"

namespace tw {

struct AppState;
class EntryView;
class Prompter;

// An Alaska or Hawaii delivery point found by its name alone.
struct OffshoreCityMatch {
    std::string StateCode;  // "AK" or "HI"
    std::string City;       // as stored (a Hawaii city carries its island)
    std::string Zip;
};

struct CityMatches {
    // US entries first (by city, then state), then can_cities, then
    // can_rural; each entry listed once wherever it stands.
    std::vector<std::string> Entries;
    // The first US place of the name is in Hawaii, which is rated only by
    // "city island": nothing is listed.
    bool HawaiiRefused = false;
    // Nothing listed for a destination, but an Alaska (first) or Hawaii
    // delivery point has the name.
    std::optional<OffshoreCityMatch> Offshore;
};

// Searches us_cities, can_cities and can_rural for the name (any case), and
// for a destination (pointFlag not 0) that none of them holds, AK_Zones2 and
// then HI_Zones2.
CityMatches FindCityMatches(AppState& state, const std::string& city, std::uint8_t pointFlag);

// The point an entry stands for: the lowest ZIP of the entry's city in its
// state (us_cities), or in its province (can_cities, else can_rural). Sets
// State, RatingCode, PostalCode, GridIndex, CityText (the entry) and
// Country. Empty when the entry has no comma or no table holds it.
std::optional<ShipmentPoint> ResolveCityEntry(AppState& state, const std::string& entry);

// The main window's city search. Returns whether a place was found. Several
// entries: the pick list is shown and MainWindowState.LookupBusy stays set
// until a pick. One entry: written into the point's box and resolved at
// once; false when that entry cannot be resolved. A Hawaii name without its island: the "Action
// canceled" message and false. An Alaska or Hawaii delivery point (destination only): its flag, the
// destination's label and postal code are set. A database failure ends the search quietly with what
// was found so far.
bool ListCityMatches(AppState& state, EntryView& view, Prompter& prompter, const std::string& city,
                     std::uint8_t pointFlag);

// The resolved point's fields stored in the point, the entry as its city
// text; the window is not touched.
void StoreCityPoint(ShipmentPoint& point, const ShipmentPoint& resolved, const std::string& entry);

// Resolves the entry into the point MainWindowState.CitySearchForDest names
// and writes it into that point's box and label, in this order: the point's
// fields, the box (whose change handling makes the point not chosen again
// when the box held another text), the label, the city text once more, then
// the focus (the first weight box for a destination unless the military
// question is pending, the destination box for an origin). An entry that
// cannot be resolved leaves the point not chosen (country 99, no city text)
// and returns false. Throws DbError when the entry's point has no base zone
// or ZIP-list subscript.
bool LookupCityPoint(AppState& state, EntryView& view, const std::string& entry);

}  // namespace tw
