#pragma once
// What a printed bill of lading shows in each field of its form: the bill's
// header, its three parties and its instructions, and five commodity lines
// from the line table.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "billoflading/BillRecords.h"

namespace tw {

inline constexpr int kPrintLineRows = 6;  // rows 0-5; the form shows 0-4
inline constexpr int kPrintLineColumns =
    6;  // quantity, hazard mark, description, NMFC, class, weight
inline constexpr int kFormLines = 5;
using PrintLineRow = std::array<std::string, kPrintLineColumns>;
// BillOfLadingState.PrintLines.
using PrintLineTable = std::array<PrintLineRow, kPrintLineRows>;

// A row of the line table: the line's quantity, "X" for a hazardous
// commodity (else one blank), the commodity's description, NMFC number and
// class, and the line's total weight.
PrintLineRow MakePrintLineRow(const BillLine& line, const CommodityRecord& commodity);

// "City, ST  ZIP": the city without the blanks around it, a comma and a
// blank, the state, two blanks, the ZIP or postal code.
std::string CityStateZip(const PartyRecord& party);

// A party's boxes on the form (name, address, "City, ST  ZIP") are one line
// of this width, in points, on the shipped form.
inline constexpr double kPartyFieldWidth = 202;

// The room a party's name or address has on its line of the form: the width
// inside the box's margins. A text prints whole there when it is no wider
// at the smallest size (HelveticaWidth at kSmallestFormText).
double PartyLineRoom();
// The room the party's city has on its line, whatever follows it: ", ", a
// state of two characters, two blanks and a code as long as the ZIP box
// takes, each of their characters as wide as the widest.
double PartyCityRoom(int zipLength);

// The sum of a column of the bill's lines (the pieces or the weights), as a
// whole number: the quantities and weights are whole numbers as typed.
std::string WholeTotal(const std::vector<BillLine>& lines, std::string BillLine::*column);

struct FormField {
    std::string name;
    std::string value;
    std::string shows;  // what the value is, in the clerk's words: "the shipper's name"
};

// The fields to set, in the order they are set: "Date", "SN#", "ProNumber",
// "PO#", the shipper's and consignee's name, address and city line, the
// bill-to party's only when the bill has one, "SpecialInstructions" only when
// the bill has a notes row, "TotalUnits" and "TotalWeight" (the totals of
// all the bill's lines), then for lines 1 to 5 "Units", "HazMat",
// "Description<n>-1", "NMFC", "Class" and "Weight" from rows 0 to 4 (a line
// the bill lacks gets empty texts).
std::vector<FormField> BillFormFields(const BillRecord& bill, const PartyRecord& shipper,
                                      const PartyRecord& consignee, const PartyRecord* billTo,
                                      const PrintLineTable& lines);

// The message of the first field whose value holds a character the printed
// form cannot show (a text stored before the windows refused such
// characters, or carried over from an earlier edition), naming the
// character and the field as a Save names them; none when every value
// prints.
std::optional<std::string> UnprintableFieldMessage(const std::vector<FormField>& fields);

}  // namespace tw
