#pragma once
// An AppState started on the generated sample tariff, with the user's
// database in a scratch folder so tests can write to it freely.

#include <memory>
#include <string>

#include "engine/AppState.h"
#include "support/TempDir.h"

namespace tw::test {

class SampleTariff {
public:
    // Runs the engine's start-up chain on the sample tariff.
    SampleTariff();
    AppState& state() { return *m_state; }
    const TempDir& userDir() const { return m_userDir; }

private:
    TempDir m_userDir;
    std::unique_ptr<AppState> m_state;
};

// The generated application folder (TOLLWISE_APP_DIR, else the build's).
std::string SampleAppDir();

// Looks both typed codes up as the origin and the destination (each stored
// as its point's postal code, as the main window does) and reads the lane's
// rate base from the matrices; a code that is not found fails the test.
std::string LookUpLaneRateBase(AppState& state, const std::string& origin, const std::string& dest);

}  // namespace tw::test
