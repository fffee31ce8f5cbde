/*
 * Turns keys, Tab, pointer moves and close requests into actions of the window's own controls. The
 * labels a derived window registers decide what Enter and Esc do, and a label not yet registered
 * is null and passed over. Tab walks the list given to setTabChain and falls back to Qt's own
 * order when the focus is outside it. A close request is ignored until mlblDone_Click has set
 * m_closing, so that method is the one way out. Commands and database access are handed on to the
 * helpers shared with the other bill windows.
 */
#include "billoflading/windows/BillWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>

#include "billoflading/windows/BillWindowLook.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/LabelHover.h"

namespace tw {

BillWindow::BillWindow(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs) {}

BillWindow::~BillWindow() {
    silenceControls();
}

void BillWindow::silenceControls() {
    for (QWidget* child : findChildren<QWidget*>()) child->blockSignals(true);
}

void BillWindow::mlblDone_Click() {
    // Set before accept(), so that a close event arriving from then on is let through by
    // closeEvent.
    m_closing = true;
    accept();
}

void BillWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_save != nullptr && m_save->isEnabled()) {
        // Emitting the label's own signal runs whatever handler the window connected, just as a
        // click does. Save comes before Done, so Enter cannot close a window whose Save is
        // enabled.
        emit m_save->clicked();
        return;
    }
    if (enter && m_done != nullptr && m_done->isEnabled()) {
        mlblDone_Click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // The same label reads "Delete" while viewing, so the caption is tested too; without that,
        // Esc would start a deletion.
        if (m_abandon != nullptr && m_abandon->isEnabled() && m_abandon->text() == "Abandon") {
            emit m_abandon->clicked();
        } else if (m_done != nullptr && m_done->isEnabled()) {
            mlblDone_Click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void BillWindow::setTabChain(const std::vector<QWidget*>& boxes,
                             std::initializer_list<ClickableLabel*> commands) {
    m_tabChain = boxes;
    for (ClickableLabel* command : commands) {
        command->setFocusPolicy(Qt::TabFocus);
        m_tabChain.push_back(command);
    }
}

// Tab and Backtab follow the chain to the next control that can take the
// focus (an enabled one), round from the last to the first.
bool BillWindow::focusNextPrevChild(bool next) {
    QWidget* focus = focusWidget();
    // In an editable combo box the focus sits in the line edit inside it, so a chain entry also
    // counts when it contains the focus.
    const auto holds = [focus](QWidget* w) { return w == focus || w->isAncestorOf(focus); };
    const auto at = std::find_if(m_tabChain.begin(), m_tabChain.end(), holds);
    if (focus == nullptr || at == m_tabChain.end()) return QDialog::focusNextPrevChild(next);
    const auto count = static_cast<std::ptrdiff_t>(m_tabChain.size());
    const std::ptrdiff_t from = at - m_tabChain.begin();
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        // A remainder of a negative number is negative in C++, hence the second "+ count". With 5
        // controls, Backtab from index 0 gives (-1 % 5 + 5) % 5 = 4, the last one.
        QWidget* candidate = m_tabChain[static_cast<std::size_t>(
            ((from + (next ? step : -step)) % count + count) % count)];
        if (candidate->isEnabled() && candidate->isVisible()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // No other control can take the focus: it stays where it is, and the key counts as handled.
    return true;
}

void BillWindow::mouseMoveEvent(QMouseEvent* event) {
    ResetLabelColors(*this, kHoverWhite);
    SetWindowArrowCursor(*this);
    QDialog::mouseMoveEvent(event);
}

void BillWindow::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
    } else {
        event->ignore();
    }
}

void BillWindow::guarded(const std::function<void()>& command) {
    RunGuarded(m_state, m_dialogs, this, command);
}

bool BillWindow::isRefusedNameKey(const QKeyEvent* event) {
    // Tab moves the focus on and Esc is Done; neither types anything.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab ||
        event->key() == Qt::Key_Escape)
        return false;
    const QString text = event->text();
    return !text.isEmpty() && text != "\b" && text != "\r";
}

Database& BillWindow::db() {
    return BillDatabase(m_state);
}

}  // namespace tw
