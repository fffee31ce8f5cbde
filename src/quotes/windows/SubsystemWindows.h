#pragma once
// The windows of the subsystems built on the quotes (the customer's pricing,
// the bills of lading, the reference windows and utilities), as the program
// hands them to the main window: its tool labels and the quote window's
// Discounts command open them without knowing where they are made. Each
// opens its window modally over the owner and returns when it closed; an
// empty one opens nothing.

#include <functional>

class QWidget;

namespace tw {

struct AppState;
class DialogSeam;

struct SubsystemWindows {
    using Opener = std::function<void(AppState&, DialogSeam&, QWidget* owner)>;

    Opener shipLocations;     // "Shipping locations..."
    Opener discountProfiles;  // "Discounts/F.A.K.s..." and the quote's Discounts
    Opener billsOfLading;     // "Bills of lading"
    Opener rateSheets;        // "Rate sheets"
    Opener quickReference;    // the accessorial reference pages
    Opener tariffDetail;      // the tariff's rules pages
    Opener serviceCentreFinder;
    Opener helpTopics;
    Opener about;
    Opener batchTest;  // the hidden batch-rating test window
    // The upgrader; true when it finished, which ends the program.
    std::function<bool(AppState&, DialogSeam&, QWidget* owner)> upgrader;
};

}  // namespace tw
