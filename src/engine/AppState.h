#pragma once
// Everything the program shares for the whole run, owned by one object that
// main creates and hands by reference to every window. A test makes its own
// on a scratch copy of the sample tariff.

#include <memory>

#include "engine/AppPaths.h"
#include "engine/FixedLists.h"
#include "engine/ProfileEditContext.h"
#include "engine/RatingContext.h"
#include "engine/SessionState.h"
#include "engine/SettingsCache.h"
#include "engine/TariffDatabase.h"

namespace tw {

struct AppState {
    explicit AppState(AppPaths p) : paths(std::move(p)) {}
    ~AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    // The open tariff database; throws DbError when start-up did not open it.
    TariffDatabase& db() const;

    AppPaths paths;
    std::unique_ptr<TariffDatabase> tariff;  // set by OpenTariffDatabase
    SettingsCache settings;
    FixedLists lists;
    RatingContext rating;
    MessageState message;
    MainWindowState mainWindow;
    QuoteState quote;
    AccessorialPicks mainPicks;   // picked on the main window
    AccessorialPicks quotePicks;  // picked on the quote window
    BillOfLadingState billOfLading;
    ProfileEditContext profileEdit;  // what the customer-pricing windows edit
};

}  // namespace tw
