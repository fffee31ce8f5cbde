#include "utilities/PonyTestFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "platform/db/DbError.h"
#include "utilities/PonyTestFile.h"

namespace fs = std::filesystem;

namespace tw {

std::string PonyTestFolder(const AppPaths& paths) {
    return OutputFolder(paths) + "zub/";
}

void PrepareTestFolder(const AppPaths& paths) {
    const fs::path folder = PonyTestFolder(paths);
    const fs::path sample = fs::path(paths.appDir) / "zub";
    std::error_code error;
    if (fs::exists(folder, error) || !fs::is_directory(sample, error)) return;
    fs::create_directories(folder, error);
    for (const char* name : {kPonyTestInput, kPonyTestOutput}) {
        if (fs::exists(sample / name, error))
            fs::copy_file(sample / name, folder / name, fs::copy_options::skip_existing, error);
    }
}

void RunPonyTestFiles(AppState& state, bool rateCases) {
    PrepareTestFolder(state.paths);
    const fs::path folder = PonyTestFolder(state.paths);
    if (!fs::is_directory(folder)) {
        throw DbError(kErrFileNotFound,
                      "The test folder '" + folder.string() + "' does not exist.");
    }
    const fs::path inputPath = folder / kPonyTestInput;
    std::ifstream in(inputPath, std::ios::binary);
    if (!in) {
        throw DbError(kErrFileNotFound,
                      "The test file '" + inputPath.string() + "' cannot be read.");
    }
    std::ostringstream input;
    input << in.rdbuf();
    const std::string output = RunPonyTest(state, input.str(), rateCases);

    const fs::path outputPath = folder / kPonyTestOutput;
    const fs::path partial = outputPath.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << output;
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            throw DbError(kErrBadFile, "Cannot write '" + outputPath.string() + "'.");
        }
    }
    std::error_code error;
    fs::rename(partial, outputPath, error);
    if (error) {
        fs::remove(partial, error);
        throw DbError(kErrBadFile, "Cannot write '" + outputPath.string() + "'.");
    }
}

}  // namespace tw
