// tw-pony: the batch-rating test from the command line, for regression
// checks of the tariff's rating tables.
//   tw-pony test IN OUT                  rates the cases of IN and writes OUT
//                                        (as the test window does when its
//                                        question is answered Yes)
//   tw-pony run ORIGIN CLASS DISCOUNT    rates every Fullzip destination and
//                                        prints the rows as CSV
// The tariff is the application folder of TOLLWISE_APP_DIR, else the
// build's; the database is a scratch copy, so nothing reaches a real one.

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "ThirdPartyRating.h"
#include "engine/AppState.h"
#include "platform/numtext/NumText.h"
#include "utilities/PonyRun.h"
#include "utilities/PonyTestFile.h"

namespace {

int usage() {
    std::cerr << "usage: tw-pony test IN OUT\n"
                 "       tw-pony run ORIGIN CLASS DISCOUNT\n";
    return 2;
}

int test(tw::AppState& state, const std::string& in, const std::string& out) {
    std::ifstream input(in, std::ios::binary);
    if (!input) {
        std::cerr << "tw-pony: cannot read " << in << "\n";
        return 1;
    }
    std::ostringstream text;
    text << input.rdbuf();
    const std::string result = tw::RunPonyTest(state, text.str(), true);
    std::ofstream output(out, std::ios::binary | std::ios::trunc);
    output << result;
    output.close();
    if (!output) {
        std::cerr << "tw-pony: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

int run(tw::AppState& state, const std::string& origin, const std::string& cls,
        const std::string& discount) {
    const double percent = tw::LeadingNumber(discount);
    if (percent < 0 || percent > 100) {
        std::cerr << "tw-pony: Illegal discount level\n";
        return 1;
    }
    if (!tw::SetPonyOrigin(state, origin)) {
        std::cerr << "tw-pony: Origin not verified: " << origin << "\n";
        return 1;
    }
    tw::RunPonyTable(state, cls, static_cast<float>(percent), true);
    tw::WritePonyOutCsv(state, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (!((command == "test" || command == "run") && argc == (command == "test" ? 4 : 5)))
        return usage();
    try {
        tw::ScratchTariff tariff(tw::ChosenAppDir(TW_APP_DIR));
        if (command == "test") return test(tariff.state(), argv[2], argv[3]);
        return run(tariff.state(), argv[2], argv[3], argv[4]);
    } catch (const std::exception& e) {
        std::cerr << "tw-pony: " << e.what() << "\n";
        return 1;
    }
}
