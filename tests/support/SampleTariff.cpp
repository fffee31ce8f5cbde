#include "support/SampleTariff.h"

#include <cstdlib>

#include "engine/Startup.h"

namespace tw::test {

std::string SampleAppDir() {
    if (const char* dir = std::getenv("TOLLWISE_APP_DIR"); dir != nullptr && *dir != '\0')
        return dir;
    return TW_APP_DIR;
}

SampleTariff::SampleTariff()
    : m_state(std::make_unique<AppState>(AppPaths{SampleAppDir(), m_userDir.path().string()})) {
    RunStartupChain(*m_state);
}

}  // namespace tw::test
