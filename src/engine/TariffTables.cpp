#include "engine/TariffTables.h"

#include <sqlite3.h>

#include "platform/db/DbError.h"
#include "platform/db/FieldNumber.h"
#include "platform/db/RowStatement.h"

namespace tw {

namespace {

// A field as the table cursors give it: a whole or real number, NULL, or
// the stored bytes of a text or binary value.
Value fieldValue(sqlite3_stmt* row, int i) {
    switch (sqlite3_column_type(row, i)) {
        case SQLITE_INTEGER:
            return Value{static_cast<std::int64_t>(sqlite3_column_int64(row, i))};
        case SQLITE_FLOAT:
            return Value{sqlite3_column_double(row, i)};
        case SQLITE_NULL:
            return Value{};
        default: {
            const void* bytes = sqlite3_column_blob(row, i);
            return Value{
                std::string(static_cast<const char*>(bytes),
                            bytes ? static_cast<std::size_t>(sqlite3_column_bytes(row, i)) : 0)};
        }
    }
}

std::string textAt(sqlite3_stmt* row, int i) {
    if (sqlite3_column_type(row, i) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, i));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, i)));
    }
    return valueText(fieldValue(row, i));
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
    return WholeFieldNumber(fieldValue(row, 1), table, "subscript");
}

std::int64_t zoneRow(sqlite3_stmt* row, const char* table) {
    return WholeFieldNumber(fieldValue(row, 1), table, "zone");
}

float bumpRow(sqlite3_stmt* row, const char* table) {
    return SingleFieldNumber(fieldValue(row, 1), table, "bump");
}

bool memberRow(sqlite3_stmt*, const char*) {
    return true;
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

// NOCASE text order: ASCII letters folded, then bytes.
bool before(const std::string& a, const std::string& b) {
    std::string fa, fb;
    TariffTables::foldKey(a, fa);
    TariffTables::foldKey(b, fb);
    return fa < fb;
}

}  // namespace

void TariffTables::foldKey(std::string_view key, std::string& into) {
    into.assign(key);
    for (char& ch : into) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
}

TariffTables::TariffTables(Database& db)
    : m_db(db),
      m_usCities{"us_cities", "SELECT zip, city, state FROM us_cities ORDER BY rowid", cityRow},
      m_canCities{"can_cities", "SELECT zip, city, Province FROM can_cities ORDER BY rowid",
                  cityRow},
      m_canRural{"can_rural", "SELECT zip, city, Province FROM can_rural ORDER BY rowid", cityRow},
      m_can3{"can3", "SELECT postcode, basezone FROM can3 ORDER BY rowid", textRow},
      m_fullZip{"Fullzip", "SELECT zip, SIC FROM \"Fullzip\" ORDER BY rowid", textRow},
      m_zipList{"ziplist", "SELECT zip, subscript FROM ziplist ORDER BY rowid", subscriptRow},
      m_svcCtrs{"svcctrs", "SELECT SIC, subscript FROM svcctrs ORDER BY rowid", subscriptRow},
      m_akZones{"AK Zones", "SELECT zip, zone FROM \"AK Zones\" ORDER BY rowid", zoneRow},
      m_zipArbs{"ziparbs", "SELECT zip, bump FROM ziparbs ORDER BY rowid", bumpRow},
      m_atlanta{"AtlantaDiscZips", "SELECT \"Zip Code\" FROM \"AtlantaDiscZips\" ORDER BY rowid",
                memberRow},
      m_hcdr{"HCDRS235", "SELECT zip FROM \"HCDRS235\" ORDER BY rowid", memberRow},
      m_indPts{"IndPts", "SELECT zip FROM \"IndPts\" ORDER BY rowid", memberRow} {
    load(m_usCities);
    load(m_canCities);
    load(m_canRural);
    load(m_can3);
    load(m_fullZip);
    load(m_zipList);
    load(m_svcCtrs);
    load(m_akZones);
    load(m_zipArbs);
    load(m_atlanta);
    load(m_hcdr);
    load(m_indPts);
    loadPrefixes();
    loadMarketLanes();
}

template <class Take>
void TariffTables::eachRow(const char* table, const char* sql, Take take) {
    sqlite3* handle = m_db.raw().getHandle();
    sqlite3_stmt* row = nullptr;
    const std::string what = std::string("Cannot read table '") + table + "'";
    int code = sqlite3_prepare_v2(handle, sql, -1, &row, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(row);
        ThrowSqliteFailure(handle, code, what);
    }
    try {
        while ((code = sqlite3_step(row)) == SQLITE_ROW) take(row);
        if (code != SQLITE_DONE) ThrowSqliteFailure(handle, code, what);
    } catch (...) {
        sqlite3_finalize(row);
        throw;
    }
    sqlite3_finalize(row);
}

template <class Row>
void TariffTables::load(Keyed<Row>& keyed) {
    if (keyed.tables.generations.empty()) keyed.tables = m_db.tablesRead(keyed.sql);
    // The stamp is taken before the rows are read: a change while they are
    // read makes them be read again.
    keyed.stamp = m_db.ownChangesStamp(keyed.tables);
    keyed.rows.clear();
    std::string key;
    try {
        eachRow(keyed.table, keyed.sql, [&](sqlite3_stmt* row) {
            const std::optional<std::string_view> stored = textKey(row);
            if (!stored) return;
            foldKey(*stored, key);
            // Of equal keys only the first row is read, as a seek reads it.
            const auto [at, added] = keyed.rows.try_emplace(key);
            if (!added) return;
            try {
                at->second = keyed.read(row, keyed.table);
            } catch (...) {
                keyed.rows.erase(at);
                throw;
            }
        });
    } catch (...) {
        keyed.rows.clear();
        keyed.stamp = ~keyed.stamp;  // read again at the next look-up
        throw;
    }
}

template <class Row>
const Row* TariffTables::find(Keyed<Row>& keyed, std::string_view key) {
    if (m_db.ownChangesStamp(keyed.tables) != keyed.stamp) load(keyed);
    foldKey(key, m_key);
    const auto found = keyed.rows.find(m_key);
    return found == keyed.rows.end() ? nullptr : &found->second;
}

void TariffTables::loadPrefixes() {
    // The first ZIP in index order is the lowest without regard to case,
    // ties in stored order.
    m_prefixStamp = m_db.ownChangesStamp(m_usCities.tables);
    m_firstZips.clear();
    try {
        eachRow("us_cities", "SELECT zip FROM us_cities ORDER BY rowid", [&](sqlite3_stmt* row) {
            const std::optional<std::string_view> zip = textKey(row);
            if (!zip) return;
            auto [at, added] =
                m_firstZips.try_emplace(std::string(leadingCharacters(*zip, 3)), *zip);
            if (!added && before(std::string(*zip), at->second)) at->second = std::string(*zip);
        });
    } catch (...) {
        m_firstZips.clear();
        m_prefixStamp = ~m_prefixStamp;
        throw;
    }
}

void TariffTables::loadMarketLanes() {
    const char* sql = "SELECT Olo, Ohi, Dlo, Dhi, push FROM \"MKTLN\" ORDER BY rowid";
    if (m_marketTable.generations.empty()) m_marketTable = m_db.tablesRead(sql);
    m_marketStamp = m_db.ownChangesStamp(m_marketTable);
    m_marketLanes.clear();
    try {
        eachRow("MKTLN", sql, [&](sqlite3_stmt* row) {
            const Value push = fieldValue(row, 4);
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
    if (m_db.ownChangesStamp(m_usCities.tables) != m_prefixStamp) loadPrefixes();
    const auto found = m_firstZips.find(std::string(prefix));
    return found == m_firstZips.end() ? nullptr : &found->second;
}

const std::vector<MarketLaneRow>& TariffTables::marketLanes() {
    if (m_db.ownChangesStamp(m_marketTable) != m_marketStamp) loadMarketLanes();
    return m_marketLanes;
}

}  // namespace tw
