#include "billoflading/BLPrintFields.h"

#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"

namespace tw {

PrintLineRow MakePrintLineRow(const BillLine& line, const CommodityRecord& commodity) {
    return {line.Quantity,         commodity.isHazardous() ? "X" : " ",
            commodity.Description, commodity.Nmfc,
            commodity.Class,       line.Weight};
}

std::string CityStateZip(const PartyRecord& party) {
    return trimBlanks(party.City) + ", " + party.State + "  " + party.Zip;
}

std::string WholeTotal(const std::vector<BillLine>& lines, std::string BillLine::*column) {
    double total = 0;
    for (const BillLine& line : lines) total += LeadingNumber(line.*column);
    return std::to_string(RoundHalfEven(total));
}

std::vector<FormField> BillFormFields(const BillRecord& bill, const PartyRecord& shipper,
                                      const PartyRecord& consignee, const PartyRecord* billTo,
                                      const PrintLineTable& lines) {
    std::vector<FormField> fields = {
        {"Date", bill.Date},
        {"SN#", bill.BLNumber},
        {"ProNumber", bill.ProNumber},
        {"PO#", bill.PONbr},
    };
    auto party = [&fields](const char* prefix, const PartyRecord& p) {
        const std::string name(prefix);
        fields.push_back({name + "Name", p.Name});
        fields.push_back({name + "Address", p.Address});
        fields.push_back({name + "CityStateZip", CityStateZip(p)});
    };
    party("Shp", shipper);
    party("Con", consignee);
    if (billTo != nullptr) party("Bill", *billTo);
    if (bill.Instructions) fields.push_back({"SpecialInstructions", *bill.Instructions});
    fields.push_back({"TotalUnits", WholeTotal(bill.Lines, &BillLine::Quantity)});
    fields.push_back({"TotalWeight", WholeTotal(bill.Lines, &BillLine::Weight)});
    for (int line = 1; line <= kFormLines; ++line) {
        const std::string n = std::to_string(line);
        const PrintLineRow& row = lines[static_cast<std::size_t>(line - 1)];
        fields.push_back({"Units" + n, row[0]});
        fields.push_back({"HazMat" + n, row[1]});
        fields.push_back({"Description" + n + "-1", row[2]});
        fields.push_back({"NMFC" + n, row[3]});
        fields.push_back({"Class" + n, row[4]});
        fields.push_back({"Weight" + n, row[5]});
    }
    return fields;
}

}  // namespace tw
