/*
 * Decides whether the entries can be rated, one question to a function, each answering with a
 * refusal or with nothing. The functions keep no state and change none, so the caller sets their
 * order and stops at the first refusal. Weights and densities are tested for their form as well as
 * their value, with the small helpers at the top doing the form test and building the messages.
 */
#include "quotes/RateChecks.h"

#include <algorithm>

#include "engine/FixedLists.h"
#include "engine/RatingContext.h"
#include "platform/numtext/NumText.h"
#include "platform/numtext/TextParts.h"

namespace tw {

namespace {

constexpr std::int64_t kWeightLimit = 100000;

bool allDigits(const std::string& text) {
    // An empty text fails, and so does a sign, a comma or a point: "1200" passes, "1,200" and
    // "12.5" do not.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits with at most one "." and at least one digit.
bool isPlainNumber(const std::string& text) {
    // ".5" and "5." pass. "." fails for want of a digit, "1.2.3" for its second point, and "-1" or
    // "1e3" at the first other character.
    int dots = 0;
    int digits = 0;
    for (char c : text) {
        if (c == '.') {
            ++dots;
        } else if (c >= '0' && c <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    return digits > 0 && dots <= 1;
}

std::string lineMessage(int line, const std::string& what) {
    return "The commodity on line  " + std::to_string(line + 1) + " " + what +
           ".  Please correct the problem.";
}

RateRefusal entryError(std::string text, EntryFocus focus, int line) {
    return RateRefusal{std::move(text), kDataEntryError, focus, line};
}

}  // namespace

std::optional<RateRefusal> CheckPointsChosen(std::uint8_t originCountry, std::uint8_t destCountry) {
    // The origin is tested first, so with neither point chosen the cursor goes to the origin.
    if (originCountry == kCountryNotChosen) return RateRefusal{"", "", EntryFocus::Origin, 0};
    if (destCountry == kCountryNotChosen) return RateRefusal{"", "", EntryFocus::Dest, 0};
    return std::nullopt;
}

std::optional<RateRefusal> CheckGuaranteedService(bool guaranteedPicked,
                                                  const std::string& originPostal,
                                                  const std::string& destPostal, bool bothDirect) {
    // This must come before bothDirect is read: PrepareShipment passes false for it, without
    // looking the points up, when the service is not picked.
    if (!guaranteedPicked) return std::nullopt;
    if (originPostal == "     " || !bothDirect || destPostal == "     ") {
        return RateRefusal{"Cannot Guarantee, not direct points  ", "Service not Available",
                           EntryFocus::Unchanged, 0};
    }
    return std::nullopt;
}

std::optional<RateRefusal> CheckLaneServed(std::int32_t rateBase,
                                           const std::string& effectiveDate) {
    if (rateBase != kNotServedRateBase) return std::nullopt;
    return RateRefusal{"As of " + effectiveDate +
                           " HALVORN does not service this lane.  Please contact your Service "
                           "Center.",
                       "No Service", EntryFocus::Origin, 0};
}

std::optional<RateRefusal> CheckCommodityLines(const EntryTexts& weights,
                                               const EntryTexts& densities, bool canadaDomestic) {
    if (LeadingNumber(weights[0]) <= 0)
        return entryError("No commodity weight entered.", EntryFocus::Weight, 0);
    for (int i = 1; i <= 3; ++i) {
        if (weights[i].empty() && !weights[i + 1].empty())
            return entryError(lineMessage(i, "is missing a weight value"), EntryFocus::Weight, i);
    }
    // Every weight typed must be a whole number of pounds above zero; text
    // the rating would read as 0, a fraction or a blank-only line that would
    // silently end the list is refused here instead of rated.
    std::int64_t total = 0;
    for (int i = 0; i < kEntryLines; ++i) {
        if (weights[i].empty()) continue;
        const std::string weight = trimBlanks(weights[i]);
        const double pounds = LeadingNumber(weight);
        if (!allDigits(weight) || pounds <= 0)
            return entryError(lineMessage(i, "has an invalid weight value"), EntryFocus::Weight, i);
        // A line at or above the limit ends the sum, so a weight of any
        // number of digits is neither converted nor added past 64 bits.
        if (pounds >= static_cast<double>(kWeightLimit)) {
            // Setting the total to the limit makes the test after the loop refuse the shipment, so
            // the lines skipped by the break never pass unchecked.
            total = kWeightLimit;
            break;
        }
        total += static_cast<std::int64_t>(pounds);
    }
    // No weight break lies at or above 100,000 lb.
    if (total >= kWeightLimit) {
        // 60,000 and 40,000 lb together reach the limit and are refused; 60,000 and 39,999 pass.
        return entryError(
            "The total weight must be less than 100,000 lbs.  Please correct the problem.",
            EntryFocus::Weight, 0);
    }
    if (!canadaDomestic) return std::nullopt;
    // Only lines with a weight need a density; one typed beside an empty weight is ignored.
    for (int i = 0; i < kEntryLines; ++i) {
        if (weights[i].empty()) continue;
        if (densities[i].empty())
            return entryError(lineMessage(i, "is missing a density value"), EntryFocus::Density, i);
        const std::string density = trimBlanks(densities[i]);
        if (!isPlainNumber(density) || LeadingNumber(density) <= 0)
            return entryError(lineMessage(i, "has an invalid density value"), EntryFocus::Density,
                              i);
    }
    return std::nullopt;
}

std::optional<RateRefusal> CheckOceanVolume(bool offshoreDest, const std::string& stateCode,
                                            const std::string& oceanVolume) {
    // Any text other than blanks passes, as its value is not read here.
    if (!offshoreDest || stateCode == "AK" || !trimBlanks(oceanVolume).empty()) return std::nullopt;
    return entryError("You must specify a density value for ocean-going shipments.",
                      EntryFocus::OceanVolume, 0);
}

bool IsFreightClass(const FixedLists& lists, const std::string& text) {
    // The match is exact, without trimming, so a listed class with a blank added is not found.
    return std::find(lists.FreightClasses.begin(), lists.FreightClasses.end(), text) !=
           lists.FreightClasses.end();
}

std::optional<RateRefusal> CheckClassBox(const FixedLists& lists, const std::string& text) {
    if (IsFreightClass(lists, text)) return std::nullopt;
    return RateRefusal{"This is an illegal NMFC Class value.  Please correct", "Error",
                       EntryFocus::Unchanged, 0};
}

}  // namespace tw
