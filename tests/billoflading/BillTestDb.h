#pragma once
// A scratch database holding the five bill-of-lading tables and the three
// city tables of the schema, empty, plus the test's rows; for the bill
// record tests.

#include <SQLiteCpp/Database.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/SchemaCatalogue.h"
#include "support/TempDir.h"

namespace tw::test {

class BillTestDb {
public:
    explicit BillTestDb(const std::vector<std::string>& rows = {}) {
        const std::string path = (m_dir.path() / "bills.db").string();
        {
            SQLite::Database create(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            std::vector<TableDef> tables;
            for (const char* name : {"BL parties", "Commodity", "Bills", "BL Notes", "BLdetail",
                                     "us_cities", "can_rural", "can_cities"})
                tables.push_back(SchemaTable(name));
            for (const std::string& sql : CreateStatements(tables)) create.exec(sql);
            for (const std::string& sql : rows) create.exec(sql);
        }
        m_db = std::make_unique<Database>(path);
    }

    Database& db() { return *m_db; }

    // Runs more fixture rows (or a trigger) on the open database.
    void exec(const std::string& sql) { m_db->execute(sql); }

    std::vector<std::vector<Value>> rows(const std::string& sql) { return m_db->query(sql); }

private:
    TempDir m_dir;
    std::unique_ptr<Database> m_db;
};

// The text as an SQL literal, apostrophes doubled.
inline std::string Literal(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// A Bills row: key, number, shipper, consignee, bill-to ("NULL" allowed).
inline std::string BillRow(int key, const std::string& number, int shipper = 1, int consignee = 2,
                           const std::string& billTo = "0") {
    return "INSERT INTO Bills VALUES (" + std::to_string(key) + ", " + Literal(number) +
           ", '1/2/2008', '', '', " + std::to_string(shipper) + ", " + std::to_string(consignee) +
           ", " + billTo + ")";
}

inline std::string PartyRow(int key, const std::string& name, int role) {
    return "INSERT INTO \"BL parties\" VALUES (" + std::to_string(key) + ", " + Literal(name) +
           ", '1 Main St', 'Chicago', 'IL', '60601', " + std::to_string(role) + ")";
}

inline std::string CommodityRow(int key, const std::string& description, int weight = 25) {
    return "INSERT INTO Commodity VALUES (" + std::to_string(key) + ", " + Literal(description) +
           ", '12345', '70', " + std::to_string(weight) + ", 0)";
}

inline std::string LineRow(int bill, int commodity, const std::string& quantity = "1",
                           const std::string& weight = "25") {
    return "INSERT INTO BLdetail VALUES (" + std::to_string(bill) + ", " +
           std::to_string(commodity) + ", '" + quantity + "', '" + weight + "')";
}

}  // namespace tw::test
