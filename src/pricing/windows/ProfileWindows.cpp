/*
 * Opens the customer-pricing windows and picks between the two profile windows by whether any
 * shipping location exists. Each function builds its window on the stack and runs it through
 * DialogSeam, so the window is gone when the function returns. Database errors met before or after
 * a window become an "Error" message here.
 */
#include "pricing/windows/ProfileWindows.h"

#include <exception>

#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/widgets/DialogSeam.h"
#include "pricing/ShippingLocations.h"
#include "pricing/windows/frmDiscWtBrks.h"
#include "pricing/windows/frmDiscounts.h"
#include "pricing/windows/frmShipLoc.h"
#include "pricing/windows/frmSimpleDiscount.h"
#include "pricing/windows/frmSimpleFAK.h"

namespace tw {

void OpenShipLocations(AppState& state, DialogSeam& dialogs, QWidget* parent) {
    {
        // The inner scope destroys the window before the flags are read again.
        frmShipLoc window(state, dialogs, parent);
        dialogs.exec(window);
    }
    try {
        RefreshShipLocFlags(state);
    } catch (const std::exception& e) {
        ShowMessage(state, dialogs, parent, e.what(), kStyleOk, "Error");
    }
}

void OpenDiscountProfiles(AppState& state, DialogSeam& dialogs, QWidget* parent) {
    bool locations = false;
    try {
        locations = HasShippingLocations(state);
    } catch (const std::exception& e) {
        ShowMessage(state, dialogs, parent, e.what(), kStyleOk, "Error");
        // Without an answer from the database neither profile window can be chosen, so none opens.
        return;
    }
    if (!locations) {
        OpenDefaultProfile(state, dialogs, parent);
        return;
    }
    frmDiscounts window(state, dialogs, parent);
    dialogs.exec(window);
}

void OpenDefaultProfile(AppState& state, DialogSeam& dialogs, QWidget* parent) {
    frmSimpleDiscount window(state, dialogs, parent);
    // The rows are loaded before the window is run, so a failed load shows no empty window.
    if (!window.Form_Load()) return;
    dialogs.exec(window);
}

bool OpenWeightBreakEditor(AppState& state, DialogSeam& dialogs, QWidget& opener, QPoint topLeft) {
    frmDiscWtBrks editor(state, dialogs, &opener);
    // The point is in screen coordinates, which is what move expects for a top-level window.
    editor.move(topLeft);
    dialogs.exec(editor);
    return true;
}

bool OpenDefaultFakEditor(AppState& state, DialogSeam& dialogs, QWidget& opener) {
    frmSimpleFAK editor(state, dialogs, &opener);
    dialogs.exec(editor);
    return true;
}

}  // namespace tw
