/*
 * Computes break rates, discounted amounts, density classes and padded amount texts from its
 * arguments and the rating state, which it only reads. Break rates and discounts fetch their row
 * through breakRow, which checks the slot number. Rounding happens at fixed points in a fixed
 * order, and moving or merging a step can change a result by a cent. The two density tables
 * describe the same bands from opposite ends and must be changed together.
 */
#include "engine/RateArithmetic.h"

#include <array>
#include <utility>

#include "engine/AppState.h"
#include "platform/db/DbError.h"
#include "platform/numtext/TextParts.h"

namespace tw {

namespace {

// Accepts slots 0 to 11. BreakRateValue relies on this check, because it indexes GridRates with
// the same number straight afterwards.
const BreakResult& breakRow(const AppState& state, int b) {
    if (b < 0 || b >= kBreakSlots) {
        throw DbError(kErrSubscript, "Weight break " + std::to_string(b) + " does not exist");
    }
    return state.rating.Breaks[static_cast<std::size_t>(b)];
}

std::string spaces(std::int16_t width, std::size_t length) {
    // The sign is tested before the cast, since a negative width would turn into a huge unsigned
    // count. Text already at or over the width gets no padding.
    if (width < 0 || static_cast<std::size_t>(width) < length) return {};
    return std::string(static_cast<std::size_t>(width) - length, ' ');
}

bool inQuebecOrOntario(const std::string& code) {
    return code == "QC" || code == "ON";
}

}  // namespace

// For a grid rate of 2000, class 85 and a 50 percent discount, 20.00 x 0.85 x 0.5 gives 8.50; a
// first factor of 1.1 makes it 9.35, and two factors of 1 leave it there.
float BreakRateValue(const AppState& state, int b, float cls, float factor1, float factor2,
                     float factor3, bool applyDiscount) {
    const BreakResult& row = breakRow(state, b);
    const double grid = state.rating.Lane.GridRates[static_cast<std::size_t>(b)] / 100.0;
    const double keep = applyDiscount ? 1.0 - row.DiscountPercent.number() / 100.0 : 1.0;
    float r;
    if (b != 0) {
        // Single precision holds 0.85 as slightly more than 0.85, and that difference can decide a
        // rounding, so doing this division in double could alter a rate.
        const float perClass = cls / 100.0f;  // formed in single precision
        r = applyDiscount ? cents(grid * perClass * keep + kAddend)
                          : cents(grid * perClass + kAddend);
    } else {
        r = applyDiscount ? cents(grid * keep + kAddend) : cents(grid + kAddend);
    }
    // Each factor is applied to the already rounded result of the one before, so the factors
    // cannot be multiplied together first or swapped freely.
    r = places4(static_cast<double>(factor1) * r + kAddend);
    r = places4(static_cast<double>(factor2) * r + kAddend);
    r = places4(static_cast<double>(factor3) * r + kAddend);
    return cents(r);
}

std::string CalcBreakRate(const AppState& state, std::int16_t b, float cls, float factor1,
                          float factor2, float factor3, std::uint8_t applyDiscount) {
    return FormatFixed(BreakRateValue(state, b, cls, factor1, factor2, factor3, applyDiscount != 0),
                       "#0.00");
}

float MaxSingle(float a, float b) {
    return a < b ? b : a;
}

float MinSingle(float a, float b) {
    return a <= b ? a : b;
}

std::string NetOfDiscountText(const AppState& state, float amount, std::uint8_t b) {
    const double percent = breakRow(state, b).DiscountPercent.number();
    // The discount itself is not rounded to the cent; only the remainder is. The addend enlarges
    // the discount a little, so 25 percent off 10.10 leaves just under 7.575 and prints as 7.57.
    const float discount =
        percent > 0 ? static_cast<float>(percent / 100.0 * amount + kAddend) : 0.0f;
    return FormatFixed(static_cast<double>(amount) - discount, "#0.00");
}

std::string NetOfDiscountText2(const AppState& state, float amount, std::uint8_t b) {
    return NetOfDiscountText(state, amount, b);
}

// Each limit lies 0.01 below the start of the next denser band in DensityToClass: class 100 ends
// at 22.49 because class 65 starts at 22.5. The class must match exactly, so 70 gives "".
std::string ClassToDensityLimit(std::string_view cls) {
    static const std::array<std::pair<double, const char*>, 11> kLimits = {{{400, ".99"},
                                                                            {300, "1.99"},
                                                                            {250, "3.99"},
                                                                            {150, "5.99"},
                                                                            {125, "7.99"},
                                                                            {110, "9.99"},
                                                                            {100, "22.49"},
                                                                            {65, "29.99"},
                                                                            {60, "34.99"},
                                                                            {55, "49.99"},
                                                                            {50, "99.99"}}};
    const double value = LeadingNumber(cls);
    for (const auto& [classValue, limit] : kLimits) {
        if (value == classValue) return limit;
    }
    return {};
}

std::string DensityToClass(const AppState& state, std::string_view density) {
    // This test comes before the density is read, so the text has no influence on such a lane.
    if (inQuebecOrOntario(state.rating.Origin.State) &&
        inQuebecOrOntario(state.rating.Dest.State)) {
        return "100";
    }
    // The lower end of each density band, highest first.
    static const std::array<std::pair<double, const char*>, 10> kBands = {{{50, "50"},
                                                                           {35, "55"},
                                                                           {30, "60"},
                                                                           {22.5, "65"},
                                                                           {10, "100"},
                                                                           {8, "110"},
                                                                           {6, "125"},
                                                                           {4, "150"},
                                                                           {2, "250"},
                                                                           {1, "300"}}};
    const double value = LeadingNumber(density);
    // The first band whose lower end is reached wins, which works only while the list runs from
    // high to low. A density of 12 fails 22.5 and stops at 10, giving class 100; anything below 1
    // falls through to 400.
    for (const auto& [lowest, cls] : kBands) {
        if (value >= lowest) return cls;
    }
    return "400";
}

std::string FormatAmountRight(std::int16_t width, std::string_view amount) {
    // Blanks around the amount are dropped first so they do not count towards the width. At width
    // 8, "12.5" becomes "12.50" with three spaces before it; an amount with more than two decimals
    // keeps them.
    std::string t = trimBlanks(amount);
    const auto point = t.find('.');
    if (point == std::string::npos) {
        t += ".00";
    } else if (point + 2 == t.size()) {
        t += "0";
    }
    return spaces(width, t.size()) + t;
}

// Unlike FormatAmountRight this does not trim, so blanks already in the text use up part of the
// width.
std::string PadLeft(std::int16_t width, std::string_view text) {
    return spaces(width, text.size()) + std::string(text);
}

}  // namespace tw
