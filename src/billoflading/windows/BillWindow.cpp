#include "billoflading/windows/BillWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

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
    m_closing = true;
    accept();
}

void BillWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_done != nullptr && m_done->isEnabled()) {
        mlblDone_Click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (m_abandon != nullptr && m_abandon->isEnabled() && m_abandon->text() == "Abandon")
            emit m_abandon->clicked();
        return;
    }
    QDialog::keyPressEvent(event);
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
    const QString text = event->text();
    return !text.isEmpty() && text != "\b" && text != "\r";
}

Database& BillWindow::db() {
    return BillDatabase(m_state);
}

}  // namespace tw
