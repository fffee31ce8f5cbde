#pragma once
// One look at other copies' commits for a piece of work that reads many
// rows, such as one rating: rows remembered are checked against the file's
// change counter at the first read only, so the work sees the commits
// finished before it began, without taking a lock on the file.

#include "platform/db/Database.h"

namespace tw {

class OneChangeCheck {
public:
    explicit OneChangeCheck(Database& db) : m_db(db) { m_db.holdChangeCheck(); }
    ~OneChangeCheck() { m_db.releaseChangeCheck(); }
    OneChangeCheck(const OneChangeCheck&) = delete;
    OneChangeCheck& operator=(const OneChangeCheck&) = delete;

private:
    Database& m_db;
};

}  // namespace tw
