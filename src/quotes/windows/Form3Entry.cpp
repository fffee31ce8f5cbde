// The main window's entry area: the point boxes' checks, the key rules that
// move the cursor through the boxes, class or density entry, the service
// standard, and what the engine's city search reads and writes here.

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include "engine/AppState.h"
#include "engine/CitySearch.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "engine/ServiceAreas.h"
#include "engine/Settings.h"
#include "platform/widgets/ClickableLabel.h"
#include "quotes/ServiceStandard.h"
#include "quotes/windows/Form3.h"
#include "ui_Form3.h"

namespace tw {

namespace {

constexpr std::uint8_t kOrigin = 0;
constexpr std::uint8_t kDest = 1;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A city name: neither its first nor its second character is a digit.
bool isCityName(const std::string& code) {
    return !(isDigit(code[0]) || (code.size() > 1 && isDigit(code[1])));
}

// The area an offshore origin lies in, by its state.
std::string placeName(const std::string& state) {
    if (state == "AK") return "Alaska";
    if (state == "HI") return "Hawaii";
    if (state == "PR") return "Puerto Rico";
    return "";
}

bool bothVerified(const AppState& state) {
    return state.rating.Origin.Country + state.rating.Dest.Country < kCountryNotChosen;
}

// The line entry always matches the lane on screen: densities within
// Canada, classes as soon as either verified point is in the United States
// (a lane that is not within Canada is rated by class, whatever the other
// point turns out to be).
void showEntryForLane(Form3& window, const AppState& state) {
    if (IsCanadaDomestic(state)) {
        window.ShowDensityEntry();
    } else if (state.rating.Origin.Country == kCountryUS ||
               state.rating.Dest.Country == kCountryUS) {
        window.ShowClassEntry();
    }
}

}  // namespace

// --- what the city search sees -------------------------------------------

std::string Form3::pointBoxText(std::uint8_t pointFlag) const {
    return (isDestination(pointFlag) ? m_ui->txtdzip : m_ui->txtozip)->text().toStdString();
}

void Form3::setPointBoxText(std::uint8_t pointFlag, const std::string& text) {
    (isDestination(pointFlag) ? m_ui->txtdzip : m_ui->txtozip)->setText(qs(text));
}

void Form3::setCityStateLabel(std::uint8_t pointFlag, const std::string& text) {
    (isDestination(pointFlag) ? m_ui->lblDestCityState : m_ui->lblOrigCityState)->setText(qs(text));
}

void Form3::showCityPickList(const std::vector<std::string>& entries) {
    QListWidget* list = m_ui->lstCities;
    list->clear();
    for (const std::string& entry : entries) list->addItem(qs(entry));
    list->setCurrentRow(-1);
    list->clearSelection();
    m_ui->lblChooseCity->show();
    m_ui->lblChooseCity->raise();
    list->show();
    list->raise();
    list->setFocus(Qt::OtherFocusReason);
    // Getting the focus makes the first city current without selecting it;
    // nothing is highlighted until the user moves to a city, and the first
    // arrow key goes to the first one.
    list->setCurrentRow(-1);
    list->clearSelection();
}

void Form3::clearCityPickList() {
    m_ui->lstCities->clear();
}

std::string Form3::classBoxText(int box) const {
    return m_class[static_cast<std::size_t>(box)]->currentText().toStdString();
}

void Form3::focusPointBox(std::uint8_t pointFlag) {
    (isDestination(pointFlag) ? m_ui->txtdzip : m_ui->txtozip)->setFocus(Qt::OtherFocusReason);
}

void Form3::focusFirstWeight() {
    m_weight[0]->setFocus(Qt::OtherFocusReason);
}

void Form3::setBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    }
}

// --- wiring --------------------------------------------------------------

void Form3::connectEntryArea() {
    // The window's filter on the application sees the boxes' focus and key
    // events (key preview); the check boxes only need the pointer's moves.
    for (QCheckBox* option : m_hawaiiOptions) option->setMouseTracking(true);
    connect(m_ui->txtozip, &QLineEdit::textChanged, this,
            [this] { m_state.rating.Origin.Country = kCountryNotChosen; });
    connect(m_ui->txtdzip, &QLineEdit::textChanged, this, [this] {
        m_state.rating.Dest.Country = kCountryNotChosen;
        m_state.rating.Offshore.MilitaryCheckEnabled = true;
        m_state.rating.Offshore.AskPuertoRicoPort = true;
    });
    connect(m_ui->lstCities, &QListWidget::itemClicked, this, [this] { lstCities_Click(); });
    connect(m_ui->lstAccessorials, &QListWidget::itemChanged, this,
            [this] { lstAccessorials_Click(); });
    ShowClassEntry();
}

int Form3::lineOf(QObject* watched, const std::array<QWidget*, kEntryLines>& boxes) const {
    for (int i = 0; i < kEntryLines; ++i) {
        if (boxes[static_cast<std::size_t>(i)] == watched) return i;
    }
    return -1;
}

bool Form3::entryKeyPress(QObject* watched, QKeyEvent* event) {
    if (!m_startedUp) return false;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (watched == m_ui->txtozip || watched == m_ui->txtdzip) {
        const bool origin = watched == m_ui->txtozip;
        // Enter, or a line feed (Ctrl+J), moves on.
        const bool lineFeed = text == QString(QChar(10));
        if (enter || (origin && lineFeed)) {
            (origin ? static_cast<QWidget*>(m_ui->txtdzip) : m_weight[0])
                ->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Tab arrives with a text of its own, but it moves the focus and
        // changes nothing typed: the origin stays verified.
        const bool movesFocus = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
        if (origin && !text.isEmpty() && !movesFocus)
            m_state.rating.Origin.Country = kCountryNotChosen;
        if (text.size() == 1 && text[0].isLower()) {
            edit->insert(text.toUpper());
            return true;
        }
        return false;
    }
    if (watched == m_ui->lstCities) return cityListKeyPress(event);
    if (watched == m_ui->txtOceanDensity) {
        if (enter) return true;
        // Tab leaves the box; it is no typed character.
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
        if (text.isEmpty()) return false;
        const QChar c = text[0];
        return !(c.isDigit() || c == QChar(8) || c == '.');
    }
    // Enter or Space on the focused "Origin" heading saves the default
    // origin, as a double click on it does.
    if (watched == m_ui->lblOrigin && (enter || event->key() == Qt::Key_Space)) {
        guarded([this] { lblOrigin_DblClick(); });
        return true;
    }
    if (!enter) return false;
    std::array<QWidget*, kEntryLines> weights{}, classes{}, densities{};
    for (int i = 0; i < kEntryLines; ++i) {
        weights[i] = m_weight[i];
        classes[i] = m_class[i];
        densities[i] = m_density[i];
    }
    if (const int i = lineOf(watched, weights); i >= 0) {
        const bool density = IsCanadaDomestic(m_state);
        (density ? static_cast<QWidget*>(m_density[i]) : m_class[i])->setFocus(Qt::TabFocusReason);
        return true;
    }
    int i = lineOf(watched, classes);
    if (i < 0) i = lineOf(watched, densities);
    if (i >= 0) {
        if (i < kEntryLines - 1) m_weight[i + 1]->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

void Form3::selectBoxText(QLineEdit* box) {
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus()) box->setSelection(0, box->text().trimmed().size());
    });
}

void Form3::hideOffshoreEntry() {
    m_ui->lblDensity->hide();
    m_ui->lblClickHere->hide();
    m_ui->txtOceanDensity->clear();
    m_ui->txtOceanDensity->hide();
    for (QCheckBox* option : m_hawaiiOptions) option->hide();
    m_ui->Picture2->show();
}

void Form3::focusIn(QObject* watched) {
    if (!m_startedUp) return;
    guarded([&] {
        OffshoreState& offshore = m_state.rating.Offshore;
        if (watched == m_ui->txtozip) {
            selectBoxText(m_ui->txtozip);
            if (!IsOffshoreZip(m_state, offshore.BeyondZip)) {
                offshore.StateCode.clear();
                hideOffshoreEntry();
            }
        } else if (watched == m_ui->txtdzip) {
            selectBoxText(m_ui->txtdzip);
            offshore.StateCode.clear();
            hideOffshoreEntry();
        } else if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            for (int i = 0; i < kEntryLines; ++i) {
                if (box == m_weight[i]) txtweight_GotFocus(i);
                if (box == m_density[i]) selectBoxText(box);
            }
        }
    });
}

void Form3::focusOut(QObject* watched) {
    if (!m_startedUp) return;
    guarded([&] {
        if (watched == m_ui->txtozip) {
            txtozip_LostFocus();
        } else if (watched == m_ui->txtdzip) {
            txtdzip_LostFocus();
        } else if (watched == m_ui->lstCities) {
            lstCities_LostFocus();
        } else {
            for (int i = 0; i < kEntryLines; ++i) {
                if (watched == m_class[i]) cmbclass_LostFocus(i);
            }
        }
    });
}

// --- the origin ----------------------------------------------------------

void Form3::txtozip_LostFocus() {
    AppState& s = m_state;
    ShipmentPoint& origin = s.rating.Origin;
    OffshoreState& offshore = s.rating.Offshore;
    if (s.mainWindow.ChildWindowOpen) return;
    m_ui->lblOrigCityState->clear();
    const std::string typed = trimBlanks(m_ui->txtozip->text().toStdString());
    if (typed.empty()) return originLaneStep();
    if (typed.find(',') != std::string::npos) {
        m_ui->lblOrigCityState->setText(qs(origin.CityText));
        return originLaneStep();
    }
    const bool city = isCityName(typed);
    const std::string code = city ? upperCase(typed) : CanonicalPostalCode(typed);
    origin.PostalCode = code;
    m_ui->txtozip->setText(qs(code));
    origin.Country = kCountryNotChosen;
    auto notVerified = [&] {
        if (s.message.Showing) return;
        message("Origin was not verified.  Please try again.", kStyleOk, "Data Entry Error");
        m_ui->txtozip->setFocus(Qt::OtherFocusReason);
    };
    if (city) {
        if (!ListCityMatches(s, *this, m_prompter, code, kOrigin)) return notVerified();
        if (!LookupZip(s, *this, origin.PostalCode, kOrigin) ||
            !IsOffshoreZip(s, origin.PostalCode)) {
            return originLaneStep();
        }
    } else {
        if (!LookupZip(s, *this, code, kOrigin)) return notVerified();
        m_ui->lblOrigCityState->setText(qs(origin.CityText));
        if (!IsOffshoreZip(s, code)) return originLaneStep();
    }
    offshore.PlaceName = placeName(origin.State);
    if (s.message.Showing) return;
    // Outbound service from Alaska, Hawaii and Puerto Rico is arranged by
    // people, not rated here.
    const std::string text =
        city ? "Please contact our Offshore Help Desk at " +
                   GetConfigValue(s, "HELP_OffshorePhone", "") +
                   " regarding outbound service from " + offshore.PlaceName + "."
             : "Contact your HALVORN representative about outbound service from " +
                   offshore.PlaceName + ".";
    message(text, kStyleOk, "HALVORN Service");
    offshore.PlaceName.clear();
    offshore.StateCode.clear();
    m_ui->txtozip->clear();
    m_ui->lblOrigCityState->clear();
    m_ui->txtozip->setFocus(Qt::OtherFocusReason);
}

void Form3::originLaneStep() {
    ShipmentPoint& origin = m_state.rating.Origin;
    origin.IsShipLoc = IsShipZip(m_state, origin.RatingCode, kOrigin);
    showEntryForLane(*this, m_state);
    if (!m_state.rating.Offshore.ToPuertoRico && bothVerified(m_state)) serviceStandardStep();
}

// --- the destination -----------------------------------------------------

void Form3::txtdzip_LostFocus() {
    AppState& s = m_state;
    ShipmentPoint& dest = s.rating.Dest;
    OffshoreState& offshore = s.rating.Offshore;
    offshore.ToHawaii = offshore.ToAlaska = offshore.ToPuertoRico = false;
    for (QCheckBox* option : m_hawaiiOptions) {
        option->setChecked(false);
        option->hide();
    }
    if (s.mainWindow.ChildWindowOpen) return;
    m_ui->lblDestCityState->clear();
    const std::string typed = trimBlanks(m_ui->txtdzip->text().toStdString());
    if (typed.empty()) return destLaneStep();
    const bool withComma = typed.find(',') != std::string::npos;
    const bool city = withComma || isCityName(typed);
    const std::string shown = city ? upperCase(typed) : CanonicalPostalCode(typed);
    dest.PostalCode = shown;
    m_ui->txtdzip->setText(qs(shown));
    dest.Country = kCountryNotChosen;
    auto notVerified = [&] {
        message("Destination was not verified.  Please try again.", kStyleOk, "Data Entry Error");
        m_ui->txtdzip->setFocus(Qt::OtherFocusReason);
    };
    if (city) {
        // City, comma and state: the state after the comma is not used.
        if (withComma) dest.PostalCode = shown.substr(0, shown.find(','));
        if (!ListCityMatches(s, *this, m_prompter, dest.PostalCode, kDest)) return notVerified();
        if (!LookupZip(s, *this, dest.PostalCode, kDest)) return destLaneStep();
        if (!offshore.ToHawaii || withComma) m_ui->lblDestCityState->setText(qs(dest.CityText));
    } else {
        if (!LookupZip(s, *this, shown, kDest)) {
            if (!s.message.Showing) notVerified();
            return;
        }
        m_ui->lblDestCityState->setText(qs(dest.CityText));
    }
    if (!IsOffshoreZip(s, dest.PostalCode)) {
        offshore.PlaceName.clear();
        offshore.BeyondZip.clear();
        offshore.StateCode.clear();
        return destLaneStep();
    }
    if (!setUpOffshoreDestination(city, withComma)) return;
    destLaneStep();
}

void Form3::destLaneStep() {
    AppState& s = m_state;
    if (bothVerified(s)) s.rating.Dest.IsShipLoc = IsShipZip(s, s.rating.Dest.RatingCode, kDest);
    showEntryForLane(*this, s);
    if (s.rating.Offshore.ToPuertoRico) return;
    if (bothVerified(s)) serviceStandardStep();
}

// --- lines ---------------------------------------------------------------

void Form3::txtweight_GotFocus(int line) {
    AppState& s = m_state;
    if (bothVerified(s)) {
        s.rating.Origin.IsShipLoc = IsShipZip(s, s.rating.Origin.RatingCode, kOrigin);
        s.rating.Dest.IsShipLoc = IsShipZip(s, s.rating.Dest.RatingCode, kDest);
        if (IsCanadaDomestic(s)) {
            ShowDensityEntry();
        } else {
            ShowClassEntry();
        }
        serviceStandardStep();
    }
    selectBoxText(m_weight[static_cast<std::size_t>(line)]);
}

void Form3::serviceStandardStep() {
    AppState& s = m_state;
    const OffshoreState& offshore = s.rating.Offshore;
    const std::string dest =
        IsOffshoreZip(s, offshore.BeyondZip) ? offshore.BeyondZip : s.rating.Dest.PostalCode;
    s.rating.Lane.ServiceDays = GetServiceDays(s, s.rating.Origin.PostalCode, dest);
    m_ui->lblService->setText(qs(MainWindowServiceCaption(s.rating.Lane.ServiceDays)));
}

void Form3::cmbclass_LostFocus(int line) {
    QComboBox* box = m_class[static_cast<std::size_t>(line)];
    if (IsFreightClass(m_state.lists, box->currentText().toStdString())) return;
    message("This is an illegal NMFC Class value.  Please correct", kStyleOk, "Error");
    box->setFocus(Qt::OtherFocusReason);
}

void Form3::ShowDensityEntry() {
    showLineEntry(true);
}

void Form3::ShowClassEntry() {
    showLineEntry(false);
}

// Each line shows either its density box or its class list; the hidden one
// keeps its value, and the tab order runs weight, then the one shown.
void Form3::showLineEntry(bool density) {
    QWidget* previous = m_ui->txtdzip;
    for (int i = 0; i < kEntryLines; ++i) {
        m_density[i]->setVisible(density);
        m_density[i]->setEnabled(density);
        m_pcf[i]->setVisible(density);
        m_classHeading[i]->setText(density ? "Density" : "Class");
        m_class[i]->setVisible(!density);
        m_class[i]->setEnabled(!density);
        QWidget* second = density ? static_cast<QWidget*>(m_density[i]) : m_class[i];
        setTabOrder(previous, m_weight[i]);
        setTabOrder(m_weight[i], second);
        previous = second;
    }
    chainCommandsAfter(previous);
}

// After line 5 the Tab key goes on through the ocean volume, the density
// calculator and the Hawaii options to the command labels: Rate, then the
// tool column with each group under its heading (hidden ones are skipped,
// so a group is reached once its heading has unfolded it, the accessorial
// list once "Accessorial charges" has unfolded it), the carrier's web site,
// and last the "Origin" heading that saves the default origin. Enter or Space runs the focused
// command; a click on one still takes no focus.
void Form3::chainCommandsAfter(QWidget* last) {
    const std::vector<QWidget*> tail = {m_ui->txtOceanDensity,
                                        m_ui->lblClickHere,
                                        m_ui->chkHawaiiWillCall,
                                        m_ui->chkHawaiiDockDrop,
                                        m_ui->chkHawaiiBargeService,
                                        m_ui->chkHIOffshoreOnly,
                                        m_ui->lblRate,
                                        m_ui->lblCustomize,
                                        m_ui->lblApplyAccessorials,
                                        m_ui->lstAccessorials,
                                        m_ui->lblCdnEXC,
                                        m_ui->lblDiscounts,
                                        m_ui->lblFSC,
                                        m_ui->lblShipLoc,
                                        m_ui->lblUpgrader,
                                        m_ui->lblRulesTariff,
                                        m_ui->lblQuickRef,
                                        m_ui->lblDetail,
                                        m_ui->lblHelp,
                                        m_ui->lblUseHelp,
                                        m_ui->lblContactDrelin,
                                        m_ui->lblFindSC,
                                        m_ui->lblAbout,
                                        m_ui->lblRateSheets,
                                        m_ui->lblBOL,
                                        m_ui->lblExit,
                                        m_ui->lblWebSite,
                                        m_ui->lblOrigin};
    for (QWidget* next : tail) {
        if (auto* command = qobject_cast<ClickableLabel*>(next))
            command->setFocusPolicy(Qt::TabFocus);
        setTabOrder(last, next);
        last = next;
    }
}

}  // namespace tw
