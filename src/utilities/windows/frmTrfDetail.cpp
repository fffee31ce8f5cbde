/*
 * Gives the shared topic window the tariff items and a function that fetches an item's page, then
 * adds a caption for the list.
 */
#include "utilities/windows/frmTrfDetail.h"

#include "engine/AppPaths.h"
#include "engine/AppState.h"

namespace tw {

frmTrfDetail::frmTrfDetail(AppState& state, QWidget* parent)
    : TopicWindow(
          {"frmTrfDetail", "Halvorn Freight Tariff HLVN 199-R", "cmbTrfIndex", "brwTariff"},
          ReadTariffItems(state),
          [&state](std::int64_t item) { return TariffItemPage(state, item); }, AppPath(state),
          parent) {
    addCaption("Label1", "Choose a subject from this list");
}

}  // namespace tw
