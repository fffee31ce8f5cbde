#pragma once
// The windows the rating orchestrator opens from the main window: the quote
// window, the C.O.D. amount dialog and the discount profiles.

#include <functional>

#include "quotes/RateShipment.h"
#include "quotes/windows/SubsystemWindows.h"

class QWidget;

namespace tw {

struct AppState;
class DialogSeam;
class frmQPO;

class QuoteWindows : public QuoteWindowHost {
public:
    // entries: the main window's entries being rated, which a discount
    // change in the quote window rates again with.
    QuoteWindows(AppState& state, const ShipmentEntries& entries, Prompter& prompter,
                 DialogSeam& dialogs, QWidget* owner)
        : m_state(state),
          m_entries(entries),
          m_prompter(prompter),
          m_dialogs(dialogs),
          m_owner(owner) {}

    QuoteOutcome ShowQuoteWindow(QuoteSheet& sheet) override;
    float AskCodAmount(std::optional<float> lastAmount) override;
    void ShowDiscountProfiles() override;

    // Called with each quote window before it is shown, so that commands
    // built elsewhere can be connected to it.
    std::function<void(frmQPO&)> onQuoteWindow;
    // Opens the customer's discount profiles after the quote closed for
    // them; without it the Discounts command only closes the quote.
    SubsystemWindows::Opener discountProfiles;

private:
    AppState& m_state;
    const ShipmentEntries& m_entries;
    Prompter& m_prompter;
    DialogSeam& m_dialogs;
    QWidget* m_owner;
};

}  // namespace tw
