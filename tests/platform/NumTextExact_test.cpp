// The whole-number rounding path of numtext against the rule as it reads
// (fifteen written digits, then half away from zero at the places): the same
// text for every pattern, the same default text and the same double from
// Cents and Places4, over hundreds of thousands of values drawn with a fixed
// seed.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/numtext/DecimalDigits.h"
#include "platform/numtext/ExactScaled.h"
#include "platform/numtext/NumText.h"

namespace tw {
namespace {

std::string exact(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string exact(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool sameDouble(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Values of the kinds rating meets and the kinds that trip rounding: cents,
// half cents and halves of the fourth place (decimal halves that are mostly
// no binary halves), singles
// and their products widened, sixteen-digit values whose last digit is an
// exact binary half (a tie at the fifteenth digit), and any magnitude from
// 1e-10 to 1e17.
std::vector<double> drawValues(std::size_t count) {
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<std::int64_t> cents(0, 100'000'000'000);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_real_distribution<double> logMagnitude(-10.0, 17.0);
    std::uniform_int_distribution<std::int64_t> sixteen(10'000'000'000'000, 99'999'999'999'999);
    std::vector<double> values;
    values.reserve(count);
    for (std::size_t i = 0; values.size() < count; ++i) {
        double v = 0;
        switch (i % 8) {
            case 0:
                v = static_cast<double>(cents(random)) / 100.0;
                break;
            case 1:
                v = (static_cast<double>(cents(random)) + 0.5) / 100.0;
                break;
            case 2:
                v = (static_cast<double>(cents(random) % 100'000'000) + 0.5) / 10000.0;
                break;
            case 3:
                v = static_cast<float>(unit(random) * 5000.0);
                break;
            case 4:
                v = static_cast<double>(static_cast<float>(unit(random) * 300.0) *
                                        static_cast<float>(0.5 + unit(random)));
                break;
            case 5:
                v = static_cast<double>(sixteen(random)) + 0.25 * (1 + 2 * (i % 2));
                break;
            case 6:
                v = static_cast<double>(sixteen(random)) / 64.0;
                break;
            default:
                v = std::pow(10.0, logMagnitude(random));
                break;
        }
        values.push_back(i % 3 == 0 ? -v : v);
    }
    return values;
}

TEST(NumTextExact, CentsAndPlaces4ReadBackWhatTheDigitsGive) {
    for (const double v : drawValues(300'000)) {
        const double cents = LeadingNumber(numtext::formatFixedByDigits(v, "#0.00"));
        const double places4 = LeadingNumber(numtext::formatFixedByDigits(v, "#0.0000"));
        ASSERT_TRUE(sameDouble(Cents(v), cents))
            << exact(v) << ": " << exact(Cents(v)) << " instead of " << exact(cents);
        ASSERT_TRUE(sameDouble(Places4(v), places4))
            << exact(v) << ": " << exact(Places4(v)) << " instead of " << exact(places4);
    }
}

TEST(NumTextExact, EveryPatternWritesWhatTheDigitsGive) {
    const char* const patterns[] = {"#0.00", "#0.0000", "000", "$##,##0.00", "0.0#", "#0"};
    for (const double v : drawValues(60'000)) {
        for (const char* pattern : patterns) {
            ASSERT_EQ(FormatFixed(v, pattern), numtext::formatFixedByDigits(v, pattern))
                << exact(v) << " pattern " << pattern;
        }
    }
}

TEST(NumTextExact, DefaultTextOfADoubleWritesWhatTheDigitsGive) {
    // Values whose fifteen digits round up into the next power of ten.
    std::vector<double> values = {9.9999999999999991, 999999.99999999994, 0.099999999999999992,
                                  -99999999999999.996, 0.00099999999999999995};
    const std::vector<double> drawn = drawValues(200'000);
    values.insert(values.end(), drawn.begin(), drawn.end());
    for (const double v : values) {
        ASSERT_EQ(DefaultText(v), numtext::plainText(numtext::significantDigits(v, 15)))
            << exact(v);
    }
}

TEST(NumTextExact, DefaultTextOfASingleWritesWhatTheDigitsGive) {
    // Every single with a cent's amount up to 100,000, then singles of every
    // bit pattern a fixed step apart (all magnitudes, both signs, the
    // subnormals, ties and powers of ten among them).
    std::vector<float> values;
    for (std::int64_t c = 0; c <= 10'000'000; c += 7)
        values.push_back(static_cast<float>(c) / 100.0f);
    for (std::uint64_t bits = 0; bits < 0x1'0000'0000; bits += 9973)
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    for (const float v : drawValues(100'000)) values.push_back(static_cast<float>(v));
    for (const float v : values) {
        ASSERT_EQ(DefaultText(v), numtext::defaultTextByDigits(v)) << exact(v);
    }
}

TEST(NumTextExact, AnswersOrdinaryAmountsAndLeavesTiesAndHugeValuesToTheDigits) {
    struct Case {
        double value;
        int places;
        bool answered;
        std::uint64_t whole;  // value x 10^places as the rule rounds it
    } cases[] = {
        {13.0649995803833, 2, true, 1306},  // 13.06|49... -> down
        {2.675, 2, true, 268},              // 15 digits 2.67500000000000 -> up
        {-2.675, 2, true, 268},             // magnitude; the sign apart
        {1234567.891, 2, true, 123456789},  // 1234567.89|1 -> down
        {0.00005, 4, true, 1},              // 0.0000|5 -> up
        {999999.995, 2, true, 100000000},   // carries into a new digit
        {12345678901234.25, 2, false, 0},   // ...234.2|5 is an exact binary tie
        {1e15, 2, false, 0},                // the digits end before the point
        {1e-9, 2, true, 0},                 // far below half a cent: nothing
        {0.125, 2, true, 13},               // 12.5 exactly: the decimal half goes up
        {1e-9, 9, false, 0},                // more places than the rule is checked for
    };
    // A single's seven digits: the digits and the power of ten of the first.
    struct SingleCase {
        float value;
        bool answered;
        std::uint32_t digits;
        int exponent;
    } singles[] = {
        {125.34f, true, 1253400, 2},     // 125.339996...: 125.3400
        {-0.07f, true, 7000000, -2},     // 0.0700000003: 7.000000e-2, the sign apart
        {99999.992f, true, 9999999, 4},  // 99999.99|21875
        {8388607.5f, false, 0, 0},       // 8388607|5: an exact tie
        {9999999.0f, true, 9999999, 6},  // whole, nothing dropped
        {1e7f, false, 0, 0},             // the digits end before the point
        {1e-11f, false, 0, 0},           // below the scales checked
        {0.0f, false, 0, 0},             // zero has no first digit
    };
    for (const SingleCase& c : singles) {
        const auto got = numtext::exactSevenDigits(c.value);
        ASSERT_EQ(got.has_value(), c.answered) << exact(c.value);
        if (got) {
            EXPECT_EQ(got->digits, c.digits) << exact(c.value);
            EXPECT_EQ(got->exponent, c.exponent) << exact(c.value);
            EXPECT_EQ(got->negative, c.value < 0) << exact(c.value);
        }
    }
    for (const Case& c : cases) {
        const auto got = numtext::exactScaledWhole(c.value, c.places);
        ASSERT_EQ(got.has_value(), c.answered) << exact(c.value);
        if (got) {
            EXPECT_EQ(got->whole, c.whole) << exact(c.value);
            EXPECT_EQ(got->negative, c.value < 0) << exact(c.value);
        }
    }
}

}  // namespace
}  // namespace tw
