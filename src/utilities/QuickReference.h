#pragma once
// The quick reference of the rules tariff's accessorial and terminal
// services: four pages dividing the services alphabetically, each row a
// service with its tariff item reference and its charge texts. A charge
// text opens its row's tariff item; the few that carry no item open the
// first entry of the item list. The texts are the tariff's own, spacing
// and spelling kept.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "utilities/TopicLists.h"

namespace tw {

enum class QuickRefPage { AD, EL, MR, SZ };

// One text on a row. Charges are the clickable Label3 family, told apart by
// their index; notes are plain labels (named by family and index, or by the
// family alone when the index is negative).
struct QuickRefText {
    enum class Kind { Charge, LooseCharge, Note };
    Kind kind = Kind::Charge;
    int index = 0;
    std::string text;
    std::string family;  // notes only: "Label1", "Label5"
};

struct QuickRefRow {
    std::string service;
    std::string reference;       // one line per line of the reference column
    std::string referenceLabel;  // the reference's label family on this row
    std::int64_t item = 0;       // the tariff item its charges open
    // Texts side by side on one line, lines top to bottom.
    std::vector<std::vector<QuickRefText>> lines;
};

struct QuickRefPageData {
    QuickRefPage page;
    const char* formName;  // frmQckAD, ...
    const char* doneToolTip;
    std::vector<QuickRefRow> rows;
};

const QuickRefPageData& QuickReferencePage(QuickRefPage page);

// The page an arrow leads to: "down" the next page, otherwise the previous;
// none past either end (that page has no such arrow).
std::optional<QuickRefPage> NeighbourPage(QuickRefPage page, bool down);

// The tariff item behind the charge of that index, none for a charge that
// carries no item or an index the page does not use.
std::optional<std::int64_t> ChargeItem(QuickRefPage page, int index);

// Where a click on that charge opens the item list: the entry of its item,
// else (no item, or an item the list lacks) the first entry.
int ChargePosition(const std::vector<Topic>& items, QuickRefPage page, int index);

// The pages' shared caption with the rates-effective date.
std::string QuickReferenceCaption(const std::string& effectiveDate);

}  // namespace tw
