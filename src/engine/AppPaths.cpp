#include "engine/AppPaths.h"

#include <filesystem>

#include "engine/AppState.h"
#include "platform/db/DbError.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string AppPath(const AppState& state) {
    return withSlash(state.paths.appDir);
}

std::string OutputFolder(const AppPaths& paths) {
    if (!paths.outputDir.empty()) return withSlash(paths.outputDir);
    return withSlash(paths.userDataDir) + "Tollwise/";
}

std::string ShippedDatabasePath(const AppPaths& paths) {
    return withSlash(paths.appDir) + "data/z2008.db";
}

std::string UserDatabasePath(const AppPaths& paths) {
    return withSlash(paths.userDataDir) + "z2008.db";
}

void EnsureUserDatabase(const AppPaths& paths) {
    const fs::path user = UserDatabasePath(paths);
    if (fs::exists(user)) return;
    const fs::path shipped = ShippedDatabasePath(paths);
    if (!fs::exists(shipped)) {
        throw DbError(kErrDatabaseNotFound, "Could not find file '" + shipped.string() + "'.");
    }
    std::error_code error;
    fs::create_directories(user.parent_path(), error);
    // Copy under a temporary name first so that an interrupted copy never
    // leaves a half database in the user's place.
    const fs::path partial = user.string() + ".partial";
    fs::copy_file(shipped, partial, fs::copy_options::overwrite_existing, error);
    if (!error) {
        fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::replace, error);
    }
    if (!error) fs::rename(partial, user, error);
    if (error) {
        throw DbError(kErrDatabase, "Cannot copy the tariff database to '" + user.string() +
                                        "': " + error.message());
    }
}

}  // namespace tw
