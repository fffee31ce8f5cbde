#include "utilities/Upgrader.h"

#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <filesystem>

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaCatalogue.h"

namespace tw {

namespace {

// The table's name as the database spells it, or "" when it has none.
std::string storedName(Database& db, const std::string& table) {
    SQLite::Statement find(db.raw(),
                           "SELECT name FROM sqlite_master WHERE type = 'table' AND "
                           "name = ? COLLATE NOCASE");
    find.bind(1, table);
    return find.executeStep() ? find.getColumn(0).getString() : std::string();
}

// The table's columns in field order.
std::vector<std::string> columnNames(Database& db, const std::string& table) {
    SQLite::Statement info(db.raw(), "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    info.bind(1, table);
    std::vector<std::string> names;
    while (info.executeStep()) names.push_back(info.getColumn(0).getString());
    return names;
}

// Binds the value with its own storage class, so a number stays a number
// and a text keeps its leading zeros.
void bindSame(SQLite::Statement& statement, int position, const SQLite::Column& value) {
    switch (value.getType()) {
        case SQLITE_INTEGER:
            statement.bind(position, value.getInt64());
            break;
        case SQLITE_FLOAT:
            statement.bind(position, value.getDouble());
            break;
        case SQLITE_TEXT:
            statement.bind(position, value.getString());
            break;
        case SQLITE_BLOB:
            // An empty blob has no bytes to point at, and a null pointer
            // would bind NULL.
            if (value.getBytes() == 0) {
                static const char kNoBytes = 0;
                statement.bind(position, &kNoBytes, 0);
            } else {
                statement.bind(position, value.getBlob(), value.getBytes());
            }
            break;
        default:
            statement.bind(position);
            break;
    }
}

std::string quotedList(const std::vector<std::string>& names, std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += (i ? ", " : "") + QuoteIdent(names[i]);
    return list;
}

// The tables whose rows under the key "ALL" are the default profile, which
// rating reads for every shipment that no shipping location prices.
bool holdsDefaultProfile(const std::string& table) {
    return table == "discounts" || table == "faktable";
}

// The fields that tell one default-profile row from another, by position
// as every edition keeps them: the key, the region and the direction.
constexpr std::size_t kProfileRowFields = 3;

// Deletes the target's "ALL" rows that a default row of the earlier edition
// replaces: the ones of its region and direction.
void dropReplacedDefaultRows(Database& from, Database& to, const std::string& source,
                             const std::vector<std::string>& sourceColumns,
                             const std::string& target,
                             const std::vector<std::string>& targetColumns) {
    const std::size_t fields =
        std::min({kProfileRowFields, sourceColumns.size(), targetColumns.size()});
    SQLite::Statement earlier(from.raw(), "SELECT " + quotedList(sourceColumns, fields) + " FROM " +
                                              QuoteIdent(source) + " WHERE " +
                                              QuoteIdent(sourceColumns[0]) + " = ? COLLATE NOCASE");
    earlier.bind(1, "ALL");
    std::string sql = "DELETE FROM " + QuoteIdent(target) + " WHERE " +
                      QuoteIdent(targetColumns[0]) + " = ? COLLATE NOCASE";
    for (std::size_t i = 1; i < fields; ++i)
        sql += " AND " + QuoteIdent(targetColumns[i]) + " IS ?";
    SQLite::Statement replaced(to.raw(), sql);
    while (earlier.executeStep()) {
        replaced.reset();
        replaced.bind(1, "ALL");
        for (int i = 1; i < static_cast<int>(fields); ++i)
            bindSame(replaced, i + 1, earlier.getColumn(i));
        replaced.exec();
    }
}

// Empties the target, but for the rows of the current edition's default
// profile that the earlier edition has no row for: rating reads a default
// row for every region and direction it prices, so a profile the earlier
// edition lacks, in whole or in part, would leave the quotes between points
// that are no shipping location refused. Only "ALL" rows stay; a row with
// no key is no part of the profile.
void emptyTarget(Database& from, Database& to, const std::string& table, const std::string& source,
                 const std::vector<std::string>& sourceColumns, const std::string& target,
                 const std::vector<std::string>& targetColumns) {
    if (!holdsDefaultProfile(table)) {
        to.raw().exec("DELETE FROM " + QuoteIdent(target));
        return;
    }
    const std::string key = QuoteIdent(targetColumns[0]);
    SQLite::Statement others(to.raw(), "DELETE FROM " + QuoteIdent(target) + " WHERE " + key +
                                           " IS NULL OR " + key + " <> ? COLLATE NOCASE");
    others.bind(1, "ALL");
    others.exec();
    dropReplacedDefaultRows(from, to, source, sourceColumns, target, targetColumns);
}

// Rating reads every field of the pricing tables: a row of an earlier
// edition that lacks some of them would be refused at every quote it
// prices ("has no d5c"), so such a table is not copied at all rather than
// copied with the missing discounts made up.
void checkFieldCount(Database& from, const std::string& table, std::size_t sourceCount,
                     std::size_t targetCount) {
    const auto& pricing = PricingProfileTables();
    if (sourceCount >= targetCount ||
        std::find(pricing.begin(), pricing.end(), table) == pricing.end())
        return;
    throw DbError(kErrBadFile, "The table '" + table + "' of '" + from.path() + "' has " +
                                   std::to_string(sourceCount) +
                                   " fields where the current edition needs " +
                                   std::to_string(targetCount) + ".");
}

// Copies the rows; SQLite exceptions are left to the caller, which names
// the table.
void copyRows(Database& from, Database& to, const std::string& table, const std::string& source,
              const std::string& target) {
    const std::vector<std::string> sourceColumns = columnNames(from, source);
    const std::vector<std::string> targetColumns = columnNames(to, target);
    const std::size_t count = std::min(sourceColumns.size(), targetColumns.size());
    checkFieldCount(from, table, sourceColumns.size(), targetColumns.size());
    if (count == 0) {
        to.raw().exec("DELETE FROM " + QuoteIdent(target));
        return;
    }
    emptyTarget(from, to, table, source, sourceColumns, target, targetColumns);
    SQLite::Statement read(from.raw(), "SELECT " + quotedList(sourceColumns, count) + " FROM " +
                                           QuoteIdent(source) + " ORDER BY rowid");
    std::string marks;
    for (std::size_t i = 0; i < count; ++i) marks += i ? ", ?" : "?";
    SQLite::Statement write(to.raw(), "INSERT INTO " + QuoteIdent(target) + " (" +
                                          quotedList(targetColumns, count) + ") VALUES (" + marks +
                                          ")");
    while (read.executeStep()) {
        write.reset();
        for (int i = 0; i < static_cast<int>(count); ++i) bindSame(write, i + 1, read.getColumn(i));
        write.exec();
    }
}

}  // namespace

const std::vector<std::string>& PricingProfileTables() {
    static const std::vector<std::string> tables{"shipzips", "states", "discounts", "faktable"};
    return tables;
}

const std::vector<std::string>& BillOfLadingTables() {
    static const std::vector<std::string> tables{"Bills", "BL Notes", "BL parties", "BLdetail",
                                                 "Commodity"};
    return tables;
}

std::string EditionName(int digit) {
    return "Tollwise200" + std::to_string(digit);
}

std::unique_ptr<Database> OpenUpgradeDatabase(const std::string& path) {
    auto db = std::make_unique<Database>(path);
    try {
        // Opening reads nothing; the first read finds a file that is not a
        // database, or a damaged one.
        SQLite::Statement check(db->raw(), "SELECT count(*) FROM sqlite_master");
        check.executeStep();
    } catch (const SQLite::Exception& e) {
        throw DbError(kErrDatabase, "Cannot read the database '" + path + "': " + e.what());
    }
    return db;
}

bool SameDatabaseFile(const std::string& first, const std::string& second) {
    std::error_code error;
    if (std::filesystem::equivalent(first, second, error)) return true;
    return !error ? false
                  : std::filesystem::weakly_canonical(first, error) ==
                        std::filesystem::weakly_canonical(second, error);
}

namespace {

// Which database lacks the table, by its path.
std::string missingTableMessage(Database& from, Database& to, const std::string& table) {
    return storedName(from, table).empty()
               ? "The table '" + table + "' is missing from the earlier edition's database '" +
                     from.path() + "'."
               : "The table '" + table + "' is missing from the current database '" + to.path() +
                     "'.";
}

}  // namespace

std::string MissingUpgradeTable(Database& from, Database& to,
                                const std::vector<std::string>& tables) {
    try {
        for (const std::string& table : tables) {
            if (storedName(from, table).empty() || storedName(to, table).empty()) return table;
        }
    } catch (const SQLite::Exception& e) {
        throw DbError(kErrDatabase, std::string("Cannot read the databases: ") + e.what());
    }
    return "";
}

void UpgradeTable(Database& from, Database& to, const std::string& table) {
    try {
        const std::string source = storedName(from, table);
        const std::string target = storedName(to, table);
        if (source.empty() || target.empty())
            throw DbError(kErrTableNotFound, missingTableMessage(from, to, table));
        copyRows(from, to, table, source, target);
    } catch (const SQLite::Exception& e) {
        throw DbError(kErrDatabase, "The table '" + table + "' could not be copied: " + e.what());
    }
}

void UpgradeGroup(Database& from, Database& to, const std::vector<std::string>& tables) {
    const std::string missing = MissingUpgradeTable(from, to, tables);
    if (!missing.empty()) {
        std::string message;
        try {
            message = missingTableMessage(from, to, missing);
        } catch (const SQLite::Exception& e) {
            throw DbError(kErrDatabase, std::string("Cannot read the databases: ") + e.what());
        }
        throw DbError(kErrTableNotFound, message);
    }
    try {
        to.raw().exec("BEGIN IMMEDIATE");
    } catch (const SQLite::Exception& e) {
        throw DbError(kErrDatabase, std::string("The database could not be locked: ") + e.what());
    }
    const auto rollBack = [&to] {
        try {
            to.raw().exec("ROLLBACK");
        } catch (const SQLite::Exception&) {
            // A failed commit may have ended the transaction already.
        }
    };
    try {
        for (const std::string& table : tables) UpgradeTable(from, to, table);
        to.raw().exec("COMMIT");
    } catch (const SQLite::Exception& e) {
        rollBack();
        throw DbError(kErrDatabase,
                      std::string("The copied tables could not be saved: ") + e.what());
    } catch (...) {
        rollBack();
        throw;
    }
}

}  // namespace tw
