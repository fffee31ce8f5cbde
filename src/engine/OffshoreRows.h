#pragma once
// The rows of the offshore zone and rate tables held in memory, keyed as
// their indexes seek them: each stored number checked once, when the table
// is read, and what a damaged one gives kept for the field, so reading that
// field is still the error naming table, field and value. Read again after
// the table changes.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/FollowedTable.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaCatalogue.h"
#include "platform/db/TableCursor.h"

namespace tw {

class OffshoreRow {
public:
    OffshoreRow(const TableDef& table, std::vector<Value> values);

    const TableDef& table() const { return *m_table; }
    // The field as stored.
    const Value& field(std::string_view column) const;
    // The field as a single within the amounts' range; throws DbError
    // naming table, field and value when it is none.
    float single(int position) const;
    float single(std::string_view column) const;

private:
    int position(std::string_view column) const;

    const TableDef* m_table;
    std::vector<Value> m_values;
    std::vector<float> m_numbers;
    std::vector<std::optional<DbError>> m_faults;
};

class OffshoreRows {
public:
    // The first row, in the index's order, whose key equals the key, as the
    // cursor's seek finds it; null when none. The cursor seeks it itself
    // where rows cannot be held now.
    const OffshoreRow* find(Database& db, TableCursor& cursor, const std::string& index,
                            const Value& key);

private:
    struct Held {
        explicit Held(const std::string& sql) : followed(sql) {}
        FollowedTable followed;
        std::unordered_map<std::string, OffshoreRow> byText;
        std::unordered_map<std::int64_t, OffshoreRow> byWhole;
    };
    void read(Database& db, const TableDef& table, int keyColumn, Held& held);

    std::map<std::string, std::unique_ptr<Held>> m_tables;  // by table and index
    std::optional<OffshoreRow> m_sought;
    std::string m_key;
};

}  // namespace tw
