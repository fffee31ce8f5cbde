#include "billoflading/BLPrint.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "billoflading/BLConfig.h"
#include "billoflading/BLPrintFields.h"
#include "billoflading/BillOnFile.h"
#include "billoflading/OutputFiles.h"
#include "billoflading/PdfForm.h"
#include "billoflading/RateBL.h"
#include "engine/AppState.h"
#include "engine/Settings.h"
#include "quotes/QuoteContext.h"
#include "quotes/QuoteSheet.h"

namespace tw {

namespace {

// The bill's lines into the line table, rows 0 to 4 cleared first; a line
// past the table's six rows is left off.
void fillPrintLines(AppState& state, Database& db, const BillRecord& bill) {
    PrintLineTable& table = state.billOfLading.PrintLines;
    for (int row = 0; row < kFormLines; ++row) table[static_cast<std::size_t>(row)] = {};
    std::size_t row = 0;
    for (const BillLine& line : bill.Lines) {
        if (row == table.size()) break;
        table[row++] = MakePrintLineRow(line, RequireCommodity(db, line.CommodityID, bill));
    }
}

}  // namespace

bool PrintBL(AppState& state, const std::string& billNumber, BLPrintSwitches& switches,
             Prompter& prompter, DocumentOpener& opener, int copies) {
    try {
        Database& db = *state.db().dbTariff;
        const BillRecord bill = RequireBill(db, billNumber);
        fillPrintLines(state, db, bill);
        switches.boolPrintRates = IsYes(GetConfigValue(state, kBLPrintRates, "no"));
        const PartyRecord shipper = RequireParty(db, bill.ShipperID, "shipper", bill);
        const PartyRecord consignee = RequireParty(db, bill.ConsigneeID, "consignee", bill);
        std::optional<PartyRecord> billTo;
        if (bill.hasBillTo()) billTo = RequireParty(db, bill.BillToID, "bill-to party", bill);

        const std::vector<FormField> fields = BillFormFields(
            bill, shipper, consignee, billTo ? &*billTo : nullptr, state.billOfLading.PrintLines);
        // The form would show such a character as "?": the bill would print
        // something other than what is stored, so it is not printed.
        if (const auto refusal = UnprintableFieldMessage(fields)) {
            prompter.ShowMessage(*refusal, kStyleOk, "Error");
            return false;
        }
        const std::string folder = PreparedOutputFolder(state.paths);
        PdfForm form(AppPath(state) + kFrontTemplate);
        for (const FormField& field : fields) form.setField(field.name, field.value);
        switches.blnPrintBack = IsYes(GetConfigValue(state, kBLPrintBack, "no"));
        const std::string output = folder + kFrontOutput;
        form.writeCopies(output, copies,
                         switches.blnPrintBack ? AppPath(state) + kBackTemplate : std::string());
        // A missing viewer is no failed print: the file is there to be
        // opened and printed by hand.
        if (!opener.OpenDocument(output))
            prompter.ShowMessage("The bill of lading was written to " + output +
                                     ", but no viewer could be opened for it.  Open that file to "
                                     "print it.",
                                 kStyleOk, "Bill of Lading");
        return true;
    } catch (const std::exception& e) {
        prompter.ShowMessage(e.what(), kStyleOk, "Error");
        return false;
    }
}

void PrintBillCopies(AppState& state, const std::string& billNumber, BLPrintSwitches& switches,
                     const BillPrintServices& services) {
    BillOfLadingState& bl = state.billOfLading;
    bl.PrintingBill = true;
    struct EndOfPrint {
        BillOfLadingState& bl;
        ~EndOfPrint() { bl.PrintingBill = false; }
    } endOfPrint{bl};
    int copies = 0;
    try {
        copies = BLCopyCount(GetConfigValue(state, kBLCopies, "1"));
    } catch (const BLCopiesError& e) {
        services.prompter.ShowMessage(e.what(), kStyleOk, "Error");
        return;
    }
    if (copies == 0) return;
    // The copies are pages of the one file, opened once; the rated quote is
    // printed once, the printer's own dialog choosing how many.
    PrintBL(state, billNumber, switches, services.prompter, services.opener, copies);
    switches.strPrintRates = GetConfigValue(state, kBLPrintRates, "no");
    switches.boolPrintRates = IsYes(switches.strPrintRates);
    if (!switches.boolPrintRates) return;
    switches.strUseSpecial = GetConfigValue(state, kBLUseSpecialDiscount, "no");
    switches.boolSpecialDiscount = IsYes(switches.strUseSpecial);
    ShipmentEntries entries;
    QuoteSheet sheet;
    BillRatingCall call{services.prompter, services.quoteHost, entries, sheet,
                        switches.boolSpecialDiscount};
    if (RateBL(state, kRateOnly, billNumber, call)) services.quotePrinter.PrintQuote(sheet);
    for (int i = 0; i <= 10; ++i)
        state.rating.Breaks[i].DiscountPercent = state.rating.Breaks[i].RowDiscountPercent;
}

}  // namespace tw
