// Binary reads through the file cache: the same values and the same errors,
// word for word, as reading the file afresh each time, and each file read
// from disk once.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/binfile/BinaryFile.h"
#include "platform/db/DbError.h"
#include "support/TempDir.h"

namespace tw {
namespace {

// The error number and text a read throws; "" when it throws nothing.
std::string outcome(const std::function<void()>& read) {
    // Only DbError becomes text; another exception escapes and fails the test. A caught error
    // always contains ": ", so it can't be mistaken for the empty result of a good read.
    try {
        read();
    } catch (const DbError& e) {
        return std::to_string(e.number()) + ": " + e.what();
    }
    return "";
}

// Three little-endian values: 1, -2 (fe ff ff ff) and 0x04030201, then one
// odd byte.
const std::string kBytes = std::string("\x01\x00\x00\x00\xfe\xff\xff\xff\x01\x02\x03\x04\x2a", 13);

// The direct reads set the standard: each case runs once without the cache and once through it,
// and the outcomes must match in number and wording.
TEST(FileCache, ReadsAndRefusesExactlyAsTheFileReadsDo) {
    test::TempDir dir;
    const std::string path = dir.write("grid.dat", kBytes).string();
    const std::string missing = (dir.path() / "none.dat").string();
    // The 13 bytes hold whole values at offsets 0, 4 and 8. At 12 one byte is left of the four
    // needed, and three values from 4 would need bytes 4 to 15.
    struct Case {
        const char* what;
        std::string path;
        std::int64_t offset;
        int count;  // 0: one byte
    } cases[] = {
        {"three values", path, 0, 3},
        {"one value in the middle", path, 4, 1},
        {"last whole value", path, 8, 1},
        {"value past the end", path, 12, 1},
        {"values past the end", path, 4, 3},
        {"negative offset", path, -4, 1},
        {"last byte", path, 12, 0},
        {"byte past the end", path, 13, 0},
        {"negative byte offset", path, -1, 0},
        {"missing file", missing, 0, 1},
        {"missing file, byte", missing, 0, 0},
    };
    // One cache serves all cases, so later refusals on grid.dat are also checked once its bytes
    // are in memory.
    FileCache cache;
    for (const Case& c : cases) {
        // Fresh for each case, so when both reads throw, the results compare as empty and zero.
        std::vector<std::int32_t> direct, cached;
        std::uint8_t directByte = 0, cachedByte = 0;
        const std::string expected = outcome([&] {
            if (c.count > 0)
                direct = ReadInt32LE(c.path, c.offset, c.count);
            else
                directByte = ReadByteAt(c.path, c.offset);
        });
        const std::string got = outcome([&] {
            if (c.count > 0)
                cached = cache.readInt32LE(c.path, c.offset, c.count);
            else
                cachedByte = cache.readByteAt(c.path, c.offset);
        });
        EXPECT_EQ(got, expected) << c.what;
        EXPECT_EQ(cached, direct) << c.what;
        EXPECT_EQ(cachedByte, directByte) << c.what;
    }
    // Fixed values catch a mistake that both ways of reading share, such as a wrong byte order or
    // a lost sign.
    EXPECT_EQ(cache.readInt32LE(path, 0, 3), (std::vector<std::int32_t>{1, -2, 0x04030201}));
    EXPECT_EQ(cache.readByteAt(path, 12), 0x2a);
}

TEST(FileCache, KeepsAFileItReadAndLooksAgainForOneItMissed) {
    test::TempDir dir;
    const std::string path = dir.write("svc.dat", kBytes).string();
    FileCache cache;
    EXPECT_EQ(cache.readByteAt(path, 12), 0x2a);
    // The new content has the same length, so only the byte's value, 0x2a or 0x07, tells memory
    // from disk.
    dir.write("svc.dat", std::string(13, '\x07'));
    EXPECT_EQ(cache.readByteAt(path, 12), 0x2a) << "served from memory after the first read";
    cache.clear();
    EXPECT_EQ(cache.readByteAt(path, 12), 0x07) << "read again after clear";

    const std::string later = (dir.path() / "later.dat").string();
    // This read must fail before the file is written; otherwise the next one would not show that a
    // miss isn't remembered.
    EXPECT_NE(outcome([&] { cache.readByteAt(later, 0); }), "");
    dir.write("later.dat", kBytes);
    EXPECT_EQ(cache.readByteAt(later, 0), 0x01) << "a file missing at first is looked for again";
}

}  // namespace
}  // namespace tw
