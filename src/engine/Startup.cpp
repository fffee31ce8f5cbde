#include "engine/Startup.h"

#include <filesystem>

#include "engine/AppState.h"
#include "engine/Settings.h"
#include "engine/StartupLists.h"
#include "platform/db/DbError.h"

namespace tw {

void RunStartupChain(AppState& state) {
    state.rating.Origin.Country = kCountryNotChosen;
    state.rating.Dest.Country = kCountryNotChosen;
    state.mainWindow.ChildWindowOpen = false;
    state.mainWindow.LookupBusy = false;
    try {
        LoadStates(state);
        InitFixedLists(state.lists);
        OpenTariffDatabase(state);
        LoadSettings(state);
    } catch (const std::filesystem::filesystem_error& e) {
        // A file or folder the system refuses to look at is a failed
        // start-up like any other, shown with the path it names.
        throw DbError(kErrFileNotFound, e.what());
    }
}

}  // namespace tw
