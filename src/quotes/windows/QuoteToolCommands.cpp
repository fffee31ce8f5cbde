/*
 * Connects four request signals of the quote window to the dialogs and the printing that answer
 * them. Everything but the re-rating callback is captured by reference, so the state, sheet,
 * prompter and dialogs must outlive the window. The window is also the context object of each
 * connection, so the connections end with it.
 */
#include "quotes/windows/QuoteToolCommands.h"

#include <exception>

#include "engine/Prompter.h"
#include "platform/widgets/DialogSeam.h"
#include "quotes/DiscountChange.h"
#include "quotes/QuoteSheet.h"
#include "quotes/windows/QuotePrinting.h"
#include "quotes/windows/frmCdnRate.h"
#include "quotes/windows/frmChgDisc.h"
#include "quotes/windows/frmQPO.h"
#include "quotes/windows/frmRateTable.h"

namespace tw {

void ConnectQuoteTools(frmQPO& window, AppState& state, QuoteSheet& sheet, Prompter& prompter,
                       DialogSeam& dialogs, std::function<void()> reRateQuote) {
    QObject::connect(&window, &frmQPO::discountChangeRequested, &window,
                     [&window, &state, &sheet, &prompter, &dialogs, reRateQuote] {
                         frmChgDisc dialog(state, &window);
                         // Closed without Done: everything stays as it was.
                         if (dialogs.exec(dialog) != QDialog::Accepted) return;
                         // Stored in the sheet before the re-rating, which is given this same
                         // text.
                         sheet.discountText = dialog.typedDiscount().toStdString();
                         try {
                             ApplyQuoteDiscount(state, prompter, sheet.discountText, reRateQuote);
                         } catch (const std::exception& e) {
                             // Broken tariff data stops the re-rating, never the program.
                             prompter.ShowMessage(e.what(), kStyleOk, "Error");
                         }
                         // Reached after a failed re-rating too, since the exception ends in the
                         // catch above; the window then shows whatever the sheet holds by that
                         // time.
                         window.refresh();
                     });
    QObject::connect(&window, &frmQPO::exchangeRateRequested, &window, [&window, &state, &dialogs] {
        frmCdnRate dialog(state, dialogs, &window);
        dialogs.exec(dialog);
    });
    QObject::connect(&window, &frmQPO::rateTableRequested, &window, [&window, &state, &dialogs] {
        frmRateTable table(state, &window);
        dialogs.exec(table);
    });
    QObject::connect(&window, &frmQPO::printRequested, &window,
                     [&window, &sheet, &dialogs] { PrintQuote(sheet, dialogs, &window); });
}

}  // namespace tw
