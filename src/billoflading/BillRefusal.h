#pragma once
// Why a window's entries may not be saved: the message and title to show,
// which kind of box shows it and the control that takes the focus.

#include <string>

namespace tw {

struct BillRefusal {
    std::string message;  // lines joined by "\r"
    std::string title;
    std::string focus;  // the object name of the control to focus
    // The system's message box instead of the program's own message window.
    bool systemBox = false;
};

// A name box's text is the name of another record on file: "<already> is
// already on file.  Please choose it from the list, or give <instead>.",
// focus on the name box.
inline BillRefusal NameOnFileRefusal(const std::string& already, const std::string& instead) {
    return BillRefusal{
        already + " is already on file.  Please choose it from the list, or give " + instead + ".",
        "Error", "cmbName", false};
}

}  // namespace tw
