// Windows the main window opens over itself.

#include <QLineEdit>

#include "engine/AppState.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/DialogSeam.h"
#include "quotes/windows/Form3.h"
#include "quotes/windows/HelpWindow.h"
#include "quotes/windows/frmBrowser.h"
#include "quotes/windows/frmCdnRate.h"
#include "quotes/windows/frmFuelSurcharge.h"
#include "quotes/windows/frmOceanDims.h"
#include "ui_Form3.h"

namespace tw {

// A window opened from the tool labels: shown modally with the entry
// checks kept quiet, and the main window becomes active again after it.
void Form3::openMenuWindow(QDialog& window) {
    runGuarded([&] { m_dialogs.exec(window); });
    Form_Activate();
}

void Form3::connectMenuWindows() {
    connect(m_ui->lblCdnEXC, &ClickableLabel::clicked, this, [this] {
        if (!m_startedUp || m_state.mainWindow.LookupBusy) return;
        frmCdnRate window(m_state, m_dialogs, this);
        openMenuWindow(window);
    });
    connect(m_ui->lblFSC, &ClickableLabel::clicked, this, [this] {
        if (!m_startedUp || m_state.mainWindow.LookupBusy) return;
        frmFuelSurcharge window(m_state, m_dialogs, this);
        openMenuWindow(window);
    });
    connect(m_ui->lblWebSite, &ClickableLabel::clicked, this, [this] {
        if (!m_startedUp || m_state.mainWindow.LookupBusy) return;
        m_state.mainWindow.BrowserPage = 0;
        frmBrowser window(m_state, m_dialogs, this);
        openMenuWindow(window);
    });
}

// The density calculator writes the ocean volume. Its closing is not an
// activation of the main window: a default origin put back then would move
// the cursor through the destination box, which empties the volume just
// computed.
void Form3::lblClickHere_Click() {
    frmOceanDims calculator(m_state, *m_ui->txtOceanDensity, this);
    m_dialogs.exec(calculator);
}

// Closing the help window is no activation of the main window: what the
// user typed stays as it was.
void Form3::showHelp() {
    runGuarded([this] {
        HelpWindow help(m_state.paths.appDir, this);
        m_dialogs.exec(help);
    });
}

}  // namespace tw
