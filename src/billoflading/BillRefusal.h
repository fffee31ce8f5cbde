#pragma once
// Why a window's entries may not be saved: the message and title to show,
// which kind of box shows it and the control that takes the focus.

#include <cstdint>
#include <optional>
#include <string>

namespace tw {

struct BillRefusal {
    std::string message;  // lines joined by "\r"
    std::string title;
    std::string focus;  // the object name of the control to focus
    // The system's message box instead of the program's own message window.
    bool systemBox = false;
};

// A name box's text already names another record (onFile, 0 when none; own
// is the record being saved): "<already> is already on file.  Please choose
// it from the list, or give <instead>.", focus on the name box.
inline std::optional<BillRefusal> NameOnFileRefusal(std::int64_t onFile, std::int64_t own,
                                                    const std::string& already,
                                                    const std::string& instead) {
    if (onFile == 0 || onFile == own) return std::nullopt;
    return BillRefusal{
        already + " is already on file.  Please choose it from the list, or give " + instead + ".",
        "Error", "cmbName", false};
}

}  // namespace tw
