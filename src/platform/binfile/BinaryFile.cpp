/*
 * Reads bytes and little-endian integers from binary files in three ways. ReadInt32LE and
 * ReadByteAt open the file on each call, FileCache keeps whole files in memory by path, and
 * MatrixFile holds one file open and loads it whole once enough bytes have been asked for. A
 * MatrixFile must be opened before byteAt is called. Missing files, wrong sizes, bad offsets and
 * failed reads are all reported as DbError.
 */
#include "platform/binfile/BinaryFile.h"

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "platform/db/DbError.h"

namespace tw {

namespace {

std::ifstream openForReading(const std::string& path) {
    // Called for its checks alone: a stream may open a directory without complaint, and this
    // refuses it first.
    RegularFileSize(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DbError(kErrFileNotFound, "File not found: '" + path + "'.");
    return in;
}

void requireRange(const std::string& path, std::int64_t offset, std::int64_t length,
                  std::int64_t size) {
    // The range may end exactly at the file's end: in a file of 10 bytes, 4 bytes at offset 6 pass
    // and at offset 7 do not.
    if (offset < 0 || offset + length > size) {
        throw DbError(kErrBadFile, "'" + path + "' has no " + std::to_string(length) +
                                       " bytes at offset " + std::to_string(offset) +
                                       " (the file has " + std::to_string(size) + ").");
    }
}

std::vector<std::uint8_t> readAt(const std::string& path, std::int64_t offset,
                                 std::int64_t length) {
    std::ifstream in = openForReading(path);
    const std::int64_t size = RegularFileSize(path);
    requireRange(path, offset, length, size);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    in.seekg(offset);
    in.read(reinterpret_cast<char*>(bytes.data()), length);
    // A read that comes up short sets the fail bit, so a file that shrank after the size check is
    // caught here.
    if (!in) throw DbError(kErrBadFile, "Cannot read '" + path + "'.");
    return bytes;
}

std::vector<std::int32_t> decodeInt32LE(const std::uint8_t* bytes, int count) {
    std::vector<std::int32_t> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* b = bytes + static_cast<std::size_t>(i) * 4;
        // The bytes are joined as unsigned values, which keeps the shift by 24 clear of the sign
        // bit and makes the result independent of the machine's byte order. The bytes 1, 2, 0, 0
        // give 513, and four bytes of 255 give -1.
        const std::uint32_t u = std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) |
                                (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24);
        values[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(u);
    }
    return values;
}

}  // namespace

std::int64_t RegularFileSize(const std::string& path) {
    namespace fs = std::filesystem;
    // The overloads taking an error code do not throw filesystem errors, so callers have just
    // DbError to handle.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) throw DbError(kErrFileNotFound, "File not found: '" + path + "'.");
    if (!fs::is_regular_file(status)) throw DbError(kErrBadFile, "'" + path + "' is not a file.");
    const auto size = fs::file_size(path, error);
    if (error) throw DbError(kErrBadFile, "Cannot read '" + path + "': " + error.message() + ".");
    return static_cast<std::int64_t>(size);
}

namespace {

// Bytes of a matrix read one by one before the whole file is read: a short
// run (a few quotes) reads a few bytes, a long one reads the file once.
constexpr std::int64_t kBytesReadAlone = 256;

}  // namespace

MatrixFile::~MatrixFile() {
    close();
}

void MatrixFile::open(const std::string& path, std::int64_t expectedSize) {
    // The old file goes first, so an open that fails leaves the object closed rather than still
    // serving the previous file.
    close();
    const std::int64_t size = RegularFileSize(path);
    if (size != expectedSize) {
        throw DbError(kErrBadFile, "'" + path + "' has " + std::to_string(size) +
                                       " bytes instead of " + std::to_string(expectedSize) + ".");
    }
    // O_CLOEXEC keeps the descriptor from being inherited by programs this process starts.
    m_file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_file < 0) throw DbError(kErrFileNotFound, "File not found: '" + path + "'.");
    m_path = path;
    m_size = size;
    m_open = true;
}

// Can be called repeatedly, or after readWhole has already closed the descriptor. m_path is kept,
// so byteAt can still name the file in its error.
void MatrixFile::close() {
    if (m_file >= 0) ::close(m_file);
    m_file = -1;
    m_bytes.clear();
    // clear() alone would keep the memory reserved.
    m_bytes.shrink_to_fit();
    m_bytesAsked = 0;
    m_open = false;
}

void MatrixFile::readWhole() const {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(m_size));
    std::int64_t done = 0;
    while (done < m_size) {
        // pread may return fewer bytes than asked, so the loop continues from what has arrived.
        // Zero means the file ended before m_size and counts as a failure, like a negative result.
        const ssize_t got =
            ::pread(m_file, bytes.data() + done, static_cast<std::size_t>(m_size - done), done);
        if (got <= 0) throw DbError(kErrBadFile, "Cannot read '" + m_path + "'.");
        done += got;
    }
    // The member is filled after the last byte has arrived, so a failed read never leaves a
    // partial copy behind.
    m_bytes = std::move(bytes);
    ::close(m_file);
    // With the bytes in memory the descriptor is no longer needed. m_open stays true, which is why
    // byteAt tests that and not m_file.
    m_file = -1;
}

std::uint8_t MatrixFile::byteAt(std::int64_t offset) const {
    if (!m_open) throw DbError(kErrBadFile, "The matrix file '" + m_path + "' is not open.");
    if (offset < 0 || offset >= m_size) {
        throw DbError(kErrBadFile,
                      "Offset " + std::to_string(offset) + " is outside '" + m_path + "'.");
    }
    // An empty file cannot get this far, since every offset in it is out of range, so empty bytes
    // mean the file is not loaded yet.
    if (m_bytes.empty()) {
        // Counts requests, not distinct offsets: the first 256 each read one byte, and the 257th
        // loads the file for itself and all later ones.
        if (++m_bytesAsked <= kBytesReadAlone) {
            std::uint8_t byte = 0;
            if (::pread(m_file, &byte, 1, offset) != 1)
                throw DbError(kErrBadFile, "Cannot read '" + m_path + "'.");
            return byte;
        }
        readWhole();
    }
    return m_bytes[static_cast<std::size_t>(offset)];
}

std::vector<std::int32_t> ReadInt32LE(const std::string& path, std::int64_t offset, int count) {
    // Multiplying in 64 bits keeps a large count from overflowing. The temporary vector lives
    // until the whole expression is done, so its pointer is valid while decoding.
    return decodeInt32LE(readAt(path, offset, std::int64_t{4} * count).data(), count);
}

std::uint8_t ReadByteAt(const std::string& path, std::int64_t offset) {
    return readAt(path, offset, 1)[0];
}

// A file is read on first use and served from m_files afterwards, so later changes on disk are not
// seen.
const std::vector<std::uint8_t>& FileCache::bytesOf(const std::string& path) {
    const auto found = m_files.find(path);
    if (found != m_files.end()) return found->second;
    std::ifstream in = openForReading(path);
    const std::int64_t size = RegularFileSize(path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (!in) throw DbError(kErrBadFile, "Cannot read '" + path + "'.");
    // Reached after a complete read, so a failure caches nothing and the next call tries again.
    return m_files.emplace(path, std::move(bytes)).first->second;
}

std::vector<std::int32_t> FileCache::readInt32LE(const std::string& path, std::int64_t offset,
                                                 int count) {
    const std::vector<std::uint8_t>& bytes = bytesOf(path);
    // The range is checked before the pointer below is moved by offset.
    requireRange(path, offset, std::int64_t{4} * count, static_cast<std::int64_t>(bytes.size()));
    return decodeInt32LE(bytes.data() + offset, count);
}

void FileCache::requireSize(const std::string& path, std::int64_t expectedSize) {
    // Checking the size loads the file as well, so the reads that follow find it in the cache.
    const auto size = static_cast<std::int64_t>(bytesOf(path).size());
    if (size != expectedSize) {
        throw DbError(kErrBadFile, "'" + path + "' has " + std::to_string(size) +
                                       " bytes instead of " + std::to_string(expectedSize) + ".");
    }
}

std::uint8_t FileCache::readByteAt(const std::string& path, std::int64_t offset) {
    const std::vector<std::uint8_t>& bytes = bytesOf(path);
    requireRange(path, offset, 1, static_cast<std::int64_t>(bytes.size()));
    return bytes[static_cast<std::size_t>(offset)];
}

}  // namespace tw
