#pragma once
// Reading the tariff's headerless binary files: byte matrices held for the
// whole run, and little-endian rows read straight from a file. Every read is
// bounds-checked: a short file is an error, never zeros.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tw {

// The size of a file that must be a plain file; throws DbError naming it
// when it is missing (kErrFileNotFound), a folder or anything else that is
// no file, or cannot be read (kErrBadFile).
std::int64_t RegularFileSize(const std::string& path);

// A byte matrix kept in memory from open to close.
class MatrixFile {
public:
    MatrixFile() = default;
    ~MatrixFile();
    MatrixFile(const MatrixFile&) = delete;
    MatrixFile& operator=(const MatrixFile&) = delete;

    // Opens the file and checks it has exactly expectedSize bytes; throws
    // DbError (kErrFileNotFound, kErrBadFile) naming the file otherwise.
    // The bytes are read as they are asked for: one by one while few are,
    // then the whole file at once.
    void open(const std::string& path, std::int64_t expectedSize);
    void close();
    bool isOpen() const { return m_open; }
    const std::string& path() const { return m_path; }
    // The byte at a 0-based offset; throws DbError when outside the file or
    // when the file can no longer be read.
    std::uint8_t byteAt(std::int64_t offset) const;

private:
    void readWhole() const;

    std::string m_path;
    std::int64_t m_size = 0;
    mutable int m_file = -1;  // open until the whole file is read
    mutable std::vector<std::uint8_t> m_bytes;
    mutable std::int64_t m_bytesAsked = 0;
    bool m_open = false;
};

// Reads count little-endian signed 32-bit values at a 0-based offset of a
// file, opening and closing it. Throws DbError when the file is missing or
// too short for the read.
std::vector<std::int32_t> ReadInt32LE(const std::string& path, std::int64_t offset, int count);
// Reads one byte at a 0-based offset of a file, opening and closing it.
std::uint8_t ReadByteAt(const std::string& path, std::int64_t offset);

// The same reads from files that do not change while they are open: each
// file is read whole on its first use and served from memory after that.
// Errors are those of the free functions, word for word; a file that is
// missing or unreadable is not kept, so it is looked for again next time.
class FileCache {
public:
    std::vector<std::int32_t> readInt32LE(const std::string& path, std::int64_t offset, int count);
    std::uint8_t readByteAt(const std::string& path, std::int64_t offset);
    // Throws DbError (kErrBadFile) naming the file unless it has exactly
    // expectedSize bytes: a matrix of another size would give another
    // cell's value at every offset.
    void requireSize(const std::string& path, std::int64_t expectedSize);
    void clear() { m_files.clear(); }

private:
    const std::vector<std::uint8_t>& bytesOf(const std::string& path);
    std::unordered_map<std::string, std::vector<std::uint8_t>> m_files;
};

}  // namespace tw
