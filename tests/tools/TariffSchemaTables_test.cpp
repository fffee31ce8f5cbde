// The schema catalogue must carry every table and index the program opens,
// and its statements must build a database SQLite accepts.

#include "platform/db/DbError.h"
#include "platform/db/SchemaCatalogue.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// One expected index. A table with several has an entry for each, as basezone00 has for bycityname
// and bypostcode.
struct CursorIndex {
    const char* table;
    const char* index;
    const char* firstKeyColumn;
};

// The table and index of every cursor the program opens, plus the indexes
// that are switched at run time.
const CursorIndex kCursorIndexes[] = {
    {"accessorials", "byname", "Name"},
    {"shipzips", "byzip", "zip"},
    {"states", "bystateandzip", "state"},
    {"discounts", "byzipandregion", "zip"},
    {"tariff", "bytitle", "Title"},
    {"help", "bytitle", "Title"},
    {"basezone00", "bycityname", "city"},
    {"basezone00", "bypostcode", "zip"},
    {"can3", "can3post", "postcode"},
    {"faktable", "fakzip", "zip"},
    {"Fullzip", "byzip", "zip"},
    {"us_cities", "byzip", "zip"},
    {"us_cities", "bycity", "city"},
    {"can_cities", "byzip", "zip"},
    {"can_cities", "bycity", "city"},
    {"can_rural", "byzip", "zip"},
    {"can_rural", "bycity", "city"},
    {"ziplist", "byzip", "zip"},
    {"svcctrs", "bysic", "SIC"},
    {"ziparbs", "byzip", "zip"},
    {"PR Delvy zones", "byzip", "zip"},
    {"PR charges", "byzone", "zone"},
    {"AK Zones", "byzip", "zip"},
    {"AK_Zones2", "city", "city"},
    {"AK Rates", "byzone", "zonekey"},
    {"AK Air Rates", "byzone", "zone"},
    {"HI Zones", "byzip", "zip"},
    {"HI_Zones2", "bycity", "city"},
    {"HI Rates", "byzone", "zone"},
    {"BL parties", "bypartyid", "Party ID"},
    {"Commodity", "byid", "commodity ID"},
    {"Bills", "byblid", "BL ID"},
    {"BL Notes", "byblid", "BL ID"},
    {"BLdetail", "BL number", "BL ID"},
    {"HCDRS235", "byzip", "zip"},
    {"tblConfig", "bykeyf", "keyf"},
    {"AtlantaDiscZips", "Zip Code", "Zip Code"},
    {"IndPts", "zip", "zip"},
};

// A missing table (SchemaTable throws), a missing index or an index without columns ends the test
// at that entry; a wrong key column is only recorded and the loop goes on.
TEST(TariffSchemaTables, EveryCursorIndexExistsWithItsKey) {
    for (const CursorIndex& want : kCursorIndexes) {
        const tw::TableDef& table = tw::SchemaTable(want.table);
        const tw::IndexDef* index = table.findIndex(want.index);
        ASSERT_NE(index, nullptr) << want.table << " lacks index " << want.index;
        // front() on an empty vector is undefined, so this has to stop the test before the next
        // check.
        ASSERT_FALSE(index->columns.empty()) << want.table << "." << want.index;
        EXPECT_EQ(index->columns.front(), want.firstKeyColumn) << want.table << "." << want.index;
        // Only the first key column has an expected name. The later ones need just to be columns
        // of the table, a negative position counting as not found.
        for (const std::string& column : index->columns) {
            EXPECT_GE(table.columnPosition(column), 0)
                << want.table << "." << want.index << " keys on " << column;
        }
    }
}

// Code that reads a column by number gets the wrong field, without an error, once the order
// changes. A column added ahead of "Floor" would move it from 3 to 4 and fail here; one added
// after the last position listed for a table would not.
TEST(TariffSchemaTables, PositionalColumnsStandWhereTheyAreRead) {
    struct Case {
        const char* table;
        int position;
        const char* column;
    };
    const Case cases[] = {
        {"discounts", 3, "Floor"}, {"discounts", 4, "dmc"},       {"discounts", 14, "d30m"},
        {"AK Rates", 3, "minchg"}, {"AK Rates", 8, "brk5"},       {"HI Rates", 1, "minchg"},
        {"HI Rates", 2, "cft100"}, {"HI Rates", 6, "cftover400"}, {"PR charges", 1, "CFT"},
        {"PR charges", 3, "cwt0"}, {"PR charges", 5, "cwt6000"},  {"PR charges", 6, "Max"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tw::SchemaTable(c.table).columnPosition(c.column), c.position)
            << c.table << "." << c.column;
    }
}

// These names have no entry in kCursorIndexes, so the index test above never looks them up.
TEST(TariffSchemaTables, TablesWithoutCursorsArePresent) {
    for (const char* name : {"MKTLN", "canada rate sheet", "ponyout"}) {
        EXPECT_NO_THROW(tw::SchemaTable(name)) << name;
    }
    // Shows that an unknown name does throw; without this the loop above could pass whatever the
    // catalogue held.
    EXPECT_THROW(tw::SchemaTable("no such table"), tw::DbError);
}

// Runs the statements in the order given on an empty in-memory database. exec() throws on one that
// SQLite refuses, which fails the test before any name is compared.
TEST(TariffSchemaTables, StatementsBuildADatabaseWithEveryIndex) {
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    for (const std::string& sql : tw::CreateStatements(tw::TariffSchema())) db.exec(sql);

    // One set is enough for both kinds, since SQLite does not let an index share a table's name.
    std::set<std::string> names;
    SQLite::Statement query(db, "SELECT name FROM sqlite_master WHERE type IN ('table', 'index')");
    while (query.executeStep()) names.insert(query.getColumn(0).getString());
    for (const tw::TableDef& table : tw::TariffSchema()) {
        EXPECT_TRUE(names.count(table.name)) << table.name;
        for (const tw::IndexDef& index : table.indexes) {
            // Index names are unique across a whole SQLite database, while the catalogue uses
            // "byzip" for many tables, so the name to look for is formed from the table and the
            // index together.
            EXPECT_TRUE(names.count(tw::SqliteIndexName(table, index)))
                << table.name << "." << index.name;
        }
    }
    // Codes keep their leading zeros and compare without regard to case.
    db.exec(
        "INSERT INTO \"discounts\" (\"zip\", \"region\", \"IBOB\", \"Floor\", \"dmc\") "
        "VALUES ('t2p', 1, 0, '05.00', '05.0')");
    // The row was stored under 't2p', so it is found only if the zip column compares without
    // regard to case.
    SQLite::Statement row(db, "SELECT \"Floor\", \"dmc\" FROM \"discounts\" WHERE \"zip\" = 'T2P'");
    ASSERT_TRUE(row.executeStep());
    // A column with numeric affinity would have turned '05.00' into a number and lost both the
    // leading zero and the decimals.
    EXPECT_EQ(row.getColumn(0).getString(), "05.00");
    EXPECT_EQ(row.getColumn(1).getString(), "05.0");
}

}  // namespace
