// tw-rate: rates the shipments of a CSV file on the tariff as a third party
// and prints one JSON object per shipment. For benchmarks and regression
// checks: tw-rate FILE [--repeat N] (N passes, the JSON of the first, the
// speed on standard error). The tariff is the application folder of
// TOLLWISE_APP_DIR, else the build's.

#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "HarnessArgs.h"
#include "ThirdPartyRating.h"
#include "platform/numtext/NumText.h"

namespace {

int usage() {
    std::cerr << "usage: tw-rate FILE [--repeat N]\n";
    return 2;
}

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
    const auto args = tw::ReadHarnessArgs(argc, argv);
    if (!args) return usage();
    const std::string& file = args->file;
    const long repeat = args->repeat;

    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "tw-rate: cannot read " << file << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const std::vector<tw::ShipmentInput> shipments = tw::ReadShipments(text.str());
        tw::ScratchTariff tariff(tw::ChosenAppDir(TW_APP_DIR));
        const auto started = std::chrono::steady_clock::now();
        for (long pass = 0; pass < repeat; ++pass) {
            for (const tw::ShipmentInput& s : shipments) {
                const std::string line = rateOne(tariff.state(), s, pass == 0);
                if (pass == 0) std::cout << line << "\n";
            }
        }
        if (repeat > 1) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::cerr << tw::SpeedLine("rated", static_cast<double>(shipments.size()) * repeat,
                                       seconds)
                      << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "tw-rate: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
