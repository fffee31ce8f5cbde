/*
 * Runs the checks in turn and stores what each later step needs as it goes, returning at the first
 * refusal. Values stored before a refusal stay in the state, so only an empty result means that
 * the shipment is complete.
 */
#include "quotes/RateCommand.h"

#include "engine/AppState.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/ServiceAreas.h"
#include "platform/numtext/NumText.h"
#include "quotes/CodAmount.h"

namespace tw {

std::optional<RateRefusal> PrepareShipment(AppState& s, const EntryTexts& classes,
                                           const EntryTexts& weights, const EntryTexts& densities,
                                           const std::string& oceanVolume) {
    const ShipmentPoint& origin = s.rating.Origin;
    const ShipmentPoint& dest = s.rating.Dest;
    const OffshoreState& offshore = s.rating.Offshore;
    if (auto r = CheckPointsChosen(origin.Country, dest.Country)) return r;
    // The points are looked up only when the guaranteed service is picked.
    const bool direct =
        s.mainPicks.Guaranteed && NeitherZipInIndPts(s, origin.PostalCode, dest.PostalCode);
    if (auto r = CheckGuaranteedService(s.mainPicks.Guaranteed, origin.PostalCode, dest.PostalCode,
                                        direct)) {
        return r;
    }
    const std::string rateBase =
        ReadRateBase(s, LaneRecordNumber(origin.GridIndex, dest.GridIndex));
    // Stored before the lane check, so a refused lane leaves its rate base behind.
    s.rating.Lane.RateBase = static_cast<std::int32_t>(LeadingNumber(rateBase));
    if (auto r = CheckLaneServed(s.rating.Lane.RateBase, s.settings.EffectiveDate)) return r;
    if (auto r = CheckCommodityLines(weights, densities, IsCanadaDomestic(s))) return r;
    // Weights are stored as typed, including any blanks around them.
    for (int i = 0; i < kEntryLines; ++i) s.rating.Lines[i].Weight = weights[i];
    const bool offshoreDest = IsOffshoreZip(s, offshore.BeyondZip);
    if (auto r = CheckOceanVolume(offshoreDest, offshore.StateCode, oceanVolume)) return r;
    // For an offshore destination the days are looked up to the beyond zip instead of the
    // destination's postal code.
    s.rating.Lane.ServiceDays =
        GetServiceDays(s, origin.PostalCode, offshoreDest ? offshore.BeyondZip : dest.PostalCode);
    MatchCodAmountToShipment(s.quote, ShipmentAsGiven(s, classes, weights, densities));
    return std::nullopt;
}

}  // namespace tw
