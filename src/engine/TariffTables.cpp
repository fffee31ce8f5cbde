#include "engine/TariffTables.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/db/DbError.h"
#include "platform/db/FieldNumber.h"
#include "platform/db/RowStatement.h"
#include "platform/db/SchemaCatalogue.h"
#include "platform/db/StoredRow.h"

namespace tw {

namespace {

std::string textAt(sqlite3_stmt* row, int i) {
    if (sqlite3_column_type(row, i) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, i));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, i)));
    }
    return valueText(StoredValue(row, i));
}

// The key of a row, when it is a text: a seek for text finds no other.
std::optional<std::string_view> textKey(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
}

CityRow cityRow(sqlite3_stmt* row, const char*) {
    return {textAt(row, 1), textAt(row, 2)};
}

std::string textRow(sqlite3_stmt* row, const char*) {
    return textAt(row, 1);
}

std::int64_t subscriptRow(sqlite3_stmt* row, const char* table) {
    return WholeFieldNumber(StoredValue(row, 1), table, "subscript");
}

std::int64_t zoneRow(sqlite3_stmt* row, const char* table) {
    return WholeFieldNumber(StoredValue(row, 1), table, "zone");
}

float bumpRow(sqlite3_stmt* row, const char* table) {
    return SingleFieldNumber(StoredValue(row, 1), table, "bump");
}

// The first n characters of a text, as SQL's substr counts them (a UTF-8
// character is one, whatever its bytes).
std::string_view leadingCharacters(std::string_view text, int n) {
    std::size_t end = 0;
    for (int count = 0; end < text.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (starts && count++ == n) break;
    }
    return text.substr(0, end);
}

std::optional<std::string> optionalText(sqlite3_stmt* row, int i) {
    if (sqlite3_column_type(row, i) == SQLITE_NULL) return std::nullopt;
    return textAt(row, i);
}

// Resets a statement when its rows are done with, however that happens.
class ResetAfter {
public:
    explicit ResetAfter(sqlite3_stmt* statement) : m_statement(statement) {}
    ~ResetAfter() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    ResetAfter(const ResetAfter&) = delete;
    ResetAfter& operator=(const ResetAfter&) = delete;

private:
    sqlite3_stmt* m_statement;
};

// A path as the path of a file: URI, each byte that is not plainly safe
// there written as %XX.
std::string uriPath(const std::string& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri;
    for (const char ch : path) {
        const auto byte = static_cast<unsigned char>(ch);
        if (std::isalnum(byte) || ch == '/' || ch == '.' || ch == '_' || ch == '-' || ch == '~') {
            uri += ch;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        }
    }
    return uri;
}

}  // namespace

void TariffTables::foldKey(std::string_view key, std::string& into) {
    into.assign(key);
    for (char& ch : into) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
}

namespace {

// A seek outside a transaction (about 16 us, its lock included) costs about
// what reading 30 to 40 rows of a whole table does (about 0.5 us a row):
// once a table has been asked for more keys than its rows over this, the
// seeks so far have cost about what reading it whole does, and it is read.
constexpr std::size_t kRowsPerSeek = 40;
// Keys asked that never make a table be read whole, however small it is.
constexpr std::size_t kFewestSeeks = 16;
// Prefixes whose first ZIP is remembered at most.
constexpr std::size_t kRememberedPrefixes = 4096;

}  // namespace

template <class Row>
TariffTables::Keyed<Row>::Keyed(const char* t, const char* key, const char* fields, Reader r)
    : table(t), read(r) {
    const std::string columns = std::string(key) + (*fields ? ", " : "") + fields;
    wholeSql = "SELECT " + columns + " FROM " + QuoteIdent(t) + " ORDER BY rowid";
    seekSql = "SELECT " + columns + " FROM " + QuoteIdent(t) + " WHERE " + key +
              " = ?1 COLLATE NOCASE ORDER BY rowid";
}

TariffTables::TariffTables(Database& db)
    : m_db(db),
      m_usCities{"us_cities", "zip", "city, state", cityRow},
      m_canCities{"can_cities", "zip", "city, Province", cityRow},
      m_canRural{"can_rural", "zip", "city, Province", cityRow},
      m_can3{"can3", "postcode", "basezone", textRow},
      m_fullZip{"Fullzip", "zip", "SIC", textRow},
      m_zipList{"ziplist", "zip", "subscript", subscriptRow},
      m_svcCtrs{"svcctrs", "SIC", "subscript", subscriptRow},
      m_akZones{"AK Zones", "zip", "zone", zoneRow},
      m_zipArbs{"ziparbs", "zip", "bump", bumpRow},
      m_atlanta{"AtlantaDiscZips", "\"Zip Code\"", "",
                [](sqlite3_stmt*, const char*) { return Member{}; }},
      m_hcdr{"HCDRS235", "zip", "", [](sqlite3_stmt*, const char*) { return Member{}; }},
      m_indPts{"IndPts", "zip", "", [](sqlite3_stmt*, const char*) { return Member{}; }} {
    // Every table looked at first: the small tables are then read into room
    // for their rows made once.
    lookAtLargeTables();
    // The small tables that hold numbers, read whole now: a damaged number
    // stops the start, and a rating asks most of their keys anyway.
    sqlite3* handle = m_db.raw().getHandle();
    load(m_zipList, handle);
    load(m_svcCtrs, handle);
    load(m_akZones, handle);
    load(m_zipArbs, handle);
    loadMarketLanes();
}

TariffTables::~TariffTables() {
    for (sqlite3_stmt* statement :
         {m_usCities.seek, m_canCities.seek, m_canRural.seek, m_can3.seek, m_fullZip.seek,
          m_zipList.seek, m_svcCtrs.seek, m_akZones.seek, m_zipArbs.seek, m_atlanta.seek,
          m_hcdr.seek, m_indPts.seek, m_prefixSeek})
        sqlite3_finalize(statement);
    sqlite3_close(m_frozen);
}

namespace {

// The file is held by another copy of the program while a read tried
// without waiting.
struct FileHeld {};

}  // namespace

void TariffTables::failed(sqlite3* handle, int code, const std::string& what) const {
    if (code == SQLITE_BUSY && m_trying) throw FileHeld{};
    ThrowSqliteFailure(handle, code, what);
}

template <class Read>
auto TariffTables::reading(Read read) -> decltype(read(static_cast<sqlite3*>(nullptr))) {
    sqlite3* own = m_db.raw().getHandle();
    // Once this connection has written one of the tables (or may have) since
    // the file was first read without it, the file's pages read then no
    // longer tell all it holds.
    if (!m_ownRows && m_frozen != nullptr && m_db.ownChangesStamp(m_allTables) != m_openStamp)
        m_ownRows = true;
    // Inside a transaction the lock is held already, or waited for as the
    // transaction waits; rows this connection is writing are not in the file.
    if (m_ownRows || sqlite3_txn_state(own, "main") != SQLITE_TXN_NONE) return read(own);
    // Outside one, another copy of the program holding the file is not
    // waited for: the tariff is read from the file without a lock instead.
    sqlite3_busy_timeout(own, 0);
    m_trying = true;
    try {
        auto result = read(own);
        m_trying = false;
        sqlite3_busy_timeout(own, Database::kBusyTimeoutMs);
        return result;
    } catch (const FileHeld&) {
        m_trying = false;
        sqlite3_busy_timeout(own, Database::kBusyTimeoutMs);
    } catch (...) {
        m_trying = false;
        sqlite3_busy_timeout(own, Database::kBusyTimeoutMs);
        throw;
    }
    return read(frozen());
}

sqlite3* TariffTables::frozen() {
    if (m_frozen == nullptr) {
        // The tariff's pages are never written while the program runs (its
        // copies write only the customer's tables, the settings and the
        // scratch tables, and never change the schema), so they are read as
        // a file that does not change: no lock, and no wait for another copy
        // that holds one.
        const std::string uri = "file:" + uriPath(m_db.path()) + "?immutable=1";
        const int code =
            sqlite3_open_v2(uri.c_str(), &m_frozen,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (code != SQLITE_OK) {
            const std::string why = m_frozen ? sqlite3_errmsg(m_frozen) : sqlite3_errstr(code);
            sqlite3_close(m_frozen);
            m_frozen = nullptr;
            throw DbError(kErrDatabase, "Cannot open the database '" + m_db.path() + "': " + why);
        }
        // What this connection wrote before now is in the file it opened.
        m_allTables = m_db.tablesRead(m_allTablesSql);
        m_openStamp = m_db.ownChangesStamp(m_allTables);
    }
    return m_frozen;
}

void TariffTables::lookAtLargeTables() {
    // Each table's last row is found (its first page and those down to that
    // row are read, so a table that cannot be read at all stops the start);
    // its number tells about how many rows the table holds.
    struct Look {
        std::size_t* rows;
        std::size_t* seekLimit;
        const char* table;
    };
    const auto lookAt = [](auto& keyed) {
        return Look{&keyed.rowEstimate, &keyed.seekLimit, keyed.table};
    };
    const Look looks[] = {lookAt(m_usCities), lookAt(m_canCities), lookAt(m_canRural),
                          lookAt(m_can3),     lookAt(m_fullZip),   lookAt(m_atlanta),
                          lookAt(m_hcdr),     lookAt(m_indPts),    lookAt(m_zipList),
                          lookAt(m_svcCtrs),  lookAt(m_akZones),   lookAt(m_zipArbs)};
    std::string sql = "SELECT ";
    std::string tables;
    for (const Look& look : looks) {
        if (&look != looks) {
            sql += ", ";
            tables += ", ";
        }
        sql += "(SELECT max(rowid) FROM " + QuoteIdent(look.table) + ")";
        tables += look.table;
    }
    eachRow(m_db.raw().getHandle(), tables.c_str(), sql.c_str(), [&](sqlite3_stmt* row) {
        for (int i = 0; i < static_cast<int>(std::size(looks)); ++i) {
            const sqlite3_int64 last = sqlite3_column_int64(row, i);
            *looks[i].rows = last > 0 ? static_cast<std::size_t>(last) : 0;
            *looks[i].seekLimit = std::max(kFewestSeeks, *looks[i].rows / kRowsPerSeek);
        }
    });
    m_allTablesSql = sql;
}

template <class Take>
void TariffTables::eachRow(sqlite3* handle, const char* table, const char* sql, Take take) {
    sqlite3_stmt* row = nullptr;
    const std::string what = std::string("Cannot read table '") + table + "'";
    int code = sqlite3_prepare_v2(handle, sql, -1, &row, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(row);
        failed(handle, code, what);
    }
    try {
        while ((code = sqlite3_step(row)) == SQLITE_ROW) take(row);
        if (code != SQLITE_DONE) failed(handle, code, what);
    } catch (...) {
        sqlite3_finalize(row);
        throw;
    }
    sqlite3_finalize(row);
}

sqlite3_stmt* TariffTables::prepared(sqlite3_stmt*& statement, sqlite3* handle, const char* table,
                                     const std::string& sql) {
    if (statement != nullptr && sqlite3_db_handle(statement) != handle) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    if (statement == nullptr) {
        const int code = sqlite3_prepare_v3(handle, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                            &statement, nullptr);
        if (code != SQLITE_OK) {
            sqlite3_finalize(statement);
            statement = nullptr;
            failed(handle, code, std::string("Cannot read table '") + table + "'");
        }
    }
    return statement;
}

template <class Row>
void TariffTables::follow(Keyed<Row>& keyed) {
    if (keyed.followed) return;
    keyed.tables = m_db.tablesRead(keyed.wholeSql);
    keyed.stamp = m_db.ownChangesStamp(keyed.tables);
    keyed.followed = true;
}

template <class Row>
void TariffTables::load(Keyed<Row>& keyed, sqlite3* handle) {
    follow(keyed);
    // The stamp is taken before the rows are read: a change while they are
    // read makes them be read again.
    keyed.stamp = m_db.ownChangesStamp(keyed.tables);
    keyed.whole = true;
    keyed.wholeRead = false;
    keyed.asked.clear();
    keyed.rows.clear();
    keyed.rows.reserve(keyed.rowEstimate);
    std::string key;
    try {
        eachRow(handle, keyed.table, keyed.wholeSql.c_str(), [&](sqlite3_stmt* row) {
            const std::optional<std::string_view> stored = textKey(row);
            if (!stored) return;
            foldKey(*stored, key);
            // Of equal keys only the first row is read, as a seek reads it.
            keyed.rows.add(key, [&] { return keyed.read(row, keyed.table); });
        });
    } catch (...) {
        keyed.rows.clear();  // read again at the next look-up
        throw;
    }
    keyed.wholeRead = true;
}

template <class Row>
const Row* TariffTables::find(Keyed<Row>& keyed, std::string_view key) {
    follow(keyed);
    if (const std::uint64_t stamp = m_db.ownChangesStamp(keyed.tables); stamp != keyed.stamp) {
        keyed.stamp = stamp;
        keyed.asked.clear();
        keyed.wholeRead = false;
    }
    foldKey(key, m_key);
    if (!keyed.whole) {
        const auto found = keyed.asked.find(m_key);
        if (found != keyed.asked.end()) return found->second ? &*found->second : nullptr;
        if (keyed.asked.size() < keyed.seekLimit) return seek(keyed);
    }
    if (!keyed.wholeRead) {
        reading([&](sqlite3* handle) {
            load(keyed, handle);
            return true;
        });
    }
    return keyed.rows.find(m_key);
}

template <class Row>
const Row* TariffTables::seek(Keyed<Row>& keyed) {
    std::optional<Row> found = reading([&](sqlite3* handle) { return seekOn(keyed, handle); });
    const auto at = keyed.asked.try_emplace(m_key, std::move(found)).first;
    return at->second ? &*at->second : nullptr;
}

template <class Row>
std::optional<Row> TariffTables::seekOn(Keyed<Row>& keyed, sqlite3* handle) {
    sqlite3_stmt* statement = prepared(keyed.seek, handle, keyed.table, keyed.seekSql);
    std::optional<Row> found;
    {
        ResetAfter reset(statement);
        sqlite3_bind_text(statement, 1, m_key.c_str(), static_cast<int>(m_key.size()),
                          SQLITE_STATIC);
        std::string stored;
        int code = 0;
        // The first row in stored order whose key folds to the one sought.
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            const std::optional<std::string_view> key = textKey(statement);
            if (!key) continue;
            foldKey(*key, stored);
            if (stored != m_key) continue;
            found = keyed.read(statement, keyed.table);
            break;
        }
        if (code != SQLITE_ROW && code != SQLITE_DONE) {
            failed(handle, code, std::string("Cannot read table '") + keyed.table + "'");
        }
    }
    return found;
}

void TariffTables::loadMarketLanes() {
    const char* sql = "SELECT Olo, Ohi, Dlo, Dhi, push FROM \"MKTLN\" ORDER BY rowid";
    if (m_marketTable.generations.empty()) m_marketTable = m_db.tablesRead(sql);
    m_marketStamp = m_db.ownChangesStamp(m_marketTable);
    m_marketLanes.clear();
    try {
        eachRow(m_db.raw().getHandle(), "MKTLN", sql, [&](sqlite3_stmt* row) {
            const Value push = StoredValue(row, 4);
            m_marketLanes.push_back({optionalText(row, 0), optionalText(row, 1),
                                     optionalText(row, 2), optionalText(row, 3), push,
                                     SingleFieldNumber(push, "MKTLN", "push")});
        });
    } catch (...) {
        m_marketLanes.clear();
        m_marketStamp = ~m_marketStamp;
        throw;
    }
}

const CityRow* TariffTables::usCity(std::string_view zip) {
    return find(m_usCities, zip);
}

const CityRow* TariffTables::canadianCity(std::string_view key) {
    return find(m_canCities, key);
}

const CityRow* TariffTables::ruralCity(std::string_view key) {
    return find(m_canRural, key);
}

const std::string* TariffTables::baseZone(std::string_view postalPrefix) {
    return find(m_can3, postalPrefix);
}

std::optional<std::int64_t> TariffTables::zipSubscript(std::string_view code) {
    const std::int64_t* found = find(m_zipList, code);
    return found ? std::optional<std::int64_t>(*found) : std::nullopt;
}

std::optional<std::int64_t> TariffTables::centreSubscript(std::string_view sic) {
    const std::int64_t* found = find(m_svcCtrs, sic);
    return found ? std::optional<std::int64_t>(*found) : std::nullopt;
}

const std::string* TariffTables::serviceCentre(std::string_view code) {
    return find(m_fullZip, code);
}

std::optional<float> TariffTables::zipBump(std::string_view zip) {
    const float* found = find(m_zipArbs, zip);
    return found ? std::optional<float>(*found) : std::nullopt;
}

std::optional<std::int64_t> TariffTables::alaskaZone(std::string_view zip) {
    const std::int64_t* found = find(m_akZones, zip);
    return found ? std::optional<std::int64_t>(*found) : std::nullopt;
}

bool TariffTables::isAtlantaDiscZip(std::string_view zip) {
    return find(m_atlanta, zip) != nullptr;
}

bool TariffTables::isHighCostZip(std::string_view zip) {
    return find(m_hcdr, zip) != nullptr;
}

bool TariffTables::isIndirectPoint(std::string_view code) {
    return find(m_indPts, code) != nullptr;
}

const std::string* TariffTables::firstZipOfPrefix(std::string_view prefix) {
    follow(m_usCities);
    if (const std::uint64_t stamp = m_db.ownChangesStamp(m_usCities.tables);
        stamp != m_prefixStamp || m_firstZips.size() >= kRememberedPrefixes) {
        m_prefixStamp = stamp;
        m_firstZips.clear();
    }
    const auto remembered = m_firstZips.find(std::string(prefix));
    if (remembered != m_firstZips.end()) return remembered->second ? &*remembered->second : nullptr;
    std::optional<std::string> first =
        reading([&](sqlite3* handle) { return firstZipOn(prefix, handle); });
    const auto at = m_firstZips.try_emplace(std::string(prefix), std::move(first)).first;
    return at->second ? &*at->second : nullptr;
}

std::optional<std::string> TariffTables::firstZipOn(std::string_view prefix, sqlite3* handle) {
    // In key order (letters folded, ties in stored order) from the prefix
    // on, the keys that begin with it without regard to case come first;
    // the first that begins with it exactly is the one.
    sqlite3_stmt* statement = prepared(m_prefixSeek, handle, "us_cities",
                                       "SELECT zip FROM us_cities WHERE zip >= ?1 COLLATE NOCASE"
                                       " ORDER BY zip COLLATE NOCASE, rowid");
    std::optional<std::string> first;
    {
        ResetAfter reset(statement);
        const std::string sought(prefix);
        sqlite3_bind_text(statement, 1, sought.c_str(), static_cast<int>(sought.size()),
                          SQLITE_TRANSIENT);
        std::string foldedPrefix, foldedLead;
        foldKey(prefix, foldedPrefix);
        int code = 0;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            const std::optional<std::string_view> zip = textKey(statement);
            if (!zip) continue;
            const std::string_view lead = leadingCharacters(*zip, 3);
            foldKey(lead, foldedLead);
            if (foldedLead != foldedPrefix) break;
            if (lead == prefix) {
                first = std::string(*zip);
                break;
            }
        }
        if (code != SQLITE_ROW && code != SQLITE_DONE)
            failed(handle, code, "Cannot read table 'us_cities'");
    }
    return first;
}

const std::vector<MarketLaneRow>& TariffTables::marketLanes() {
    if (m_db.ownChangesStamp(m_marketTable) != m_marketStamp) loadMarketLanes();
    return m_marketLanes;
}

}  // namespace tw
