/*
 * Turns two points into a lane, its rates and its transit days from the files under the sample
 * application directory. Each point becomes a rating code and then a subscript through the
 * database; the two subscripts index three parallel matrices, and the bytes found there name a
 * grid file and a row in it. The matrices are loaded at construction and the grid files on first
 * use, then kept, so a later change on disk is not seen.
 */
#pragma once
// Plain reads of the generated tariff for the consistency tests: the
// matrices, grid rows and transit days are decoded here byte by byte, on
// purpose without the program's own readers.

#include "support/SampleTariff.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace tw::test {

inline std::string readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes 4, 1 and 19 make the rate base 040119: grid 4 x 10 + 1 / 10 = 40, row (1 % 10) x 100 +
// 19 = 119.
struct LaneBytes {
    int grd, lns, map;
    std::string rateBase() const { return twoDigits(grd) + twoDigits(lns) + twoDigits(map); }
    static std::string twoDigits(int value) {
        return (value < 10 ? "0" : "") + std::to_string(value);
    }
    int grid() const { return grd * 10 + lns / 10; }
    int row() const { return (lns % 10) * 100 + map; }
    // The bytes 9, 90 and 99 together mark a lane without service.
    bool served() const { return rateBase() != "099099"; }
};

class TariffFiles {
public:
    TariffFiles()
        : m_app(SampleAppDir()),
          m_db((m_app / "data" / "z2008.db").string(), SQLite::OPEN_READONLY),
          m_grd(readWholeFile(m_app / "data" / "pqgrd.dat")),
          m_lns(readWholeFile(m_app / "data" / "pqlns.dat")),
          m_map(readWholeFile(m_app / "data" / "pqmap.dat")),
          m_svc(readWholeFile(m_app / "data" / "svc.dat")) {}

    const std::filesystem::path& app() const { return m_app; }
    SQLite::Database& db() { return m_db; }

    // The first text column of a one-parameter query, if a row comes back.
    std::optional<std::string> lookup(const std::string& sql, const std::string& key) {
        SQLite::Statement query(m_db, sql);
        query.bind(1, key);
        if (!query.executeStep()) return std::nullopt;
        return query.getColumn(0).getString();
    }

    // ZIP to its prefix, postal code to its base zone (through can3).
    std::optional<std::string> ratingCode(const std::string& point) {
        if (point.find_first_not_of("0123456789") == std::string::npos) return point.substr(0, 3);
        return lookup("SELECT basezone FROM can3 WHERE postcode = ?", point.substr(0, 3));
    }
    std::optional<int> subscript(const std::string& code) {
        auto text = lookup("SELECT subscript FROM ziplist WHERE zip = ?", code);
        if (!text) return std::nullopt;
        return std::stoi(*text);
    }
    LaneBytes lane(int origin, int dest) const {
        // Subscripts count from 1 and each origin has 1053 destinations, so origin 2 to
        // destination 3 is byte 1053 + 2 = 1055.
        const std::size_t at = static_cast<std::size_t>(origin - 1) * 1053 + (dest - 1);
        return {static_cast<unsigned char>(m_grd.at(at)), static_cast<unsigned char>(m_lns.at(at)),
                static_cast<unsigned char>(m_map.at(at))};
    }
    LaneBytes laneBetween(const std::string& origin, const std::string& dest) {
        // value() throws when can3 has no base zone for a postal code; a code absent from ziplist
        // reaches the error below instead.
        auto o = subscript(ratingCode(origin).value());
        auto d = subscript(ratingCode(dest).value());
        if (!o || !d) throw std::runtime_error("no subscript for " + origin + " or " + dest);
        return lane(*o, *d);
    }
    // Minimum charge, then ten break rates, in cents; empty when the grid
    // file or the row is missing.
    std::optional<std::array<std::int32_t, 11>> gridRow(int grid, int row) {
        char name[16];
        std::snprintf(name, sizeof name, "grid%03d.dat", grid);
        auto found = m_grids.find(grid);
        // A missing file is kept as an empty string, which the size check below then refuses for
        // every row.
        if (found == m_grids.end()) {
            const auto file = m_app / "grids" / name;
            found = m_grids.emplace(grid, std::filesystem::exists(file) ? readWholeFile(file) : "")
                        .first;
        }
        const std::string& bytes = found->second;
        // Rows count from 1 and take 11 x 4 = 44 bytes, so row 119 needs a file of at least 5236
        // bytes.
        if (row < 1 || static_cast<std::size_t>(row) * 44 > bytes.size()) return std::nullopt;
        std::array<std::int32_t, 11> values{};
        for (int i = 0; i < 11; ++i) {
            std::uint32_t u = 0;
            // The lowest byte comes first in the file: F6 30 00 00 is read from its end to 0x30F6,
            // 12534 cents.
            for (int b = 3; b >= 0; --b)
                u = (u << 8) | static_cast<unsigned char>(bytes[(row - 1) * 44 + i * 4 + b]);
            values[i] = static_cast<std::int32_t>(u);
        }
        return values;
    }
    // This matrix has 575 destinations to an origin, not the 1053 of lane().
    int transitDays(int origin, int dest) const {
        return static_cast<unsigned char>(
            m_svc.at(static_cast<std::size_t>(origin - 1) * 575 + (dest - 1)));
    }

private:
    // Must stay the first member: members are initialised in declaration order, and the others
    // take their paths from it.
    std::filesystem::path m_app;
    SQLite::Database m_db;
    std::string m_grd, m_lns, m_map, m_svc;
    std::map<int, std::string> m_grids;
};

}  // namespace tw::test
