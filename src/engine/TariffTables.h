#pragma once
// The tariff's own rows that every rating reads, typed and keyed as the
// look-ups seek them. A table is read only when a look-up first needs it:
// while few of its keys are asked, each is sought in the database once and
// its answer (found or not) remembered; once more keys are asked than a
// seek-by-seek reading would pay for, the table is read whole and a look-up
// is a hash look-up, with no SQL and no lock on the database file. The
// small tables that hold stored numbers are read whole at start-up, so a
// damaged number there is the start-up error; the large tables hold texts
// only and are looked at once at start-up, so one that cannot be read at
// all is the start-up error too.
//
// The tariff never changes while the program runs, but a row this
// connection writes into one of these tables (a test's fixture, a repair)
// is seen at the next look-up. A stored number that does not fit is the
// DbError naming table, field and value, met where its row is read.
//
// Its pages are never written while the program runs either (its copies
// write only the customer's tables, the settings and the scratch tables),
// so while another copy holds the file, a seek outside a transaction reads
// the file without a lock rather than wait for it.
//
// Keys compare as the tables' text columns do: ASCII letters without regard
// to case. A key that is no text (empty or binary) is never found, as a seek
// for text never finds it; of rows whose keys are equal the first stored
// wins, as a seek in index order finds it. A row given stays valid until the
// next look-up in its table.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/RowsByKey.h"
#include "platform/db/Database.h"

struct sqlite3;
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
    // Reads the small tables that hold numbers and looks at the others;
    // throws DbError for a stored number that does not fit its field or a
    // table that cannot be read.
    explicit TariffTables(Database& db);
    ~TariffTables();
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
    // One table's rows by key. The whole query gives the key first, then the
    // fields read, in stored order; the seek query the same for one key.
    // read makes a row of the fields.
    template <class Row>
    struct Keyed {
        using Reader = Row (*)(sqlite3_stmt*, const char* table);
        Keyed(const char* t, const char* key, const char* fields, Reader r);
        const char* table;
        std::string wholeSql;
        std::string seekSql;
        Reader read;
        TablesRead tables;
        bool followed = false;  // tables found
        std::uint64_t stamp = 0;
        // About how many rows the table holds, and the keys asked beyond
        // which it is read whole rather than sought.
        std::size_t rowEstimate = 0;
        std::size_t seekLimit = 0;
        // While sought: the answers by folded key.
        sqlite3_stmt* seek = nullptr;
        std::unordered_map<std::string, std::optional<Row>> asked;
        // Once read whole: every row, and whether they are read under the
        // stamp.
        bool whole = false;
        bool wholeRead = false;
        RowsByKey<Row> rows;
    };
    struct Member {};

    template <class Row>
    void load(Keyed<Row>& keyed, sqlite3* handle);
    template <class Row>
    const Row* find(Keyed<Row>& keyed, std::string_view key);
    // Seeks the folded key of the look-up under way, and remembers it.
    template <class Row>
    const Row* seek(Keyed<Row>& keyed);
    template <class Row>
    void follow(Keyed<Row>& keyed);
    void lookAtLargeTables();
    void loadMarketLanes();
    // Runs the query and hands each row to take; a failure of SQLite is a
    // DbError naming the table.
    template <class Take>
    void eachRow(sqlite3* handle, const char* table, const char* sql, Take take);
    // The statement, prepared on the connection when it is not already.
    sqlite3_stmt* prepared(sqlite3_stmt*& statement, sqlite3* handle, const char* table,
                           const std::string& sql);
    // Runs read with the connection to read through now: this one, or the
    // file read without a lock while another copy holds it.
    template <class Read>
    auto reading(Read read) -> decltype(read(static_cast<sqlite3*>(nullptr)));
    sqlite3* frozen();
    // Throws the DbError for SQLite's failure, or FileHeld while a read is
    // tried without waiting.
    [[noreturn]] void failed(sqlite3* handle, int code, const std::string& what) const;
    template <class Row>
    std::optional<Row> seekOn(Keyed<Row>& keyed, sqlite3* handle);
    std::optional<std::string> firstZipOn(std::string_view prefix, sqlite3* handle);

    Database& m_db;
    // A read-only connection to the same file that takes no lock, opened
    // when another copy first holds the file, and used while this
    // connection has written none of the tables since, which it tells by
    // the tables' stamp taken then.
    sqlite3* m_frozen = nullptr;
    std::string m_allTablesSql;  // a query that reads every table
    TablesRead m_allTables;
    std::uint64_t m_openStamp = 0;
    bool m_ownRows = false;
    bool m_trying = false;  // a read tried without waiting for the lock
    std::string m_key;      // the folded key of the look-up under way
    Keyed<CityRow> m_usCities, m_canCities, m_canRural;
    Keyed<std::string> m_can3, m_fullZip;
    Keyed<std::int64_t> m_zipList, m_svcCtrs, m_akZones;
    Keyed<float> m_zipArbs;
    Keyed<Member> m_atlanta, m_hcdr, m_indPts;
    // The first ZIP of each prefix asked, sought in us_cities' key order.
    std::uint64_t m_prefixStamp = 0;
    sqlite3_stmt* m_prefixSeek = nullptr;
    std::unordered_map<std::string, std::optional<std::string>> m_firstZips;
    TablesRead m_marketTable;
    std::uint64_t m_marketStamp = 0;
    std::vector<MarketLaneRow> m_marketLanes;
};

}  // namespace tw
