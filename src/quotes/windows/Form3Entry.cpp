// The main window's entry area: the point boxes' checks, the key rules that
// move the cursor through the boxes, class or density entry, the service
// standard, and what the engine's city search reads and writes here.

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include "engine/AppState.h"
#include "engine/Points.h"
#include "platform/widgets/ClickableLabel.h"
#include "quotes/windows/Form3.h"
#include "ui_Form3.h"

namespace tw {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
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
    connect(m_ui->txtozip, &QLineEdit::textChanged, this, [this] { PointBoxChanged(m_state, 0); });
    connect(m_ui->txtdzip, &QLineEdit::textChanged, this, [this] { PointBoxChanged(m_state, 1); });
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

// --- the point boxes ------------------------------------------------------

PointBoxes Form3::pointBoxes() {
    return PointBoxes{m_state, *this, m_prompter, m_questions};
}

void Form3::txtozip_LostFocus() {
    CheckOriginBox(pointBoxes());
}

void Form3::txtdzip_LostFocus() {
    CheckDestinationBox(pointBoxes());
}

void Form3::showServiceCaption(const std::string& text) {
    m_ui->lblService->setText(qs(text));
}

void Form3::showOceanEntry() {
    m_ui->lblDensity->show();
    m_ui->lblClickHere->show();
    m_ui->txtOceanDensity->show();
}

void Form3::showHawaiiOptions() {
    for (QCheckBox* option : m_hawaiiOptions) option->show();
    m_ui->Picture2->hide();
}

void Form3::showOffshoreOnlyOption() {
    m_ui->chkHIOffshoreOnly->show();
}

void Form3::clearHawaiiOptions() {
    for (QCheckBox* option : m_hawaiiOptions) {
        option->setChecked(false);
        option->hide();
    }
}

// --- lines ---------------------------------------------------------------

void Form3::txtweight_GotFocus(int line) {
    WeightBoxLaneStep(pointBoxes());
    selectBoxText(m_weight[static_cast<std::size_t>(line)]);
}

void Form3::cmbclass_LostFocus(int line) {
    QComboBox* box = m_class[static_cast<std::size_t>(line)];
    const auto refusal = CheckClassBox(m_state.lists, box->currentText().toStdString());
    if (!refusal) return;
    message(refusal->text, kStyleOk, refusal->title);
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
