// The Rate command: it checks the entries in a fixed order and stops at the
// first refusal; then the shipment goes to rating. Also the main window's
// accessorial list, whose picks the command saves.

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include "engine/AppState.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/ServiceAreas.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"
#include "platform/widgets/LoneAltKey.h"
#include "quotes/AccessorialPicks.h"
#include "quotes/RateCommand.h"
#include "quotes/RateShipment.h"
#include "quotes/ServiceStandard.h"
#include "quotes/windows/Form3.h"
#include "quotes/windows/QuoteWindows.h"
#include "ui_Form3.h"

namespace tw {

// The Alt key on its own rates the shipment when it is released; an Alt
// combination (Alt+F4, Alt+Tab, or Alt after Shift or Ctrl) never does, and
// a letter typed with Alt held never reaches a box. While a modal window is
// open (the quote window, a message, any dialog) the key belongs to it, even
// where the platform leaves this window active under it.
bool Form3::altKeyEvent(QObject* watched, const QEvent& event) {
    const bool ours = watched == this ||
                      (watched->isWidgetType() && isAncestorOf(static_cast<QWidget*>(watched)));
    if (!ours) return false;
    const bool keyEvent = event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
    if (keyEvent && QApplication::activeWindow() != this) return false;
    const bool lone = m_altKey.take(event);
    if (!LoneAltKey::isAltKey(event)) return LoneAltKey::isAltCharacter(event);
    if (lone && m_startedUp && QApplication::activeModalWidget() == nullptr) lblRate_Click();
    return true;
}

// Lists the services with the standing picks checked. Checking a standing
// pick is a pick like the user's: the pick rules run at once over the
// services listed so far, so the pick flags are set and a pick the rules
// exclude is refused and left unchecked.
void Form3::fillAccessorialList() {
    QListWidget* list = m_ui->lstAccessorials;
    const QSignalBlocker filling(list);  // the rules run below, once per standing pick
    for (const PickEntry& service : MainListServices(m_state)) {
        auto* item = new QListWidgetItem(QString::fromStdString(service.name), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        bool* flag = MainPickFlag(m_state.mainPicks, service.name);
        if (!service.checked) {
            if (flag) *flag = false;
            continue;
        }
        item->setCheckState(Qt::Checked);
        applyPickRules();
        // The flag follows the check mark the rules left: a refused pick
        // is no pick.
        if (flag) *flag = item->checkState() == Qt::Checked;
    }
    m_suppressAccessorialClick = false;
}

// A check or uncheck in the list: the picks are saved at once and a service
// the guaranteed service excludes (or that excludes it) is refused and
// unchecked again, that uncheck not counting as a click.
void Form3::lstAccessorials_Click() {
    if (m_state.mainWindow.LookupBusy || m_suppressAccessorialClick) {
        m_suppressAccessorialClick = false;
        return;
    }
    guarded([this] { applyPickRules(); });
}

std::vector<PickEntry> Form3::accessorialEntries() const {
    const QListWidget* list = m_ui->lstAccessorials;
    std::vector<PickEntry> entries;
    for (int i = 0; i < list->count(); ++i)
        entries.push_back(
            {list->item(i)->text().toStdString(), list->item(i)->checkState() == Qt::Checked});
    return entries;
}

void Form3::applyPickRules() {
    const auto refused = MainListClick(m_state, accessorialEntries(), m_prompter);
    if (!refused) return;
    m_suppressAccessorialClick = true;
    m_ui->lstAccessorials->item(static_cast<int>(*refused))->setCheckState(Qt::Unchecked);
}

void Form3::saveAccessorialPicks() {
    // The quote window's picks are its own to clear, when it is done.
    SaveMainPicks(m_state, accessorialEntries(), QuotePicksOnSave::Kept);
}

EntryTexts Form3::weightTexts() const {
    EntryTexts texts;
    for (int i = 0; i < kEntryLines; ++i) texts[i] = m_weight[i]->text().toStdString();
    return texts;
}

ShipmentEntries Form3::shipmentEntries() const {
    ShipmentEntries e;
    for (int i = 0; i < kEntryLines; ++i) {
        e.classes[i] = m_class[i]->currentText().toStdString();
        e.densities[i] = m_density[i]->text().toStdString();
    }
    e.oceanCube = m_ui->txtOceanDensity->text().toStdString();
    e.hawaiiOffshoreOnly = m_ui->chkHIOffshoreOnly->isChecked();
    e.hawaiiDockDrop = m_ui->chkHawaiiDockDrop->isChecked();
    e.hawaiiBargeService = m_ui->chkHawaiiBargeService->isChecked();
    e.hawaiiWillCall = m_ui->chkHawaiiWillCall->isChecked();
    e.destCityLabel = m_ui->lblDestCityState->text().toStdString();
    return e;
}

void Form3::refuse(const RateRefusal& refusal) {
    if (!refusal.text.empty()) message(refusal.text, kStyleOk, refusal.title);
    const auto line = static_cast<std::size_t>(refusal.line);
    switch (refusal.focus) {
        case EntryFocus::Unchanged:
            break;
        case EntryFocus::Origin:
            m_ui->txtozip->setFocus(Qt::OtherFocusReason);
            break;
        case EntryFocus::Dest:
            m_ui->txtdzip->setFocus(Qt::OtherFocusReason);
            break;
        case EntryFocus::Weight:
            m_weight[line]->setFocus(Qt::OtherFocusReason);
            break;
        case EntryFocus::Density:
            m_density[line]->setFocus(Qt::OtherFocusReason);
            break;
        case EntryFocus::OceanVolume:
            showOceanEntry();
            m_ui->txtOceanDensity->setFocus(Qt::OtherFocusReason);
            break;
    }
}

void Form3::lblRate_Click() {
    if (m_state.mainWindow.LookupBusy) return;
    guarded([this] {
        AppState& s = m_state;
        txtozip_LostFocus();
        // A search the origin check started may now wait for its pick.
        if (s.mainWindow.LookupBusy) return;
        saveAccessorialPicks();
        foldAccessorialList();
        const ShipmentEntries entries = shipmentEntries();
        if (auto r = PrepareShipment(s, entries.classes, weightTexts(), entries.densities,
                                     entries.oceanCube)) {
            return refuse(*r);
        }
        m_ui->lblService->setText(
            QString::fromStdString(MainWindowServiceCaption(s.rating.Lane.ServiceDays)));
        QuoteWindows windows(s, entries, m_prompter, m_dialogs, this);
        windows.discountProfiles = m_windows.discountProfiles;
        RateShipment(s, entries, m_prompter, windows);
        m_ui->txtozip->setFocus(Qt::OtherFocusReason);
        // The quote window closed: the main window is active again, after
        // the command's last step. The activation lists the accessorial
        // services the command folded away and, with a saved default
        // origin, puts it back and leaves the cursor in the destination.
        Form_Activate();
        show();
    });
}

}  // namespace tw
