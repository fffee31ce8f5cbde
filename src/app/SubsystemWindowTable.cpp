/*
 * Fills a table with functions that open windows, so a caller holding it needs none of the window
 * classes. Some entries are functions the subsystems supply; the others build a window here and
 * run it through the dialog seam.
 */
#include "app/SubsystemWindowTable.h"

#include "billoflading/windows/frmBL.h"
#include "platform/widgets/DialogSeam.h"
#include "pricing/windows/ProfileWindows.h"
#include "utilities/windows/ReferenceWindows.h"
#include "utilities/windows/frmPony.h"
#include "utilities/windows/frmRateSheet.h"
#include "utilities/windows/frmUpgrade.h"

namespace tw {

namespace {

// A window that needs nothing but to be shown.
template <typename Window>
void openModal(AppState& state, DialogSeam& dialogs, QWidget* owner) {
    // The window is a local, destroyed when this function returns, so nothing may keep a pointer
    // to it.
    Window window(state, dialogs, owner);
    dialogs.exec(window);
}

}  // namespace

SubsystemWindows SubsystemWindowTable() {
    SubsystemWindows w;
    w.shipLocations = &OpenShipLocations;
    w.discountProfiles = &OpenDiscountProfiles;
    // A bill's quote window has the Discounts command too.
    w.billsOfLading = [](AppState& state, DialogSeam& dialogs, QWidget* owner) {
        frmBL window(state, dialogs, owner);
        // Set before exec, because the window is gone soon after exec returns.
        window.openDiscountProfiles = &OpenDiscountProfiles;
        dialogs.exec(window);
    };
    w.rateSheets = &openModal<frmRateSheet>;
    w.quickReference = &OpenQuickReference;
    w.tariffDetail = &OpenTariffDetail;
    w.serviceCentreFinder = &OpenServiceCentreFinder;
    w.helpTopics = &OpenHelpTopics;
    w.about = &OpenAbout;
    w.batchTest = &openModal<frmPony>;
    w.upgrader = &OpenUpgrader;
    return w;
}

}  // namespace tw
