#pragma once
// A made-up tariff for engine tests that need rows, matrix bytes or files
// the sample lacks (or broken ones): an application folder with the empty
// schema, then the test's SQL rows, lane bytes and files, then the engine's
// start-up chain on it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "support/AppFolder.h"
#include "support/TempDir.h"

namespace tw::test {

class TinyTariff {
public:
    explicit TinyTariff(const AppFolderOptions& options = {});

    // Before start(): rows of the shipped database, the three matrix bytes of
    // a 1-based lane position, a file under the application folder.
    TinyTariff& sql(const std::vector<std::string>& statements);
    TinyTariff& lane(std::int64_t position, std::uint8_t grd, std::uint8_t lns, std::uint8_t map);
    TinyTariff& file(const std::string& relative, const std::string& bytes);

    // Runs the start-up chain once and returns the started state.
    AppState& start();
    const std::filesystem::path& appDir() const { return m_appDir.path(); }

private:
    TempDir m_appDir;
    TempDir m_userDir;
    std::unique_ptr<AppState> m_state;
};

// The message of the DbError the action throws; "(no error)" when it throws
// none.
std::string DbErrorText(const std::function<void()>& action);

// The bytes of little-endian signed 32-bit values, written out byte by byte.
std::string Int32LEBytes(const std::vector<std::int32_t>& values);

}  // namespace tw::test
