#pragma once
// Printing a stored bill of lading: its form filled into BL.pdf in the
// output folder, as many copies as the settings say, each followed by the
// terms and conditions page when the settings ask, opened in the desktop's
// viewer; and, when the settings ask, the bill rated and its quote printed.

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

// Writes BL.pdf of the stored bill with the number, holding the copies one
// after the other (each its front page, then the terms and conditions page
// when BL_PrintBack is "yes"), and opens it once. Sets the switches
// boolPrintRates and blnPrintBack from the settings. A bill, party or
// commodity not on file, a stored text with a character the form cannot
// print, a missing template, or an output folder or file that cannot be
// written is an "Error" message naming what failed, and nothing is written
// or opened; a viewer that does not open is a message naming the
// file written. Returns whether the file was written.
bool PrintBL(AppState& state, const std::string& billNumber, BLPrintSwitches& switches,
             Prompter& prompter, DocumentOpener& opener, int copies = 1);

// What the Print command works with.
struct BillPrintServices {
    Prompter& prompter;
    DocumentOpener& opener;
    QuoteWindowHost& quoteHost;  // asks for a C.O.D. amount while the quote is built
    QuotePrinter& quotePrinter;
};

// The bill window's Print command for the bill with the number: the
// BL_Copies copies written into one BL.pdf and opened (a stored count that
// is no number of copies from 0 to 99 is an "Error" message and prints
// nothing) and, with BL_PrintRates "yes", the bill rated (at the special
// discount when BL_UseSpecialDiscount is "yes") and its quote printed once,
// the working discounts then set back to the discount row's.
void PrintBillCopies(AppState& state, const std::string& billNumber, BLPrintSwitches& switches,
                     const BillPrintServices& services);

}  // namespace tw
