#pragma once
// Counts the locks SQLite takes on database files, as the operating system
// sees them asked for: a wrapper around the default file layer, made the
// default for every connection opened after the first FileLocks of the
// process. Each read or write of the file outside a transaction, and each
// transaction, takes a shared lock; each write takes the reserved (write)
// lock at its first row, or a transaction that means to write at its
// start; each commit that writes takes the exclusive lock.

namespace tw::test {

class FileLocks {
public:
    // Puts the counting layer in place (once for the process) and starts
    // counting from nought.
    FileLocks();

    // Locks taken since the last reset.
    int shared() const;
    int reserved() const;
    int exclusive() const;
    void reset();
};

}  // namespace tw::test
