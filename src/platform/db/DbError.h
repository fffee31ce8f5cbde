#pragma once
// The error of the database layer and of broken tariff data. It carries an
// error number and a description, which the start-up message shows as they
// stand.

#include <stdexcept>
#include <string>

namespace tw {

// Error numbers, kept stable so a user can quote one to the help desk.
enum ErrorNumber : int {
    kErrInvalidCall = 5,          // a malformed line or argument
    kErrSubscript = 9,            // a list or file read past its end
    kErrFileNotFound = 53,        // a data file is missing
    kErrBadFile = 54,             // a data file has the wrong size or content
    kErrNoCurrentRecord = 3021,   // a field read or write without a current row
    kErrDatabaseNotFound = 3024,  // the database file is missing
    kErrTableNotFound = 3078,     // a table is missing
    kErrIndexNotFound = 3800,     // an index is missing
    kErrDatabase = 3000,          // any other database failure
};

class DbError : public std::runtime_error {
public:
    DbError(int number, const std::string& description)
        : std::runtime_error(description), m_number(number) {}
    int number() const { return m_number; }

private:
    int m_number;
};

}  // namespace tw
