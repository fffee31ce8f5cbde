/*
 * Turns the lane held in AppState into positioned text: a title, a heading line and a row for each
 * class shown. A row first settles which class to rate, then gets its ten cells from
 * CalcBreakRate. The heading and the rows each test IsCanadaDomestic for themselves, so they agree
 * only when called on the same state.
 */
#include "quotes/RateTable.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/AppState.h"
#include "engine/Linehaul.h"
#include "engine/Points.h"
#include "engine/RateArithmetic.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

// The index is also the break number given to CalcBreakRate: 0 is the minimum charge at column 11,
// 9 the 25,000 lb rate at column 86.
constexpr std::array<int, 10> kCellColumns = {11, 20, 29, 37, 45, 53, 62, 70, 78, 86};

// Classes no density band gives; a lane within Canada shows no row for them.
constexpr std::array<std::string_view, 7> kNoDensityBand = {"70",  "77.5", "85", "92.5",
                                                            "175", "200",  "500"};

}  // namespace

std::string RateTableTitle(const AppState& state) {
    return "Halvorn Freight Rates for " + state.rating.Origin.PostalCode + " to " +
           state.rating.Dest.PostalCode;
}

DrawnLine RateTableHeading(const AppState& state) {
    DrawnLine line;
    if (IsCanadaDomestic(state)) {
        line.push_back({1, "Density"});
    } else {
        line.push_back({3, "Class"});
    }
    // Entry n heads cell n of a row. These columns are kept apart from kCellColumns (L5C is at 21,
    // its rates at 20), so a layout change touches both.
    const DrawnLine breaks = {{10, "MinChg"}, {21, "L5C"},   {30, "500"},    {37, "1,000"},
                              {45, "2,000"},  {53, "5,000"}, {61, "10,000"}, {69, "15,000"},
                              {77, "20,000"}, {85, "25,000"}};
    line.insert(line.end(), breaks.begin(), breaks.end());
    return line;
}

std::vector<DrawnLine> PrintRateTable(const AppState& state, std::uint8_t bytGN) {
    const LaneInfo& lane = state.rating.Lane;
    const bool withinCanada = IsCanadaDomestic(state);
    std::vector<DrawnLine> lines;
    for (const std::string& cls : state.lists.FreightClasses) {
        float rated = static_cast<float>(LeadingNumber(cls));
        std::string label = DefaultText(rated);
        if (withinCanada) {
            if (std::find(kNoDensityBand.begin(), kNoDensityBand.end(), cls) !=
                kNoDensityBand.end())
                continue;
            const std::string limit = ClassToDensityLimit(cls);
            label = "< " + limit;
            // The density limit goes back through DensityToClass, so the row is rated at the class
            // this state gives that density, not at the listed one.
            rated = static_cast<float>(LeadingNumber(DensityToClass(state, limit)));
        } else {
            // The label was made before this step: the row still shows the listed class while its
            // rates are those of the substitute.
            rated = SubstitutedClass(lane, rated);
        }
        DrawnLine line = {{withinCanada ? 1 : 3, label}};
        for (int b = 0; b < static_cast<int>(kCellColumns.size()); ++b) {
            line.push_back(
                {kCellColumns[b],
                 CalcBreakRate(state, static_cast<std::int16_t>(b), rated, lane.MarketFactor,
                               lane.OriginFactor, lane.DestFactor, bytGN)});
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tw
