#pragma once
// Which service centre serves a ZIP or Canadian postal code, and the
// centre's name, address and telephone numbers as the finder window shows
// them.

#include <optional>
#include <string>

namespace tw {

struct AppState;

// A centre as shown: the three address lines as stored, the numbers with
// their captions ("Phone: ", "FAX:  ", "Toll Free:  "); a number the row
// lacks leaves its caption alone.
struct ServiceCentreLines {
    std::string name;
    std::string address;
    std::string cityStateZip;
    std::string phone;
    std::string fax;
    std::string tollFree;
};

enum class FinderOutcome {
    Found,
    NotOnFile,      // no Fullzip row for the code: the box is emptied
    CentreMissing,  // the code's centre has no svcctrs row: the box keeps its text
};

struct FinderResult {
    FinderOutcome outcome = FinderOutcome::NotOnFile;
    std::string centreCode;  // the SIC found ("BZC" when none)
    std::optional<ServiceCentreLines> centre;
};

// Looks the typed code up: its blanks removed and letters upper-cased (the
// form postal codes are stored in), then through GetServiceCenter and
// svcctrs. Throws DbError when the tables cannot be read.
FinderResult FindServiceCentre(AppState& state, const std::string& typed);

}  // namespace tw
