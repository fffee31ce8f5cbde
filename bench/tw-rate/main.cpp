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
    std::string file;
    long repeat = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--repeat" && i + 1 < argc) {
            const std::string count = argv[++i];
            if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos)
                return usage();
            repeat = static_cast<long>(tw::LeadingNumber(count));
            if (repeat < 1) return usage();
        } else if (file.empty() && arg.rfind("--", 0) != 0) {
            file = arg;
        } else {
            return usage();
        }
    }
    if (file.empty()) return usage();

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
            const double rated = static_cast<double>(shipments.size()) * repeat;
            std::cerr << "rated " << tw::DefaultText(rated) << " shipments in "
                      << tw::FormatFixed(seconds, "0.000")
                      << " s: " << tw::FormatFixed(seconds > 0 ? rated / seconds : 0, "0")
                      << " per second\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "tw-rate: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
