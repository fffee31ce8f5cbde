/*
 * Supplies the About window's two texts: the version from the settings, and a fixed notice with
 * the caller's date set into its first sentence.
 */
#include "utilities/AboutNotice.h"

#include "engine/Settings.h"

namespace tw {

std::string AboutVersion(AppState& state) {
    return GetConfigValue(state, "VERSION_currver", "13.3.0");
}

std::string AboutNotice(const std::string& effectiveDate) {
    // Starting from a std::string makes each + a string concatenation, as two bare literals cannot
    // be added. The date goes in exactly as passed, so the caller must format it.
    return std::string("The data provided by the Halvorn Freight Tollwise software represents ") +
           "information from Tariff HLVN 599 in effect " + effectiveDate +
           ".  Upon request, current tariff information is available for " +
           "inspection and review from Halvorn Freight. " +
           " Freight charges that are shown by Halvorn Freight Tollwise " +
           "software are for information purposes only and do not take " +
           "precedence over the most current tariff rates and charges.  " +
           "Actual prices for Halvorn Freight services will be based on weight, " +
           "National Motor Freight Class, conditions of tender and the " +
           "pricing agreement that exists between Halvorn Freight and the debtor " +
           "for these services at the time a shipment is tendered.";
}

}  // namespace tw
