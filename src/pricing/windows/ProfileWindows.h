#pragma once
// Which customer-pricing window each command opens. The main window's
// "Shipping Locations..." and "Discounts/F.A.K.s..." labels and the quote
// window's discount command come here, and so do the profile windows when
// they open the editors, so that each decision is made in one place.

#include <QPoint>

class QWidget;

namespace tw {

struct AppState;
class DialogSeam;

// The shipping-location window, modal. Afterwards the chosen points'
// shipping-location flags follow the tables, so the next rating prices a
// location added or deleted there.
void OpenShipLocations(AppState& state, DialogSeam& dialogs, QWidget* parent);

// The discount profiles: the location profile window when the customer has
// a shipping location, else the default-profile window.
void OpenDiscountProfiles(AppState& state, DialogSeam& dialogs, QWidget* parent);

// The default-profile window, modal, unless its rows cannot be read (an
// "Error" message then).
void OpenDefaultProfile(AppState& state, DialogSeam& dialogs, QWidget* parent);

// The weight-break editor on the discounts row rsDiscounts stands on (the
// opener has set profileEdit.Region, Ibob and WtBrksCaller), placed with
// its top-left corner at the point given (global pixels). Returns whether
// an editor was shown; the editor saves its row itself.
bool OpenWeightBreakEditor(AppState& state, DialogSeam& dialogs, QWidget& opener, QPoint topLeft);

// The default FAK editor for profileEdit.SimpleFakChoice. Returns whether
// an editor was shown.
bool OpenDefaultFakEditor(AppState& state, DialogSeam& dialogs, QWidget& opener);

}  // namespace tw
