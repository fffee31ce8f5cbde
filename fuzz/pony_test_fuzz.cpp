// The batch-rating test's files: the input's first byte picks what stands
// at the input's path (a file, a link to one, a folder, a link to a folder,
// a link to nothing, nothing), what stands at the output's path (nothing, an
// old file, a folder, a link to a file elsewhere) and whether the cases are
// rated; the rest is the input file's bytes. A run that succeeds read a
// file, left it as it was and wrote the output whole: one line ended by CR
// LF per input line, read back as written. A run that fails names a path and
// leaves the old output as it was. Every case line is read into fields of
// the widths the file layout gives, blanks where the line is short.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "FuzzTariff.h"
#include "engine/AppState.h"
#include "platform/db/DbError.h"
#include "utilities/PonyTestFile.h"
#include "utilities/PonyTestFiles.h"

namespace fs = std::filesystem;

namespace {

// Rated cases are slow: the rated run takes only a few short lines.
constexpr std::size_t kRatedBytes = 1500;

std::optional<std::string> fileText(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What stands at a path, as text: its kind, where it links to, and a file's
// bytes.
std::string standing(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    std::string text = std::to_string(static_cast<int>(status.type()));
    if (fs::is_symlink(status)) text += " -> " + fs::read_symlink(path, error).string();
    if (const auto content = fileText(path)) text += ": " + *content;
    return text;
}

std::string padded(std::string_view line, std::size_t column, std::size_t width) {
    std::string field(width, ' ');
    for (std::size_t i = 0; i < width && column - 1 + i < line.size(); ++i)
        field[i] = line[column - 1 + i];
    return field;
}

// The fields of a case line are its columns.
void checkFields(std::string_view line) {
    const tw::PonyTestCase c = tw::ParsePonyTestLine(line);
    const struct {
        const std::string& field;
        std::size_t column, width;
    } fields[] = {{c.weight, 44, 7},        {c.origin, 187, 6},       {c.dest, 193, 6},
                  {c.expectedDays, 205, 2}, {c.expectedRate, 220, 8}, {c.notRatedTail, 228, 9}};
    for (const auto& f : fields) {
        if (f.field != padded(line, f.column, f.width))
            tw::fuzz::Finding("the field at column " + std::to_string(f.column) + " reads '" +
                              f.field + "'");
    }
    if (c.classField.size() != 5) tw::fuzz::Finding("class field '" + c.classField + "'");
    const std::string carried = line.size() > 212 ? std::string(line.substr(212, 7)) : "";
    if (c.carried != carried) tw::fuzz::Finding("carried field '" + c.carried + "'");
}

std::size_t lineCount(std::string_view text) {
    std::size_t lines = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lines;
    }
    return lines;
}

void checkOutput(const std::string& output, const std::string& input) {
    if (lineCount(output) != lineCount(input))
        tw::fuzz::Finding(std::to_string(lineCount(output)) + " output lines for " +
                          std::to_string(lineCount(input)) + " cases");
    if (!output.empty() && output.substr(output.size() - 2) != "\r\n")
        tw::fuzz::Finding("the output does not end its last line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path outputFolder = tw::fuzz::ScratchFolder("pony");
    static const fs::path elsewhere = tw::fuzz::ScratchFolder("pony-elsewhere");
    tw::AppState& state = tw::fuzz::SampleState();
    state.paths.outputDir = outputFolder.string();

    tw::fuzz::Input in(data, size);
    const std::uint8_t choice = in.byte();
    const bool rate = choice & 0x80;
    std::string content = in.rest();
    if (rate && content.size() > kRatedBytes) content.resize(kRatedBytes);

    const fs::path folder = tw::PonyTestFolder(state.paths);
    const fs::path input = folder / tw::kPonyTestInput;
    const fs::path output = folder / tw::kPonyTestOutput;
    fs::remove_all(folder);
    fs::remove_all(elsewhere);
    fs::create_directories(folder);
    fs::create_directories(elsewhere);
    const int inputKind = choice % 6;
    switch (inputKind) {
        case 0:
            tw::fuzz::WriteFile(input, content);
            break;
        case 1:
            tw::fuzz::WriteFile(elsewhere / "cases.TXT", content);
            fs::create_symlink(elsewhere / "cases.TXT", input);
            break;
        case 2:
            fs::create_directories(input);
            tw::fuzz::WriteFile(input / "inside.TXT", content);
            break;
        case 3:
            fs::create_directory_symlink(elsewhere, input);
            break;
        case 4:
            fs::create_symlink(elsewhere / "gone.TXT", input);
            break;
        default:
            break;
    }
    switch (choice / 6 % 4) {
        case 1:
            tw::fuzz::WriteFile(output, "old results\r\n");
            break;
        case 2:
            tw::fuzz::WriteFile(output / "inside.TXT", "old results\r\n");
            break;
        case 3:
            tw::fuzz::WriteFile(elsewhere / "results.TXT", "old results\r\n");
            fs::create_symlink(elsewhere / "results.TXT", output);
            break;
        default:
            break;
    }
    const std::string inputBefore = standing(input);
    const std::string outputBefore = standing(output);

    std::string_view lines = content;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        std::string_view line = lines.substr(0, end);
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        checkFields(line);
    }

    const bool readable = inputKind <= 1;
    try {
        tw::RunPonyTestFiles(state, rate);
        if (!readable) tw::fuzz::Finding("a run read " + inputBefore);
        const std::optional<std::string> written = fileText(output);
        if (!written) tw::fuzz::Finding("no output file after a run");
        checkOutput(*written, content);
        if (*written != tw::RunPonyTest(state, content, rate))
            tw::fuzz::Finding("the output file does not read back as written");
    } catch (const tw::DbError& e) {
        const std::string message = e.what();
        if (message.find(folder.string()) == std::string::npos)
            tw::fuzz::Finding("the refusal names no path: " + message);
        if (standing(output) != outputBefore)
            tw::fuzz::Finding("a failed run changed the output: " + message);
        // A readable input fails only when the output cannot be put in place.
        if (readable && choice / 6 % 4 != 2)
            tw::fuzz::Finding("a readable input failed: " + message);
    }
    if (standing(input) != inputBefore) tw::fuzz::Finding("the input changed");
    std::error_code error;
    if (fs::exists(output.string() + ".partial", error)) tw::fuzz::Finding("a partial file stays");
    return 0;
}
