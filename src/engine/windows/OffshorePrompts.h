#pragma once
// The offshore questions asked with the exit-port and military-base
// windows, each shown modally over the main window through the dialog seam.

#include <string>

#include "engine/OffshorePrompter.h"

class QWidget;

namespace tw {

class DialogSeam;

class OffshorePrompts : public OffshorePrompter {
public:
    OffshorePrompts(std::string appDir, DialogSeam& dialogs, QWidget* mainWindow)
        : m_appDir(std::move(appDir)), m_dialogs(dialogs), m_mainWindow(mainWindow) {}

    ExitPort askExitPort(ExitPort preselected) override;
    bool askMilitaryBase() override;

private:
    std::string m_appDir;
    DialogSeam& m_dialogs;
    QWidget* m_mainWindow;
};

}  // namespace tw
