#pragma once
// The tariff's own rows that every rating reads, held in memory as typed
// rows and keyed as the look-ups seek them: a look-up is a hash look-up, with
// no SQL, no lock on the database file and no number read from text. They
// are read from the open database at start-up; the tariff never changes
// while the program runs, but a row this connection writes into one of these
// tables (a test's fixture, a repair) reads that table again at its next
// look-up. A stored number that does not fit is the DbError naming table,
// field and value, met where the table is read.
//
// Keys compare as the tables' text columns do: ASCII letters without regard
// to case. A key that is no text (empty or binary) is never found, as a seek
// for text never finds it; of rows whose keys are equal the first stored
// wins, as a seek in index order finds it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Database.h"

struct sqlite3_stmt;

namespace tw {

// A city of us_cities (region: the state), can_cities or can_rural (region:
// the province), as stored.
struct CityRow {
    std::string city;
    std::string region;
};

// A range of MKTLN: origin and destination codes between the bounds get the
// push factor.
struct MarketLaneRow {
    std::optional<std::string> olo, ohi, dlo, dhi;  // empty when NULL
    Value push;        // as stored, for the message about a factor that is not positive
    float pushNumber;  // the factor, checked as a single
};

class TariffTables {
public:
    // Reads every table once; throws DbError for a stored number that does
    // not fit its field.
    explicit TariffTables(Database& db);
    TariffTables(const TariffTables&) = delete;
    TariffTables& operator=(const TariffTables&) = delete;

    const CityRow* usCity(std::string_view zip);
    const CityRow* canadianCity(std::string_view key);                // can_cities, by 4 characters
    const CityRow* ruralCity(std::string_view key);                   // can_rural, by postal code
    const std::string* baseZone(std::string_view postalPrefix);       // can3
    std::optional<std::int64_t> zipSubscript(std::string_view code);  // ziplist
    std::optional<std::int64_t> centreSubscript(std::string_view sic);  // svcctrs
    const std::string* serviceCentre(std::string_view code);            // Fullzip
    std::optional<float> zipBump(std::string_view zip);                 // ziparbs
    std::optional<std::int64_t> alaskaZone(std::string_view zip);       // AK Zones
    bool isAtlantaDiscZip(std::string_view zip);                        // AtlantaDiscZips
    bool isHighCostZip(std::string_view zip);                           // HCDRS235
    bool isIndirectPoint(std::string_view code);                        // IndPts
    // The first ZIP of us_cities, in index order, whose first three
    // characters are exactly the prefix.
    const std::string* firstZipOfPrefix(std::string_view prefix);
    // The market lanes in stored order.
    const std::vector<MarketLaneRow>& marketLanes();

    // The keys compare as text columns do: ASCII letters folded.
    static void foldKey(std::string_view key, std::string& into);

private:
    // One table's rows by key. The query gives the key first, then the
    // fields read; read makes a row of the fields.
    template <class Row>
    struct Keyed {
        using Reader = Row (*)(sqlite3_stmt*, const char* table);
        Keyed(const char* t, const char* q, Reader r) : table(t), sql(q), read(r) {}
        const char* table;
        const char* sql;
        Reader read;
        TablesRead tables;
        std::uint64_t stamp = 0;
        std::unordered_map<std::string, Row> rows;
    };

    template <class Row>
    void load(Keyed<Row>& keyed);
    template <class Row>
    const Row* find(Keyed<Row>& keyed, std::string_view key);
    void loadPrefixes();
    void loadMarketLanes();
    // Runs the query and hands each row to take; a failure of SQLite is a
    // DbError naming the table.
    template <class Take>
    void eachRow(const char* table, const char* sql, Take take);

    Database& m_db;
    std::string m_key;  // the folded key of the look-up under way
    Keyed<CityRow> m_usCities, m_canCities, m_canRural;
    Keyed<std::string> m_can3, m_fullZip;
    Keyed<std::int64_t> m_zipList, m_svcCtrs, m_akZones;
    Keyed<float> m_zipArbs;
    Keyed<bool> m_atlanta, m_hcdr, m_indPts;
    // The first ZIP of each prefix, found when us_cities is read.
    std::uint64_t m_prefixStamp = 0;
    std::unordered_map<std::string, std::string> m_firstZips;
    TablesRead m_marketTable;
    std::uint64_t m_marketStamp = 0;
    std::vector<MarketLaneRow> m_marketLanes;
};

}  // namespace tw
