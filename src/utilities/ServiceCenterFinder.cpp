/*
 * Resolves a typed code in two lookups, code to centre and then centre to its svcctrs row, and
 * tells through the outcome which one failed.
 */
#include "utilities/ServiceCenterFinder.h"

#include "engine/AppState.h"
#include "engine/Lanes.h"
#include "engine/PostalCode.h"
#include "platform/db/TableCursor.h"

namespace tw {

FinderResult FindServiceCentre(AppState& state, const std::string& typed) {
    FinderResult result;
    result.centreCode = GetServiceCenter(state, CanonicalPostalCode(typed));
    if (result.centreCode == kNoServiceCentre) {
        result.outcome = FinderOutcome::NotOnFile;
        return result;
    }
    TableCursor& centres = *state.db().rsSvcCtrs;
    // The seek puts the shared cursor on the row the text calls below read; on a miss centre stays
    // empty, though centreCode is already set.
    if (!centres.seek("bysic", {result.centreCode})) {
        result.outcome = FinderOutcome::CentreMissing;
        return result;
    }
    result.outcome = FinderOutcome::Found;
    result.centre = ServiceCentreLines{
        centres.text("Name"),           centres.text("Address"),
        centres.text("citystatezip"),   "Phone: " + centres.text("Phone"),
        "FAX:  " + centres.text("FAX"), "Toll Free:  " + centres.text("tollfree")};
    return result;
}

}  // namespace tw
