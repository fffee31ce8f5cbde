#include "platform/db/RowMemoClock.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace tw {

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool isMainOrTemp(const char* schema) {
    return std::strcmp(schema, "main") == 0 || std::strcmp(schema, "temp") == 0;
}

// SQLite's own catalogue changes only with the schema, and a schema change
// forgets everything.
bool isCatalogue(const std::string& table) {
    return table == "sqlite_master" || table == "sqlite_temp_master" || table == "sqlite_schema" ||
           table == "sqlite_temp_schema";
}

// A name as SQL writes it, plain or in double quotes, from `at` on.
std::optional<std::string> sqlName(std::string_view sql, std::size_t& at) {
    std::string name;
    if (at < sql.size() && sql[at] == '"') {
        for (++at; at < sql.size(); ++at) {
            if (sql[at] == '"') {
                if (at + 1 < sql.size() && sql[at + 1] == '"') {
                    name += '"';
                    ++at;
                    continue;
                }
                ++at;
                return name.empty() ? std::nullopt : std::optional<std::string>(name);
            }
            name += sql[at];
        }
        return std::nullopt;
    }
    const auto nameChar = [](char c, bool first) {
        return c == '_' || std::isalpha(static_cast<unsigned char>(c)) ||
               (!first && std::isdigit(static_cast<unsigned char>(c)));
    };
    while (at < sql.size() && nameChar(sql[at], name.empty())) name += sql[at++];
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

// Whether the words come next (letters without regard to case, each after
// blanks), moving past them.
bool sqlWords(std::string_view sql, std::size_t& at, std::initializer_list<const char*> words) {
    std::size_t look = at;
    for (const char* word : words) {
        while (look < sql.size() && sql[look] == ' ') ++look;
        const std::size_t length = std::strlen(word);
        if (sql.size() - look < length) return false;
        for (std::size_t i = 0; i < length; ++i) {
            if (std::toupper(static_cast<unsigned char>(sql[look + i])) != word[i]) return false;
        }
        look += length;
        // A word ends where a name could not go on.
        if (look < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[look])) ||
                                  sql[look] == '_' || sql[look] == '"'))
            return false;
    }
    at = look;
    return true;
}

}  // namespace

std::optional<std::string> RowMemoClock::soleTableOf(std::string_view sql) {
    // SELECT <* or names, by commas> FROM <name> [ORDER BY rowid], nothing
    // else: any other shape is left to SQLite.
    std::size_t at = 0;
    if (!sqlWords(sql, at, {"SELECT"})) return std::nullopt;
    for (bool more = true; more;) {
        while (at < sql.size() && sql[at] == ' ') ++at;
        if (at < sql.size() && sql[at] == '*') {
            ++at;
        } else if (!sqlName(sql, at)) {
            return std::nullopt;
        }
        while (at < sql.size() && sql[at] == ' ') ++at;
        more = at < sql.size() && sql[at] == ',';
        if (more) ++at;
    }
    if (!sqlWords(sql, at, {"FROM"})) return std::nullopt;
    while (at < sql.size() && sql[at] == ' ') ++at;
    std::optional<std::string> table = sqlName(sql, at);
    if (!table) return std::nullopt;
    sqlWords(sql, at, {"ORDER", "BY", "ROWID"});
    while (at < sql.size() && sql[at] == ' ') ++at;
    if (at != sql.size()) return std::nullopt;
    return lowerCase(*table);
}

RowMemoClock::RowMemoClock(sqlite3* db) : m_db(db) {
    sqlite3_update_hook(m_db, &RowMemoClock::rowChanged, this);
    sqlite3_commit_hook(m_db, &RowMemoClock::committing, this);
    sqlite3_set_authorizer(m_db, &RowMemoClock::authorize, this);
    m_changesLooked = sqlite3_total_changes64(m_db);
    sqlite3_file_control(m_db, "main", SQLITE_FCNTL_DATA_VERSION, &m_fileVersion);
    // Values that cannot be read now stay unknown: the first look forgets.
    pragmaValue(m_otherCommitsQuery, "PRAGMA data_version", m_otherCommits);
    pragmaValue(m_schemaQuery, "PRAGMA schema_version", m_schemaVersion);
}

RowMemoClock::~RowMemoClock() {
    sqlite3_update_hook(m_db, nullptr, nullptr);
    sqlite3_commit_hook(m_db, nullptr, nullptr);
    sqlite3_set_authorizer(m_db, nullptr, nullptr);
    sqlite3_finalize(m_otherCommitsQuery);
    sqlite3_finalize(m_schemaQuery);
    sqlite3_finalize(m_tableKindQuery);
}

int RowMemoClock::authorize(void* self, int action, const char* first, const char*,
                            const char* schema, const char*) {
    auto* clock = static_cast<RowMemoClock*>(self);
    if (clock->m_collecting) {
        if (action == SQLITE_READ && first != nullptr &&
            (schema == nullptr || isMainOrTemp(schema))) {
            std::string table = lowerCase(first);
            if (std::find(clock->m_collected.begin(), clock->m_collected.end(), table) ==
                clock->m_collected.end())
                clock->m_collected.push_back(std::move(table));
        } else if (action != SQLITE_SELECT && action != SQLITE_FUNCTION &&
                   action != SQLITE_RECURSIVE) {
            clock->m_collectRefused = true;
        }
    }
    // A DELETE of every row at once empties the table without telling the
    // update hook which rows went; refused that shortcut, SQLite deletes row
    // by row and each deleted row is seen. Dropping a table or view asks the
    // same of SQLite's catalogue and then of the table itself, right after
    // asking for the drop: there the answer must be yes, or nothing is
    // dropped.
    const int previous = clock->m_previousAction;
    clock->m_previousAction = action;
    if (action != SQLITE_DELETE || first == nullptr || std::strncmp(first, "sqlite_", 7) == 0)
        return SQLITE_OK;
    switch (previous) {
        case SQLITE_DROP_TABLE:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_VIEW:
        case SQLITE_DROP_TEMP_VIEW:
        case SQLITE_DROP_VTABLE:
            return SQLITE_OK;
        default:
            return SQLITE_IGNORE;
    }
}

void RowMemoClock::rowChanged(void* self, int, const char*, const char* table, long long) {
    auto* clock = static_cast<RowMemoClock*>(self);
    ++clock->m_rowsSeen;
    // Writes come in runs of rows of one table.
    if (clock->m_lastGeneration == nullptr || clock->m_lastTable != table) {
        clock->m_lastTable = table;
        clock->m_lastGeneration = clock->tableGeneration(lowerCase(table));
    }
    ++*clock->m_lastGeneration;
}

int RowMemoClock::committing(void* self) {
    ++static_cast<RowMemoClock*>(self)->m_commits;
    return 0;  // let the commit go ahead
}

std::uint64_t* RowMemoClock::tableGeneration(const std::string& table) {
    std::uint64_t*& generation = m_tables[table];
    if (generation == nullptr) generation = &m_tableGenerations.emplace_back(0);
    return generation;
}

bool RowMemoClock::pragmaValue(sqlite3_stmt*& statement, const char* sql, std::int64_t& value) {
    if (statement == nullptr &&
        sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
        return false;
    }
    const bool read = sqlite3_step(statement) == SQLITE_ROW;
    if (read) value = sqlite3_column_int64(statement, 0);
    sqlite3_reset(statement);
    return read;
}

bool RowMemoClock::usable() {
    const int transaction = sqlite3_txn_state(m_db, "main");
    if (m_ownWrite && transaction != SQLITE_TXN_WRITE) {
        // It ended unannounced: SQLite rolls a transaction back by itself
        // after some errors.
        ownWriteEnded(false);
    }
    if (transaction == SQLITE_TXN_NONE) return usableWithoutLock();
    // A write transaction that ends through ownWriteEnded forgets what it
    // rolls back, and other connections' commits wait for its end.
    if (transaction == SQLITE_TXN_WRITE && m_ownWrite) {
        lookAtOwnChanges();
        return true;
    }
    // A read transaction holds the lock that keeps other connections from
    // committing; any other write transaction may still roll back what it
    // wrote.
    if (transaction != SQLITE_TXN_READ) return false;
    return usableUnderLock();
}

bool RowMemoClock::ownWriteBegan() {
    m_ownWrite = sqlite3_txn_state(m_db, "main") == SQLITE_TXN_WRITE && usableUnderLock();
    return m_ownWrite;
}

void RowMemoClock::ownWriteEnded(bool committed) {
    m_ownWrite = false;
    if (!committed) ++m_generation;
}

bool RowMemoClock::usableUnderLock() {
    unsigned fileVersion = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_DATA_VERSION, &fileVersion) != SQLITE_OK)
        return false;
    lookAtOwnChanges();
    // The file's version moves at every commit, this connection's or
    // another's; what moved it is looked at only then.
    if (fileVersion != m_fileVersion || m_commits != m_commitsLooked) {
        if (!lookAtCommits()) return false;
        m_fileVersion = fileVersion;
        m_commitsLooked = m_commits;
        // No commit is under way while the lock is held: the header's
        // counter now is the one the next look without a lock compares
        // with, so the commits just looked at are not looked at again.
        // (Without a lock the counter is looked at only where it follows
        // commits.)
        std::uint32_t counter = 0;
        if (readChangeCounter(counter)) {
            m_changeCounter = counter;
            m_counterSeen = true;
        }
    }
    return true;
}

bool RowMemoClock::usableWithoutLock() {
    // Every commit of a database in rollback-journal mode, by any
    // connection, writes a new change counter into the file's header before
    // any page it changed; a counter seen unchanged means no commit has
    // finished since, so rows remembered stand. It is read without a lock:
    // a counter caught while another connection commits reads as a change.
    if (m_counterReadInHold) {
        lookAtOwnChanges();
        return true;
    }
    std::uint32_t counter = 0;
    if (!readChangeCounter(counter)) {
        // The counter seen last says nothing of the commits made since: the
        // next counter read is looked at under the lock whatever it is.
        m_counterSeen = false;
        return false;
    }
    lookAtOwnChanges();
    if (!m_counterSeen || counter != m_changeCounter) {
        // Looked at under SQLite's own lock, which the counter was read
        // before: a commit between the two moves the counter again.
        if (!lookAtCommits()) return false;
        m_changeCounter = counter;
        m_counterSeen = true;
    }
    m_counterReadInHold = m_counterHolds > 0;
    return true;
}

bool RowMemoClock::readChangeCounter(std::uint32_t& counter) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        return false;
    }
    // The file's write and read versions (1 for a rollback journal, 2 for a
    // write-ahead log) come with the counter in one read. A database in
    // write-ahead-log mode commits into the log and leaves the counter as
    // it stands, and any connection may switch a database to that mode (or
    // back) at any time: the mode is read at every look, never once for all.
    unsigned char bytes[kChangeCounterOffset + 4 - kFileVersionsOffset] = {};
    if (file->pMethods->xRead(file, bytes, sizeof bytes, kFileVersionsOffset) != SQLITE_OK)
        return false;
    if (bytes[0] != kRollbackJournal || bytes[1] != kRollbackJournal) return false;
    const unsigned char* at = bytes + (kChangeCounterOffset - kFileVersionsOffset);
    counter = std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
              std::uint32_t{at[3]};
    return true;
}

void RowMemoClock::lookAtOwnChanges() {
    // Each row this connection changed is counted by SQLite and seen by the
    // update hook. Counts that differ mean rows changed unseen (or seen rows
    // were put back when their statement failed): forget everything.
    const std::int64_t changes = sqlite3_total_changes64(m_db);
    if (static_cast<std::uint64_t>(changes - m_changesLooked) != m_rowsSeen - m_rowsLooked)
        ++m_generation;
    m_changesLooked = changes;
    m_rowsLooked = m_rowsSeen;
}

std::uint64_t RowMemoClock::ownChangesStamp(const TablesRead& tables) {
    lookAtOwnChanges();
    return stamp(tables);
}

bool RowMemoClock::lookAtCommits() {
    std::int64_t otherCommits = 0;
    std::int64_t schemaVersion = 0;
    if (!pragmaValue(m_otherCommitsQuery, "PRAGMA data_version", otherCommits) ||
        !pragmaValue(m_schemaQuery, "PRAGMA schema_version", schemaVersion)) {
        ++m_generation;
        return false;
    }
    // Another connection committed: which tables it wrote is not known.
    if (otherCommits != m_otherCommits) {
        m_otherCommits = otherCommits;
        ++m_generation;
    }
    // Tables made, dropped or altered (by anyone), or the file rebuilt: rows
    // go without notice and a name may now read other tables.
    if (schemaVersion != m_schemaVersion) {
        m_schemaVersion = schemaVersion;
        ++m_generation;
        ++m_schemaEpoch;
    }
    return true;
}

const RowMemoClock::Kind* RowMemoClock::listedKind(const std::string& table) {
    // What a name stands for changes only with the schema.
    if (m_kindsEpoch != m_schemaEpoch || !m_kindsListed) {
        m_followedKinds.clear();
        m_kindsEpoch = m_schemaEpoch;
        m_kindsListed = listTableKinds();
    }
    const auto known = m_followedKinds.find(table);
    return known != m_followedKinds.end() ? &known->second : nullptr;
}

bool RowMemoClock::followedTable(const std::string& table) {
    if (isCatalogue(table)) return true;
    if (table.rfind("sqlite_", 0) == 0) return false;  // changed without notice
    if (const Kind* kind = listedKind(table)) return kind->followed;
    // A name missing from the list may have been made since: asked alone.
    // A name that is no table or view, or cannot be asked, is not followed.
    const bool read = listKindsOf(table);
    if (const auto found = m_followedKinds.find(table); read && found != m_followedKinds.end())
        return found->second.followed;
    m_followedKinds.insert_or_assign(table, Kind{false, false});
    return false;
}

bool RowMemoClock::addKinds(sqlite3_stmt* list) {
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(list)) == SQLITE_ROW) {
        const auto* schema = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(list, 1));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(list, 2));
        if (name == nullptr) continue;
        const bool withoutRowid = sqlite3_column_int(list, 3) != 0;
        // Of every table or view of that name: a plain table with rowids, or
        // a view (whose own tables are read, and followed, as well).
        const bool mine = schema != nullptr && type != nullptr && isMainOrTemp(schema);
        const bool plain = mine && std::strcmp(type, "table") == 0 && !withoutRowid;
        const bool followed = plain || (mine && std::strcmp(type, "view") == 0);
        const auto [at, added] =
            m_followedKinds.try_emplace(lowerCase(name), Kind{followed, plain});
        if (!added) {
            at->second.followed = at->second.followed && followed;
            at->second.plain = at->second.plain && plain;
        }
    }
    return result == SQLITE_DONE;
}

bool RowMemoClock::listTableKinds() {
    // Every table and view in one pass, rather than a pass over the list for
    // each name a query reads.
    sqlite3_stmt* list = nullptr;
    const bool read =
        sqlite3_prepare_v2(m_db, "SELECT schema, name, type, wr FROM pragma_table_list", -1, &list,
                           nullptr) == SQLITE_OK &&
        addKinds(list);
    sqlite3_finalize(list);
    if (!read) m_followedKinds.clear();
    return read;
}

bool RowMemoClock::listKindsOf(const std::string& table) {
    if (m_tableKindQuery == nullptr &&
        sqlite3_prepare_v2(m_db,
                           "SELECT schema, name, type, wr FROM pragma_table_list"
                           " WHERE name = ? COLLATE NOCASE",
                           -1, &m_tableKindQuery, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_tableKindQuery);
        m_tableKindQuery = nullptr;
        return false;
    }
    sqlite3_bind_text(m_tableKindQuery, 1, table.c_str(), static_cast<int>(table.size()),
                      SQLITE_TRANSIENT);
    const bool read = addKinds(m_tableKindQuery);
    sqlite3_reset(m_tableKindQuery);
    sqlite3_clear_bindings(m_tableKindQuery);
    return read;
}

int RowMemoClock::prepare(const std::string& sql, sqlite3_stmt** statement, TablesRead& tables) {
    startCollecting();
    const int result =
        sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), statement, nullptr);
    tables = collected(result == SQLITE_OK && *statement != nullptr, *statement);
    return result;
}

void RowMemoClock::startCollecting() {
    m_collected.clear();
    m_collectRefused = false;
    m_collecting = true;
}

TablesRead RowMemoClock::collected(bool prepared, sqlite3_stmt* statement) {
    m_collecting = false;
    TablesRead tables;
    tables.schemaEpoch = m_schemaEpoch;
    if (!prepared || (statement != nullptr && sqlite3_stmt_readonly(statement) == 0) ||
        m_collectRefused || m_collected.empty())
        return tables;
    const std::vector<std::string> collected = std::move(m_collected);
    for (const std::string& table : collected) {
        if (!followedTable(table)) {
            tables.generations.clear();
            return tables;
        }
        tables.generations.push_back(tableGeneration(table));
    }
    tables.rememberable = true;
    return tables;
}

TablesRead RowMemoClock::tablesRead(const std::string& sql) {
    // Columns of one plain table read that table alone: known without
    // preparing the query (a view's own tables are found by preparing it).
    if (const std::optional<std::string> table = soleTableOf(sql)) {
        const Kind* kind = isCatalogue(*table) ? nullptr : listedKind(*table);
        if (kind != nullptr && kind->plain) {
            TablesRead tables;
            tables.schemaEpoch = m_schemaEpoch;
            tables.generations.push_back(tableGeneration(*table));
            tables.rememberable = true;
            return tables;
        }
    }
    TablesRead tables;
    sqlite3_stmt* statement = nullptr;
    prepare(sql, &statement, tables);
    sqlite3_finalize(statement);
    return tables;
}

}  // namespace tw
