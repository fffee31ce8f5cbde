/*
 * Replaces the rating, quote, picks and main window state with new values and leaves the settings
 * alone.
 */
#include "quotes/FreshShipment.h"

#include "engine/AppState.h"

namespace tw {

void StartFreshShipment(AppState& s) {
    s.rating = RatingContext{};
    // These follow the resets, which would otherwise overwrite them.
    s.rating.Origin.Country = kCountryNotChosen;
    s.rating.Dest.Country = kCountryNotChosen;
    s.rating.Offshore.MilitaryCheckEnabled = true;
    s.rating.Offshore.AskPuertoRicoPort = true;
    s.quote = QuoteState{};
    s.quote.AskCodAmount = true;
    s.mainPicks = AccessorialPicks{};
    s.quotePicks = AccessorialPicks{};
    s.mainWindow = MainWindowState{};
}

}  // namespace tw
