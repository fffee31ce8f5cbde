// Saving and deleting a bill whole: the Bills row, its lines and its notes
// in one transaction, so a write that fails half-way leaves the stored bill
// as it was. Parties and commodities round-trip their texts unchanged.

#include <gtest/gtest.h>

#include "BillTestDb.h"
#include "billoflading/BillStore.h"
#include "billoflading/CommodityStore.h"
#include "billoflading/PartyStore.h"
#include "platform/db/DbError.h"

namespace tw {
namespace {

using test::BillRow;
using test::BillTestDb;
using test::LineRow;

// A bill whose parties 1 and 2 and commodities 10 and 11 have no rows in the scratch database, so
// the saves below must work without them. BillToID is left unset and is expected to read back as
// 0.
BillRecord sampleBill() {
    BillRecord bill;
    bill.BLNumber = "1001";
    bill.Date = "1/15/2008";
    bill.ProNumber = "123456782";
    bill.PONbr = "PO-77";
    bill.ShipperID = 1;
    bill.ConsigneeID = 2;
    bill.Instructions = "Call before delivery.\r\nDock 4.";
    bill.Lines = {{10, "3", "75"}, {11, "", ""}};
    return bill;
}

// The table name is quoted because "BL Notes" contains a blank. count(*) gives one row even for an
// empty table, so front() has something to read.
std::int64_t count(BillTestDb& t, const std::string& table) {
    return valueInteger(t.rows("SELECT count(*) FROM \"" + table + "\"").front()[0]);
}

TEST(BillSave, NewBillIsStoredWithItsLinesAndNotes) {
    // Keys 1 and 5 leave a gap: the new key is the highest plus one, 5 + 1 = 6, not the free 2.
    BillTestDb t({BillRow(1, "900"), BillRow(5, "905")});
    const RecordKey key = SaveBill(t.db(), sampleBill(), false);
    EXPECT_EQ(key, 6);
    const auto stored = LoadBill(t.db(), key);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->BLNumber, "1001");
    EXPECT_EQ(stored->ProNumber, "123456782");
    EXPECT_EQ(stored->BillToID, 0);
    EXPECT_EQ(stored->Instructions, sampleBill().Instructions);
    ASSERT_EQ(stored->Lines.size(), 2u);
    EXPECT_EQ(stored->Lines[0].CommodityID, 10);
    EXPECT_EQ(stored->Lines[0].Weight, "75");
    EXPECT_EQ(stored->Lines[1].Quantity, "");  // a line may hold empty texts
}

TEST(BillSave, EditRewritesTheRowAndLeavesExactlyTheGivenLines) {
    BillTestDb t;
    BillRecord bill = sampleBill();
    bill.BillToID = 3;
    // This third line is stored first and then dropped by resize(2), so an edit that only updated
    // or added lines would leave three behind.
    bill.Lines.push_back({12, "1", "10"});
    bill.BLID = SaveBill(t.db(), bill, false);
    bill.Lines.resize(2);
    bill.Lines[0].Quantity = "4";
    bill.BillToID = 0;
    bill.Instructions = "";
    // An edit returns the key it was given.
    EXPECT_EQ(SaveBill(t.db(), bill, true), bill.BLID);
    const auto stored = LoadBill(t.db(), bill.BLID);
    ASSERT_EQ(stored->Lines.size(), 2u);
    EXPECT_EQ(stored->Lines[0].Quantity, "4");
    EXPECT_EQ(stored->BillToID, 0);
    // Blank instructions: the existing notes row is kept with the blank text.
    EXPECT_EQ(stored->Instructions, std::optional<std::string>(""));
    EXPECT_EQ(count(t, "Bills"), 1);
}

TEST(BillSave, BlankInstructionsAddNoNotesRowAndNullBillToReadsNone) {
    // "NULL" goes into the SQL without quotes, so the column holds a real null, not a text.
    BillTestDb t({BillRow(4, "44", 1, 2, "NULL")});
    EXPECT_EQ(LoadBill(t.db(), 4)->BillToID, 0);
    BillRecord bill = sampleBill();
    // Blanks alone count as no instructions. On a new bill that means no notes row, whereas an
    // edit keeps the row it finds.
    bill.Instructions = "   ";
    SaveBill(t.db(), bill, false);
    EXPECT_EQ(count(t, "BL Notes"), 0);
}

TEST(BillSave, AFailedLineInsertLeavesTheStoredBillAsItWas) {
    BillTestDb t;
    BillRecord bill = sampleBill();
    bill.BLID = SaveBill(t.db(), bill, false);
    // ABORT undoes only the refused INSERT and leaves an open transaction open, so the writes made
    // before it disappear only if SaveBill rolls back.
    t.exec(
        "CREATE TRIGGER refuse_line BEFORE INSERT ON BLdetail WHEN NEW.\"commodity ID\" = 99 "
        "BEGIN SELECT RAISE(ABORT, 'line refused'); END");

    BillRecord changed = bill;
    changed.Date = "2/2/2008";
    changed.Instructions = "Changed";
    // Commodity 10 passes the trigger and 99 is refused. Afterwards the old quantity 3 must be
    // read, not 9, along with the old date and notes.
    changed.Lines = {{10, "9", "225"}, {99, "1", "1"}};
    EXPECT_THROW(SaveBill(t.db(), changed, true), DbError);
    const auto stored = LoadBill(t.db(), bill.BLID);
    EXPECT_EQ(stored->Date, bill.Date);
    EXPECT_EQ(stored->Instructions, bill.Instructions);
    ASSERT_EQ(stored->Lines.size(), 2u);
    EXPECT_EQ(stored->Lines[0].Quantity, "3");

    // The same failure on a new bill: both counts stay at 1, the bill saved first.
    BillRecord fresh = sampleBill();
    fresh.BLNumber = "1002";
    fresh.Lines = {{99, "1", "1"}};
    EXPECT_THROW(SaveBill(t.db(), fresh, false), DbError);
    EXPECT_EQ(count(t, "Bills"), 1);
    EXPECT_EQ(count(t, "BL Notes"), 1);
    // The database is usable afterwards: no transaction was left open.
    fresh.Lines = {{10, "1", "25"}};
    // The failed save used up no key, so the next one is still the stored bill's plus one.
    EXPECT_EQ(SaveBill(t.db(), fresh, false), bill.BLID + 1);
}

TEST(BillSave, EditOfABillNoLongerOnFileIsRefused) {
    BillTestDb t;
    BillRecord bill = sampleBill();
    bill.BLID = 12;
    // An edit never falls back to inserting: key 12 is not on file, so the save throws and leaves
    // no lines without a bill.
    EXPECT_THROW(SaveBill(t.db(), bill, true), DbError);
    EXPECT_EQ(count(t, "BLdetail"), 0);
}

TEST(BillDelete, RemovesTheBillItsLinesAndItsNotesOnly) {
    // Both bills have a line for commodity 4, so deleting by anything but the bill key would also
    // take bill 2's line.
    BillTestDb t({BillRow(1, "1001"), BillRow(2, "1002"), LineRow(1, 4), LineRow(1, 5),
                  LineRow(2, 4), "INSERT INTO \"BL Notes\" VALUES (1, 'x')",
                  "INSERT INTO \"BL Notes\" VALUES (2, 'y')"});
    DeleteBill(t.db(), 1);
    EXPECT_FALSE(LoadBill(t.db(), 1).has_value());
    EXPECT_EQ(count(t, "BLdetail"), 1);
    EXPECT_EQ(count(t, "BL Notes"), 1);
    EXPECT_EQ(FirstBillKey(t.db()), std::optional<RecordKey>(2));
}

TEST(PartyAndCommodityRows, TextsRoundTripUnchanged) {
    BillTestDb t;
    // The apostrophe, accents and outer blanks must all survive: texts are neither trimmed nor
    // altered on the way in or out. Key 0 is replaced by the one SaveParty returns, 1 in an empty
    // table.
    PartyRecord party{0, "O'Brien & Fils, Québec", " 12 Rue d'Été ", "Montréal ", "QC", "H2X1Y4",
                      6};
    party.PartyID = SaveParty(t.db(), party, false);
    EXPECT_EQ(party.PartyID, 1);
    const auto read = LoadParty(t.db(), party.PartyID);
    EXPECT_EQ(read->Name, party.Name);
    EXPECT_EQ(read->Address, party.Address);
    EXPECT_EQ(read->City, party.City);
    EXPECT_EQ(read->Role, 6);
    party.Name = "Renamed";
    // The edit renames the party under its key, so the new name is found at 1.
    SaveParty(t.db(), party, true);
    EXPECT_EQ(FindPartyID(t.db(), "Renamed"), 1);
    DeleteParty(t.db(), 1);
    EXPECT_FALSE(LoadParty(t.db(), 1).has_value());

    CommodityRecord c{0, "Crème brûlée (frozen)", "NMFC 1234-5", "77.5", 25, 1};
    c.CommodityID = SaveCommodity(t.db(), c, false);
    const auto stored = LoadCommodity(t.db(), c.CommodityID);
    EXPECT_EQ(stored->Description, c.Description);
    EXPECT_EQ(stored->Class, "77.5");
    EXPECT_EQ(stored->Weight, 25);
    EXPECT_TRUE(stored->isHazardous());

    BillRecord bill = sampleBill();
    // The nine characters put in replace nine x's, so the text stays at 255 characters, but é
    // takes two bytes in UTF-8, making 256 bytes. A limit counted in bytes would cut it.
    bill.Instructions = std::string(255, 'x').replace(0, 9, "Don't ét ");
    bill.BLID = SaveBill(t.db(), bill, false);
    EXPECT_EQ(LoadBill(t.db(), bill.BLID)->Instructions, bill.Instructions);
}

}  // namespace
}  // namespace tw
