/*
 * Turns the current lane's grid rates into gross or net amounts for the batch-rating test and run.
 * PonyRate recomputes the lane factors itself before it rates one break, whereas
 * BuildPonyRateTable takes grid rates and factors as they stand in state.rating.Lane, so its
 * caller must bring them up to date first. The class helpers replace the low classes beforehand;
 * neither rating function does so.
 */
#include "utilities/PonyRate.h"

#include <utility>

#include "engine/AppState.h"
#include "engine/Lanes.h"
#include "engine/RateArithmetic.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

// The low classes and the class each is rated at.
constexpr std::pair<const char*, const char*> kTestClasses[] = {{" 50.0", " 51.0"},
                                                                {" 55.0", " 56.0"},
                                                                {" 60.0", " 61.0"},
                                                                {" 65.0", " 66.0"},
                                                                {" 70.0", " 70.5"}};
constexpr std::pair<const char*, float> kRunClasses[] = {
    {"50", 51.0f}, {"55", 56.0f}, {"60", 61.0f}, {"65", 66.0f}, {"70", 70.5f}};

// An amount in cents through the three lane factors, each step to the cent.
float throughFactors(const LaneInfo& lane, std::int32_t cents100) {
    // Each factor works on the already rounded result of the one before, so merging or reordering
    // the steps can change the last cent.
    float v = cents(static_cast<double>(cents100) * lane.MarketFactor + kAddend);
    v = cents(static_cast<double>(v) * lane.OriginFactor + kAddend);
    return cents(static_cast<double>(v) * lane.DestFactor + kAddend);
}

}  // namespace

std::string CanadaPonyProv(std::string_view code) {
    // Calling front() on an empty view is undefined, hence the early return. The cases are
    // capitals, so a lower-case letter gives an empty province.
    if (code.empty()) return {};
    switch (code.front()) {
        case 'B':
            return "NS";
        case 'C':
            return "PE";
        case 'E':
            return "NB";
        case 'G':
        case 'H':
        case 'J':
            return "QC";
        case 'K':
        case 'L':
        case 'M':
        case 'N':
        case 'P':
            return "ON";
        case 'R':
            return "MB";
        case 'S':
            return "SK";
        case 'T':
            return "AB";
        default:
            return {};
    }
}

std::string PonyTestClass(std::string_view classField) {
    for (const auto& [as, rated] : kTestClasses) {
        // The match includes the leading blank: "50.0" without it comes back unchanged.
        if (classField == as) return rated;
    }
    return std::string(classField);
}

float PonyRunClass(std::string_view chosenClass) {
    for (const auto& [as, rated] : kRunClasses) {
        if (chosenClass == as) return rated;
    }
    return static_cast<float>(LeadingNumber(chosenClass));
}

float PonyRate(AppState& state, float cls, std::int16_t breakIndex) {
    // This must come before the factors are read below; lane is a reference, so it sees the new
    // values.
    SetLaneFactors(state);
    const LaneInfo& lane = state.rating.Lane;
    return BreakRateValue(state, breakIndex, cls, lane.MarketFactor, lane.OriginFactor,
                          lane.DestFactor, false);
}

PonyValues BuildPonyRateTable(const AppState& state, float cls, double discountPercent) {
    const LaneInfo& lane = state.rating.Lane;
    std::array<float, 11> gross{};
    // The minimum charge is only brought from cents to dollars; unlike the breaks below, it is not
    // scaled by class.
    gross[0] =
        static_cast<float>(static_cast<double>(throughFactors(lane, lane.GridRates[0])) / 100.0);
    // Grid rates are scaled as for class 100: at class 70.5, a rate of 20.00 dollars becomes about
    // 14.10.
    const double perClass = cls / 100.0;
    for (std::size_t i = 1; i <= 10; ++i) {
        const float v = throughFactors(lane, lane.GridRates[i]);
        gross[i] = cents(static_cast<double>(v) / 100.0 * perClass + kAddend);
    }
    // PonyNetFactor, a single, formed in double from the discount as typed.
    const float keep = static_cast<float>(1.0 - discountPercent / 100.0);
    PonyValues values{};
    // The discount reduces the minimum charge in element 0 too. At 60 percent keep is 0.4, so
    // 14.10 becomes 5.64.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = cents(static_cast<double>(keep) * gross[i] + kAddend);
    return values;
}

}  // namespace tw
