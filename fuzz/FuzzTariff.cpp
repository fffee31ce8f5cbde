/*
 * Gives fuzz targets their shared surroundings: folders recorded as they are made and deleted at
 * normal exit, and one tariff started on first use and kept between inputs. Failures here end in
 * Finding, which aborts, so the exit handler does not run then.
 */
#include "FuzzTariff.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "ThirdPartyRating.h"
#include "engine/AppState.h"

namespace fs = std::filesystem;

namespace tw::fuzz {

namespace {

std::vector<fs::path>& foldersToRemove() {
    static std::vector<fs::path> folders;
    return folders;
}

void removeFolders() {
    std::error_code ignored;
    for (const fs::path& folder : foldersToRemove()) fs::remove_all(folder, ignored);
}

}  // namespace

std::string SampleAppDir() {
    const char* chosen = std::getenv("TOLLWISE_APP_DIR");
    return chosen && *chosen ? chosen : TW_APP_DIR;
}

fs::path ScratchFolder(const std::string& purpose) {
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    std::string pattern = (fs::temp_directory_path() / ("tw-fuzz-" + purpose + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) Finding("cannot make a scratch folder");
    // Registered once; the emptiness check has already built the list, so it outlives the handler.
    if (foldersToRemove().empty()) std::atexit(removeFolders);
    foldersToRemove().push_back(pattern);
    return pattern;
}

AppState& SampleState() {
    static std::unique_ptr<ScratchTariff> tariff = std::make_unique<ScratchTariff>(SampleAppDir());
    return tariff->state();
}

std::uint32_t Input::number(int bytes) {
    std::uint32_t value = 0;
    // High byte first: 1 then 2 gives 258. Past the end, zeros are shifted in.
    for (int i = 0; i < bytes; ++i) value = value << 8 | byte();
    return value;
}

void WriteFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) Finding("cannot write " + path.string());
}

void Finding(const std::string& what) {
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace tw::fuzz
