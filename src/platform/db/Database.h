#pragma once
// An open SQLite database with cached prepared statements. Opened
// read-write without the create flag: a missing file is an error naming it.
// A connection serves one thread at a time, so SQLite's own locking of it
// is left out.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/db/RowStatement.h"
#include "platform/db/Value.h"

namespace tw {

class Database {
public:
    // How long a statement waits for another connection's lock.
    static constexpr int kBusyTimeoutMs = 3000;

    // Opens an existing database file; throws DbError (kErrDatabaseNotFound)
    // when it is missing and kErrDatabase when it cannot be opened or is no
    // database.
    explicit Database(const std::string& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& path() const { return m_path; }
    // Whether a transaction is open on the connection (begun by a guard or
    // by an explicit BEGIN).
    bool inTransaction();

    // A prepared statement for the SQL text, reset and with its bindings
    // cleared, ready to bind and step. Kept for reuse.
    SQLite::Statement& prepare(const std::string& sql);
    // A prepared one-row query for the SQL text, kept for reuse; its address
    // stays valid while the database is open. Inside a read transaction it
    // answers a repeated query from the rows it found, while the tables it
    // reads are unchanged.
    RowStatement& rowStatement(const std::string& sql);
    // Runs one statement that changes rows, with bound parameters; returns
    // the number of rows changed.
    int execute(const std::string& sql, const std::vector<Value>& params = {});
    // Runs a query with bound parameters and returns every row. Inside a
    // read transaction a SELECT asked again with the same parameters is
    // answered from its earlier rows (a few rows at most) while the tables
    // it reads are unchanged.
    std::vector<std::vector<Value>> query(const std::string& sql,
                                          const std::vector<Value>& params = {});

    // What the SQL reads, for ownChangesStamp.
    TablesRead tablesRead(const std::string& sql) { return m_rowMemoClock->tablesRead(sql); }
    // A number that moves whenever this connection may have changed rows of
    // the tables: rows kept in memory under one number stand while it holds.
    // Another connection's commits do not move it.
    std::uint64_t ownChangesStamp(const TablesRead& tables) {
        return m_rowMemoClock->ownChangesStamp(tables);
    }

    // The stamp under which rows of the tables read now may be kept and
    // given again while it holds (any connection's change moves it), or
    // nothing when rows read now may not be kept (inside a write
    // transaction other than a WriteTransaction, or a change that cannot be
    // followed).
    std::optional<std::uint64_t> keptRowsStamp(const TablesRead& tables) {
        if (!tables.rememberable || !m_rowMemoClock->usable()) return std::nullopt;
        return m_rowMemoClock->stamp(tables);
    }

    // See RowMemoClock::ownWriteBegan; WriteTransaction tells them.
    bool ownWriteBegan() { return m_rowMemoClock->ownWriteBegan(); }
    void ownWriteEnded(bool committed) { m_rowMemoClock->ownWriteEnded(committed); }
    bool inOwnWrite() const { return m_rowMemoClock->inOwnWrite(); }

    // See RowMemoClock::holdCounter; OneChangeCheck holds it for a scope.
    void holdChangeCheck() { m_rowMemoClock->holdCounter(); }
    void releaseChangeCheck() { m_rowMemoClock->releaseCounter(); }

    // Whether the schema holds a table (an index) of the name, ASCII letters
    // without regard to case. The names are read once for all and again only
    // after the schema changed.
    bool tableExists(const std::string& table);
    bool indexExists(const std::string& sqliteIndexName);
    std::int64_t lastInsertRowid() const;

    SQLite::Database& raw() { return *m_db; }

private:
    // The rows remembered for one SELECT, by its parameters.
    struct QueryMemo {
        TablesRead tables;
        std::uint64_t stamp = 0;
        std::unordered_map<std::string, std::vector<std::vector<Value>>> rows;
    };
    QueryMemo* queryMemo(const std::string& sql);
    // A statement kept for reuse, with the tables it reads, found while it
    // was prepared rather than by preparing it a second time.
    struct Prepared {
        std::unique_ptr<SQLite::Statement> statement;
        TablesRead tables;
    };
    Prepared& prepared(const std::string& sql);
    // The tables and indexes of the schema, by folded name, as of a schema
    // version.
    struct SchemaNames {
        std::int64_t version = -1;
        std::unordered_set<std::string> tables, indexes;
    };
    // Throws SQLite's exception when the names cannot be read.
    const SchemaNames& schemaNames();
    bool hasName(bool table, const std::string& name);

    std::string m_path;
    std::unique_ptr<SQLite::Database> m_db;
    std::unordered_map<std::string, Prepared> m_statements;
    SchemaNames m_schemaNames;
    std::unique_ptr<RowMemoClock> m_rowMemoClock;
    std::map<std::string, std::unique_ptr<RowStatement>> m_rowStatements;
    std::unordered_map<std::string, QueryMemo> m_queryMemos;
    std::size_t m_rememberedQueries = 0;
};

// Binds the values to the statement's parameters 1..n.
void bindAll(SQLite::Statement& statement, const std::vector<Value>& params);
// The value of column i of the statement's current row.
Value columnValue(SQLite::Statement& statement, int i);

}  // namespace tw
