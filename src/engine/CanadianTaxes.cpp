/*
 * Rounds the amount to the cent in the caller's variable, then works out the taxes from it into
 * the shared rating context. The destination province alone chooses between GST and HST, and QST
 * needs QC at both ends. Old taxes are cleared first, so none survives a second run.
 */
#include "engine/CanadianTaxes.h"

#include "engine/AppState.h"
#include "engine/Points.h"
#include "engine/RateArithmetic.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

// The tax rates are single-precision constants: the HST example 100.50 x
// 0.13 gives 13.0649996 as a single and so 13.06, not 13.07.
constexpr float kGstRate = 0.05f;
constexpr float kHstRate = 0.13f;
constexpr float kQstRate = 0.075f;
constexpr double kTaxAddend = 0.0001;

bool isHstProvince(const std::string& province) {
    return province == "NF" || province == "NB" || province == "NL" || province == "NS";
}

}  // namespace

void CanadianSalesTax(AppState& state, float& amount) {
    if (!IsCanadaDomestic(state)) return;
    const RatingContext& rating = state.rating;
    CanadianTaxes& taxes = state.rating.Taxes;
    taxes = CanadianTaxes{};
    amount = cents(amount);
    if (!isHstProvince(rating.Dest.State)) {
        taxes.Gst = cents(static_cast<double>(amount) * kGstRate + kTaxAddend);
    } else {
        const float hst = static_cast<float>(static_cast<double>(amount) * kHstRate);
        taxes.Hst = cents(hst);
    }
    if (rating.Origin.State == "QC" && rating.Dest.State == "QC") {
        const float base = cents(static_cast<double>(taxes.Gst) + amount);
        // For 100.50 the GST is 5.03, the base 105.53 and the QST 7.91.
        taxes.Qst = cents(static_cast<double>(base) * kQstRate + kTaxAddend);
    }
}

}  // namespace tw
