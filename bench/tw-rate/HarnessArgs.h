#pragma once
// What the command-line harnesses share: their words (FILE [--repeat N]),
// reading the file and reporting its faults, and the passes over its
// shipments with the speed line they print after repeated passes.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tw {

struct HarnessArgs {
    std::string file;
    long repeat = 1;
};

// The file and the number of passes; nothing when the words are off.
std::optional<HarnessArgs> ReadHarnessArgs(int argc, char** argv);

// "<verb> N shipments in S s: R per second, U us each".
std::string SpeedLine(const std::string& verb, double shipments, double seconds);

// A harness's run: its words read (else the usage line, exit 2), its file
// read (else "cannot read", exit 1), then `run(text, repeat)`, whose
// exception is the program's error (exit 1). Messages go to standard error,
// each after the program's name.
int RunHarness(int argc, char** argv, const std::string& program,
               const std::function<void(const std::string& text, long repeat)>& run);

// `repeat` passes over `count` shipments: `one(index, firstPass)` gives a
// shipment's output line, which only the first pass prints (standard
// output); after more than one pass the speed line goes to standard error.
void RunPasses(long repeat, std::size_t count, const std::string& verb,
               const std::function<std::string(std::size_t index, bool firstPass)>& one);

}  // namespace tw
