/*
 * Checks a party's texts in a fixed order, stopping at the first failure, and looks postal codes
 * up in the city tables. The tests that need no database run first, then the code lookup, then the
 * search for another party of the same name. The lookup can also be called alone, and
 * PartyZipRefusal gives both uses the same message.
 */
#include "billoflading/PartyChecks.h"

#include "billoflading/BillSql.h"
#include "billoflading/PartyStore.h"
#include "billoflading/PrintableText.h"
#include "engine/PostalCode.h"
#include "platform/db/Database.h"

namespace tw {

namespace {

// Table and column names are built into the SQL, while the code is bound as a parameter. When
// several rows carry the code, the one with the lowest rowid answers.
std::optional<std::string> firstColumn(Database& db, const char* table, const char* column,
                                       const std::string& code) {
    const auto found = billsql::FirstValue(
        db,
        "SELECT " + billsql::Column(table, column) + " FROM " + billsql::Table(table) + " WHERE " +
            billsql::Column(table, "zip") + " = ? ORDER BY rowid LIMIT 1",
        {code});
    if (!found) return std::nullopt;
    return valueText(*found);
}

BillRefusal error(const char* message, const char* focus) {
    return {message, "Error", focus, false};
}

}  // namespace

std::optional<std::string> LookupPartyZip(Database& db, std::string_view typed) {
    const std::string code = CanonicalPostalCode(typed);
    if (code.empty()) return std::nullopt;
    // An all-digit code is sought in us_cities alone and never falls through to the Canadian
    // tables.
    if (IsNumericCode(code)) return firstColumn(db, "us_cities", "state", code);
    // The rural table is asked first, so its province wins when both tables know the code. K1A0B1
    // is sought whole here, and then as K1A0 in can_cities.
    if (auto rural = firstColumn(db, "can_rural", "Province", code)) return rural;
    return firstColumn(db, "can_cities", "Province", leftText(code, 4));
}

BillRefusal PartyZipRefusal() {
    return {"This is not a legal ZIP or Postal code.", "Data entry error", "txtZip", false};
}

std::optional<BillRefusal> ValidateParty(Database& db, const PartyEntry& e) {
    if (e.name.empty()) return error("Every B/L party must have a name.", "cmbName");
    if (e.address.empty()) return error("Every B/L party must have an address.", "txtAddress");
    if (e.city.empty()) return error("Every address must Include a city name.", "txtCity");
    if (!e.shipper && !e.consignee && !e.billTo)
        return error("Every B/L party must have a role.  Please choose one or more of the roles.",
                     "chkShipper");
    // Only whether the code is found matters here; the state or province itself is dropped.
    if (!LookupPartyZip(db, e.zip)) return PartyZipRefusal();
    // The message names the party as the list shows it.
    if (const auto other = OtherPartyOfSameName(db, e.name, e.key))
        return NameOnFileRefusal("A B/L party named " + other->Name, "this party another name");
    // The boxes are tested in this order, so a bad character in the name is reported before one in
    // the address or city.
    for (const auto& [text, box] :
         {std::pair{&e.name, "cmbName"}, {&e.address, "txtAddress"}, {&e.city, "txtCity"}}) {
        if (auto refusal = UnprintableRefusal(*text, "Error", box)) return refusal;
    }
    return std::nullopt;
}

}  // namespace tw
