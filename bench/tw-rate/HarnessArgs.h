#pragma once
// What the command-line harnesses share: their words (FILE [--repeat N]),
// reading the file, and the passes over its shipments with the speed line
// they print after repeated passes.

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

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadHarnessFile(const std::string& file);

// `repeat` passes over `count` shipments: `one(index, firstPass)` gives a
// shipment's output line, which only the first pass prints (standard
// output); after more than one pass the speed line goes to standard error.
void RunPasses(long repeat, std::size_t count, const std::string& verb,
               const std::function<std::string(std::size_t index, bool firstPass)>& one);

}  // namespace tw
