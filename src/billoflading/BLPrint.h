#pragma once
// Printing a stored bill of lading: its form filled into BL.pdf in the
// output folder (and the terms and conditions page into BLBack.pdf when the
// settings ask), each opened in the desktop's viewer; and the Print
// command, which repeats that as many times as the settings say and, when
// they ask, rates the bill and prints its quote after each copy.

#include <string>

namespace tw {

struct AppState;
struct BLPrintSwitches;
class Prompter;
class QuoteSheet;
class QuoteWindowHost;

inline constexpr const char* kFrontTemplate = "BL/BLFront.PDF";
inline constexpr const char* kBackTemplate = "BL/BLBack.pdf";
inline constexpr const char* kFrontOutput = "BL.pdf";
inline constexpr const char* kBackOutput = "BLBack.pdf";

// Opens a written document in the desktop's viewer; false when none opened.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual bool OpenDocument(const std::string& path) = 0;
};

// Prints a rated bill's quote (the quote window's printing).
class QuotePrinter {
public:
    virtual ~QuotePrinter() = default;
    virtual void PrintQuote(const QuoteSheet& sheet) = 0;
};

// Writes BL.pdf of the stored bill with the number and opens it; then, when
// BL_PrintBack is "yes", writes BLBack.pdf and opens it. Sets the switches
// boolPrintRates and blnPrintBack from the settings. A bill, party or
// commodity not on file, a missing template, an output folder or file that
// cannot be written, or a viewer that does not open is a message naming
// what failed; after a failure nothing further is written or opened. Returns
// whether the front page was written and opened.
bool PrintBL(AppState& state, const std::string& billNumber, BLPrintSwitches& switches,
             Prompter& prompter, DocumentOpener& opener);

// What the Print command works with.
struct BillPrintServices {
    Prompter& prompter;
    DocumentOpener& opener;
    QuoteWindowHost& quoteHost;  // asks for a C.O.D. amount while the quote is built
    QuotePrinter& quotePrinter;
};

// The bill window's Print command for the bill with the number: BL_Copies
// times PrintBL and, with BL_PrintRates "yes", the bill rated (at the
// special discount when BL_UseSpecialDiscount is "yes") and its quote
// printed, the working discounts then set back to the discount row's.
void PrintBillCopies(AppState& state, const std::string& billNumber, BLPrintSwitches& switches,
                     const BillPrintServices& services);

}  // namespace tw
