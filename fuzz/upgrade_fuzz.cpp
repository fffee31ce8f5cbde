// The upgrader on an earlier edition's database with bytes changed: the
// input's first byte picks the layout of the user's current database (as
// shipped, with an extra field at the end of every table, or with the
// pricing tables' key fields renamed), the rest is the earlier database's
// file. Both groups are copied into a fresh copy of the current database.
// A group that fails leaves every table of it as it was; a group that is
// copied holds exactly the earlier rows, field by field in column order as
// the current field's type stores the value, after the current default
// profile's "ALL" rows that no earlier "ALL" row of the same region and
// direction (the next two fields) replaces; the extra current fields are
// empty; a pricing table with fewer earlier fields is refused.

#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FuzzTariff.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaCatalogue.h"
#include "utilities/Upgrader.h"

namespace fs = std::filesystem;

namespace {

// A stored value: its storage class and its bytes (a number as its text).
struct Cell {
    int type = SQLITE_NULL;
    std::string bytes;
    bool operator==(const Cell&) const = default;
};
using Row = std::vector<Cell>;

struct Table {
    std::vector<std::string> names;  // the fields in order
    std::vector<std::string> types;  // their declared types
    std::vector<Row> rows;           // in rowid order
    bool operator==(const Table& other) const { return names == other.names && rows == other.rows; }
};

Cell cellOf(const SQLite::Column& column) {
    Cell cell{column.getType(), {}};
    if (cell.type == SQLITE_FLOAT) {
        // The bits, so that the comparison is exact.
        const double value = column.getDouble();
        cell.bytes.assign(reinterpret_cast<const char*>(&value), sizeof value);
    } else if (cell.type != SQLITE_NULL) {
        cell.bytes.assign(static_cast<const char*>(column.getBlob()),
                          static_cast<std::size_t>(column.getBytes()));
    }
    return cell;
}

std::string storedName(SQLite::Database& db, const std::string& table) {
    SQLite::Statement find(db,
                           "SELECT name FROM sqlite_master WHERE type = 'table' AND "
                           "name = ? COLLATE NOCASE");
    find.bind(1, table);
    return find.executeStep() ? find.getColumn(0).getString() : std::string();
}

// The table whole, or none when it is missing.
std::optional<Table> readTable(SQLite::Database& db, const std::string& table) {
    const std::string name = storedName(db, table);
    if (name.empty()) return std::nullopt;
    Table read;
    SQLite::Statement info(db, "SELECT name, type FROM pragma_table_info(?) ORDER BY cid");
    info.bind(1, name);
    while (info.executeStep()) {
        read.names.push_back(info.getColumn(0).getString());
        read.types.push_back(info.getColumn(1).getString());
    }
    if (read.names.empty()) return read;
    std::string list;
    for (std::size_t i = 0; i < read.names.size(); ++i)
        list += (i ? ", " : "") + tw::QuoteIdent(read.names[i]);
    SQLite::Statement rows(db,
                           "SELECT " + list + " FROM " + tw::QuoteIdent(name) + " ORDER BY rowid");
    while (rows.executeStep()) {
        Row row;
        for (int i = 0; i < rows.getColumnCount(); ++i) row.push_back(cellOf(rows.getColumn(i)));
        read.rows.push_back(std::move(row));
    }
    return read;
}

// How a field of the declared type stores the value: SQLite itself answers,
// in a table of its own with one field of that type.
class Affinity {
public:
    Affinity() : m_db(":memory:", SQLite::OPEN_READWRITE) {}
    Cell stored(const std::string& type, const Cell& value) {
        const std::string table = tableFor(type);
        SQLite::Statement put(m_db, "INSERT INTO " + table + " VALUES (?)");
        switch (value.type) {
            case SQLITE_NULL:
                put.bind(1);
                break;
            case SQLITE_INTEGER:
                put.bind(1, static_cast<std::int64_t>(std::stoll(value.bytes)));
                break;
            case SQLITE_FLOAT: {
                double number = 0;
                std::copy(value.bytes.begin(), value.bytes.end(), reinterpret_cast<char*>(&number));
                put.bind(1, number);
                break;
            }
            case SQLITE_TEXT:
                put.bind(1, value.bytes);
                break;
            default: {
                static const char kNoBytes = 0;
                put.bind(1, value.bytes.empty() ? &kNoBytes : value.bytes.data(),
                         static_cast<int>(value.bytes.size()));
                break;
            }
        }
        put.exec();
        SQLite::Statement get(m_db, "SELECT v FROM " + table);
        get.executeStep();
        const Cell cell = cellOf(get.getColumn(0));
        m_db.exec("DELETE FROM " + table);
        return cell;
    }

private:
    std::string tableFor(const std::string& type) {
        auto found = m_tables.find(type);
        if (found != m_tables.end()) return found->second;
        const std::string table = "t" + std::to_string(m_tables.size());
        // A quoted type names the same affinity as the bare one.
        m_db.exec("CREATE TABLE " + table + " (v" +
                  (type.empty() ? "" : " " + tw::QuoteIdent(type)) + ")");
        return m_tables[type] = table;
    }
    SQLite::Database m_db;
    std::map<std::string, std::string> m_tables;
};

bool holdsDefaultProfile(const std::string& table) {
    return table == "discounts" || table == "faktable";
}

bool isDefaultKey(const Cell& key) {
    if (key.type != SQLITE_TEXT) return false;
    std::string upper = key.bytes;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper == "ALL";
}

bool isPricingTable(const std::string& table) {
    const auto& pricing = tw::PricingProfileTables();
    return std::find(pricing.begin(), pricing.end(), table) != pricing.end();
}

// What the current table must hold after a copy from the earlier one, or
// none when the copy must be refused.
std::optional<Table> expectedCopy(const std::string& table, const Table& earlier,
                                  const Table& before, Affinity& affinity) {
    if (isPricingTable(table) && earlier.names.size() < before.names.size()) return std::nullopt;
    Table expected{before.names, before.types, {}};
    const std::size_t count = std::min(earlier.names.size(), before.names.size());
    // A current default row is replaced by an earlier one whose region and
    // direction, as the current fields store them, are its own.
    const std::size_t rowFields = std::min<std::size_t>(3, count);
    const auto replaced = [&](const Row& current) {
        return std::any_of(earlier.rows.begin(), earlier.rows.end(), [&](const Row& row) {
            if (!isDefaultKey(row[0])) return false;
            for (std::size_t i = 1; i < rowFields; ++i)
                if (!(affinity.stored(before.types[i], row[i]) == current[i])) return false;
            return true;
        });
    };
    if (holdsDefaultProfile(table) && count > 0) {
        for (const Row& row : before.rows)
            if (isDefaultKey(row[0]) && !replaced(row)) expected.rows.push_back(row);
    }
    if (count == 0) return expected;
    for (const Row& row : earlier.rows) {
        Row copied(before.names.size());
        for (std::size_t i = 0; i < count; ++i)
            copied[i] = affinity.stored(before.types[i], row[i]);
        expected.rows.push_back(std::move(copied));
    }
    return expected;
}

std::string describe(const Table& table) {
    std::string text;
    for (const Row& row : table.rows) {
        for (const Cell& cell : row) text += std::to_string(cell.type) + ":" + cell.bytes + "|";
        text += "\n";
    }
    return text;
}

struct Scratch {
    fs::path folder;
    std::string current[3];  // the current database's file in each layout
};

// The current database: the copied tables as the shipped database makes
// them, with rows of every kind the upgrade meets (default profile rows, a
// row without a key, numbers and texts).
std::string makeCurrent(const fs::path& folder, int layout) {
    const fs::path path = folder / ("current" + std::to_string(layout) + ".db");
    {
        SQLite::Database shipped(tw::fuzz::SampleAppDir() + "/data/z2008.db",
                                 SQLite::OPEN_READONLY);
        SQLite::Database made(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        std::vector<std::string> tables = tw::PricingProfileTables();
        for (const std::string& t : tw::BillOfLadingTables()) tables.push_back(t);
        for (const std::string& table : tables) {
            SQLite::Statement sql(shipped, "SELECT sql FROM sqlite_master WHERE name = ?");
            sql.bind(1, table);
            if (!sql.executeStep()) tw::fuzz::Finding("the shipped database lacks " + table);
            made.exec(sql.getColumn(0).getString());
        }
        made.exec(
            "INSERT INTO shipzips VALUES ('100'); INSERT INTO shipzips VALUES ('M5V');"
            "INSERT INTO states (state, zip, region) VALUES ('NY', '100', 1);"
            "INSERT INTO discounts (zip, region, IBOB, Floor, d5c) VALUES ('ALL', 1, 0, '05.00', "
            "'47.5');"
            "INSERT INTO discounts (zip, region, IBOB, Floor, d5c) VALUES (NULL, 1, 0, '05.00', "
            "'12.0');"
            "INSERT INTO discounts (zip, region, IBOB, Floor, d5c) VALUES ('100', 1, 1, '06.00', "
            "'30.0');"
            "INSERT INTO faktable VALUES ('all', 1, 0, 'P1'); INSERT INTO faktable VALUES ('100', "
            "1, 0, 'P2');"
            "INSERT INTO Bills VALUES (1, 'B1', '1/2/2008', '123456782', 'PO', 1, 2, NULL);"
            "INSERT INTO \"BL Notes\" VALUES (1, 'Call first');"
            "INSERT INTO \"BL parties\" VALUES (1, 'Acme', '1 Main', 'Chicago', 'IL', '60601', 1);"
            "INSERT INTO BLdetail VALUES (1, 1, '3', '700');"
            "INSERT INTO Commodity VALUES (1, 'Parts', '114560', '70', 250, 0);");
        if (layout == 1) {
            for (const std::string& table : tables)
                made.exec("ALTER TABLE " + tw::QuoteIdent(table) + " ADD COLUMN \"extra\" TEXT");
        }
        if (layout == 2) {
            made.exec("ALTER TABLE discounts RENAME COLUMN zip TO \"ship key\"");
            made.exec("ALTER TABLE faktable RENAME COLUMN zip TO key");
        }
    }
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Scratch& scratch() {
    static Scratch s = [] {
        Scratch made;
        made.folder = tw::fuzz::ScratchFolder("upgrade");
        for (int layout = 0; layout < 3; ++layout)
            made.current[layout] = makeCurrent(made.folder, layout);
        return made;
    }();
    return s;
}

void removeSideFiles(const fs::path& database) {
    std::error_code ignored;
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        fs::remove(database.string() + suffix, ignored);
}

// The earlier tables of the group, or none when the earlier database cannot
// be read whole (a damaged page): its copy is then not checked row by row.
std::optional<std::map<std::string, Table>> readGroup(SQLite::Database& db,
                                                      const std::vector<std::string>& tables) {
    std::map<std::string, Table> group;
    try {
        for (const std::string& table : tables) {
            std::optional<Table> read = readTable(db, table);
            if (!read) return std::nullopt;
            group[table] = std::move(*read);
        }
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
    return group;
}

void checkGroup(const fs::path& earlierPath, const fs::path& currentPath,
                const std::vector<std::string>& tables, Affinity& affinity) {
    std::map<std::string, Table> before;
    {
        SQLite::Database current(currentPath.string(), SQLite::OPEN_READONLY);
        for (const std::string& table : tables) before[table] = *readTable(current, table);
    }
    std::optional<std::map<std::string, Table>> earlier;
    try {
        SQLite::Database db(earlierPath.string(), SQLite::OPEN_READONLY);
        earlier = readGroup(db, tables);
    } catch (const SQLite::Exception&) {
    }
    bool copied = false;
    std::string refusal;
    try {
        std::unique_ptr<tw::Database> from = tw::OpenUpgradeDatabase(earlierPath.string());
        tw::Database to(currentPath.string());
        tw::UpgradeGroup(*from, to, tables);
        copied = true;
    } catch (const tw::DbError& e) {
        refusal = e.what();
        if (refusal.empty()) tw::fuzz::Finding("a refusal without a message");
    }
    removeSideFiles(earlierPath);
    SQLite::Database current(currentPath.string(), SQLite::OPEN_READONLY);
    for (const std::string& table : tables) {
        const Table after = *readTable(current, table);
        if (!copied) {
            if (!(after == before[table]))
                tw::fuzz::Finding("a refused copy (" + refusal + ") changed " + table);
            continue;
        }
        if (!earlier) continue;
        const std::optional<Table> expected =
            expectedCopy(table, (*earlier)[table], before[table], affinity);
        if (!expected) tw::fuzz::Finding(table + " was copied from a table lacking fields");
        if (!(after == *expected)) {
            tw::fuzz::Finding(table + " holds\n" + describe(after) + "where the copy gives\n" +
                              describe(*expected));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scratch& s = scratch();
    tw::fuzz::Input input(data, size);
    const int layout = input.byte() % 3;
    const fs::path earlier = s.folder / "z2007.db";
    const fs::path current = s.folder / "z2008.db";
    removeSideFiles(earlier);
    removeSideFiles(current);
    tw::fuzz::WriteFile(earlier, input.rest());
    tw::fuzz::WriteFile(current, s.current[layout]);
    static Affinity affinity;
    checkGroup(earlier, current, tw::PricingProfileTables(), affinity);
    checkGroup(earlier, current, tw::BillOfLadingTables(), affinity);
    return 0;
}
