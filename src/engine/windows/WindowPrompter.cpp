/*
 * Passes the engine's messages on, either to the program's own message window or to the dialog
 * seam's system message.
 */
#include "engine/windows/WindowPrompter.h"

#include <QString>

#include "engine/windows/frmMssgBox.h"
#include "platform/widgets/DialogSeam.h"

namespace tw {

int WindowPrompter::ShowMessage(const std::string& text, int style, const std::string& title) {
    // The tw:: qualifier is needed, since the plain name would find this method first. No escape
    // argument is given, so Esc is ignored on questions asked this way.
    return tw::ShowMessage(m_state, m_dialogs, m_mainWindow, text, style, title);
}

void WindowPrompter::SystemMessage(const std::string& text, const std::string& title) {
    m_dialogs.systemMessage(m_mainWindow, QString::fromStdString(title),
                            QString::fromStdString(text));
}

}  // namespace tw
