/*
 * Multiplies the quote's total by the configured exchange rate and writes the result one row below
 * the quote's row counter. It does so only when the row is not there yet, the lane is not within
 * Canada and the rate is not par. Only a yes to the par question returns true.
 */
#include "quotes/CanadianFunds.h"

#include "engine/AppState.h"
#include "engine/Points.h"
#include "engine/Settings.h"
#include "platform/db/FieldNumber.h"
#include "platform/numtext/NumText.h"
#include "quotes/QuoteSheet.h"

namespace tw {

bool ShowCanadianFunds(AppState& state, QuoteSheet& sheet, Prompter& prompter) {
    if (sheet.canadianFundsShown) return false;
    std::string& rate = state.settings.ExchangeRate;
    rate = GetConfigValue(state, "CDN_ExchangeRate", "1");
    if (IsCanadaDomestic(state)) {
        prompter.ShowMessage(
            "This price is in Canadian dollars.  Cannot convert to Canadian dollars.", kStyleOk,
            "Conversion Error");
        return false;
    }
    const double factor =
        BoundedFieldNumber(Value{rate}, kLargestAmount, "tblConfig", "CDN_ExchangeRate");
    if (factor == 1) {
        return prompter.ShowMessage(
                   "The Canadian exchange rate is set at par.  Would you like to set it?",
                   kStyleYesNo, "No Exchange Rate set") == kAnswerYes;
    }
    QuoteState& qs = state.quote;
    // The total as Cents leaves it stays in the quote and is what gets converted: 200.00 at 1.35
    // shows $270.00.
    qs.TotalCharges = static_cast<float>(Cents(qs.TotalCharges));
    // The rate is used as its text reads, not as a single.
    const float amount = static_cast<float>(static_cast<double>(qs.TotalCharges) * factor);
    ++qs.NextRow;
    sheet.setText(qs.NextRow, QuoteColumn::Rate, "Charges in CN Funds at exchange rate of " + rate);
    sheet.setText(qs.NextRow, QuoteColumn::Charge, FormatFixed(amount, "$##,##0.00"));
    // Set only once the row is written, so a refusal or the par question leaves the command open
    // to another try.
    sheet.canadianFundsShown = true;
    return false;
}

}  // namespace tw
