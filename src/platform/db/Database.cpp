#include "platform/db/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/db/DbError.h"

namespace tw {

namespace {

// Queries remembered at most, and the most rows one may have to be kept.
constexpr std::size_t kRememberedQueries = 4096;
constexpr std::size_t kRememberedQueryRows = 4;

bool isSelect(const std::string& sql) {
    return sql.size() > 7 &&
           std::equal(sql.begin(), sql.begin() + 7, "SELECT ", [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

[[noreturn]] void rethrow(const std::exception& e, const std::string& what) {
    // A DbError already says what failed.
    if (const auto* known = dynamic_cast<const DbError*>(&e)) throw *known;
    throw DbError(kErrDatabase, what + ": " + e.what());
}

}  // namespace

Database::Database(const std::string& path) : m_path(path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        throw DbError(kErrDatabaseNotFound, "Could not find file '" + path + "'.");
    }
    if (std::filesystem::is_directory(status)) {
        throw DbError(kErrDatabase, "Cannot open the database '" + path + "': it is a folder.");
    }
    try {
        m_db =
            std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
        // Another copy of the program committing holds the file for a
        // moment: wait for it rather than report it.
        m_db->setBusyTimeout(kBusyTimeoutMs);
        m_db->exec("PRAGMA foreign_keys = OFF");
        // Pages are read from the file mapped into memory rather than
        // copied in by a system call each (the first look-ups of a run read
        // hundreds of them). SQLite still writes through the file and maps
        // only what the file holds.
        m_db->exec("PRAGMA mmap_size = 67108864");
        // What opening reads is read under one lock.
        m_db->exec("BEGIN");
        m_rowMemoClock = std::make_unique<RowMemoClock>(m_db->getHandle());
        // SQLite reads the file only when first asked; a file that is no
        // database, or is cut short, is found here and named. The names read
        // answer the table cursors' checks that follow.
        schemaNames();
        m_db->exec("COMMIT");
    } catch (const std::exception& e) {
        rethrow(e, "Cannot open the database '" + path + "'");
    }
}

Database::Prepared& Database::prepared(const std::string& sql) {
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        Prepared made;
        m_rowMemoClock->startCollecting();
        try {
            made.statement = std::make_unique<SQLite::Statement>(*m_db, sql);
        } catch (const std::exception& e) {
            m_rowMemoClock->collected(false);
            rethrow(e, "Cannot prepare '" + sql + "'");
        }
        made.tables = m_rowMemoClock->collected(true);
        found = m_statements.emplace(sql, std::move(made)).first;
    }
    return found->second;
}

SQLite::Statement& Database::prepare(const std::string& sql) {
    SQLite::Statement& statement = *prepared(sql).statement;
    // A statement whose last run failed keeps that failure until reset; it
    // was reported then, so it must not be reported again now.
    statement.tryReset();
    statement.clearBindings();
    return statement;
}

RowStatement& Database::rowStatement(const std::string& sql) {
    auto found = m_rowStatements.find(sql);
    if (found == m_rowStatements.end()) {
        try {
            found = m_rowStatements
                        .emplace(sql, std::make_unique<RowStatement>(m_db->getHandle(), sql,
                                                                     m_rowMemoClock.get()))
                        .first;
        } catch (const std::exception& e) {
            rethrow(e, "Cannot prepare '" + sql + "'");
        }
    }
    return *found->second;
}

int Database::execute(const std::string& sql, const std::vector<Value>& params) {
    SQLite::Statement& statement = prepare(sql);
    try {
        bindAll(statement, params);
        const int changed = statement.exec();
        statement.reset();
        return changed;
    } catch (const std::exception& e) {
        statement.tryReset();  // resetting a failed statement repeats its failure
        rethrow(e, "Cannot run '" + sql + "'");
    }
}

Database::QueryMemo* Database::queryMemo(const std::string& sql) {
    if (!isSelect(sql) || !m_rowMemoClock->usable()) return nullptr;
    auto found = m_queryMemos.find(sql);
    if (found == m_queryMemos.end()) {
        if (m_queryMemos.size() >= kRememberedQueries) {
            m_queryMemos.clear();
            m_rememberedQueries = 0;
        }
        // The query is about to run: what it reads is found as it is
        // prepared.
        found = m_queryMemos.emplace(sql, QueryMemo{prepared(sql).tables, 0, {}}).first;
    }
    if (found->second.tables.schemaEpoch != m_rowMemoClock->schemaEpoch()) {
        // The schema changed since the query was prepared or its rows kept:
        // the same text may read other tables now.
        m_rememberedQueries -= found->second.rows.size();
        found->second = QueryMemo{m_rowMemoClock->tablesRead(sql), 0, {}};
    }
    QueryMemo& memo = found->second;
    if (!memo.tables.rememberable) return nullptr;
    if (const std::uint64_t stamp = m_rowMemoClock->stamp(memo.tables); stamp != memo.stamp) {
        m_rememberedQueries -= memo.rows.size();
        memo.rows.clear();
        memo.stamp = stamp;
    }
    return &memo;
}

std::vector<std::vector<Value>> Database::query(const std::string& sql,
                                                const std::vector<Value>& params) {
    QueryMemo* memo = queryMemo(sql);
    std::string key;
    if (memo != nullptr) {
        key = memoKey(params);
        const auto found = memo->rows.find(key);
        if (found != memo->rows.end()) return found->second;
    }
    SQLite::Statement& statement = prepare(sql);
    std::vector<std::vector<Value>> rows;
    try {
        bindAll(statement, params);
        while (statement.executeStep()) {
            std::vector<Value> row;
            for (int i = 0; i < statement.getColumnCount(); ++i)
                row.push_back(columnValue(statement, i));
            rows.push_back(std::move(row));
        }
        statement.reset();
    } catch (const std::exception& e) {
        statement.tryReset();  // resetting a failed statement repeats its failure
        rethrow(e, "Cannot run '" + sql + "'");
    }
    if (memo != nullptr && rows.size() <= kRememberedQueryRows) {
        if (m_rememberedQueries >= kRememberedQueries) {
            for (auto& [text, each] : m_queryMemos) each.rows.clear();
            m_rememberedQueries = 0;
        }
        if (memo->rows.emplace(std::move(key), rows).second) ++m_rememberedQueries;
    }
    return rows;
}

namespace {

std::string foldedName(const std::string& name) {
    std::string folded = name;
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

}  // namespace

const Database::SchemaNames& Database::schemaNames() {
    // Opening the tables' cursors asks for some 70 names: the list is read
    // once, and again only when the schema's version has moved.
    SQLite::Statement& version = prepare("PRAGMA schema_version");
    const std::int64_t now = version.executeStep() ? version.getColumn(0).getInt64() : -1;
    version.reset();
    if (now == m_schemaNames.version && now >= 0) return m_schemaNames;
    SchemaNames names;
    SQLite::Statement& list = prepare("SELECT type, name FROM sqlite_master");
    while (list.executeStep()) {
        const std::string type = list.getColumn(0).getString();
        if (type == "table")
            names.tables.insert(foldedName(list.getColumn(1).getString()));
        else if (type == "index")
            names.indexes.insert(foldedName(list.getColumn(1).getString()));
    }
    list.reset();
    names.version = now;
    m_schemaNames = std::move(names);
    return m_schemaNames;
}

bool Database::hasName(bool table, const std::string& name) {
    try {
        const SchemaNames& names = schemaNames();
        return (table ? names.tables : names.indexes).count(foldedName(name)) != 0;
    } catch (const std::exception& e) {
        rethrow(e, "Cannot read the schema of '" + m_path + "'");
    }
}

bool Database::tableExists(const std::string& table) {
    return hasName(true, table);
}

bool Database::indexExists(const std::string& sqliteIndexName) {
    return hasName(false, sqliteIndexName);
}

std::int64_t Database::lastInsertRowid() const {
    return m_db->getLastInsertRowid();
}

void bindAll(SQLite::Statement& statement, const std::vector<Value>& params) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const Value& v = params[i];
        if (const auto* s = std::get_if<std::string>(&v))
            statement.bind(n, *s);
        else if (const auto* w = std::get_if<std::int64_t>(&v))
            statement.bind(n, *w);
        else if (const auto* d = std::get_if<double>(&v))
            statement.bind(n, *d);
        else
            statement.bind(n);
    }
}

Value columnValue(SQLite::Statement& statement, int i) {
    const SQLite::Column column = statement.getColumn(i);
    if (column.isInteger()) return Value{static_cast<std::int64_t>(column.getInt64())};
    if (column.isFloat()) return Value{column.getDouble()};
    if (column.isNull()) return Value{};
    return Value{column.getString()};
}

bool Database::inTransaction() {
    return sqlite3_get_autocommit(m_db->getHandle()) == 0;
}

}  // namespace tw
