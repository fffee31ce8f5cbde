/*
 * Starts the engine on the generated sample folder and reads lane rate bases from it. The scratch
 * folder for user data is built before the state and destroyed after it, following the order of
 * the members.
 */
#include "support/SampleTariff.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/Startup.h"

namespace tw::test {

std::string SampleAppDir() {
    // A variable set to an empty string counts as unset.
    if (const char* dir = std::getenv("TOLLWISE_APP_DIR"); dir != nullptr && *dir != '\0')
        return dir;
    return TW_APP_DIR;
}

SampleTariff::SampleTariff()
    : m_state(std::make_unique<AppState>(AppPaths{SampleAppDir(), m_userDir.path().string()})) {
    RunStartupChain(*m_state);
}

std::string LookUpLaneRateBase(AppState& state, const std::string& origin,
                               const std::string& dest) {
    // EXPECT does not stop the call, so the rate base is still read after a failed lookup.
    EXPECT_TRUE(LookupZip(state, origin, 0)) << origin;
    EXPECT_TRUE(LookupZip(state, dest, 1)) << dest;
    state.rating.Origin.PostalCode = origin;
    state.rating.Dest.PostalCode = dest;
    return ReadRateBase(
        state, LaneRecordNumber(state.rating.Origin.GridIndex, state.rating.Dest.GridIndex));
}

}  // namespace tw::test
