/*
 * Prices the guaranteed service on top of the quote's total and fills the two offer lines, unless
 * a point or an accessorial pick rules the service out.
 */
#include "quotes/GuaranteedOffer.h"

#include "engine/AppState.h"
#include "engine/CanadianTaxes.h"
#include "engine/Points.h"
#include "engine/ServiceAreas.h"
#include "platform/numtext/NumText.h"
#include "quotes/QuoteSheet.h"

namespace tw {
namespace {

bool blocksGuarantee(const AccessorialPicks& p) {
    return p.Liftgate || p.Guaranteed || p.Hazardous;
}

}  // namespace

void ShowGuaranteedQuote(QuoteContext& q) {
    AppState& s = q.state;
    const RatingContext& rc = s.rating;
    const bool offer = NeitherZipInIndPts(s, rc.Origin.PostalCode, rc.Dest.PostalCode) &&
                       !IsOffshoreZip(s, rc.Offshore.BeyondZip) && !blocksGuarantee(s.mainPicks) &&
                       !blocksGuarantee(s.quotePicks);
    if (offer) {
        // The surcharge is taken on the chosen break's net charge, not on the total: 0.1 of a net
        // 200 on a total of 250 gives 270 before taxes.
        float g = s.settings.GuaranteedPct * rc.Breaks[s.quote.ChosenBreak].NetCharge;
        g = s.quote.TotalCharges + g;
        // Must run before Taxes is read, so the taxes added fit the guaranteed price.
        CanadianSalesTax(s, g);
        const CanadianTaxes& t = s.rating.Taxes;
        g = g + t.Gst + t.Qst + t.Hst;
        s.quote.Marquee = "This  shipment  is  warranted  to  be  on-time  for  no  extra  charge";
        q.sheet.offerLines[0] = s.quote.Marquee;
        s.quote.Marquee = "Guaranteed Rate Quote " + FormatFixed(g, "$##,##0.00");
        q.sheet.offerLines[1] = s.quote.Marquee;
    }
    q.sheet.offerVisible = true;
}

}  // namespace tw
