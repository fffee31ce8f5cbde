// The main window's tool column and the other label buttons: hover groups,
// the Exit question, the default origin, the help-desk box, the hidden
// test-window trigger and the unfolding accessorial list.

#include <QListWidget>
#include <QTimer>

#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/Settings.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/LabelHover.h"
#include "quotes/windows/Form3.h"
#include "ui_Form3.h"

namespace tw {

namespace {

constexpr int kNoGroup = -1;
constexpr int kTwipsPerPixel = 15;

// The height, at least the one asked, at which the list shows whole rows
// and no row cut off at its foot.
int wholeRowsHeight(const QListWidget& list, int atLeast) {
    const int frame = 2 * list.frameWidth();
    const int row = list.count() > 0 ? list.sizeHintForRow(0) : list.fontMetrics().height();
    if (row <= 0) return atLeast;
    const int rows = (atLeast - frame + row - 1) / row;
    return rows * row + frame;
}

}  // namespace

void Form3::ShowMenuGroup(int group, bool show) {
    const std::vector<std::vector<ClickableLabel*>> groups = {
        {m_ui->lblApplyAccessorials, m_ui->lblCdnEXC, m_ui->lblDiscounts, m_ui->lblFSC,
         m_ui->lblShipLoc, m_ui->lblUpgrader},
        {m_ui->lblQuickRef, m_ui->lblDetail},
        {m_ui->lblUseHelp, m_ui->lblContactDrelin, m_ui->lblFindSC, m_ui->lblAbout}};
    if (group < 0 || group >= static_cast<int>(groups.size())) return;
    for (ClickableLabel* label : groups[static_cast<std::size_t>(group)]) {
        label->setVisible(show);
        if (show) label->raise();
    }
}

void Form3::hoverLabel(ClickableLabel* label, bool ignoredWhileBusy, bool nameTest,
                       bool hidesHelpDesk, int group) {
    if (!m_startedUp) return;
    if (ignoredWhileBusy && m_state.mainWindow.LookupBusy) return;
    const std::string name = label->objectName().toStdString();
    if (nameTest) {
        if (m_hoveredLabel == name) return;
        m_hoveredLabel = name;
    }
    HighlightLabel(*label, *this, kHoverWhite);
    if (hidesHelpDesk) m_ui->lblHelpDesk->hide();
    if (group != kNoGroup) {
        for (int other = 0; other <= 2; ++other) {
            if (other != group) ShowMenuGroup(other, false);
        }
        ShowMenuGroup(group, true);
    }
}

// Runs a command unless a city search waits for its pick, with the flag set
// that keeps the entry checks quiet while its window is open.
void Form3::runGuarded(const std::function<void()>& action) {
    if (!m_startedUp || m_state.mainWindow.LookupBusy) return;
    m_state.mainWindow.ChildWindowOpen = true;
    action();
    m_state.mainWindow.ChildWindowOpen = false;
}

void Form3::connectMenuLabels() {
    struct Hover {
        ClickableLabel* label;
        bool ignoredWhileBusy;
        bool nameTest;
        bool hidesHelpDesk;
        int group;
    };
    const Hover hovers[] = {
        {m_ui->lblCustomize, true, true, true, 0},
        {m_ui->lblRulesTariff, true, true, true, 1},
        {m_ui->lblHelp, true, true, true, 2},
        {m_ui->lblRateSheets, true, true, true, kNoGroup},
        {m_ui->lblBOL, true, true, true, kNoGroup},
        {m_ui->lblExit, true, true, true, kNoGroup},
        {m_ui->lblApplyAccessorials, true, true, true, kNoGroup},
        {m_ui->lblRate, true, true, false, kNoGroup},
        {m_ui->lblWebSite, true, true, false, kNoGroup},
        {m_ui->lblAbout, false, true, true, kNoGroup},
        {m_ui->lblCdnEXC, false, true, true, kNoGroup},
        {m_ui->lblDetail, false, true, true, kNoGroup},
        {m_ui->lblDiscounts, false, true, true, kNoGroup},
        {m_ui->lblFindSC, false, true, true, kNoGroup},
        {m_ui->lblFSC, false, true, true, kNoGroup},
        {m_ui->lblQuickRef, false, true, true, kNoGroup},
        {m_ui->lblShipLoc, false, true, true, kNoGroup},
        {m_ui->lblUpgrader, false, true, true, kNoGroup},
        {m_ui->lblUseHelp, false, true, true, kNoGroup},
        {m_ui->lblContactDrelin, false, true, false, kNoGroup},
        {m_ui->lblClickHere, false, false, true, kNoGroup},
    };
    for (const Hover& h : hovers) {
        connect(h.label, &ClickableLabel::hovered, this, [this, h] {
            hoverLabel(h.label, h.ignoredWhileBusy, h.nameTest, h.hidesHelpDesk, h.group);
        });
        // Left for another control or out of the window: unlit, and lit
        // again when the pointer comes back; the menu groups stay as they are.
        ResetWhenLeft(*h.label, *this, kHoverWhite, [this, h] {
            if (m_hoveredLabel == h.label->objectName().toStdString()) m_hoveredLabel = "nothing";
        });
    }
    connect(m_ui->lblCustomize, &ClickableLabel::clicked, this, [this] {
        runGuarded([this] {
            ShowMenuGroup(1, false);
            ShowMenuGroup(2, false);
            ShowMenuGroup(0, true);
        });
    });
    connect(m_ui->lblHelp, &ClickableLabel::clicked, this, [this] {
        runGuarded([this] {
            ShowMenuGroup(0, false);
            ShowMenuGroup(1, false);
            ShowMenuGroup(2, true);
        });
    });
    connect(m_ui->lblRulesTariff, &ClickableLabel::clicked, this, [this] {
        if (m_hoveredLabel == "lblRulesTariff") return;
        runGuarded([this] {
            m_hoveredLabel = "lblRulesTariff";
            ShowMenuGroup(0, false);
            ShowMenuGroup(2, false);
            ShowMenuGroup(1, true);
        });
    });
    connect(m_ui->lblContactDrelin, &ClickableLabel::clicked, this,
            [this] { runGuarded([this] { lblContactDrelin_Click(); }); });
    connect(m_ui->lblApplyAccessorials, &ClickableLabel::clicked, this,
            [this] { runGuarded([this] { lblApplyAccessorials_Click(); }); });
    connect(m_ui->lblExit, &ClickableLabel::clicked, this, &Form3::lblExit_Click);
    connect(m_ui->lblRate, &ClickableLabel::clicked, this, [this] {
        if (m_startedUp) lblRate_Click();
    });
    connect(m_ui->lblOrigin, &ClickableLabel::doubleClicked, this, [this] {
        if (m_startedUp) guarded([this] { lblOrigin_DblClick(); });
    });
    connect(m_ui->lblPony, &ClickableLabel::pressed, this, &Form3::lblPony_MouseDown);
    connect(m_ui->lblClickHere, &ClickableLabel::clicked, this, [this] {
        if (m_startedUp) lblClickHere_Click();
    });
    // The upgrader's Done ends the program: the tables it replaced may be
    // this program's own.
    connect(m_ui->lblUpgrader, &ClickableLabel::clicked, this, [this] {
        if (!m_startedUp || m_state.mainWindow.LookupBusy) return;
        bool done = false;
        runGuarded(
            [&] { done = m_windows.upgrader && m_windows.upgrader(m_state, m_dialogs, this); });
        if (!done) return Form_Activate();
        m_state.mainWindow.ChildWindowOpen = true;
        close();
    });
    // The windows of the customer's pricing, the bills of lading and the
    // reference groups: each opens over the main window, which becomes
    // active again when it closes.
    const struct {
        ClickableLabel* label;
        const SubsystemWindows::Opener& open;
    } windows[] = {
        {m_ui->lblShipLoc, m_windows.shipLocations},
        {m_ui->lblDiscounts, m_windows.discountProfiles},
        {m_ui->lblBOL, m_windows.billsOfLading},
        {m_ui->lblRateSheets, m_windows.rateSheets},
        {m_ui->lblQuickRef, m_windows.quickReference},
        {m_ui->lblDetail, m_windows.tariffDetail},
        {m_ui->lblFindSC, m_windows.serviceCentreFinder},
        {m_ui->lblUseHelp, m_windows.helpTopics},
        {m_ui->lblAbout, m_windows.about},
    };
    for (const auto& r : windows) {
        connect(r.label, &ClickableLabel::clicked, this, [this, &open = r.open] {
            if (!m_startedUp || m_state.mainWindow.LookupBusy) return;
            runGuarded([this, &open] {
                if (open) open(m_state, m_dialogs, this);
            });
            Form_Activate();
        });
    }
}

void Form3::lblExit_Click() {
    if (m_state.mainWindow.LookupBusy) return;
    // Esc answers the question No: the clerk stays in the program.
    if (ShowMessage(m_state, m_dialogs, this, "Are you sure you want to exit Tollwise2008?",
                    kStyleYesNo, "Exit Tollwise", MessageEscape::AnswersNo) == kAnswerYes) {
        m_state.mainWindow.ChildWindowOpen = true;
        close();
    } else {
        m_state.mainWindow.ChildWindowOpen = false;
    }
}

void Form3::lblOrigin_DblClick() {
    const std::string origin = m_ui->txtozip->text().toStdString();
    SetConfigValue(m_state, "DC_origin", origin);
    message(origin + " will be saved as the default origin ZIP/Postal code", kStyleOk, "Saved");
}

// White on navy. The window's style sheet paints its boxes itself, so the
// box's colours go into a style sheet of its own: a palette alone would be
// painted over, white text on white.
void Form3::lblContactDrelin_Click() {
    QPalette palette = m_ui->lblHelpDesk->palette();
    palette.setColor(QPalette::Base, QColor(50, 70, 132));
    palette.setColor(QPalette::Text, Qt::white);
    m_ui->lblHelpDesk->setPalette(palette);
    m_ui->lblHelpDesk->setStyleSheet(
        "QPlainTextEdit#lblHelpDesk { background: rgb(50, 70, 132); color: white; }");
    m_ui->lblHelpDesk->show();
    m_ui->lblHelpDesk->raise();
}

void Form3::lblPony_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (!m_startedUp || button != Qt::RightButton || (modifiers & all) != all) return;
    // Opens whatever a city search waits for; the window clears the flag
    // however it closes or hides.
    m_state.mainWindow.ChildWindowOpen = true;
    if (m_windows.batchTest) m_windows.batchTest(m_state, m_dialogs, this);
    m_state.mainWindow.ChildWindowOpen = false;
    Form_Activate();
}

void Form3::lblApplyAccessorials_Click() {
    if (!m_ui->lstAccessorials->isVisible()) {
        m_timer1->setInterval(25);
        m_timer1->start();
    }
}

// The list unfolds in one tick to its full size; its left edge stays where
// it is (further left after the Rate command folded it away).
void Form3::Timer1_Timer() {
    QListWidget* list = m_ui->lstAccessorials;
    list->show();
    list->raise();
    list->setGeometry(list->x(), 4200 / kTwipsPerPixel, 3165 / kTwipsPerPixel,
                      wholeRowsHeight(*list, 1140 / kTwipsPerPixel));
    if (list->y() < 4400 / kTwipsPerPixel) m_timer1->stop();
}

void Form3::foldAccessorialList() {
    QListWidget* list = m_ui->lstAccessorials;
    list->clear();
    list->setGeometry(120 / kTwipsPerPixel, 6240 / kTwipsPerPixel, 1000 / kTwipsPerPixel,
                      60 / kTwipsPerPixel);
    list->hide();
}

}  // namespace tw
