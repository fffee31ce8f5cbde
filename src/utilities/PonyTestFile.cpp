/*
 * Runs a text of fixed-column test cases through the rating code and returns one output line per
 * input line. RunPonyTest cuts the text into lines, ParsePonyTestLine takes the fields, and
 * RatePonyTestCase writes either a rated line with difference marks or the not-rated form. The
 * cases share state.rating, so each must set its points, rate base and grid in that order before
 * its rate is taken.
 */
#include "utilities/PonyTestFile.h"

#include "engine/AppState.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "platform/db/ReadTransaction.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"
#include "utilities/PonyRate.h"

namespace tw {

namespace {

// The characters of columns first..first+width-1 (counted from 1), blanks
// where the line ends before them.
std::string column(std::string_view line, std::size_t first, std::size_t width) {
    // The bound is tested first because substr throws when its start lies past the end. Columns
    // count from 1; a first of 0 would wrap around.
    std::string text = first - 1 < line.size() ? std::string(line.substr(first - 1, width)) : "";
    text.resize(width, ' ');
    return text;
}

// The same, but only what the line reaches.
std::string reached(std::string_view line, std::size_t first, std::size_t width) {
    return first - 1 < line.size() ? std::string(line.substr(first - 1, width)) : "";
}

// The columns both forms begin with.
std::string commonHead(const PonyTestCase& c, const std::string& classField) {
    return c.origin + " " + c.dest + " " + c.expectedDays + " " + classField + " " + c.carried +
           " " + c.expectedRate + " ";
}

// Finds the point of a case: a code whose first five characters are digits
// is a ZIP of those five, any other is taken whole as a postal code. The
// point's postal code is set as for an entry typed on the main window.
bool findPoint(AppState& state, const std::string& code, std::uint8_t pointFlag) {
    ShipmentPoint& point = pointFlag == 0 ? state.rating.Origin : state.rating.Dest;
    const std::string five = leftText(code, 5);
    // "12345 " is looked up as "12345", while "K1A0B1" fails the digit test and is used whole.
    const std::string& key = five.size() == 5 && IsNumericCode(five) ? five : code;
    if (!LookupZip(state, key, pointFlag)) return false;
    point.PostalCode = key;
    return true;
}

}  // namespace

PonyTestCase ParsePonyTestLine(std::string_view line) {
    PonyTestCase c;
    c.weight = column(line, 44, 7);
    c.origin = column(line, 187, 6);
    c.dest = column(line, 193, 6);
    c.expectedDays = column(line, 205, 2);
    c.classField = column(line, 208, 5);
    c.carried = reached(line, 213, 7);
    c.expectedRate = column(line, 220, 8);
    c.notRatedTail = column(line, 228, 9);
    return c;
}

std::int16_t PonyBreakIndex(double weight) {
    constexpr double kBreaks[] = {500, 1000, 2000, 5000, 10000, 15000, 20000, 25000};
    for (std::int16_t i = 0; i < 8; ++i) {
        // Only the exact listed weights match: 500 gives 2, 1000 gives 3 and 25000 gives 9, but
        // 501 gives 0, which RatePonyTestCase takes as not rated.
        if (weight == kBreaks[i]) return static_cast<std::int16_t>(i + 2);
    }
    return 0;
}

std::string PonyNumberText(float value) {
    std::string digits = DefaultText(value < 0 ? -value : value);
    // The zero before the point is dropped and the sign keeps its own place, so digits of "0.75"
    // become " .75 " or, for a negative value, "-.75 ".
    if (startsWith(digits, "0.")) digits.erase(0, 1);
    return (value < 0 ? "-" : " ") + digits + " ";
}

std::string PonyRatedLine(const PonyTestCase& c, const PonyCaseResult& result) {
    // The expected rate is narrowed to float because PonyRate returns one; as a double, 12.34
    // would not equal its single-precision value and would be marked X.
    const bool rateDiffers = static_cast<float>(LeadingNumber(c.expectedRate)) != result.rate;
    const bool daysDiffer = LeadingNumber(c.expectedDays) != result.days;
    return commonHead(c, result.ratedClass) + PonyNumberText(result.rate) + "  " +
           PonyNumberText(result.days) + " " + (rateDiffers ? "X" : " ") + " " +
           (daysDiffer ? "Y" : " ");
}

std::string PonyNotRatedLine(const PonyTestCase& c) {
    return commonHead(c, c.classField) + c.notRatedTail;
}

std::string RatePonyTestCase(AppState& state, const PonyTestCase& c) {
    // Both points are looked up before either result is tested, so a missing origin does not skip
    // the destination.
    const bool originFound = findPoint(state, c.origin, 0);
    const bool destFound = findPoint(state, c.dest, 1);
    const std::int16_t breakIndex = PonyBreakIndex(LeadingNumber(c.weight));
    if (!originFound || !destFound || breakIndex == 0) return PonyNotRatedLine(c);

    RatingContext& r = state.rating;
    const std::string rateBase =
        ReadRateBase(state, LaneRecordNumber(r.Origin.GridIndex, r.Dest.GridIndex));
    r.Lane.RateBase = static_cast<std::int32_t>(LeadingNumber(rateBase));
    // A lane the tariff does not serve has no rate to compare.
    if (r.Lane.RateBase == kNotServedRateBase) return PonyNotRatedLine(c);
    // PonyRate works on the current lane, so the grid of this case must be loaded before it is
    // called.
    LoadRateGrid(state, r.Lane.RateBase);

    PonyCaseResult result;
    result.ratedClass = PonyTestClass(c.classField);
    result.rate = PonyRate(state, static_cast<float>(LeadingNumber(result.ratedClass)), breakIndex);
    // The fields are six characters wide; taking five removes the blank after a ZIP.
    r.Lane.ServiceDays = GetServiceDays(state, leftText(c.origin, 5), leftText(c.dest, 5));
    result.days = r.Lane.ServiceDays;
    return PonyRatedLine(c, result);
}

std::string RunPonyTest(AppState& state, std::string_view input, bool rateCases) {
    ReadTransaction transaction(*state.db().dbTariff);
    std::string output;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        // Without a final newline the rest is the last line and input must be emptied here: npos +
        // 1 wraps to 0 and would give the same text again without end. An empty line in between
        // still yields an output line.
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        // A carriage return left in place could end up in the last field reached; the output adds
        // its own line ending.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const PonyTestCase c = ParsePonyTestLine(line);
        output += rateCases ? RatePonyTestCase(state, c) : PonyNotRatedLine(c);
        output += "\r\n";
    }
    return output;
}

}  // namespace tw
