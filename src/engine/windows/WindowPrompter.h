#pragma once
// The engine's questions and messages answered by the program's windows.

#include "engine/Prompter.h"

class QWidget;

namespace tw {

struct AppState;
class DialogSeam;

class WindowPrompter : public Prompter {
public:
    WindowPrompter(AppState& state, DialogSeam& dialogs, QWidget* mainWindow)
        : m_state(state), m_dialogs(dialogs), m_mainWindow(mainWindow) {}

    int ShowMessage(const std::string& text, int style, const std::string& title) override;
    void SystemMessage(const std::string& text, const std::string& title) override;

private:
    AppState& m_state;
    DialogSeam& m_dialogs;
    QWidget* m_mainWindow;
};

}  // namespace tw
