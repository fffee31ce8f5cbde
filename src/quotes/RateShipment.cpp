#include "quotes/RateShipment.h"

#include <exception>

#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "engine/FakProfile.h"
#include "engine/Lanes.h"
#include "engine/Linehaul.h"
#include "engine/Points.h"
#include "engine/RateArithmetic.h"
#include "platform/db/DbError.h"
#include "platform/db/OneChangeCheck.h"
#include "platform/numtext/NumText.h"
#include "quotes/AccessorialPicks.h"
#include "quotes/QuoteBuilder.h"
#include "quotes/QuoteSheet.h"
#include "quotes/UnlockedQuestions.h"

namespace tw {
namespace {

// The classes the lines are rated at: the class boxes' numbers, or within
// Canada the classes of the densities typed (an empty density box leaves
// its line's class as it was).
void takeLineClasses(AppState& state, const ShipmentEntries& entries) {
    auto& lines = state.rating.Lines;
    if (!IsCanadaDomestic(state)) {
        for (int i = 0; i < 5; ++i)
            lines[i].RatedClass = NumberText::writtenBack(entries.classes[i]);
        return;
    }
    for (int i = 0; i < 5; ++i)
        if (!entries.densities[i].empty())
            lines[i].RatedClass = DensityToClass(state, entries.densities[i]);
}

// The classes the FAK profile maps are the classes as the user entered them:
// the class boxes, within Canada the classes of the densities, and on a
// re-rating of kept bill lines the classes those lines were entered with.
std::array<std::string, 5> classesAsEntered(const AppState& state, const ShipmentEntries& entries,
                                            bool keptLines) {
    const auto& lines = state.rating.Lines;
    if (!keptLines && !IsCanadaDomestic(state)) return entries.classes;
    std::array<std::string, 5> classes;
    for (int i = 0; i < 5; ++i) {
        classes[i] = keptLines && state.rating.Fak.FakApplied ? lines[i].EnteredClass
                                                              : lines[i].RatedClass.text();
    }
    return classes;
}

}  // namespace

void RateIntoSheet(AppState& state, const ShipmentEntries& entries, Prompter& prompter,
                   CodAmountSource& cod, QuoteSheet& sheet) {
    OneChangeCheck oneLookForTheRating(*state.db().dbTariff);
    UnlockedQuestions asking(*state.db().dbTariff, prompter, cod);
    RatingContext& rc = state.rating;
    rc.Taxes = CanadianTaxes{};
    const bool keptLines = state.billOfLading.KeepLines;
    if (!keptLines) takeLineClasses(state, entries);
    state.billOfLading.KeepLines = false;
    ApplyFAKProfile(state, classesAsEntered(state, entries, keptLines));
    LoadRateGrid(state, rc.Lane.RateBase);
    SetLaneFlags(state);
    rc.Totals.FloorApplied = false;
    LoadShipmentDiscounts(state);
    rc.Totals.RunningCharge = 0;
    if (entries.everyBreakDiscount) {
        const NumberText percent(*entries.everyBreakDiscount);
        for (int i = 0; i <= 10; ++i) rc.Breaks[i].DiscountPercent = percent;
    }
    ComputeLinehaul(state, 0);

    QuoteContext q{state, sheet, entries, asking, asking};
    LoadQuoteSheet(q);
    ShowQuote(q, 0);
    asking.finish();
}

void RateShipment(AppState& state, const ShipmentEntries& entries, Prompter& prompter,
                  QuoteWindowHost& host) {
    for (;;) {
        QuoteSheet sheet;
        try {
            RateIntoSheet(state, entries, prompter, host, sheet);
        } catch (const std::exception& e) {
            prompter.ShowMessage(e.what(), kStyleOk, "Error");
            // A re-rating that failed leaves the quote too: the services
            // picked in it go with it.
            try {
                QuoteDone(state);
            } catch (const std::exception&) {
            }
            return;
        }
        // However the quote is left, the services picked in it for this
        // quote only are dropped, so none reaches the next quote.
        switch (host.ShowQuoteWindow(sheet)) {
            case QuoteOutcome::ReRate:
                continue;
            case QuoteOutcome::Done:
                QuoteDone(state);
                return;
            case QuoteOutcome::Discounts:
                QuoteDone(state);
                host.ShowDiscountProfiles();
                return;
        }
    }
}

}  // namespace tw
