/*
 * Words a day count, singular for exactly 1, and puts the caption's lead-in before it.
 */
#include "quotes/ServiceStandard.h"

namespace tw {

std::string ServiceDaysText(std::uint8_t days) {
    return days == 1 ? "1 Day" : std::to_string(days) + " Days";
}

std::string MainWindowServiceCaption(std::uint8_t days) {
    return "Halvorn Freight Service Standard: \u00BB" + ServiceDaysText(days);
}

}  // namespace tw
