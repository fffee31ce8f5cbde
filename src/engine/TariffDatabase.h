#pragma once
// The open tariff database, its table cursors, shared for the whole run, and
// the three rate-base matrices. A user of a cursor positions it (seek or
// walk) before reading it and never relies on where another left it.

#include <memory>
#include <optional>
#include <string>

#include "engine/AccessorialRows.h"
#include "engine/ConfigRows.h"
#include "engine/KeptRows.h"
#include "engine/OffshoreRows.h"
#include "engine/TariffTables.h"
#include "platform/binfile/BinaryFile.h"
#include "platform/db/Database.h"
#include "platform/db/TableCursor.h"

namespace tw {

struct AppState;

// A cursor that may not be open (start-up stopped before it, or a scratch
// cursor not in use). Using a closed one throws DbError instead of crashing.
class CursorSlot {
public:
    explicit CursorSlot(std::string name) : m_name(std::move(name)) {}
    void open(Database& db, const std::string& table, const std::string& index);
    void close() { m_cursor.reset(); }
    bool isOpen() const { return m_cursor != nullptr; }
    TableCursor& operator*() const;
    TableCursor* operator->() const { return &**this; }

private:
    std::string m_name;
    std::unique_ptr<TableCursor> m_cursor;
};

inline constexpr std::int64_t kMatrixSize = 1053LL * 1053LL;  // 1,108,809 bytes

struct TariffDatabase {
    std::unique_ptr<Database> dbTariff;

    // In the order they are opened.
    CursorSlot rsAccessorialList{"rsAccessorialList"};
    CursorSlot rsShipZips{"rsShipZips"};
    CursorSlot rsStates{"rsStates"};
    CursorSlot rsDiscounts{"rsDiscounts"};
    CursorSlot rsTariff{"rsTariff"};
    CursorSlot rsHelp{"rsHelp"};
    CursorSlot rsBaseZone00{"rsBaseZone00"};
    CursorSlot rsCan3{"rsCan3"};
    CursorSlot rsFAKTable{"rsFAKTable"};
    CursorSlot rsFullZip{"rsFullZip"};
    CursorSlot rsUSCities{"rsUSCities"};
    CursorSlot rsCanCities{"rsCanCities"};
    CursorSlot rsCanRural{"rsCanRural"};
    CursorSlot rsZipList{"rsZipList"};
    CursorSlot rsSvcCtrs{"rsSvcCtrs"};
    CursorSlot rsZipArbs{"rsZipArbs"};
    CursorSlot rsAccessorials{"rsAccessorials"};
    CursorSlot rsPRDelvyZones{"rsPRDelvyZones"};
    CursorSlot rsPRCharges{"rsPRCharges"};
    CursorSlot rsAKZones{"rsAKZones"};
    CursorSlot rsAKZones2{"rsAKZones2"};
    CursorSlot rsAKRates{"rsAKRates"};
    CursorSlot rsAKAirRates{"rsAKAirRates"};
    CursorSlot rsHIZones{"rsHIZones"};
    CursorSlot rsHIZones2{"rsHIZones2"};
    CursorSlot rsHIRates{"rsHIRates"};
    CursorSlot rsBLParties{"rsBLParties"};
    CursorSlot rsCommodities{"rsCommodities"};
    CursorSlot rsBills{"rsBills"};
    CursorSlot rsBLNotes{"rsBLNotes"};
    CursorSlot rsBLDetail{"rsBLDetail"};
    CursorSlot rsHCDRS235{"rsHCDRS235"};
    CursorSlot rsConfig{"rsConfig"};
    CursorSlot rsAtlantaDiscZips{"rsAtlantaDiscZips"};
    CursorSlot rsIndPts{"rsIndPts"};

    // Scratch cursors, opened by the windows that fill them.
    CursorSlot rsCanadaRateSheet{"rsCanadaRateSheet"};
    CursorSlot rsPonyOut{"rsPonyOut"};

    MatrixFile pqgrd;
    MatrixFile pqlns;
    MatrixFile pqmap;
    // The grid files and the transit-day matrix, read once each: the
    // tariff's binary files do not change while it is open.
    FileCache binaryFiles;

    // The tariff rows every rating reads, each table read when first
    // needed; throws DbError when start-up stopped before they were opened.
    TariffTables& rows() const;
    std::unique_ptr<TariffTables> tables;
    // The discount rows of the pricing keys rated, each field checked: the
    // break discounts, and the floor apart (it is read only for some keys).
    KeptRows discountRows{"SELECT * FROM discounts"};
    KeptRows discountFloors{"SELECT * FROM discounts"};
    // Whether a code is a shipping location: one field when it is.
    KeptRows shipZips{"SELECT * FROM shipzips"};
    // The FAK profile of a location, ship direction and region, when it has
    // one.
    KeptRows fakProfiles{"SELECT * FROM faktable"};
    // The settings, the accessorial services and the offshore zones and
    // rates, held while unchanged.
    ConfigRows config;
    AccessorialRows accessorials;
    OffshoreRows offshore;
};

// Opens the user's database (copied from the shipped one on first start),
// the 35 cursors in order, then the three matrices. A failure stops at that
// step with what was opened so far left open, and throws DbError naming
// what is missing.
void OpenTariffDatabase(AppState& state);
// Closes the scratch and table cursors (last opened first), the database
// and the matrices. Safe after a failed or partial open.
void CloseTariffDatabase(AppState& state);

}  // namespace tw
