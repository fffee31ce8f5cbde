// tw-rate: rates the shipments of a CSV file on the tariff as a third party
// and prints one JSON object per shipment. For benchmarks and regression
// checks: tw-rate FILE [--repeat N] (N passes, the JSON of the first, the
// speed on standard error). The tariff is the application folder of
// TOLLWISE_APP_DIR, else the build's.

#include <exception>
#include <string>
#include <vector>

#include "HarnessArgs.h"
#include "ThirdPartyRating.h"

namespace {

// One shipment's line of output; only the first pass writes it.
std::string rateOne(tw::AppState& state, const tw::ShipmentInput& s, bool write) {
    try {
        const int best = tw::RateThirdParty(state, s);
        return write ? tw::ResultJson(state, s, best) : std::string();
    } catch (const std::exception& e) {
        // Refused, broken tariff data or a number out of range: this
        // shipment's error, and the file goes on.
        return tw::ErrorJson(s, e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    return tw::RunHarness(argc, argv, "tw-rate", [](const std::string& text, long repeat) {
        const std::vector<tw::ShipmentInput> shipments = tw::ReadShipments(text);
        tw::ScratchTariff tariff(tw::ChosenAppDir(TW_APP_DIR));
        tw::RunPasses(repeat, shipments.size(), "rated", [&](std::size_t i, bool first) {
            return rateOne(tariff.state(), shipments[i], first);
        });
    });
}
