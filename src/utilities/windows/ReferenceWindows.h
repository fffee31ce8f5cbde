#pragma once
// The reference windows of the main window's tariff and help groups, each
// opened modally. A table that cannot be read is an "Error" message and no
// window.

#include "utilities/QuickReference.h"

class QWidget;

namespace tw {

struct AppState;
class DialogSeam;

// The quick reference from its first page; the pages follow one another
// as the arrows ask until one is closed with Done.
void OpenQuickReference(AppState& state, DialogSeam& dialogs, QWidget* parent);
// The tariff item window, on the entry at that list position.
void OpenTariffDetail(AppState& state, DialogSeam& dialogs, QWidget* parent);
// The tariff item window on the item behind a charge of a quick-reference
// page (the first entry for a charge that carries none).
void OpenTariffDetailForCharge(AppState& state, DialogSeam& dialogs, QWidget* parent,
                               QuickRefPage page, int chargeIndex);
void OpenServiceCentreFinder(AppState& state, DialogSeam& dialogs, QWidget* parent);
void OpenHelpTopics(AppState& state, DialogSeam& dialogs, QWidget* parent);
void OpenAbout(AppState& state, DialogSeam& dialogs, QWidget* parent);

}  // namespace tw
