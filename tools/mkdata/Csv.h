#pragma once
// A small reader for the generator's comma-separated inputs: a header line,
// then one record a line; fields may be quoted ("a, b" and "" for a quote).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace mkdata {

class CsvTable {
public:
    // Reads the file; a missing file gives an empty table when optional,
    // otherwise throws std::runtime_error naming the file.
    static CsvTable read(const std::filesystem::path& file, bool optional = false);

    bool empty() const { return m_rows.empty(); }
    std::size_t size() const { return m_rows.size(); }
    // The field of a row by column name; throws when the column is unknown.
    const std::string& at(std::size_t row, const std::string& column) const;
    double number(std::size_t row, const std::string& column) const;
    const std::vector<std::string>& columns() const { return m_columns; }
    const std::vector<std::string>& row(std::size_t index) const { return m_rows[index]; }

private:
    std::string m_file;
    std::vector<std::string> m_columns;
    std::map<std::string, std::size_t> m_position;
    std::vector<std::vector<std::string>> m_rows;
};

std::vector<std::string> splitCsvLine(const std::string& line);
std::string upper(std::string text);
std::string trim(const std::string& text);

}  // namespace mkdata
