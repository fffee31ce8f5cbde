#pragma once
// What the command-line harnesses share: their words (FILE [--repeat N])
// and the speed line they print after repeated passes.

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

}  // namespace tw
