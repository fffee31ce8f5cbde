/*
 * Takes a harness from its command line to its exit status: the words are parsed, the file is read
 * whole into memory, and the caller's function gets the text and the number of passes. That
 * function can hand its shipments to the pass loop, which puts results on standard output and the
 * timing on standard error, so the results can be compared whatever the repeat count.
 */
#include "HarnessArgs.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/numtext/NumText.h"

namespace tw {

std::optional<HarnessArgs> ReadHarnessArgs(int argc, char** argv) {
    HarnessArgs args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--repeat" && i + 1 < argc) {
            const std::string count = argv[++i];
            // Nine digits at most keep the count within a 32-bit long (999999999 is the largest);
            // signs, blanks and decimals are refused here.
            if (count.empty() || count.size() > 9 ||
                count.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            args.repeat = static_cast<long>(LeadingNumber(count));
            // "0" and "000" pass the digit check but would run no pass and print nothing.
            if (args.repeat < 1) return std::nullopt;
        } else if (args.file.empty() && arg.rfind("--", 0) != 0) {
            args.file = arg;
        } else {
            // Reached by a second file name, an unknown option, or --repeat as the last word with
            // no count after it.
            return std::nullopt;
        }
    }
    if (args.file.empty()) return std::nullopt;
    return args;
}

std::string SpeedLine(const std::string& verb, double shipments, double seconds) {
    // 200 shipments in 0.5 s give 400 per second and 2500.0 us each; a zero time or count gives 0
    // instead of a division by zero.
    return verb + " " + DefaultText(shipments) + " shipments in " + FormatFixed(seconds, "0.000") +
           " s: " + FormatFixed(seconds > 0 ? shipments / seconds : 0, "0") + " per second, " +
           FormatFixed(shipments > 0 ? seconds * 1e6 / shipments : 0, "0.0") + " us each";
}

namespace {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing and sets the stream's fail bit, yet str() still gives an empty
    // string, so the file counts as read.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int RunHarness(int argc, char** argv, const std::string& program,
               const std::function<void(const std::string& text, long repeat)>& run) {
    const auto args = ReadHarnessArgs(argc, argv);
    if (!args) {
        std::cerr << "usage: " << program << " FILE [--repeat N]\n";
        return 2;
    }
    const std::optional<std::string> text = readFile(args->file);
    if (!text) {
        std::cerr << program << ": cannot read " << args->file << "\n";
        return 1;
    }
    try {
        run(*text, args->repeat);
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

void RunPasses(long repeat, std::size_t count, const std::string& verb,
               const std::function<std::string(std::size_t index, bool firstPass)>& one) {
    const auto started = std::chrono::steady_clock::now();
    for (long pass = 0; pass < repeat; ++pass) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::string line = one(i, pass == 0);
            // Later passes build their lines too and drop them, so each pass does the same quoting
            // work.
            if (pass == 0) std::cout << line << "\n";
        }
    }
    if (repeat > 1) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cerr << SpeedLine(verb, static_cast<double>(count) * repeat, seconds) << "\n";
    }
}

}  // namespace tw
