// The bill window's Rate, Print and Config commands: the stored bill shown
// rated into the quote window, printed through the PDF form (with its rated
// quote when the settings ask), and the print settings window.

#include <QComboBox>

#include "billoflading/BLPrint.h"
#include "billoflading/RateBL.h"
#include "billoflading/windows/frmBL.h"
#include "billoflading/windows/frmBLConfig.h"
#include "engine/AppState.h"
#include "engine/RatingStateRestore.h"
#include "engine/windows/WindowPrompter.h"
#include "platform/widgets/DialogSeam.h"
#include "quotes/QuoteContext.h"
#include "quotes/QuoteSheet.h"
#include "quotes/windows/QuotePrinting.h"
#include "quotes/windows/QuoteWindows.h"

namespace tw {

namespace {

// Written bills open in the desktop's viewer through the dialog seam.
class SeamDocumentOpener : public DocumentOpener {
public:
    explicit SeamDocumentOpener(DialogSeam& dialogs) : m_dialogs(dialogs) {}
    bool OpenDocument(const std::string& path) override {
        return m_dialogs.openDocument(QString::fromStdString(path));
    }

private:
    DialogSeam& m_dialogs;
};

// A bill's quote prints as the quote window prints it.
class WindowQuotePrinter : public QuotePrinter {
public:
    WindowQuotePrinter(DialogSeam& dialogs, QWidget* parent)
        : m_dialogs(dialogs), m_parent(parent) {}
    void PrintQuote(const QuoteSheet& sheet) override {
        tw::PrintQuote(sheet, m_dialogs, m_parent);
    }

private:
    DialogSeam& m_dialogs;
    QWidget* m_parent;
};

}  // namespace

void frmBL::mlblRate_Click() {
    guarded([this] {
        const RatingStateRestore mainWindowShipment(m_state);
        BillOfLadingState& bl = m_state.billOfLading;
        bl.PrintingBill = false;
        bl.KeepLines = true;
        WindowPrompter prompter(m_state, m_dialogs, this);
        ShipmentEntries entries;
        QuoteSheet unused;
        QuoteWindows windows(m_state, entries, prompter, m_dialogs, this);
        windows.discountProfiles = openDiscountProfiles;
        BillRatingCall call{prompter, windows, entries, unused, printSwitches.boolSpecialDiscount};
        const bool rated =
            RateBL(m_state, kRateAndShow, cmbBillNbr->currentText().toStdString(), call);
        bl.KeepLines = false;
        if (!rated) cmbBillNbr->setFocus(Qt::OtherFocusReason);
    });
}

void frmBL::mlblPrint_Click() {
    guarded([this] {
        const RatingStateRestore mainWindowShipment(m_state);
        WindowPrompter prompter(m_state, m_dialogs, this);
        SeamDocumentOpener opener(m_dialogs);
        ShipmentEntries entries;
        QuoteWindows quoteHost(m_state, entries, prompter, m_dialogs, this);
        quoteHost.discountProfiles = openDiscountProfiles;
        WindowQuotePrinter printer(m_dialogs, this);
        PrintBillCopies(m_state, cmbBillNbr->currentText().toStdString(), printSwitches,
                        BillPrintServices{prompter, opener, quoteHost, printer});
    });
}

void frmBL::mlblConfig_Click() {
    guarded([this] {
        WindowPrompter prompter(m_state, m_dialogs, this);
        {
            frmBLConfig window(m_state, m_dialogs, prompter, printSwitches, this);
            m_dialogs.exec(window);
        }
        focusAfterTool();
    });
}

}  // namespace tw
