#pragma once
// Tells the remembered rows of a connection's queries when they may be given
// again without asking SQLite: inside a read-only transaction that holds its
// read lock, or outside any transaction while the database is in
// rollback-journal mode and the file's change counter says no commit
// finished since they were found; and only while no table the query reads
// has changed since. This connection's row changes are followed table by
// table as SQLite makes them, so a write forgets only the rows of the tables
// it wrote. What cannot be followed that way -- another connection's commit,
// a change of the schema, rows changed without notice of each -- forgets
// every remembered row.
//
// The clock installs SQLite's update hook, commit hook and authorizer on the
// connection; nothing else may replace them while it lives.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tw {

// What one query reads, as SQLite found it when preparing the query.
struct TablesRead {
    // False when the query's rows may not be remembered: it changes rows, or
    // reads something whose changes cannot be followed (a virtual table, a
    // table without rowid, SQLite's own tables, another database file).
    bool rememberable = false;
    // One change count per table read.
    std::vector<const std::uint64_t*> generations;
    // The schema the tables were found under.
    std::uint64_t schemaEpoch = 0;
};

class RowMemoClock {
public:
    explicit RowMemoClock(sqlite3* db);
    ~RowMemoClock();
    RowMemoClock(const RowMemoClock&) = delete;
    RowMemoClock& operator=(const RowMemoClock&) = delete;

    // Whether remembered rows may be used now. Moves every table to a new
    // generation when the database changed in a way not followed table by
    // table.
    bool usable();
    // The tables the SQL reads (its first statement).
    TablesRead tablesRead(const std::string& sql);
    // The table a query of the plain form SELECT <* or names> FROM <name>
    // [ORDER BY rowid] reads (folded), or nothing for any other SQL.
    static std::optional<std::string> soleTableOf(std::string_view sql);
    // Prepares the SQL's first statement as sqlite3_prepare_v2 does and
    // finds the tables it reads on the way; returns SQLite's result code.
    int prepare(const std::string& sql, sqlite3_stmt** statement, TablesRead& tables);
    // The same for a statement prepared on the connection by other means:
    // the tables read by the statement prepared between the two calls, none
    // when it failed. The statement, when at hand, is asked whether it only
    // reads; without it the actions SQLite asked leave to do tell (any but
    // reading and selecting makes its rows not rememberable).
    void startCollecting();
    TablesRead collected(bool prepared, sqlite3_stmt* statement = nullptr);
    // A number that changes whenever rows of the tables may have changed:
    // rows remembered under one stamp stand while the stamp is the same.
    std::uint64_t stamp(const TablesRead& tables) const {
        std::uint64_t sum = m_generation;
        for (const std::uint64_t* generation : tables.generations) sum += *generation;
        return sum;
    }
    // Changes whenever the schema does: tables read must be found again.
    std::uint64_t schemaEpoch() const { return m_schemaEpoch; }
    // The stamp of the tables as this connection alone changes them, looked
    // at without a transaction: rows it changed unseen move every table on.
    // Other connections' commits are not followed here.
    std::uint64_t ownChangesStamp(const TablesRead& tables);
    // A write transaction this connection began with BEGIN IMMEDIATE (no
    // other connection commits until it ends): the commits finished before
    // it took its lock are looked at once now, under that lock, and rows are
    // remembered inside it as outside, each row this connection writes
    // moving its table on. False when the look fails: rows are then not
    // remembered inside it. ownWriteEnded tells how it ended; a rollback
    // forgets every row, as rows read inside it may hold what was taken back.
    bool ownWriteBegan();
    void ownWriteEnded(bool committed);
    bool inOwnWrite() const { return m_ownWrite; }
    // While held (holds nest), the change counter is read at the first look
    // without a lock only: a piece of work such as one rating sees the
    // commits finished before it began, as a read transaction would, without
    // taking the lock.
    void holdCounter() { ++m_counterHolds; }
    void releaseCounter() {
        if (--m_counterHolds == 0) m_counterReadInHold = false;
    }

private:
    static int authorize(void* self, int action, const char* first, const char* second,
                         const char* schema, const char* inner);
    static void rowChanged(void* self, int operation, const char* schema, const char* table,
                           long long rowid);
    static int committing(void* self);
    std::uint64_t* tableGeneration(const std::string& table);
    // What the schema's list says of a name: whether its rows' changes are
    // followed, and whether it is a plain table with rowids (not a view).
    struct Kind {
        bool followed;
        bool plain;
    };
    const Kind* listedKind(const std::string& table);
    bool followedTable(const std::string& table);
    // Adds to m_followedKinds what each row (schema, name, type, wr) of a
    // table list says; false when the list could not be read whole.
    bool addKinds(sqlite3_stmt* list);
    // Fills m_followedKinds with every table and view; false when the list
    // could not be read whole.
    bool listTableKinds();
    // Adds the tables and views of one name, the same way.
    bool listKindsOf(const std::string& table);
    bool usableWithoutLock();
    // The change counter, or false when the header cannot be read or the
    // database is not in rollback-journal mode.
    bool readChangeCounter(std::uint32_t& counter);
    void lookAtOwnChanges();
    bool lookAtCommits();
    bool pragmaValue(sqlite3_stmt*& statement, const char* sql, std::int64_t& value);
    // Inside a transaction: this connection's and other connections' commits
    // since the last look, looked at under the transaction's lock.
    bool usableUnderLock();

    sqlite3* m_db;
    // Every table not followed one by one.
    std::uint64_t m_generation = 0;
    std::uint64_t m_schemaEpoch = 0;
    std::deque<std::uint64_t> m_tableGenerations;
    std::unordered_map<std::string, std::uint64_t*> m_tables;
    std::string m_lastTable;
    std::uint64_t* m_lastGeneration = nullptr;
    // Rows the update hook saw and commits the commit hook saw, and how many
    // of each, and of SQLite's own count of changed rows, were looked at.
    std::uint64_t m_rowsSeen = 0;
    std::uint64_t m_rowsLooked = 0;
    std::int64_t m_changesLooked = 0;
    std::uint64_t m_commits = 0;
    std::uint64_t m_commitsLooked = 0;
    unsigned m_fileVersion = 0;
    // The file header's change counter as last looked at without a lock,
    // and the header's two file versions before it, which say whether the
    // database is in rollback-journal mode, where the counter follows
    // commits.
    static constexpr long long kFileVersionsOffset = 18;
    static constexpr long long kChangeCounterOffset = 24;
    static constexpr unsigned char kRollbackJournal = 1;
    bool m_counterSeen = false;
    std::uint32_t m_changeCounter = 0;
    int m_counterHolds = 0;
    bool m_counterReadInHold = false;
    std::int64_t m_otherCommits = -1;
    std::int64_t m_schemaVersion = -1;
    sqlite3_stmt* m_otherCommitsQuery = nullptr;
    sqlite3_stmt* m_schemaQuery = nullptr;
    sqlite3_stmt* m_tableKindQuery = nullptr;
    // Whether each table name read is followed, under one schema.
    std::unordered_map<std::string, Kind> m_followedKinds;
    std::uint64_t m_kindsEpoch = 0;
    bool m_kindsListed = false;  // every name of the schema is in m_followedKinds
    int m_previousAction = 0;    // the authorizer's
    bool m_ownWrite = false;     // inside this connection's own write transaction
    // While a query is prepared to find what it reads.
    bool m_collecting = false;
    bool m_collectRefused = false;
    std::vector<std::string> m_collected;
};

}  // namespace tw
