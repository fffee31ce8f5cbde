#pragma once
// The settings that govern printing a bill of lading, and the bill window's
// switches that mirror them between the settings window and the Print
// command.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace tw {

struct AppState;

inline constexpr const char* kBLPrintRates = "BL_PrintRates";
inline constexpr const char* kBLUseSpecialDiscount = "BL_UseSpecialDiscount";
inline constexpr const char* kBLDiscount = "BL_Discount";
inline constexpr const char* kBLCopies = "BL_Copies";
inline constexpr const char* kBLPrintBack = "BL_PrintBack";

// The bill window's switches the settings window and the Print command set.
struct BLPrintSwitches {
    std::string strPrintRates;         // the BL_PrintRates text
    bool boolPrintRates = false;       // it is exactly "yes"
    std::string strUseSpecial;         // the BL_UseSpecialDiscount text
    bool boolSpecialDiscount = false;  // it is exactly "yes"
    bool blnPrintBack = false;         // BL_PrintBack is exactly "yes"
};

// The five settings as texts.
struct BLConfigTexts {
    std::string printRates;
    std::string useSpecialDiscount;
    std::string discount;
    std::string copies;
    std::string printBack;
};

// A setting's switch: only the exact, lower-case "yes" switches it on.
bool IsYes(const std::string& value);
std::string YesNo(bool on);

// Reads the five settings in the order the settings window shows them, each
// with its default when the key is missing ("no", "no", "00.0", "1", "no").
BLConfigTexts ReadBLConfig(AppState& state);

// The refusal of a copies count that is not above zero (an empty box, "0",
// "00"); nothing when the count is accepted.
std::optional<std::string> CheckBLCopies(const std::string& copies);
inline constexpr const char* kBLCopiesRefusal =
    "The number of Bill of Lading copies must be greater than zero (0).  Please correct.";

// Writes the five settings in the order BL_PrintRates, BL_UseSpecialDiscount,
// BL_Discount, BL_Copies, BL_PrintBack.
void WriteBLConfig(AppState& state, const BLConfigTexts& texts);

// The most copies the settings window's two digits can ask for.
inline constexpr int kMostBLCopies = 99;

// A stored BL_Copies text that is no count of copies from 0 to 99.
class BLCopiesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How many copies the Print command prints: the BL_Copies number rounded to
// a whole number (halves to even); a text that is no number prints nothing.
// Throws BLCopiesError, naming the setting and its text, for a number below
// zero or one that rounds above 99.
int BLCopyCount(const std::string& copies);

}  // namespace tw
