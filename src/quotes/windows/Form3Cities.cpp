// The city pick list: when a typed city name matches several places, the
// user picks one here (a click, Enter or Tab on the highlighted city, or
// leaving the list with an entry selected), and it becomes the origin or
// the destination.

#include <QKeyEvent>
#include <QListWidget>

#include "engine/AppState.h"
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
    if (m_inCityPick) return;
    // Picking moves the focus out of the list; that leaving is part of this
    // pick, not a second one. Leaving the list with nothing picked is
    // refused each time.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{m_inCityPick};
    m_inCityPick = !m_ui->lstCities->selectedItems().isEmpty();
    TakeCityPick(pointBoxes(), byClick);
}

std::optional<std::string> Form3::pickedCity() const {
    const QList<QListWidgetItem*> selected = m_ui->lstCities->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return selected.first()->text().toStdString();
}

void Form3::focusCityPickList() {
    m_ui->lstCities->setFocus(Qt::OtherFocusReason);
}

void Form3::hideCityPickList() {
    m_ui->lstCities->hide();
    m_ui->lblChooseCity->hide();
}

}  // namespace tw
