/*
 * Reads a whole CSV file into memory and serves its fields by row number and column name. The
 * header line fixes the name-to-position map, and each later line is split and padded to the
 * header's width, so a lookup needs no length check of its own. Values stay text until a caller
 * asks for a number.
 */
#include "Csv.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace mkdata {

// Splits in one pass, with a flag for being inside quotes. The text a,"b ""c""", gives three
// fields: a, then b "c", then an empty one. An empty line still gives one empty field.
std::vector<std::string> splitCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

std::string upper(std::string text) {
    // toupper is undefined for negative values, which a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

CsvTable CsvTable::read(const std::filesystem::path& file, bool optional) {
    CsvTable table;
    table.m_file = file.string();
    std::ifstream in(file);
    if (!in) {
        if (optional) return table;
        throw std::runtime_error("cannot read " + file.string());
    }
    std::string line;
    if (!std::getline(in, line)) return table;
    // A UTF-8 byte order mark would otherwise become part of the first column's name.
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    table.m_columns = splitCsvLine(line);
    for (std::size_t i = 0; i < table.m_columns.size(); ++i) {
        table.m_columns[i] = trim(table.m_columns[i]);
        table.m_position[table.m_columns[i]] = i;
    }
    while (std::getline(in, line)) {
        // The # must be the very first character; after a space it is data.
        if (trim(line).empty() || line[0] == '#') continue;
        auto fields = splitCsvLine(line);
        // Short records gain empty fields, while surplus fields stay reachable through row().
        fields.resize(std::max(fields.size(), table.m_columns.size()));
        table.m_rows.push_back(std::move(fields));
    }
    return table;
}

const std::string& CsvTable::at(std::size_t row, const std::string& column) const {
    auto found = m_position.find(column);
    if (found == m_position.end()) throw std::runtime_error(m_file + " has no column " + column);
    return m_rows[row][found->second];
}

double CsvTable::number(std::size_t row, const std::string& column) const {
    const std::string& text = at(row, column);
    try {
        // stod reads a leading number and ignores what follows; text without one, such as an empty
        // field, ends in the error below.
        return std::stod(text);
    } catch (const std::exception&) {
        throw std::runtime_error(m_file + ": '" + text + "' in column " + column +
                                 " is not a number");
    }
}

}  // namespace mkdata
