#pragma once
// Where the program finds the read-only tariff (the application folder) and
// keeps the user's own database.

#include <string>

namespace tw {

struct AppPaths {
    std::string appDir;       // the application folder
    std::string userDataDir;  // the user's data folder, holding z2008.db
    std::string outputDir;    // where printed and exported files go (bill PDFs, test files)
};

struct AppState;

// The application folder, always ending in "/".
std::string AppPath(const AppState& state);
// The output folder, always ending in "/"; falls back to "Tollwise" under
// the user's data folder when none was given.
std::string OutputFolder(const AppPaths& paths);
// The shipped database under the application folder.
std::string ShippedDatabasePath(const AppPaths& paths);
// The user's database, which the program opens and writes.
std::string UserDatabasePath(const AppPaths& paths);
// Copies the shipped database to the user's data folder when the user has
// none yet (first start), readable and writable by the user only. Throws
// DbError when neither exists, and when the user's data folder or database
// cannot be read or written.
void EnsureUserDatabase(const AppPaths& paths);

}  // namespace tw
