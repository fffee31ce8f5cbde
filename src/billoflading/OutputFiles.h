#pragma once
// The output folder where printed bills (and other exported files) are
// written, made when it is missing.

#include <stdexcept>
#include <string>

namespace tw {

struct AppPaths;

class OutputFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The output folder, ending in "/", made (with its parents) when missing.
// Throws OutputFolderError naming the folder when it cannot be made or is
// not a folder.
std::string PreparedOutputFolder(const AppPaths& paths);

}  // namespace tw
