/*
 * Builds the program's file paths and gives the user a private tariff database on first start. The
 * path functions only join text and do not look at the disk; EnsureUserDatabase does that work,
 * testing the folder, then any database already there, and copying the shipped one last.
 * File-system failures it meets become DbError, with kErrDatabaseNotFound kept for a missing
 * shipped file.
 */
#include "engine/AppPaths.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/AppState.h"
#include "platform/db/DbError.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

[[noreturn]] void unusableFolder(const fs::path& folder, const std::string& why) {
    throw DbError(kErrDatabase, "The data folder '" + folder.string() +
                                    "' cannot be read or written: " + why + ".");
}

// Callers append names directly, so "/opt/tw" becomes "/opt/tw/", while "/opt/tw/" stays as it is.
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
    const fs::path folder = user.parent_path();
    std::error_code error;
    // Every look at the folder takes an error code: a folder that cannot be
    // read is the start-up error, never an exception past it.
    const fs::file_status folderStatus = fs::status(folder, error);
    if (error && fs::exists(folderStatus)) unusableFolder(folder, error.message());
    if (fs::exists(folderStatus)) {
        if (!fs::is_directory(folderStatus)) unusableFolder(folder, "it is not a folder");
        // A folder needs execute permission as well, since without it the files inside cannot be
        // opened by name.
        if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
            unusableFolder(folder, std::strerror(errno));
    } else if (error && error != std::errc::no_such_file_or_directory) {
        // A folder that does not exist yet is the normal first start and goes on to the copy;
        // other errors stop here.
        unusableFolder(folder, error.message());
    }
    const fs::file_status userStatus = fs::status(user, error);
    if (fs::exists(userStatus)) {
        if (!fs::is_regular_file(userStatus)) {
            throw DbError(kErrDatabase,
                          "Cannot open the database '" + user.string() + "': it is not a file.");
        }
        if (::access(user.c_str(), R_OK | W_OK) != 0) {
            throw DbError(kErrDatabase, "Cannot open the database '" + user.string() +
                                            "': " + std::strerror(errno) + ".");
        }
        // An existing usable database is kept as it is and never replaced by the shipped one.
        return;
    }
    if (error && error != std::errc::no_such_file_or_directory)
        unusableFolder(folder, error.message());
    const fs::path shipped = ShippedDatabasePath(paths);
    if (!fs::exists(shipped, error)) {
        throw DbError(kErrDatabaseNotFound, "Could not find file '" + shipped.string() + "'.");
    }
    // The result is not tested here: copy_file sets the code afresh and itself fails when the
    // folder is missing.
    fs::create_directories(user.parent_path(), error);
    // Copy under a temporary name first so that an interrupted copy never
    // leaves a half database in the user's place.
    const fs::path partial = user.string() + ".partial";
    fs::copy_file(shipped, partial, fs::copy_options::overwrite_existing, error);
    if (!error) {
        // Permissions are set before the rename, so the database never stands under its final name
        // with the shipped file's mode, which may be read-only.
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
