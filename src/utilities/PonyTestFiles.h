#pragma once
// Where the batch-rating test keeps its files: the folder zub/ of the output
// folder, holding the input RTQCtest.TXT and the output TESTDATA.TXT. On
// first use, when the user has no such folder, the sample files of the
// application folder's zub/ are copied there.

#include <string>

namespace tw {

struct AppPaths;
struct AppState;

inline constexpr const char* kPonyTestInput = "RTQCtest.TXT";
inline constexpr const char* kPonyTestOutput = "TESTDATA.TXT";

// "<output folder>/zub/".
std::string PonyTestFolder(const AppPaths& paths);

// Makes the test folder from the application folder's zub/ when it does not
// exist yet. Nothing happens when it exists or there is no sample to copy.
void PrepareTestFolder(const AppPaths& paths);

// Rates the cases of the input file (every case written not rated when
// rateCases is false) and replaces the output file. The output is written
// under a temporary name and renamed, so a failure leaves the old file as it
// was. Throws DbError naming the path when the folder or the input is
// missing, the input is no file to read (a folder, say) or its read fails,
// or the output cannot be written; and for broken tariff data.
void RunPonyTestFiles(AppState& state, bool rateCases);

}  // namespace tw
