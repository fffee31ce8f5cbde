#pragma once
// The batch-rating test files: each line of the input is one case in fixed
// columns (counted from 1):
//   44-50 weight (lb)        187-192 origin       193-198 destination
//   205-206 expected days    208-212 class ("  50.0" form, right-aligned)
//   213-219 carried along    220-227 expected rate  228-236 carried when not rated
// Each case becomes one line of the output, ended by CR LF, in one of two
// forms: rated (the computed rate and days with an "X" when the rate
// differs and a "Y" when the days do) or not rated (the case's own columns
// 228-236 in their place).

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

struct AppState;

// The fields of one input line. Columns the line does not reach read as
// blanks; the carried field 213-219 holds only what the line reaches.
struct PonyTestCase {
    std::string weight;        // 7
    std::string origin;        // 6
    std::string dest;          // 6
    std::string expectedDays;  // 2
    std::string classField;    // 5
    std::string carried;       // 0-7
    std::string expectedRate;  // 8
    std::string notRatedTail;  // 9
};

PonyTestCase ParsePonyTestLine(std::string_view line);

// The break (2-9) of a weight of exactly 500, 1,000, 2,000, 5,000, 10,000,
// 15,000, 20,000 or 25,000 lb; 0 for any other weight.
std::int16_t PonyBreakIndex(double weight);

// A number as the output writes it: a blank (a "-" when negative), up to 7
// significant digits with no zero before the point, then a blank: 12.3 is
// " 12.3 ", 0.5 " .5 ", 0 " 0 ".
std::string PonyNumberText(float value);

// What rating a case found.
struct PonyCaseResult {
    std::string ratedClass;  // the class field after the low-class replacement
    float rate = 0;          // dollars per hundredweight
    std::uint8_t days = 0;
};

// The output lines (without the line end).
std::string PonyRatedLine(const PonyTestCase& c, const PonyCaseResult& result);
std::string PonyNotRatedLine(const PonyTestCase& c);

// Rates one case on the tariff: both points found (a code whose first five
// characters are digits by those five, any other by all six), the weight at
// a break and the lane served. Leaves the points and lane as the case set
// them. Returns the output line. Throws DbError for broken tariff data.
std::string RatePonyTestCase(AppState& state, const PonyTestCase& c);

// The whole output for the input text: every case rated when rateCases is
// set, else every case written not rated. Lines may end in LF or CR LF.
// Throws DbError for broken tariff data (the output is then incomplete and
// must not be written).
std::string RunPonyTest(AppState& state, std::string_view input, bool rateCases);

}  // namespace tw
