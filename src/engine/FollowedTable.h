#pragma once
// Rows of one of the user's tables held in memory while the table is
// unchanged: by this connection through any path, or by another copy of the
// program (seen at the file's change counter). A write this connection
// makes through the holder's own path is taken into the held rows without
// reading the table again; any other change makes the rows be read again at
// the next look.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/db/Database.h"

struct sqlite3_stmt;

namespace tw {

class FollowedTable {
public:
    // sql names the table the rows come from.
    explicit FollowedTable(std::string sql) : m_sql(std::move(sql)) {}

    // Whether rows may be held now (not inside a write transaction other
    // than a WriteTransaction). When they may and the table changed since
    // they were read, or they never were, readAgain() reads them first; one
    // that throws leaves them to be read again at the next look.
    template <class ReadAgain>
    bool hold(Database& db, ReadAgain readAgain) {
        const Rows rows = look(db);
        if (rows == Rows::Unkept) return false;
        if (rows == Rows::ReadAgain) {
            m_held = false;
            readAgain();
            m_heldStamp = m_looked;
            m_held = true;
        }
        return true;
    }

    // A write of rows this connection makes through the holder's path:
    // before() before the write, after() once it is done. after() says
    // whether the held rows are to take the write in (it committed, or is
    // inside a WriteTransaction, and no other change came with it);
    // otherwise they are read again later.
    std::optional<std::uint64_t> before(Database& db);
    bool after(Database& db, std::optional<std::uint64_t> before, std::uint64_t rowsWritten);

private:
    enum class Rows {
        Held,       // the rows held stand
        ReadAgain,  // they are to be read
        Unkept,     // rows may not be kept now (inside another write transaction)
    };
    Rows look(Database& db);

    std::string m_sql;
    bool m_tablesFound = false;
    TablesRead m_tables;
    bool m_held = false;
    std::uint64_t m_heldStamp = 0;
    std::uint64_t m_looked = 0;
};

}  // namespace tw
