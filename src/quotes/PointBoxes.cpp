#include "quotes/PointBoxes.h"

#include "engine/AppState.h"
#include "engine/CitySearch.h"
#include "engine/Lanes.h"
#include "engine/OffshoreSetup.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "engine/Prompter.h"
#include "engine/ServiceAreas.h"
#include "engine/Settings.h"
#include "platform/numtext/TextParts.h"
#include "quotes/ServiceStandard.h"

namespace tw {

namespace {

constexpr std::uint8_t kOrigin = 0;
constexpr std::uint8_t kDest = 1;
const char* const kSpecialService =
    "Please contact your Halvorn Service Center about this shipment";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A city name: neither its first nor its second character is a digit.
bool isCityName(const std::string& code) {
    return !(isDigit(code[0]) || (code.size() > 1 && isDigit(code[1])));
}

// The area an offshore origin lies in, by its state.
std::string placeName(const std::string& state) {
    if (state == "AK") return "Alaska";
    if (state == "HI") return "Hawaii";
    if (state == "PR") return "Puerto Rico";
    return "";
}

bool bothVerified(const AppState& state) {
    return state.rating.Origin.Country + state.rating.Dest.Country < kCountryNotChosen;
}

ShipmentPoint& pointOf(AppState& s, std::uint8_t point) {
    return isDestination(point) ? s.rating.Dest : s.rating.Origin;
}

int message(const PointBoxes& b, const std::string& text, const std::string& title) {
    return b.prompter.ShowMessage(text, kStyleOk, title);
}

// The line entry always matches the lane on screen: densities within
// Canada, classes as soon as either verified point is in the United States
// (a lane that is not within Canada is rated by class, whatever the other
// point turns out to be).
void showEntryForLane(const PointBoxes& b) {
    const AppState& s = b.state;
    if (IsCanadaDomestic(s)) {
        b.view.showLineEntry(true);
    } else if (s.rating.Origin.Country == kCountryUS || s.rating.Dest.Country == kCountryUS) {
        b.view.showLineEntry(false);
    }
}

void serviceStandardStep(const PointBoxes& b) {
    AppState& s = b.state;
    const OffshoreState& offshore = s.rating.Offshore;
    const std::string dest =
        IsOffshoreZip(s, offshore.BeyondZip) ? offshore.BeyondZip : s.rating.Dest.PostalCode;
    s.rating.Lane.ServiceDays = GetServiceDays(s, s.rating.Origin.PostalCode, dest);
    b.view.showServiceCaption(MainWindowServiceCaption(s.rating.Lane.ServiceDays));
}

void originLaneStep(const PointBoxes& b) {
    AppState& s = b.state;
    ShipmentPoint& origin = s.rating.Origin;
    origin.IsShipLoc = IsShipZip(s, origin.RatingCode, kOrigin);
    showEntryForLane(b);
    if (!s.rating.Offshore.ToPuertoRico && bothVerified(s)) serviceStandardStep(b);
}

void destLaneStep(const PointBoxes& b) {
    AppState& s = b.state;
    if (bothVerified(s)) s.rating.Dest.IsShipLoc = IsShipZip(s, s.rating.Dest.RatingCode, kDest);
    showEntryForLane(b);
    if (s.rating.Offshore.ToPuertoRico) return;
    if (bothVerified(s)) serviceStandardStep(b);
}

// A pick list waits for the other box: it is answered first, and no check
// of this box may search again and take the list over.
bool pickWaitsForOtherBox(const AppState& s, std::uint8_t point) {
    return s.mainWindow.LookupBusy &&
           isDestination(s.mainWindow.CitySearchForDest) != isDestination(point);
}

// The entry the city resolution wrote into the destination box is that
// place again: resolved without a new search, which would offer the pick
// list anew for a place already picked.
bool resolveWrittenEntry(AppState& s, const std::string& entry) {
    const std::optional<ShipmentPoint> point = ResolveCityEntry(s, entry);
    if (point) StoreCityPoint(s.rating.Dest, *point, entry);
    return point.has_value();
}

void hidePickList(const PointBoxes& b) {
    b.view.hideCityPickList();
    b.state.mainWindow.LookupBusy = false;
}

// --- Alaska, Hawaii and Puerto Rico destinations ---------------------------

bool offshoreSetUp(const PointBoxes& b) {
    return SetOffshoreDestination(b.state, OffshoreDialogs{b.view, b.prompter, b.questions},
                                  b.state.rating.Dest.State);
}

bool isSpecialServiceZip(const PointBoxes& b, const std::string& zip) {
    return IsHawaiiSpecialServiceZip(zip) || IsAlaskaSpecialZone(b.state, zip);
}

// The set-up accepted the destination: the entry controls it needs, and the
// point looked up again as its gateway (the label keeps the real place).
void acceptOffshoreDestination(const PointBoxes& b) {
    const OffshoreState& offshore = b.state.rating.Offshore;
    if (offshore.StateCode != "AK") b.view.showOceanEntry();
    if (offshore.ToHawaii) b.view.showHawaiiOptions();
    LookupZip(b.state, b.view, b.state.rating.Dest.PostalCode, kDest);
}

// A destination served only by arrangement: the message, and the point must
// be entered again.
void refuseSpecialService(const PointBoxes& b, bool emptyBox) {
    b.state.rating.Dest.Country = kCountryNotChosen;
    if (b.state.message.Showing) return;
    message(b, kSpecialService, "Special Service");
    if (emptyBox) {
        b.view.setPointBoxText(kDest, "");
        b.view.setCityStateLabel(kDest, "");
    }
    b.view.focusPointBox(kDest);
}

// False when the destination is refused (the check ends there).
bool setUpOffshoreDestination(const PointBoxes& b, bool typedAsCity, bool withComma) {
    AppState& s = b.state;
    OffshoreState& offshore = s.rating.Offshore;
    if (!typedAsCity) {
        // A ZIP: Hawaii is rated by city and island, Alaska by city; the
        // destination stays to be entered again.
        if (offshore.StateCode == "HI" || offshore.StateCode == "AK") {
            s.rating.Dest.Country = kCountryNotChosen;
            if (offshore.StateCode == "AK" && IsAlaskaSpecialZone(s, s.rating.Dest.PostalCode)) {
                refuseSpecialService(b, false);
                return false;
            }
            if (s.message.Showing) return false;
            message(b,
                    offshore.StateCode == "HI" ? "Hawaii can only be rated by city space island"
                                               : "Alaska can only be rated by city",
                    "Zip entry error");
            b.view.focusPointBox(kDest);
            return false;
        }
        if (!offshoreSetUp(b)) return false;
        if (offshore.ToPuertoRico) b.view.showOffshoreOnlyOption();
        acceptOffshoreDestination(b);
        return true;
    }
    if (!offshoreSetUp(b)) return false;
    // Hawaii and Alaska places served only by arrangement are refused
    // however the place was typed.
    if (isSpecialServiceZip(b, offshore.BeyondZip)) {
        if (!withComma && offshore.ToAlaska) b.view.showOffshoreOnlyOption();
        refuseSpecialService(b, true);
        return false;
    }
    const std::string typed = b.view.pointBoxText(kDest);
    if (!withComma && offshore.StateCode == "AK" && !IsNumericCode(typed))
        b.view.setCityStateLabel(kDest, typed);
    if (!withComma && offshore.ToAlaska) b.view.showOffshoreOnlyOption();
    acceptOffshoreDestination(b);
    return true;
}

bool pickOffshoreDestination(const PointBoxes& b, bool byClick) {
    AppState& s = b.state;
    OffshoreState& offshore = s.rating.Offshore;
    if (!IsOffshoreZip(s, s.rating.Dest.PostalCode)) {
        offshore.PlaceName.clear();
        offshore.BeyondZip.clear();
        offshore.StateCode.clear();
        return true;
    }
    if (byClick) b.view.showOffshoreOnlyOption();
    const bool accepted = offshoreSetUp(b);
    if (!accepted || isSpecialServiceZip(b, offshore.BeyondZip)) {
        s.rating.Dest.Country = kCountryNotChosen;
        if (accepted) message(b, kSpecialService, "Special Service");
        if (byClick) {
            hidePickList(b);
            offshore.PlaceName.clear();
            offshore.StateCode.clear();
            b.view.setPointBoxText(kDest, "");
            b.view.setCityStateLabel(kDest, "");
        }
        b.view.focusPointBox(kDest);
        return false;
    }
    acceptOffshoreDestination(b);
    return true;
}

// An origin in Alaska, Hawaii or Puerto Rico is refused and the origin box
// emptied.
bool pickedOriginServed(const PointBoxes& b) {
    AppState& s = b.state;
    ShipmentPoint& origin = s.rating.Origin;
    if (!IsOffshoreZip(s, origin.PostalCode)) return true;
    OffshoreState& offshore = s.rating.Offshore;
    offshore.PlaceName = origin.State == "AK"   ? "Alaska"
                         : origin.State == "HI" ? "Hawaii"
                                                : "Puerto Rico";
    message(b,
            "Contact your HALVORN representative about outbound service from " +
                offshore.PlaceName + ".",
            "HALVORN Service");
    offshore.PlaceName.clear();
    offshore.StateCode.clear();
    b.view.setPointBoxText(kOrigin, "");
    b.view.setCityStateLabel(kOrigin, "");
    b.view.focusPointBox(kOrigin);
    hidePickList(b);
    return false;
}

// --- the origin ------------------------------------------------------------

void checkOriginBox(const PointBoxes& b) {
    AppState& s = b.state;
    ShipmentPoint& origin = s.rating.Origin;
    OffshoreState& offshore = s.rating.Offshore;
    if (s.mainWindow.ChildWindowOpen || pickWaitsForOtherBox(s, kOrigin)) return;
    b.view.setCityStateLabel(kOrigin, "");
    const std::string typed = trimBlanks(b.view.pointBoxText(kOrigin));
    if (typed.empty()) return originLaneStep(b);
    if (typed.find(',') != std::string::npos) {
        b.view.setCityStateLabel(kOrigin, origin.CityText);
        return originLaneStep(b);
    }
    const bool city = isCityName(typed);
    const std::string code = city ? upperCase(typed) : CanonicalPostalCode(typed);
    origin.PostalCode = code;
    b.view.setPointBoxText(kOrigin, code);
    origin.Country = kCountryNotChosen;
    auto notVerified = [&] {
        if (s.message.Showing) return;
        message(b, "Origin was not verified.  Please try again.", "Data Entry Error");
        b.view.focusPointBox(kOrigin);
    };
    if (city) {
        if (!ListCityMatches(s, b.view, b.prompter, code, kOrigin)) return notVerified();
        if (!LookupZip(s, b.view, origin.PostalCode, kOrigin) ||
            !IsOffshoreZip(s, origin.PostalCode)) {
            return originLaneStep(b);
        }
    } else {
        if (!LookupZip(s, b.view, code, kOrigin)) return notVerified();
        b.view.setCityStateLabel(kOrigin, origin.CityText);
        if (!IsOffshoreZip(s, code)) return originLaneStep(b);
    }
    offshore.PlaceName = placeName(origin.State);
    if (s.message.Showing) return;
    // Outbound service from Alaska, Hawaii and Puerto Rico is arranged by
    // people, not rated here.
    const std::string text =
        city ? "Please contact our Offshore Help Desk at " +
                   GetConfigValue(s, "HELP_OffshorePhone", "") +
                   " regarding outbound service from " + offshore.PlaceName + "."
             : "Contact your HALVORN representative about outbound service from " +
                   offshore.PlaceName + ".";
    message(b, text, "HALVORN Service");
    offshore.PlaceName.clear();
    offshore.StateCode.clear();
    b.view.setPointBoxText(kOrigin, "");
    b.view.setCityStateLabel(kOrigin, "");
    b.view.focusPointBox(kOrigin);
}

// --- the destination -------------------------------------------------------

void checkDestinationBox(const PointBoxes& b) {
    AppState& s = b.state;
    ShipmentPoint& dest = s.rating.Dest;
    OffshoreState& offshore = s.rating.Offshore;
    if (pickWaitsForOtherBox(s, kDest)) return;
    offshore.ToHawaii = offshore.ToAlaska = offshore.ToPuertoRico = false;
    b.view.clearHawaiiOptions();
    if (s.mainWindow.ChildWindowOpen) return;
    b.view.setCityStateLabel(kDest, "");
    const std::string typed = trimBlanks(b.view.pointBoxText(kDest));
    if (typed.empty()) return destLaneStep(b);
    const bool withComma = typed.find(',') != std::string::npos;
    const bool city = withComma || isCityName(typed);
    const std::string shown = city ? upperCase(typed) : CanonicalPostalCode(typed);
    dest.PostalCode = shown;
    b.view.setPointBoxText(kDest, shown);
    dest.Country = kCountryNotChosen;
    auto notVerified = [&] {
        message(b, "Destination was not verified.  Please try again.", "Data Entry Error");
        b.view.focusPointBox(kDest);
    };
    if (city) {
        // City, comma and state: the state after the comma is not used.
        if (withComma) dest.PostalCode = shown.substr(0, shown.find(','));
        if (withComma && shown == s.mainWindow.DestCityEntry) {
            if (!resolveWrittenEntry(s, shown)) return notVerified();
        } else if (!ListCityMatches(s, b.view, b.prompter, dest.PostalCode, kDest)) {
            return notVerified();
        }
        if (!LookupZip(s, b.view, dest.PostalCode, kDest)) return destLaneStep(b);
        if (!offshore.ToHawaii || withComma) b.view.setCityStateLabel(kDest, dest.CityText);
    } else {
        if (!LookupZip(s, b.view, shown, kDest)) {
            if (!s.message.Showing) notVerified();
            return;
        }
        b.view.setCityStateLabel(kDest, dest.CityText);
    }
    if (!IsOffshoreZip(s, dest.PostalCode)) {
        offshore.PlaceName.clear();
        offshore.BeyondZip.clear();
        offshore.StateCode.clear();
        return destLaneStep(b);
    }
    if (!setUpOffshoreDestination(b, city, withComma)) return;
    destLaneStep(b);
}

// --- the pick list -----------------------------------------------------------

void takeCityPick(const PointBoxes& b, bool byClick) {
    AppState& s = b.state;
    const bool forDest = s.mainWindow.CitySearchForDest != 0;
    if (!byClick && IsOffshoreZip(s, s.rating.Origin.PostalCode)) return;
    const std::optional<std::string> picked = b.view.pickedCity();
    if (!picked) {
        const std::string text =
            forDest   ? "Destination was not verified.  Choose a city.  Please try again."
            : byClick ? "Origin was not verified.  Choose a city.  Please try again."
                      : "Origin was not verified. Choose a city.  Please try again.";
        message(b, text, "Data Entry Error");
        b.view.focusCityPickList();
        return;
    }
    const std::uint8_t point = forDest ? kDest : kOrigin;
    // The box holds the entry before it is resolved, so the point ends
    // verified after one resolution.
    b.view.setPointBoxText(point, *picked);
    if (!LookupCityPoint(s, b.view, *picked)) {
        // Only inconsistent tables list an entry that does not resolve: the
        // point stays not chosen and the user types it again.
        hidePickList(b);
        b.view.focusPointBox(point);
    } else if (forDest ? pickOffshoreDestination(b, byClick) : pickedOriginServed(b)) {
        // The picked point is a changed point: the line entry and the
        // service standard follow the new lane at once, however the pick
        // was made.
        if (!forDest) {
            originLaneStep(b);
            b.view.focusPointBox(kDest);
        } else {
            destLaneStep(b);
            if (byClick || !s.rating.Offshore.MilitaryCheckEnabled) b.view.focusFirstWeight();
        }
        hidePickList(b);
    }
}

// A point is chosen only once every step that follows its look-up has
// finished. A step stopped by an error (the file held by another copy of
// the program, a row missing) leaves what it had not yet set, such as the
// shipping-location flag, as the point before left it: the point is then
// to be entered again, and Rate sends the cursor to its box.
template <class Steps>
void pointSteps(AppState& s, std::uint8_t point, Steps steps) {
    try {
        steps();
    } catch (...) {
        pointOf(s, point).Country = kCountryNotChosen;
        throw;
    }
}

}  // namespace

void PointBoxChanged(AppState& state, std::uint8_t pointFlag) {
    if (!isDestination(pointFlag)) {
        state.rating.Origin.Country = kCountryNotChosen;
        return;
    }
    state.rating.Dest.Country = kCountryNotChosen;
    state.rating.Offshore.MilitaryCheckEnabled = true;
    state.rating.Offshore.AskPuertoRicoPort = true;
}

void CheckOriginBox(const PointBoxes& b) {
    pointSteps(b.state, kOrigin, [&] { checkOriginBox(b); });
}

void CheckDestinationBox(const PointBoxes& b) {
    pointSteps(b.state, kDest, [&] { checkDestinationBox(b); });
}

void TakeCityPick(const PointBoxes& b, bool byClick) {
    const std::uint8_t point = b.state.mainWindow.CitySearchForDest != 0 ? kDest : kOrigin;
    pointSteps(b.state, point, [&] { takeCityPick(b, byClick); });
}

// --- the weight boxes --------------------------------------------------------

void WeightBoxLaneStep(const PointBoxes& b) {
    AppState& s = b.state;
    if (!bothVerified(s)) return;
    s.rating.Origin.IsShipLoc = IsShipZip(s, s.rating.Origin.RatingCode, kOrigin);
    s.rating.Dest.IsShipLoc = IsShipZip(s, s.rating.Dest.RatingCode, kDest);
    b.view.showLineEntry(IsCanadaDomestic(s));
    serviceStandardStep(b);
}

// --- the boxes with no window ----------------------------------------------

std::string UnseenPointBoxes::pointBoxText(std::uint8_t pointFlag) const {
    return boxes[isDestination(pointFlag)];
}

void UnseenPointBoxes::setPointBoxText(std::uint8_t pointFlag, const std::string& text) {
    std::string& box = boxes[isDestination(pointFlag)];
    if (box == text) return;
    box = text;
    PointBoxChanged(m_state, pointFlag);
}

void UnseenPointBoxes::setCityStateLabel(std::uint8_t pointFlag, const std::string& text) {
    labels[isDestination(pointFlag)] = text;
}

void UnseenPointBoxes::showCityPickList(const std::vector<std::string>& entries) {
    pickList = entries;
}

void UnseenPointBoxes::clearCityPickList() {
    pickList.clear();
}

std::optional<std::string> UnseenPointBoxes::pickedCity() const {
    for (const std::string& entry : pickList) {
        if (entry == toPick) return entry;
    }
    return std::nullopt;
}

}  // namespace tw
