#pragma once
// The settings as read from the settings table, held in memory: a setting
// is read from the table the first time it is asked for, and again only
// after a change to the table (a save of this copy through another path, or
// another copy's). A number read from a setting is checked once and kept
// with its text until the text changes.

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/FollowedTable.h"

namespace tw {

class ConfigRows {
public:
    // A further check of a setting's text before it is read as a number;
    // throws DbError naming the key when the text will not do.
    using TextCheck = void (*)(const std::string& key, const std::string& text);

    struct Entry {
        bool found = false;  // whether the table has a row for the key
        std::string value;
        // The numbers read from the value so far, by their limit and check.
        struct Number {
            double limit;
            TextCheck check;
            double number;
        };
        std::vector<Number> numbers;
    };

    // The key's entry as held (keys compare as the table's key column does:
    // ASCII letters without regard to case), or as `read` finds it in the
    // table: the value of the key's row, nothing when there is none. What
    // read finds is held while the table is unchanged, and not at all while
    // rows cannot be held (inside a write transaction other than a
    // WriteTransaction).
    using Read = std::function<std::optional<std::string>()>;
    Entry& find(Database& db, const std::string& key, const Read& read);

    // Saves the key's value while the key is held: its row is written (one
    // added when there is none; none written when it holds the value
    // already) and the entry takes the save in. Returns false, saving
    // nothing, when the key is not held; the caller then saves through the
    // table.
    bool save(Database& db, const std::string& key, const std::string& value);

private:
    FollowedTable m_table{"SELECT keyf, valuef FROM tblConfig"};
    std::unordered_map<std::string, Entry> m_rows;
    Entry m_unkept;
    std::string m_key;  // the folded key of the look-up under way
};

}  // namespace tw
