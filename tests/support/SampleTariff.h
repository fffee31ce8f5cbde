#pragma once
// An AppState started on the generated sample tariff, with the user's
// database in a scratch folder so tests can write to it freely.

#include <memory>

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

}  // namespace tw::test
