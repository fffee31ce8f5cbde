/*
 * Runs the quote window and the C.O.D. dialog as modal stack objects and reads their results once
 * exec has returned.
 */
#include "quotes/windows/QuoteWindows.h"

#include "engine/AppPaths.h"
#include "engine/Linehaul.h"
#include "platform/widgets/DialogSeam.h"
#include "quotes/QuoteBuilder.h"
#include "quotes/windows/QuoteToolCommands.h"
#include "quotes/windows/frmCOD.h"
#include "quotes/windows/frmQPO.h"

namespace tw {

QuoteOutcome QuoteWindows::ShowQuoteWindow(QuoteSheet& sheet) {
    frmQPO window(m_state, sheet, m_prompter, m_dialogs, m_owner);
    window.setObjectName("frmQPO");
    // A discount change runs this while the quote window is still open: the line haul is computed
    // first, then the same sheet is rebuilt from it.
    ConnectQuoteTools(window, m_state, sheet, m_prompter, m_dialogs, [this, &sheet] {
        ComputeLinehaul(m_state, 0);
        QuoteContext q{m_state, sheet, m_entries, m_prompter, *this};
        ShowQuote(q, 0);
    });
    if (onQuoteWindow) onQuoteWindow(window);
    m_dialogs.exec(window);
    return window.outcome();
}

float QuoteWindows::AskCodAmount(std::optional<float> lastAmount) {
    frmCOD dialog(QString::fromStdString(AppPath(m_state)), m_owner);
    // Without an earlier amount the box stays as the dialog made it.
    if (lastAmount) dialog.offerAmount(*lastAmount);
    m_dialogs.exec(dialog);
    return dialog.amount();
}

void QuoteWindows::ShowDiscountProfiles() {
    if (discountProfiles) discountProfiles(m_state, m_dialogs, m_owner);
}

}  // namespace tw
