// The city pick list: when a typed city name matches several places, the
// user picks one here (a click, Enter or Tab on the highlighted city, or
// leaving the list with an entry selected), and it becomes the origin or
// the destination.

#include <QKeyEvent>
#include <QListWidget>

#include "engine/AppState.h"
#include "engine/CitySearch.h"
#include "engine/Points.h"
#include "quotes/windows/Form3.h"
#include "ui_Form3.h"

namespace tw {

void Form3::lstCities_Click() {
    guarded([this] { takeCityPick(true); });
}

// Enter, or Tab, on the highlighted city picks it with the very steps of a
// click. Enter with no city highlighted is a click on nothing; Tab then
// leaves the list, which is refused as leaving it always is.
bool Form3::cityListKeyPress(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!(enter || tab) || !m_state.mainWindow.LookupBusy) return false;
    if (m_ui->lstCities->selectedItems().isEmpty() && tab) return false;
    lstCities_Click();
    return true;
}

// Clicking the origin box while a pick waits: the pick comes first.
void Form3::txtozip_Click() {
    if (m_state.mainWindow.LookupBusy && !m_state.message.Showing)
        m_ui->lstCities->setFocus(Qt::OtherFocusReason);
}

void Form3::lstCities_LostFocus() {
    if (!m_state.mainWindow.LookupBusy) return;
    takeCityPick(false);
}

void Form3::takeCityPick(bool byClick) {
    // Picking moves the focus out of the list; that leaving is part of this
    // pick, not a second one.
    if (m_inCityPick) return;
    AppState& s = m_state;
    const bool forDest = s.mainWindow.CitySearchForDest != 0;
    if (!byClick && IsOffshoreZip(s, s.rating.Origin.PostalCode)) return;
    QListWidget* list = m_ui->lstCities;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) {
        const std::string text =
            forDest   ? "Destination was not verified.  Choose a city.  Please try again."
            : byClick ? "Origin was not verified.  Choose a city.  Please try again."
                      : "Origin was not verified. Choose a city.  Please try again.";
        message(text, kStyleOk, "Data Entry Error");
        list->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_inCityPick = true;
    const std::string entry = selected.first()->text().toStdString();
    // The box holds the entry before it is resolved, so the point ends
    // verified after one resolution.
    setPointBoxText(forDest ? 1 : 0, entry);
    if (!LookupCityPoint(s, *this, entry)) {
        // Only inconsistent tables list an entry that does not resolve: the
        // point stays not chosen and the user types it again.
        hideCityPickList();
        focusPointBox(forDest ? 1 : 0);
    } else if (forDest ? pickOffshoreDestination(byClick) : pickedOriginServed()) {
        // The picked point is a changed point: the line entry and the
        // service standard follow the new lane at once, however the pick
        // was made.
        if (!forDest) {
            originLaneStep();
            m_ui->txtdzip->setFocus(Qt::OtherFocusReason);
        } else {
            destLaneStep();
            if (byClick || !s.rating.Offshore.MilitaryCheckEnabled) focusFirstWeight();
        }
        hideCityPickList();
    }
    m_inCityPick = false;
}

void Form3::hideCityPickList() {
    m_ui->lstCities->hide();
    m_ui->lblChooseCity->hide();
    m_state.mainWindow.LookupBusy = false;
}

// An origin in Alaska, Hawaii or Puerto Rico is refused and the origin box
// emptied.
bool Form3::pickedOriginServed() {
    AppState& s = m_state;
    ShipmentPoint& origin = s.rating.Origin;
    if (!IsOffshoreZip(s, origin.PostalCode)) return true;
    OffshoreState& offshore = s.rating.Offshore;
    offshore.PlaceName = origin.State == "AK"   ? "Alaska"
                         : origin.State == "HI" ? "Hawaii"
                                                : "Puerto Rico";
    message("Contact your HALVORN representative about outbound service from " +
                offshore.PlaceName + ".",
            kStyleOk, "HALVORN Service");
    offshore.PlaceName.clear();
    offshore.StateCode.clear();
    m_ui->txtozip->clear();
    m_ui->lblOrigCityState->clear();
    m_ui->txtozip->setFocus(Qt::OtherFocusReason);
    hideCityPickList();
    return false;
}

}  // namespace tw
