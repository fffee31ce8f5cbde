// A whole third-party rating from one CSV line on the sample tariff: the
// line read, both points looked up, the lane, the lines, the linehaul and
// the result written. A shipment is rated, refused (RatingRefused) or meets
// broken data (DbError); nothing else may come out.

#include <stdexcept>
#include <typeinfo>

#include "FuzzTariff.h"
#include "ThirdPartyRating.h"
#include "engine/AppState.h"
#include "platform/db/DbError.h"
#include "quotes/RateChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<tw::ShipmentInput> shipments;
    try {
        shipments = tw::ReadShipments(text);
    } catch (const std::runtime_error& e) {
        // Only the plain error naming a line without two fields.
        if (typeid(e) != typeid(std::runtime_error)) throw;
        return 0;
    }
    tw::AppState& state = tw::fuzz::SampleState();
    for (std::size_t i = 0; i < shipments.size() && i < 4; ++i) {
        // The main window's check of the typed weights comes first there.
        const tw::EntryTexts none;
        tw::CheckCommodityLines(shipments[i].weights, none, false);
        tw::CheckCommodityLines(shipments[i].weights, shipments[i].classes, true);
        try {
            const int best = tw::RateThirdParty(state, shipments[i]);
            tw::ResultJson(state, shipments[i], best);
        } catch (const tw::RatingRefused&) {
        } catch (const tw::DbError&) {
        }
    }
    return 0;
}
