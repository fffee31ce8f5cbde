#pragma once
// The engine's part of the main window's start-up, in its order: both points
// not chosen, the state list, the fixed lists, the tariff database, the
// settings. A failure stops the chain at that step and throws DbError (also
// for a file or folder that cannot be looked at), whose number and
// description the main window shows.

namespace tw {

struct AppState;

void RunStartupChain(AppState& state);

}  // namespace tw
