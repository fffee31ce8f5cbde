/*
 * Puts a counting layer between SQLite and its default file layer. The first FileLocks registers a
 * changed copy of the real layer as the default; from then on countedOpen gives each opened file
 * the method table kMethods, whose lock entry counts and whose other entries just forward. The
 * counters belong to the process, so all FileLocks objects read and reset the same numbers.
 */
#include "support/FileLocks.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace tw::test {

namespace {

int g_shared = 0;
int g_reserved = 0;
int g_exclusive = 0;
sqlite3_vfs* g_real = nullptr;
// SQLite keeps the pointer it is given at registration, so this has to live as long as the
// process.
sqlite3_vfs g_counting;

// An open file of the counting layer: the real layer's file follows it.
struct CountedFile {
    // Has to stay the first member: SQLite passes its sqlite3_file pointer, which is cast to
    // CountedFile and back.
    sqlite3_file base;
};

sqlite3_file* real(sqlite3_file* file) {
    // Adding 1 steps over one whole CountedFile, to the place where the real layer's file begins
    // in the same block of memory.
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<CountedFile*>(file) + 1);
}

// Counts the request before the real layer answers, so a lock refused as busy counts too, and so
// does each retry.
int countedLock(sqlite3_file* file, int level) {
    if (level == SQLITE_LOCK_SHARED) ++g_shared;
    if (level == SQLITE_LOCK_RESERVED) ++g_reserved;
    if (level == SQLITE_LOCK_EXCLUSIVE) ++g_exclusive;
    return real(file)->pMethods->xLock(real(file), level);
}

// Every other call goes straight to the real file.
const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
    [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
        return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
    },
    [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
        return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
    [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) {
        return real(f)->pMethods->xFileSize(real(f), size);
    },
    countedLock,
    [](sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); },
    [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
    [](sqlite3_file* f, int op, void* arg) {
        return real(f)->pMethods->xFileControl(real(f), op, arg);
    },
    [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
    [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    },
    [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
    [](sqlite3_file* f, int deleteFlag) {
        return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
    },
    [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return real(f)->pMethods->xFetch(real(f), offset, amount, out);
    },
    [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return real(f)->pMethods->xUnfetch(real(f), offset, page);
    },
};

int countedOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // SQLite calls xClose after a failed open if pMethods is set, so it starts out null and is
    // filled in only once the real file has methods to forward to.
    file->pMethods = nullptr;
    const int code = g_real->xOpen(g_real, name, real(file), flags, outFlags);
    // A file the real layer did not open is closed by nobody.
    if (real(file)->pMethods != nullptr) file->pMethods = &kMethods;
    return code;
}

}  // namespace

FileLocks::FileLocks() {
    // A null g_real marks the first use in the process. Looking the default up again later would
    // find the counting layer itself, and countedOpen would then call itself without end.
    if (g_real == nullptr) {
        g_real = sqlite3_vfs_find(nullptr);
        if (g_real == nullptr || g_real->iVersion < 2) throw std::runtime_error("no file layer");
        std::memcpy(&g_counting, g_real, sizeof g_counting);
        g_counting.zName = "counting-locks";
        // SQLite allocates this many bytes for each open file. With an 8-byte CountedFile the real
        // layer's part starts at byte 8 and still has its full size.
        g_counting.szOsFile = static_cast<int>(sizeof(CountedFile)) + g_real->szOsFile;
        g_counting.pAppData = nullptr;
        g_counting.pNext = nullptr;
        g_counting.xOpen = countedOpen;
        // The calls that take the layer itself go to the real one.
        g_counting.xDelete = [](sqlite3_vfs*, const char* name, int sync) {
            return g_real->xDelete(g_real, name, sync);
        };
        g_counting.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
            return g_real->xAccess(g_real, name, flags, out);
        };
        g_counting.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            return g_real->xFullPathname(g_real, name, size, out);
        };
        // The 1 makes this the default layer. Connections opened earlier keep the layer they were
        // opened with, so their locks go uncounted.
        if (sqlite3_vfs_register(&g_counting, 1) != SQLITE_OK)
            throw std::runtime_error("the counting file layer was not taken");
    }
    reset();
}

int FileLocks::shared() const {
    return g_shared;
}

int FileLocks::reserved() const {
    return g_reserved;
}

int FileLocks::exclusive() const {
    return g_exclusive;
}

void FileLocks::reset() {
    g_shared = 0;
    g_reserved = 0;
    g_exclusive = 0;
}

}  // namespace tw::test
