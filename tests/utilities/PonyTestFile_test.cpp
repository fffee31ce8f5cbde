// The batch-rating test file: the shipped sample cases give the shipped
// expected output byte for byte, each line form on cases made here, the
// numbers as the output writes them, and where the files are kept.
//
// The hand-checked lane: 30301 (Atlanta) to 00501 (Holtsville, NY), rate
// base 040119, grid row 12534, 8845, 7076, 5838, 4423, ... (cents; at class
// 100), no factor, 3 service days. 60601 to 30301 is rate base 040088, row
// 11740, 7630, 6104, 5036, ..., with the market push 1.05 (first MKTLN row
// of 600-608 to 300-303) and the origin factor 1.005 (prefix 606).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/AppState.h"
#include "platform/db/DbError.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"
#include "utilities/PonyTestFile.h"
#include "utilities/PonyTestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every carriage return and line feed as stored, which the byte-for-byte
// comparisons need. A file that cannot be opened gives an empty string, not an error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder comes from a build-time macro, so the tests do not depend on the working directory.
const fs::path kSampleFolder = fs::path(TW_SOURCE_DATA_DIR) / "zub";

// An input line with the fields at their columns and blanks elsewhere, cut
// to the length asked.
std::string caseLine(const std::string& weight, const std::string& origin, const std::string& dest,
                     const std::string& days, const std::string& cls, const std::string& carried,
                     const std::string& rate, const std::string& tail, std::size_t length = 240) {
    // The line is built at its full 240 characters and cut only at the end, so each field can be
    // placed whatever length is asked.
    std::string line(240, ' ');
    // Columns count from 1. Text must fit its width: a longer one makes the unsigned subtraction
    // wrap, and the string of blanks then throws. "1000" set right at column 44, width 7, fills
    // 44-46 with blanks and 47-50 with digits.
    const auto put = [&line](std::size_t column, std::size_t width, const std::string& text,
                             bool right) {
        const std::string field = right ? std::string(width - text.size(), ' ') + text
                                        : text + std::string(width - text.size(), ' ');
        // The field is exactly as wide as the span it replaces, so later columns do not move.
        line.replace(column - 1, width, field);
    };
    put(44, 7, weight, true);
    put(187, 6, origin, false);
    put(193, 6, dest, false);
    put(205, 2, days, true);
    put(208, 5, cls, true);
    put(213, 7, carried, false);
    put(220, 8, rate, true);
    put(228, 9, tail, true);
    // A cut at 215 leaves the first three characters of the carried field (213-219). A cut at 200
    // keeps the destination (193-198) but loses the days at 205.
    return line.substr(0, length);
}

TEST(PonyTestFile, SampleCasesGiveTheExpectedFileByteForByte) {
    test::SampleTariff sample;
    const std::string input = readFile(kSampleFolder / kPonyTestInput);
    const std::string expected = readFile(kSampleFolder / kPonyTestOutput);
    // Empty input gives empty output, so two unreadable files would compare equal and the test
    // would pass having checked nothing.
    ASSERT_FALSE(input.empty());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(RunPonyTest(sample.state(), input, true), expected);
}

TEST(PonyTestFile, EachCaseIsWrittenInItsForm) {
    // Lines and expected texts are held without their line ending, which the loop adds. A rated
    // line ends with the computed rate, the service days and two marks: X when the rate differs
    // from the expected one, Y when the days differ. An unrated line ends with the tail field of
    // the input instead.
    struct Case {
        std::string line;
        bool rateCases;
        std::string expected;
        const char* why;
    } cases[] = {
        {caseLine("1000", "30301", "00501", "3", "50.0", "REF0001", "29.77", "123.45"), true,
         "30301  00501   3  51.0 REF0001    29.77  29.77    3     ",
         "class 50 shows 51.0 and rates at 51: 58.38 x 0.51 = 29.7738 -> 29.77; both match, "
         "so five blanks follow the days"},
        {caseLine("1000", "30301", "00501", "4", "100.0", "REF0001", "58.38", "123.45"), true,
         "30301  00501   4 100.0 REF0001    58.38  58.38    3    Y",
         "58.38 x 1.00 = 58.38 matches; days 3 against 4 expected"},
        {caseLine("500", "30301", "00501", "3", "70.0", "REF0001", "49.00", "123.45"), true,
         "30301  00501   3  70.5 REF0001    49.00  49.89    3  X  ",
         "70.76 x 0.705 = 49.8858 -> 49.89 against 49.00"},
        {caseLine("1000", "60601", "30301", "2", "100.0", "REF0001", "53.14", "123.45"), true,
         "60601  30301   2 100.0 REF0001    53.14  53.14    2     ",
         "50.36, x 1.05 = 52.8780, x 1.005 = 53.1424, x 1 -> 53.14"},
        {caseLine("4000", "30301", "00501", "3", "100.0", "REF0001", "58.38", "123.45"), true,
         "30301  00501   3 100.0 REF0001    58.38    123.45", "4,000 lb is no break"},
        {caseLine("30000", "30301", "00501", "3", "50.0", "REF0001", "58.38", "123.45"), true,
         "30301  00501   3  50.0 REF0001    58.38    123.45",
         "30,000 lb is not rated; the class stays as read"},
        {caseLine("1000", "30301", "00501", "3", "50.0", "REF0001", "29.77", "123.45"), false,
         "30301  00501   3  50.0 REF0001    29.77    123.45", "answer No: nothing is rated"},
        {caseLine("1000", "30301", "99999", "3", "100.0", "REF0001", "58.38", "123.45"), true,
         "30301  99999   3 100.0 REF0001    58.38    123.45", "a destination not found"},
        {caseLine("1000", "30301", "00501", "3", "100.0", "REF", "", "", 215), true,
         "30301  00501   3 100.0 REF           58.38    3  X  ",
         "a line ending in the carried field: it holds what the line reaches, the expected "
         "rate reads as blanks"},
        {caseLine("1000", "30301", "00501", "", "", "", "", "", 200), false,
         "30301  00501                              ",
         "a line ending before the days: blank fields, an empty carried field"},
    };
    // The cases share one state and run in order, so whatever one leaves there is present for the
    // next.
    test::SampleTariff sample;
    for (const Case& c : cases) {
        EXPECT_EQ(RunPonyTest(sample.state(), c.line + "\r\n", c.rateCases), c.expected + "\r\n")
            << c.why;
    }
}

TEST(PonyTestFile, LinesEndingInLineFeedOrNothingAreRead) {
    test::SampleTariff sample;
    // Run below with rating off, so the result rests on line splitting and layout alone.
    const std::string line =
        caseLine("1000", "30301", "00501", "3", "100.0", "REF0001", "58.38", "123.45");
    const std::string out = "30301  00501   3 100.0 REF0001    58.38    123.45\r\n";
    // Either ending comes out as carriage return and line feed, and an unterminated last line
    // still gets one.
    EXPECT_EQ(RunPonyTest(sample.state(), line + "\n" + line, false), out + out);
    EXPECT_EQ(RunPonyTest(sample.state(), "", false), "");
}

TEST(PonyTestFile, NumbersAreWrittenPlain) {
    // A number that is not negative has a blank where the minus would stand, and each text ends in
    // a blank. The zero before the point is dropped, so 0.5 gives " .5 ", but 0 itself keeps its
    // digit.
    const std::pair<float, const char*> cases[] = {
        {12.3f, " 12.3 "},      {0.5f, " .5 "},        {0, " 0 "},
        {-2.25f, "-2.25 "},     {112.75f, " 112.75 "}, {30, " 30 "},
        {1234567, " 1234567 "}, {-0.75f, "-.75 "}};
    for (const auto& [value, text] : cases) EXPECT_EQ(PonyNumberText(value), text) << value;
}

TEST(PonyTestFile, OnlyTheBreakWeightsAreRated) {
    // The index is the zero-based place in the grid row: 500 gives 2 (7076 on the hand-checked
    // lane) and 1000 gives 3 (5838). 0 marks a weight that is not rated. Only exact weights match:
    // 499 and 4000 do not fall back to a lower break.
    const std::pair<double, int> cases[] = {{500, 2},   {1000, 3},  {2000, 4},  {5000, 5},
                                            {10000, 6}, {15000, 7}, {20000, 8}, {25000, 9},
                                            {0, 0},     {499, 0},   {4000, 0},  {30000, 0}};
    for (const auto& [weight, index] : cases) EXPECT_EQ(PonyBreakIndex(weight), index) << weight;
}

// The framework builds a new fixture for each test, so no test sees files or paths left by
// another.
class PonyTestFolderFiles : public ::testing::Test {
protected:
    // Sends the files to the temporary folder; this must come before any run.
    void SetUp() override { sample.state().paths.outputDir = output.path().string(); }
    // Only names the path and creates nothing, so a test can check whether the code under test
    // made the folder.
    fs::path folder() const { return output.path() / "zub"; }
    test::SampleTariff sample;
    test::TempDir output;
};

TEST_F(PonyTestFolderFiles, FirstUseCopiesTheSampleAndWritesTheOutput) {
    ASSERT_FALSE(fs::exists(folder()));
    RunPonyTestFiles(sample.state(), true);
    EXPECT_EQ(readFile(folder() / kPonyTestInput), readFile(kSampleFolder / kPonyTestInput));
    EXPECT_EQ(readFile(folder() / kPonyTestOutput), readFile(kSampleFolder / kPonyTestOutput));
    EXPECT_FALSE(fs::exists(folder() / "TESTDATA.TXT.partial"));
}

TEST_F(PonyTestFolderFiles, TheUsersOwnCasesAreKeptAndTheOutputReplaced) {
    // A 4,000 lb case is not rated, so its expected line needs no tariff arithmetic. That single
    // line in the output also shows that this input was read and not replaced by the shipped
    // sample.
    output.write(
        "zub/RTQCtest.TXT",
        caseLine("4000", "30301", "00501", "3", "100.0", "REF0001", "58.38", "123.45") + "\r\n");
    // Writing over the old text without truncating it would leave its tail behind, which the
    // whole-file comparison catches.
    output.write("zub/TESTDATA.TXT", "an old output that is longer than the new one\r\n");
    RunPonyTestFiles(sample.state(), true);
    EXPECT_EQ(readFile(folder() / kPonyTestOutput),
              "30301  00501   3 100.0 REF0001    58.38    123.45\r\n");
}

// An input that is missing or is no file to read (a folder, a link to one,
// a link to nothing) is an error naming it, and the old output stays.
TEST_F(PonyTestFolderFiles, AnInputThatCannotBeReadIsAnErrorNamingItsPath) {
    const fs::path input = folder() / kPonyTestInput;
    const struct {
        const char* name;
        // A plain function pointer takes only lambdas without captures, hence the path as an
        // argument.
        void (*make)(const fs::path& input);
    } cases[] = {
        {"missing", [](const fs::path&) {}},
        {"a folder", [](const fs::path& in) { fs::create_directories(in / "sub"); }},
        {"a link to a folder",
         [](const fs::path& in) {
             // The link's target lies inside the test folder, so the next case's clearing removes
             // it too.
             fs::create_directories(in.parent_path() / "elsewhere");
             fs::create_directory_symlink(in.parent_path() / "elsewhere", in);
         }},
        {"a link to nothing",
         [](const fs::path& in) { fs::create_symlink(in.parent_path() / "gone.TXT", in); }},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder());
        // The folder must exist: without it the run counts as a first use and copies the sample,
        // and the "missing" case would raise no error.
        fs::create_directories(folder());
        output.write("zub/TESTDATA.TXT", "kept\r\n");
        c.make(input);
        try {
            RunPonyTestFiles(sample.state(), true);
            // Records the failure without leaving the test, so the checks below and the remaining
            // cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const DbError& e) {
            EXPECT_NE(std::string(e.what()).find(input.string()), std::string::npos)
                << c.name << ": " << e.what();
        }
        EXPECT_EQ(readFile(folder() / kPonyTestOutput), "kept\r\n") << c.name;
        EXPECT_FALSE(fs::exists(folder() / "TESTDATA.TXT.partial")) << c.name;
    }
}

TEST_F(PonyTestFolderFiles, AMissingFolderIsAnErrorNamingItsPath) {
    // An application folder without the sample: nothing to copy.
    test::TempDir emptyApp;
    sample.state().paths.appDir = emptyApp.path().string();
    try {
        RunPonyTestFiles(sample.state(), true);
        FAIL() << "no error for a missing folder";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find(PonyTestFolder(sample.state().paths)),
                  std::string::npos)
            << e.what();
    }
    // A leftover empty folder would make a later run report a missing input instead of copying the
    // sample.
    EXPECT_FALSE(fs::exists(folder()));
}

}  // namespace
}  // namespace tw
