// A byte matrix read as its bytes are asked for: the first few one by one
// from the file, then the whole file at once. Either way each offset gives
// the file's byte there, and a file cut short after it was opened is the
// error naming it, never a zero.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/binfile/BinaryFile.h"
#include "platform/db/DbError.h"
#include "support/TempDir.h"

namespace tw {
namespace {

// 1,000 bytes, the byte at offset i being i * 7 mod 251 (so no two
// neighbours are equal and no byte repeats within 251).
std::string patternBytes() {
    std::string bytes(1000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
}

TEST(MatrixFile, EachOffsetGivesTheFilesByteReadAloneOrWhole) {
    test::TempDir dir;
    MatrixFile matrix;
    matrix.open(dir.write("pqgrd.dat", patternBytes()).string(), 1000);
    struct Case {
        std::int64_t offset;
        int byte;  // offset * 7 mod 251
    } cases[] = {{0, 0}, {1, 7}, {36, 1}, {500, 237}, {998, 209}, {999, 216}};
    // 36 * 7 = 252 = 251 + 1; 500 * 7 = 3500 = 13 * 251 + 237;
    // 998 * 7 = 6986 = 27 * 251 + 209; 999 * 7 = 6993 = 27 * 251 + 216.
    // Asked 3 times over, 1,000 offsets each time: the first asks are read
    // one by one, the rest from the whole file.
    for (int pass = 0; pass < 3; ++pass) {
        for (std::int64_t offset = 0; offset < 1000; ++offset)
            ASSERT_EQ(matrix.byteAt(offset), offset * 7 % 251) << "pass " << pass << ", " << offset;
        for (const Case& c : cases) EXPECT_EQ(matrix.byteAt(c.offset), c.byte) << c.offset;
    }
}

TEST(MatrixFile, AFileCutShortAfterOpeningIsTheErrorNamingIt) {
    struct Case {
        int asksBefore;  // offsets asked before the file is cut
        const char* when;
    } cases[] = {{0, "read one by one"},
                 // The bytes read one by one all used up: the next ask reads
                 // the whole file.
                 {256, "read whole"}};
    for (const Case& c : cases) {
        test::TempDir dir;
        const std::filesystem::path path = dir.write("pqlns.dat", patternBytes());
        MatrixFile matrix;
        matrix.open(path.string(), 1000);
        for (int i = 0; i < c.asksBefore; ++i) matrix.byteAt(0);
        std::filesystem::resize_file(path, 10);
        std::string error = "(no error)";
        try {
            matrix.byteAt(900);
        } catch (const DbError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find("Cannot read '" + path.string() + "'"), std::string::npos)
            << c.when << ": " << error;
    }
}

}  // namespace
}  // namespace tw
