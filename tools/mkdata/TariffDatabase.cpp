/*
 * Builds the tariff database from nothing: it deletes the old file, creates the catalogue's
 * tables, then fills them from the hand-made CSV files and the finished Tariff. Subscripts,
 * centres and the ZIP-to-centre map must be complete before the call, since they are only copied
 * out here. All rows go through TableWriter inside one transaction, so a failure part way leaves
 * no rows behind.
 */
#include "TariffDatabase.h"

#include "BaseZoneCities.h"
#include "Csv.h"
#include "OffshoreTables.h"
#include "TableWriter.h"
#include "platform/db/SchemaCatalogue.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <stdexcept>

namespace mkdata {

namespace fs = std::filesystem;

namespace {

// A hand-made table: the CSV header names the columns. Fields are written
// as they stand: paths in them are relative to the application folder, so
// no generated file names the folder it was written to.
void loadCsv(SQLite::Database& db, const std::string& table, const fs::path& file) {
    const CsvTable csv = CsvTable::read(file, true);
    // Returning here leaves the table without rows and the header's column names unchecked.
    if (csv.empty()) return;
    TableWriter writer(db, table, csv.columns());
    for (std::size_t i = 0; i < csv.size(); ++i) writer.add(csv.row(i));
}

// Lowers each letter that does not begin a word and leaves the first as it stands, so the input
// should be upper case. An apostrophe does not begin a new word: "ST JOHN'S" becomes "St John's",
// while "WILKES-BARRE" becomes "Wilkes-Barre".
std::string titleCase(const std::string& text) {
    std::string out = text;
    bool start = true;
    for (char& c : out) {
        const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
        if (letter && !start) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        start = !letter && c != '\'';
    }
    return out;
}

void writePoints(SQLite::Database& db, const Tariff& tariff) {
    TableWriter usCities(db, "us_cities", {"zip", "city", "state"});
    for (const UsZip& zip : tariff.usZips) usCities.add({zip.zip, zip.city, zip.state});
    TableWriter canCities(db, "can_cities", {"zip", "city", "Province"});
    for (const CaRow& row : tariff.canCities) canCities.add({row.zip, row.city, row.province});
    TableWriter canRural(db, "can_rural", {"zip", "city", "Province"});
    for (const CaRow& row : tariff.canRural) canRural.add({row.zip, row.city, row.province});

    TableWriter can3(db, "can3", {"postcode", "basezone"});
    for (const auto& [fsa, zone] : tariff.baseZoneOf) can3.add({fsa, zone});
    // City comes first in this table, and its state column takes the province.
    TableWriter baseZones(db, "basezone00", {"city", "state", "zip"});
    TableWriter zipList(db, "ziplist", {"zip", "subscript"});
    for (const RatingCode& code : tariff.codes) {
        zipList.add({code.code, std::to_string(code.subscript)});
    }
    for (const CaRow& row : baseZoneCities(tariff))
        baseZones.add({row.city, row.province, row.zip});
}

// Addresses and phone numbers are invented from the subscript alone, so the same tariff gives the
// same rows on each run.
void writeCentres(SQLite::Database& db, const Tariff& tariff) {
    static const char* const kStreets[] = {"Freight Way",  "Industrial Pkwy", "Terminal Rd",
                                           "Commerce Dr",  "Dock St",         "Logistics Blvd",
                                           "Transport Ave"};
    TableWriter centres(
        db, "svcctrs",
        {"SIC", "subscript", "Name", "Address", "citystatezip", "Phone", "FAX", "tollfree"});
    for (const ServiceCentre& c : tariff.centres) {
        const int n = c.subscript;
        // Subscript 1 gives 137 Industrial Pkwy.
        const std::string line = std::to_string(100 + (n * 37) % 8900) + " " + kStreets[n % 7];
        // Stays within 10 to 99, so that "01" or "02" before it makes a four-digit ending.
        // Subscript 1 gives 11 and area 254: (254) 555-0111.
        const std::string number = std::to_string(10 + n % 90);
        const std::string area = std::to_string(201 + (n * 53) % 780);
        // Every seventh subscript has no fax and every fifth no toll-free number, so the sample
        // also holds empty fields.
        centres.add({c.sic, std::to_string(n), titleCase(c.city) + " Service Center", line,
                     titleCase(c.city) + ", " + c.state + " " + c.zip,
                     "(" + area + ") 555-01" + number,
                     n % 7 == 0 ? "" : "(" + area + ") 555-02" + number,
                     n % 5 == 0 ? "" : "1-800-555-01" + number});
    }
    TableWriter fullzip(db, "Fullzip", {"zip", "SIC"});
    // The map holds indexes into tariff.centres, so the centres must not be reordered after it is
    // filled.
    for (const auto& [zip, centre] : tariff.centreOfZip)
        fullzip.add({zip, tariff.centres[centre].sic});
}

}  // namespace

void writeTariffDatabase(const Tariff& tariff, const fs::path& dataDir, const fs::path& appDir) {
    const fs::path dbFile = appDir / "data" / "z2008.db";
    fs::create_directories(dbFile.parent_path());
    // An old file would make the CREATE statements meet existing tables; removing a file that is
    // not there is no error.
    fs::remove(dbFile);
    SQLite::Database db(dbFile.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    for (const std::string& sql : tw::CreateStatements(tw::TariffSchema())) db.exec(sql);

    // Rolls back on destruction unless committed, and spares SQLite a disk sync for each row. The
    // tables were created before it, so they remain after a rollback.
    SQLite::Transaction transaction(db);
    const fs::path hand = dataDir / "tariff";
    // Table and file name; ak_zones2.csv and hi_zones2.csv are loaded here as they stand and read
    // again by writeOffshoreZones for the zone tables.
    const std::pair<const char*, const char*> handTables[] = {
        {"tblConfig", "settings.csv"},
        {"accessorials", "accessorials.csv"},
        {"discounts", "discounts.csv"},
        {"faktable", "faktable.csv"},
        {"ziparbs", "ziparbs.csv"},
        {"MKTLN", "mktln.csv"},
        {"HCDRS235", "hcdrs235.csv"},
        {"AtlantaDiscZips", "atlanta_disc_zips.csv"},
        {"IndPts", "indpts.csv"},
        {"AK_Zones2", "ak_zones2.csv"},
        {"AK Air Rates", "ak_air_rates.csv"},
        {"HI_Zones2", "hi_zones2.csv"},
        {"HI Rates", "hi_rates.csv"},
        {"PR charges", "pr_charges.csv"},
    };
    for (const auto& [table, file] : handTables) loadCsv(db, table, hand / file);
    loadCsv(db, "tariff", dataDir / "Drelin199" / "items.csv");
    loadCsv(db, "help", dataDir / "help" / "topics.csv");

    writePoints(db, tariff);
    writeCentres(db, tariff);
    writeOffshoreZones(db, tariff, hand);
    // The writers were local to the functions above, so their statements are already finalised.
    transaction.commit();
}

}  // namespace mkdata
