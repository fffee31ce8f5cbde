#pragma once
// The wait pointer over the whole program while a long piece of work runs,
// the normal pointer back however the work ends.

#include <QApplication>

namespace tw {

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace tw
