/*
 * Reads, saves and deletes a bill across its three tables: the bill row, its commodity lines and
 * its notes row, joined by "BL ID". SaveBill settles the key, writes the bill row, then the notes
 * and lines under that key, and commits last. LoadBill puts the same parts back into one
 * BillRecord. Saving and deleting each run inside one SaveTransaction, so a new write step belongs
 * before its commit.
 */
#include "billoflading/BillStore.h"

#include "billoflading/BillSql.h"
#include "billoflading/SaveTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/numtext/TextParts.h"

namespace tw {

using billsql::Column;
using billsql::Table;

namespace {

constexpr const char* kBills = "Bills";
constexpr const char* kDetail = "BLdetail";
constexpr const char* kNotes = "BL Notes";

// The order is relied on in three places: UpdateRow takes the first column as the key, SaveBill
// lists its values in this order, and LoadBill reads columns 0 to 7 by position.
const billsql::ColumnNames kBillFields = {"BL ID", "BL number",  "Date",         "PRO Number",
                                          "PONbr", "Shipper ID", "Consignee ID", "Bill To ID"};

std::string billColumns() {
    return billsql::ColumnList(kBills, kBillFields);
}

void writeLines(Database& db, RecordKey key, const std::vector<BillLine>& lines) {
    // The lines are replaced as a whole, so an edit that drops or reorders lines leaves no old row
    // behind. They are inserted in the bill's order, and LoadBill reads them back by rowid.
    billsql::DeleteRows(db, kDetail, "BL ID", key);
    for (const BillLine& line : lines)
        billsql::InsertRow(db, kDetail, {"BL ID", "commodity ID", "Quantity", "Weight"},
                           {key, line.CommodityID, line.Quantity, line.Weight});
}

void writeNotes(Database& db, RecordKey key, const std::optional<std::string>& instructions) {
    const std::string text = instructions.value_or(std::string());
    const std::string update = "UPDATE " + Table(kNotes) + " SET " +
                               Column(kNotes, "Instructions") + " = ? WHERE " +
                               Column(kNotes, "BL ID") + " = ?";
    // The update runs first and its row count tells whether a notes row exists. An existing row is
    // kept and blanked when the instructions are cleared; a bill without a row gets one only for
    // text that is not blank.
    const int changed = db.execute(update, {text, key});
    if (changed == 0 && !isBlank(text))
        billsql::InsertRow(db, kNotes, {"BL ID", "Instructions"}, {key, text});
}

}  // namespace

RecordKey FindBLID(Database& db, const std::string& billNumber) {
    return billsql::FindKeyByName(db, kBills, "BL ID", "BL number", billNumber);
}

RecordKey NextBLID(Database& db) {
    return billsql::NextKey(db, kBills, "BL ID");
}

std::optional<BillRecord> LoadBill(Database& db, RecordKey key) {
    const auto rows = db.query("SELECT " + billColumns() + " FROM " + Table(kBills) + " WHERE " +
                                   Column(kBills, "BL ID") + " = ? ORDER BY rowid LIMIT 1",
                               {key});
    if (rows.empty()) return std::nullopt;
    const auto& r = rows.front();
    BillRecord bill;
    bill.BLID = valueInteger(r[0]);
    bill.BLNumber = valueText(r[1]);
    bill.Date = valueText(r[2]);
    bill.ProNumber = valueText(r[3]);
    bill.PONbr = valueText(r[4]);
    bill.ShipperID = valueInteger(r[5]);
    bill.ConsigneeID = valueInteger(r[6]);
    bill.BillToID = valueInteger(r[7]);  // NULL reads 0: no bill-to party

    const auto notes =
        db.query("SELECT " + Column(kNotes, "Instructions") + " FROM " + Table(kNotes) + " WHERE " +
                     Column(kNotes, "BL ID") + " = ? ORDER BY rowid LIMIT 1",
                 {key});
    // Instructions stays unset without a notes row, but holds an empty text when the row was
    // blanked. The printed form's fields depend on that difference.
    if (!notes.empty()) bill.Instructions = valueText(notes.front()[0]);

    const auto lines =
        db.query("SELECT " + Column(kDetail, "commodity ID") + ", " + Column(kDetail, "Quantity") +
                     ", " + Column(kDetail, "Weight") + " FROM " + Table(kDetail) + " WHERE " +
                     Column(kDetail, "BL ID") + " = ? ORDER BY rowid",
                 {key});
    for (const auto& line : lines)
        bill.Lines.push_back({valueInteger(line[0]), valueText(line[1]), valueText(line[2])});
    return bill;
}

std::vector<std::string> BillNumbersInKeyOrder(Database& db) {
    std::vector<std::string> numbers;
    const std::string key = Column(kBills, "BL ID");
    for (const auto& row : db.query("SELECT " + Column(kBills, "BL number") + " FROM " +
                                    Table(kBills) + " ORDER BY " + key + ", rowid"))
        numbers.push_back(valueText(row[0]));
    return numbers;
}

// The lowest key on file, or none when there are no bills.
std::optional<RecordKey> FirstBillKey(Database& db) {
    const std::string key = Column(kBills, "BL ID");
    const auto first = billsql::FirstValue(
        db, "SELECT " + key + " FROM " + Table(kBills) + " ORDER BY " + key + ", rowid LIMIT 1",
        {});
    if (!first) return std::nullopt;
    return valueInteger(*first);
}

RecordKey SaveBill(Database& db, const BillRecord& bill, bool isEdit) {
    SaveTransaction transaction(db);
    // The new key is taken inside the transaction, next to the insert that uses it. For a new bill
    // the record's own BLID is ignored; the caller learns the key from the return value.
    const RecordKey key = isEdit ? bill.BLID : NextBLID(db);
    // No bill-to party is written as 0, not NULL; LoadBill reads both as 0.
    const std::vector<Value> fields = {key,        bill.BLNumber,  bill.Date,        bill.ProNumber,
                                       bill.PONbr, bill.ShipperID, bill.ConsigneeID, bill.BillToID};
    if (!isEdit) {
        billsql::InsertRow(db, kBills, kBillFields, fields);
    } else if (billsql::UpdateRow(db, kBills, kBillFields, fields) == 0) {
        // No row changed means the bill's key is gone. Throwing here comes before any notes or
        // lines are written, which would otherwise belong to no bill.
        throw DbError(kErrNoCurrentRecord, "The bill " + bill.BLNumber + " is no longer on file");
    }
    writeNotes(db, key, bill.Instructions);
    writeLines(db, key, bill.Lines);
    transaction.commit();
    return key;
}

void DeleteBill(Database& db, RecordKey key) {
    SaveTransaction transaction(db);
    // The bill row goes last, so its lines and notes never outlive it between steps. A key that is
    // not on file deletes nothing and raises no error here.
    for (const char* table : {kDetail, kNotes, kBills})
        billsql::DeleteRows(db, table, "BL ID", key);
    transaction.commit();
}

}  // namespace tw
