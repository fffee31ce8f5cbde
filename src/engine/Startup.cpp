#include "engine/Startup.h"

#include "engine/AppState.h"
#include "engine/Settings.h"
#include "engine/StartupLists.h"

namespace tw {

void RunStartupChain(AppState& state) {
    state.rating.Origin.Country = kCountryNotChosen;
    state.rating.Dest.Country = kCountryNotChosen;
    state.mainWindow.ChildWindowOpen = false;
    state.mainWindow.LookupBusy = false;
    LoadStates(state);
    InitFixedLists(state.lists);
    OpenTariffDatabase(state);
    LoadSettings(state);
}

}  // namespace tw
