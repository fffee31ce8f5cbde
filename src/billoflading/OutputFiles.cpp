/*
 * Turns a creation error and a path taken by something else into one exception that names the
 * folder and the reason.
 */
#include "billoflading/OutputFiles.h"

#include <filesystem>

#include "engine/AppPaths.h"

namespace fs = std::filesystem;

namespace tw {

std::string PreparedOutputFolder(const AppPaths& paths) {
    const std::string folder = OutputFolder(paths);
    std::error_code error;
    fs::create_directories(folder, error);
    // An existing plain file makes is_directory false without setting an error, so one is supplied
    // for the message.
    if (!error && !fs::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        throw OutputFolderError("The folder " + folder + " cannot be made: " + error.message());
    }
    return folder;
}

}  // namespace tw
