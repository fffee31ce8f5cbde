#pragma once
// Prints the quote on the printer the user chooses. A cancelled printer
// dialog, or a printer that cannot be used, ends it without a word.

class QWidget;

namespace tw {

class DialogSeam;
class QuoteSheet;

void PrintQuote(const QuoteSheet& sheet, DialogSeam& dialogs, QWidget* parent);

}  // namespace tw
