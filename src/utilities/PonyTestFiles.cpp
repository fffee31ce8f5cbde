/*
 * Runs the batch-rating test from disk to disk. The sample folder is put in place first, then the
 * input is read whole into memory and RunPonyTest turns it into one output string. That string
 * reaches the disk only after rating has finished, so a DbError from reading or rating leaves the
 * earlier results alone.
 */
#include "utilities/PonyTestFiles.h"

#include <filesystem>
#include <fstream>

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
    // Copying the samples is best effort: the error_code calls report a failure without throwing,
    // and RunPonyTestFiles checks afterwards that the folder exists. A folder that is already
    // there is left as it is, even when its input file is missing.
    if (fs::exists(folder, error) || !fs::is_directory(sample, error)) return;
    fs::create_directories(folder, error);
    for (const char* name : {kPonyTestInput, kPonyTestOutput}) {
        if (fs::exists(sample / name, error))
            fs::copy_file(sample / name, folder / name, fs::copy_options::skip_existing, error);
    }
}

namespace {

// The whole input file. A folder opens as a stream on this system and then
// reads as nothing, which would replace the results with an empty file: only
// a regular file (a link to one included) read to its end is an input.
std::string readInput(const fs::path& path) {
    std::error_code error;
    const bool regular = fs::is_regular_file(path, error);
    std::ifstream in;
    if (regular) in.open(path, std::ios::binary);
    std::string text;
    char buffer[1 << 16];
    // The last block usually comes up short and sets the fail bit, so the loop goes by gcount:
    // 100,000 bytes arrive as 65,536 and then 34,464.
    while (in.is_open() && (in.read(buffer, sizeof buffer), in.gcount() > 0))
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Reaching the end sets eof and fail on a good read too, so only bad() counts as a read error.
    if (!regular || !in.is_open() || in.bad()) {
        throw DbError(regular ? kErrBadFile : kErrFileNotFound,
                      "The test file '" + path.string() + "' cannot be read.");
    }
    return text;
}

}  // namespace

void RunPonyTestFiles(AppState& state, bool rateCases) {
    PrepareTestFolder(state.paths);
    const fs::path folder = PonyTestFolder(state.paths);
    if (!fs::is_directory(folder)) {
        throw DbError(kErrFileNotFound,
                      "The test folder '" + folder.string() + "' does not exist.");
    }
    const std::string output = RunPonyTest(state, readInput(folder / kPonyTestInput), rateCases);

    const fs::path outputPath = folder / kPonyTestOutput;
    const fs::path partial = outputPath.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << output;
        // Closing flushes what is still buffered, so a full disk shows in the test below.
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
