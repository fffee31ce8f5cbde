/*
 * Turns a stored bill and its parties into a flat list of form fields, each with its name on the
 * form, its value and a phrase saying what it shows. The bill's lines come in as table rows from
 * MakePrintLineRow, while the totals are summed from the bill itself. UnprintableFieldMessage then
 * goes through the finished list and uses the phrase to tell the user which text to change.
 */
#include "billoflading/BLPrintFields.h"

#include "billoflading/FormTextLayout.h"
#include "billoflading/PrintableText.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"

namespace tw {

PrintLineRow MakePrintLineRow(const BillLine& line, const CommodityRecord& commodity) {
    // BillFormFields reads these cells by position, 0 to 5, so the order here and the indexes
    // there must change together.
    return {line.Quantity,         commodity.isHazardous() ? "X" : " ",
            commodity.Description, commodity.Nmfc,
            commodity.Class,       line.Weight};
}

std::string CityStateZip(const PartyRecord& party) {
    // Only the city is trimmed: "Reno  ", "NV" and "89501" give "Reno, NV  89501".
    return trimBlanks(party.City) + ", " + party.State + "  " + party.Zip;
}

double PartyLineRoom() {
    return kPartyFieldWidth - 2 * kFormTextMargin;
}

double PartyCityRoom(int zipLength) {
    // These are the separators CityStateZip writes, so a change there must be made here too. State
    // and ZIP are reckoned at the widest character: a ZIP of 5 sets aside 7 such widths, and the
    // city gets what is left.
    const double between = HelveticaWidth(std::string(", ") + "  ", kSmallestFormText);
    return PartyLineRoom() - between - (2 + zipLength) * WidestCharacterWidth(kSmallestFormText);
}

std::string WholeTotal(const std::vector<BillLine>& lines, std::string BillLine::*column) {
    double total = 0;
    // Fractions are added before the one rounding: "1.5" and "1.25" make 2.75 and print as 3,
    // while a total of 2.5 prints as 2.
    for (const BillLine& line : lines) total += LeadingNumber(line.*column);
    return std::to_string(RoundHalfEven(total));
}

std::vector<FormField> BillFormFields(const BillRecord& bill, const PartyRecord& shipper,
                                      const PartyRecord& consignee, const PartyRecord* billTo,
                                      const PrintLineTable& lines) {
    std::vector<FormField> fields = {
        {"Date", bill.Date, "the bill's date"},
        {"SN#", bill.BLNumber, "the bill's number"},
        {"ProNumber", bill.ProNumber, "the PRO number"},
        {"PO#", bill.PONbr, "the P.O. number"},
    };
    auto party = [&fields](const char* prefix, const char* role, const PartyRecord& p) {
        const std::string name(prefix);
        const std::string whose = std::string("the ") + role + "'s ";
        fields.push_back({name + "Name", p.Name, whose + "name"});
        fields.push_back({name + "Address", p.Address, whose + "address"});
        fields.push_back({name + "CityStateZip", CityStateZip(p), whose + "city, state and ZIP"});
    };
    party("Shp", "shipper", shipper);
    party("Con", "consignee", consignee);
    // Without a bill-to party or instructions, their fields are left out of the list rather than
    // added empty.
    if (billTo != nullptr) party("Bill", "bill-to party", *billTo);
    if (bill.Instructions)
        fields.push_back({"SpecialInstructions", *bill.Instructions, "the special instructions"});
    // Both totals run over all the bill's lines, so a line with no row on the form still counts.
    fields.push_back(
        {"TotalUnits", WholeTotal(bill.Lines, &BillLine::Quantity), "the total of the pieces"});
    fields.push_back(
        {"TotalWeight", WholeTotal(bill.Lines, &BillLine::Weight), "the total weight"});
    for (int line = 1; line <= kFormLines; ++line) {
        const std::string n = std::to_string(line);
        const std::string ofLine = " of line " + n;
        const std::string ofCommodity = " of the commodity on line " + n;
        // Form fields count from 1 and table rows from 0, so "Units1" takes its value from row 0.
        const PrintLineRow& row = lines[static_cast<std::size_t>(line - 1)];
        fields.push_back({"Units" + n, row[0], "the quantity" + ofLine});
        fields.push_back({"HazMat" + n, row[1], "the hazardous mark" + ofLine});
        fields.push_back({"Description" + n + "-1", row[2], "the description" + ofCommodity});
        fields.push_back({"NMFC" + n, row[3], "the NMFC number" + ofCommodity});
        fields.push_back({"Class" + n, row[4], "the class" + ofCommodity});
        fields.push_back({"Weight" + n, row[5], "the weight" + ofLine});
    }
    return fields;
}

std::optional<std::string> UnprintableFieldMessage(const std::vector<FormField>& fields) {
    // Stops at the first bad field, so the order in which BillFormFields adds them decides which
    // one is named.
    for (const FormField& field : fields) {
        if (const auto character = UnprintableCharacter(field.value))
            return "The character \"" + *character + "\" in " + field.shows +
                   " cannot be printed on a bill of lading.  Please type another in its place, "
                   "then print the bill again.";
    }
    return std::nullopt;
}

}  // namespace tw
