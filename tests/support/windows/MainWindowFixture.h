#pragma once
// The main window started on a small made-up tariff in scratch folders, with
// every modal window answered by a script, and the moves a user makes on
// it: typing into a box, Tab, clicking a label.
//
// The tariff: origins and destinations 60601 CHICAGO IL, 10001 NEW YORK NY
// (an indirect point), 30301 ATLANTA GA (not served from Chicago),
// SPRINGFIELD in IL and MA, 99501 ANCHORAGE AK, M5V 2T6 TORONTO ON and
// H2X 1Y4 MONTREAL QC; 2 transit days from Chicago to New York; saved
// classes 70, 100, 100, 100, 85; the rates-effective date January 7, 2008.

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "quotes/windows/Form3.h"
#include "support/AppFolder.h"
#include "support/TempDir.h"
#include "support/windows/FindControl.h"
#include "support/windows/ScriptedDialogs.h"

namespace tw::test {

class MainWindowFixture {
public:
    // Builds the tariff (with the options, then the extra rows) and starts
    // the main window on it.
    explicit MainWindowFixture(const AppFolderOptions& options = {},
                               const std::vector<std::string>& extraRows = {});
    // The main window on the generated sample tariff, the user's database a
    // scratch copy of the shipped one.
    struct OnSample {};
    explicit MainWindowFixture(OnSample);
    ~MainWindowFixture();

    Form3& window() { return *m_window; }
    AppState& state() { return *m_state; }
    ScriptedDialogs dialogs;

    template <typename T>
    T* find(const char* name) {
        return tw::test::Find<T>(*m_window, name);
    }
    // Clicks into the box, replaces its text with the typed keys, leaves
    // the focus there.
    void typeInto(const char* box, const QString& text);
    // Tab out of the focused control.
    void tab();
    void click(const char* label);
    // The name of the control holding the focus.
    QString focused() const;
    // Both points typed and verified by Tab.
    void enterLane(const QString& origin, const QString& dest);
    // A settings value as stored in the user's database.
    std::string config(const std::string& key);

private:
    void start(const std::string& appDir);

    TempDir m_appDir;
    TempDir m_userDir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<Form3> m_window;
};

}  // namespace tw::test
