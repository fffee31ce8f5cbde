#pragma once
// What the fuzz targets share: the sample tariff started once on a scratch
// copy of its database, scratch folders, and reading the input.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tw {
struct AppState;
}

namespace tw::fuzz {

// TOLLWISE_APP_DIR when set, else the build's application folder.
std::string SampleAppDir();

// A folder under the system's temporary folder, removed at exit.
std::filesystem::path ScratchFolder(const std::string& purpose);

// The sample tariff, started once for the whole run, its user database a
// scratch copy.
AppState& SampleState();

// Reads the input from the front: bytes, then the rest as text.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    std::uint32_t number(int bytes);
    std::string rest() const {
        return std::string(reinterpret_cast<const char*>(m_data) + m_pos, m_size - m_pos);
    }
    std::size_t left() const { return m_size - m_pos; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// Writes a file whole (parents made).
void WriteFile(const std::filesystem::path& path, std::string_view content);

// Stops the run as a finding: an invariant broken.
[[noreturn]] void Finding(const std::string& what);

}  // namespace tw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
