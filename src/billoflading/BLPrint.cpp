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

// The pages written that no viewer could show: reported once the print has
// written everything it was asked for, so a missing viewer never costs the
// back page.
std::string notOpenedMessage(const std::vector<std::string>& paths) {
    if (paths.size() == 1)
        return "The file " + paths[0] + " was written, but no viewer could be opened for it.";
    std::string names;
    for (std::size_t i = 0; i < paths.size(); ++i)
        names += (i == 0 ? "" : i + 1 == paths.size() ? " and " : ", ") + paths[i];
    return "The files " + names + " were written, but no viewer could be opened for them.";
}

}  // namespace

bool PrintBL(AppState& state, const std::string& billNumber, BLPrintSwitches& switches,
             Prompter& prompter, DocumentOpener& opener) {
    try {
        Database& db = *state.db().dbTariff;
        const BillRecord bill = RequireBill(db, billNumber);
        fillPrintLines(state, db, bill);
        switches.boolPrintRates = IsYes(GetConfigValue(state, kBLPrintRates, "no"));
        const PartyRecord shipper = RequireParty(db, bill.ShipperID, "shipper", bill);
        const PartyRecord consignee = RequireParty(db, bill.ConsigneeID, "consignee", bill);
        std::optional<PartyRecord> billTo;
        if (bill.hasBillTo()) billTo = RequireParty(db, bill.BillToID, "bill-to party", bill);

        const std::string folder = PreparedOutputFolder(state.paths);
        PdfForm form(AppPath(state) + kFrontTemplate);
        for (const FormField& field :
             BillFormFields(bill, shipper, consignee, billTo ? &*billTo : nullptr,
                            state.billOfLading.PrintLines)) {
            form.setField(field.name, field.value);
        }
        std::vector<std::string> notOpened;
        const auto open = [&](const std::string& path) {
            if (!opener.OpenDocument(path)) notOpened.push_back(path);
        };
        form.writeFirstPage(folder + kFrontOutput);
        open(folder + kFrontOutput);

        switches.blnPrintBack = IsYes(GetConfigValue(state, kBLPrintBack, "no"));
        if (switches.blnPrintBack) {
            CopyFirstPage(AppPath(state) + kBackTemplate, folder + kBackOutput);
            open(folder + kBackOutput);
        }
        if (!notOpened.empty()) throw std::runtime_error(notOpenedMessage(notOpened));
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
    const std::int64_t copies = BLCopyCount(GetConfigValue(state, kBLCopies, "1"));
    for (std::int64_t copy = 0; copy < copies; ++copy) {
        PrintBL(state, billNumber, switches, services.prompter, services.opener);
        switches.strPrintRates = GetConfigValue(state, kBLPrintRates, "no");
        switches.boolPrintRates = IsYes(switches.strPrintRates);
        if (!switches.boolPrintRates) continue;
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
}

}  // namespace tw
