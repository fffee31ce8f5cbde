/*
 * Opens and closes the tariff database together with everything that reads from it. One table,
 * kCursors, drives both directions: opening walks it forwards and closing walks it backwards. The
 * TariffDatabase is put into state before anything is opened, so after a failure
 * CloseTariffDatabase can still reach what was opened. Until a cursor or the tariff rows are
 * there, using them throws DbError.
 */
#include "engine/TariffDatabase.h"

#include <array>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "platform/db/DbError.h"
#include "platform/db/ReadTransaction.h"

namespace tw {

namespace {

struct CursorPlan {
    // A pointer to member, so the plan can be a constant and be applied to whichever
    // TariffDatabase is being opened or closed.
    CursorSlot TariffDatabase::*slot;
    // A table may appear twice: "accessorials" has two cursors, each with a position of its own.
    const char* table;
    const char* index;  // "" for none: its users choose one before each seek
};

// The cursors in the order they are opened.
constexpr std::array<CursorPlan, 35> kCursors{{
    {&TariffDatabase::rsAccessorialList, "accessorials", "byname"},
    {&TariffDatabase::rsShipZips, "shipzips", "byzip"},
    {&TariffDatabase::rsStates, "states", "bystateandzip"},
    {&TariffDatabase::rsDiscounts, "discounts", "byzipandregion"},
    {&TariffDatabase::rsTariff, "tariff", "bytitle"},
    {&TariffDatabase::rsHelp, "help", "bytitle"},
    {&TariffDatabase::rsBaseZone00, "basezone00", ""},
    {&TariffDatabase::rsCan3, "can3", "can3post"},
    {&TariffDatabase::rsFAKTable, "faktable", "fakzip"},
    {&TariffDatabase::rsFullZip, "Fullzip", "byzip"},
    {&TariffDatabase::rsUSCities, "us_cities", "byzip"},
    {&TariffDatabase::rsCanCities, "can_cities", "byzip"},
    {&TariffDatabase::rsCanRural, "can_rural", "byzip"},
    {&TariffDatabase::rsZipList, "ziplist", "byzip"},
    {&TariffDatabase::rsSvcCtrs, "svcctrs", "bysic"},
    {&TariffDatabase::rsZipArbs, "ziparbs", "byzip"},
    {&TariffDatabase::rsAccessorials, "accessorials", "byname"},
    {&TariffDatabase::rsPRDelvyZones, "PR Delvy zones", "byzip"},
    {&TariffDatabase::rsPRCharges, "PR charges", "byzone"},
    {&TariffDatabase::rsAKZones, "AK Zones", "byzip"},
    {&TariffDatabase::rsAKZones2, "AK_Zones2", "city"},
    {&TariffDatabase::rsAKRates, "AK Rates", "byzone"},
    {&TariffDatabase::rsAKAirRates, "AK Air Rates", "byzone"},
    {&TariffDatabase::rsHIZones, "HI Zones", "byzip"},
    {&TariffDatabase::rsHIZones2, "HI_Zones2", "bycity"},
    {&TariffDatabase::rsHIRates, "HI Rates", "byzone"},
    {&TariffDatabase::rsBLParties, "BL parties", "bypartyid"},
    {&TariffDatabase::rsCommodities, "Commodity", "byid"},
    {&TariffDatabase::rsBills, "Bills", "byblid"},
    {&TariffDatabase::rsBLNotes, "BL Notes", "byblid"},
    {&TariffDatabase::rsBLDetail, "BLdetail", "BL number"},
    {&TariffDatabase::rsHCDRS235, "HCDRS235", "byzip"},
    {&TariffDatabase::rsConfig, "tblConfig", "bykeyf"},
    {&TariffDatabase::rsAtlantaDiscZips, "AtlantaDiscZips", "Zip Code"},
    {&TariffDatabase::rsIndPts, "IndPts", "zip"},
}};

}  // namespace

void CursorSlot::open(Database& db, const std::string& table, const std::string& index) {
    // The new cursor is built before the old one is released, so a table or index that cannot be
    // opened leaves the slot as it was.
    m_cursor = std::make_unique<TableCursor>(db, SchemaTable(table), index);
}

TableCursor& CursorSlot::operator*() const {
    // The arrow operator comes through here too, so both ways of use give this error, with the
    // slot's name in it.
    if (!m_cursor) throw DbError(kErrDatabase, "The table cursor " + m_name + " is not open.");
    return *m_cursor;
}

void OpenTariffDatabase(AppState& state) {
    // Replaces any earlier TariffDatabase, and with it the rows and settings that one held in
    // memory.
    state.tariff = std::make_unique<TariffDatabase>();
    TariffDatabase& db = *state.tariff;
    // Must come before the Database is made, since on a first start the user's copy does not exist
    // yet.
    EnsureUserDatabase(state.paths);
    db.dbTariff = std::make_unique<Database>(UserDatabasePath(state.paths));
    {
        // The cursors' tables and indexes looked up, and the tariff's tables
        // read, under one lock instead of one each.
        ReadTransaction read(*db.dbTariff);
        // A throw leaves this slot and the later ones closed, while the earlier ones stay open.
        for (const CursorPlan& plan : kCursors)
            (db.*plan.slot).open(*db.dbTariff, plan.table, plan.index);
        const std::string data = AppPath(state) + "data/";
        db.pqgrd.open(data + "pqgrd.dat", kMatrixSize);
        db.pqlns.open(data + "pqlns.dat", kMatrixSize);
        db.pqmap.open(data + "pqmap.dat", kMatrixSize);
        // Set last, so rows() keeps throwing when a cursor or matrix before it failed to open.
        db.tables = std::make_unique<TariffTables>(*db.dbTariff);
        read.commit();
    }
}

TariffTables& TariffDatabase::rows() const {
    if (!tables) throw DbError(kErrDatabase, "The tariff's tables are not read.");
    return *tables;
}

void CloseTariffDatabase(AppState& state) {
    // Nothing to do when opening never began. The TariffDatabase itself stays in state, with its
    // slots closed.
    if (!state.tariff) return;
    TariffDatabase& db = *state.tariff;
    // The tariff rows and the cursors were made on *dbTariff, so they must go before the database
    // does.
    db.tables.reset();
    db.rsPonyOut.close();
    db.rsCanadaRateSheet.close();
    // Slots that never opened are included; closing one merely resets an empty pointer.
    for (auto it = kCursors.rbegin(); it != kCursors.rend(); ++it) (db.*(it->slot)).close();
    db.dbTariff.reset();
    db.pqgrd.close();
    db.pqlns.close();
    db.pqmap.close();
    db.binaryFiles.clear();
}

}  // namespace tw
