// Number texts: reading a number from any text, rounding, formatting with
// the program's patterns and with any pattern, and the shown text of a
// single read back. Only the exceptions the helpers promise may come out,
// and only for the inputs they promise them for.

#include <cmath>
#include <limits>
#include <stdexcept>

#include "FuzzTariff.h"
#include "platform/numtext/NumText.h"

namespace {

constexpr const char* kPatterns[] = {"#0.00",      "0.00",     "#0.0000", "000",
                                     "$##,##0.00", "#,##0.00", "#0.0",    "#0"};

void formatWith(double value, std::string_view pattern) {
    try {
        const std::string text = tw::FormatFixed(value, pattern);
        if (!std::isfinite(value)) tw::fuzz::Finding("a non-finite number was formatted");
        (void)text;
    } catch (const std::domain_error&) {
        if (std::isfinite(value)) tw::fuzz::Finding("a finite number was refused");
    } catch (const std::invalid_argument&) {
        // A pattern with no digits or text between them.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tw::fuzz::Input input(data, size);
    const std::uint8_t choice = input.byte();
    const std::string text = input.rest();

    const double value = tw::LeadingNumber(text);
    try {
        tw::RoundHalfEven(value);
        if (std::isnan(value) || std::fabs(value) >= 9.3e18)
            tw::fuzz::Finding("a number outside 64 bits was rounded");
    } catch (const std::range_error&) {
        if (!std::isnan(value) && std::fabs(value) < 9.2e18)
            tw::fuzz::Finding("a number inside 64 bits was refused");
    }
    for (const char* pattern : kPatterns) formatWith(value, pattern);
    formatWith(value, text.substr(0, 24));
    if (std::isfinite(value) && std::fabs(value) < 1e15) {
        tw::Cents(value);
        tw::Places4(value);
    }

    // The default text of a finite double reads back as a finite number,
    // the same to its fifteen digits.
    if (std::isfinite(value)) {
        const std::string shown = tw::DefaultText(value);
        const double back = tw::LeadingNumber(shown);
        if (!std::isfinite(back) || std::fabs(back - value) > 1e-14 * std::fabs(value) + 1e-300)
            tw::fuzz::Finding("'" + shown + "' does not read back as " + text);
    }

    // The shown text of a single never has an exponent and reads back as
    // the same number to its seven digits.
    const float single = static_cast<float>(choice & 1 ? value : -value);
    if (std::isfinite(single)) {
        const std::string shown = tw::DefaultText(single);
        if (shown.find_first_of("eE") != std::string::npos)
            tw::fuzz::Finding("exponent in " + shown);
        const double back = tw::LeadingNumber(shown);
        if (std::fabs(back - single) > 1e-6 * std::fabs(single) + 1e-38)
            tw::fuzz::Finding("'" + shown + "' does not read back");
    }
    return 0;
}
