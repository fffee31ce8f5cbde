/*
 * Each question builds its own window on the stack, runs it through m_dialogs, then reads the
 * answer from it.
 */
#include "engine/windows/OffshorePrompts.h"

#include "engine/windows/frmMilitary.h"
#include "engine/windows/frmPRPort.h"
#include "platform/widgets/DialogSeam.h"

namespace tw {

ExitPort OffshorePrompts::askExitPort(ExitPort preselected) {
    frmPRPort window(m_appDir, preselected, m_mainWindow);
    m_dialogs.exec(window);
    // The answer comes from the window's own state, not from exec, so it is read only afterwards,
    // however the window closed.
    return window.chosenPort();
}

bool OffshorePrompts::askMilitaryBase() {
    frmMilitary window(m_appDir, m_mainWindow);
    m_dialogs.exec(window);
    return window.militaryBase();
}

}  // namespace tw
