#pragma once
// Rows a rating reads from the customer's tables, kept by their key with
// their fields already checked, while the tables are unchanged by this copy
// of the program or another: the discount row of a pricing key is read and
// checked once, not at every rating. Each field is kept with its number, so
// a rating reads a kept percentage without reading its text again.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/FollowedTable.h"
#include "engine/NumberText.h"

namespace tw {

class KeptRows {
public:
    // sql names the tables the rows come from.
    explicit KeptRows(std::string sql) : m_table(std::move(sql)) {}

    using Fields = std::vector<NumberText>;

    // The fields kept for the key, or those read (and kept when the
    // database allows it now). read gives the fields' texts and throws for
    // a row that cannot be given; nothing is kept then.
    template <class Read>
    const Fields& fields(Database& db, const std::string& key, Read read) {
        if (!m_table.hold(db, [&] { m_rows.clear(); })) {
            m_unkept = numbered(read());
            return m_unkept;
        }
        if (const auto found = m_rows.find(key); found != m_rows.end()) return found->second;
        if (m_rows.size() >= kMostRows) m_rows.clear();
        return m_rows.emplace(key, numbered(read())).first->second;
    }

private:
    static Fields numbered(const std::vector<std::string>& texts) {
        return Fields(texts.begin(), texts.end());
    }

    static constexpr std::size_t kMostRows = 4096;
    FollowedTable m_table;
    std::unordered_map<std::string, Fields> m_rows;
    Fields m_unkept;
};

}  // namespace tw
