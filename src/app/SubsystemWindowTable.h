#pragma once
// The table of the windows of the customer's pricing, the bills of lading
// and the utilities that the main window opens. It is made here, above
// every subsystem, so that the main window's folder needs none of theirs.

#include "quotes/windows/SubsystemWindows.h"

namespace tw {

SubsystemWindows SubsystemWindowTable();

}  // namespace tw
