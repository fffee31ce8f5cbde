/*
 * Builds an application folder, lets a test alter it through chained calls, and starts the engine
 * on it at the first start(). The setters edit files on disk in call order, so a later one
 * overwrites an earlier one.
 */
#include "support/TinyTariff.h"

#include <fstream>

#include "engine/Startup.h"
#include "platform/db/DbError.h"

namespace tw::test {

TinyTariff::TinyTariff(const AppFolderOptions& options) {
    MakeAppFolder(m_appDir.path(), options);
}

TinyTariff& TinyTariff::sql(const std::vector<std::string>& statements) {
    RunSql(m_appDir.path() / "data" / "z2008.db", statements);
    return *this;
}

TinyTariff& TinyTariff::lane(std::int64_t position, std::uint8_t grd, std::uint8_t lns,
                             std::uint8_t map) {
    const std::pair<const char*, std::uint8_t> bytes[] = {
        {"pqgrd.dat", grd}, {"pqlns.dat", lns}, {"pqmap.dat", map}};
    for (const auto& [name, byte] : bytes) {
        // Opening with both in and out keeps the matrix's other bytes; out alone would truncate
        // the file.
        std::fstream f(m_appDir.path() / "data" / name,
                       std::ios::binary | std::ios::in | std::ios::out);
        // Positions count from 1 and file offsets from 0, so position 1 writes byte 0.
        f.seekp(position - 1);
        f.put(static_cast<char>(byte));
    }
    return *this;
}

TinyTariff& TinyTariff::file(const std::string& relative, const std::string& bytes) {
    m_appDir.write(relative, bytes);
    return *this;
}

AppState& TinyTariff::start() {
    if (!m_state) {
        m_state = std::make_unique<AppState>(
            AppPaths{m_appDir.path().string(), m_userDir.path().string()});
        RunStartupChain(*m_state);
    }
    return *m_state;
}

std::string DbErrorText(const std::function<void()>& action) {
    try {
        // Exceptions of other types pass through to the test.
        action();
    } catch (const DbError& e) {
        return e.what();
    }
    return "(no error)";
}

std::string Int32LEBytes(const std::vector<std::int32_t>& values) {
    std::string bytes;
    for (const std::int32_t value : values) {
        // Shifting the unsigned copy handles negatives: -2 becomes 0xFFFFFFFE and gives FE FF FF
        // FF.
        const auto u = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((u >> shift) & 0xFFu);
    }
    return bytes;
}

}  // namespace tw::test
