/*
 * Opens each reference window modally and returns to the caller when it has closed. The tariff,
 * help and about windows go through openWindow, which turns a failed construction into a message.
 * The quick reference runs a loop in which each closed page names its successor, and the service
 * centre finder is run directly.
 */
#include "utilities/windows/ReferenceWindows.h"

#include <exception>
#include <memory>
#include <optional>

#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/widgets/DialogSeam.h"
#include "utilities/windows/QuickRefPages.h"
#include "utilities/windows/frmAbout.h"
#include "utilities/windows/frmFindSC.h"
#include "utilities/windows/frmHelp.h"
#include "utilities/windows/frmTrfDetail.h"

namespace tw {

namespace {

// Makes the window (which may read its tables), lets the opener prepare it,
// shows it modally. A table that cannot be read is an "Error" message.
template <typename Window, typename Prepare>
void openWindow(AppState& state, DialogSeam& dialogs, QWidget* parent, Prepare prepare) {
    // Declared outside the try block so that the window outlives it. Only the construction is
    // guarded: an exception from prepare or from the modal run goes on to the caller.
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(state, parent);
    } catch (const std::exception& e) {
        ShowMessage(state, dialogs, parent, e.what(), kStyleOk, "Error");
        return;
    }
    prepare(*window);
    dialogs.exec(*window);
}

// Returns the page's own class through the common base, which is all the loop in
// OpenQuickReference needs. A page added to the enumeration needs a case here.
std::unique_ptr<QuickRefPageWindow> makePage(AppState& state, DialogSeam& dialogs,
                                             QuickRefPage page, QWidget* parent) {
    switch (page) {
        case QuickRefPage::AD:
            return std::make_unique<frmQckAD>(state, dialogs, parent);
        case QuickRefPage::EL:
            return std::make_unique<frmQckEL>(state, dialogs, parent);
        case QuickRefPage::MR:
            return std::make_unique<frmQckMR>(state, dialogs, parent);
        case QuickRefPage::SZ:
            return std::make_unique<frmQckSZ>(state, dialogs, parent);
    }
    return nullptr;
}

}  // namespace

// Each page is closed before its neighbour opens, so Done on any page
// returns straight to the opener.
void OpenQuickReference(AppState& state, DialogSeam& dialogs, QWidget* parent) {
    // Pressing the down arrow on the first page and then Done gives two rounds: the first leaves
    // the neighbour in next, the second leaves it empty and the loop ends.
    std::optional<QuickRefPage> next = QuickRefPage::AD;
    while (next) {
        const std::unique_ptr<QuickRefPageWindow> page = makePage(state, dialogs, *next, parent);
        dialogs.exec(*page);
        // Read while the page object still exists; it is destroyed at the end of this round,
        // before the next one is made.
        next = page->nextPage();
    }
}

void OpenTariffDetail(AppState& state, DialogSeam& dialogs, QWidget* parent) {
    // The empty preparation leaves the window as its constructor set it up.
    openWindow<frmTrfDetail>(state, dialogs, parent, [](frmTrfDetail&) {});
}

void OpenTariffDetailForCharge(AppState& state, DialogSeam& dialogs, QWidget* parent,
                               QuickRefPage page, int chargeIndex) {
    openWindow<frmTrfDetail>(state, dialogs, parent, [page, chargeIndex](frmTrfDetail& window) {
        // The position is looked up in the window's own topics, so it has to happen after
        // construction and before the window is shown.
        window.selectPosition(ChargePosition(window.topics(), page, chargeIndex));
    });
}

void OpenServiceCentreFinder(AppState& state, DialogSeam& dialogs, QWidget* parent) {
    // Takes the dialog seam as well, because the finder shows its own messages, including those
    // for a search that fails.
    frmFindSC window(state, dialogs, parent);
    dialogs.exec(window);
}

void OpenHelpTopics(AppState& state, DialogSeam& dialogs, QWidget* parent) {
    openWindow<frmHelp>(state, dialogs, parent, [](frmHelp&) {});
}

void OpenAbout(AppState& state, DialogSeam& dialogs, QWidget* parent) {
    openWindow<frmAbout>(state, dialogs, parent, [](frmAbout&) {});
}

}  // namespace tw
