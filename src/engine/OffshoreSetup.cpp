/*
 * Prepares the rating state for a destination in Puerto Rico, Hawaii or Alaska: it keeps the real
 * ZIP aside, puts a mainland gateway ZIP in its place and looks up the delivery zone beyond it.
 * The area is marked before the gateway is set, since marking copies the destination ZIP that the
 * gateway then overwrites. Military-base and exit-port questions are each guarded by a flag that
 * is switched off once answered, so repeated calls keep the earlier answer. A database error
 * during any of this puts the destination, offshore state and lane back before it is passed on.
 */
#include "engine/OffshoreSetup.h"

#include <array>

#include "engine/AppState.h"
#include "engine/EntryView.h"
#include "engine/Lanes.h"
#include "engine/OffshoreData.h"
#include "engine/OffshorePrompter.h"
#include "engine/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

constexpr std::uint8_t kDestination = 1;
constexpr const char* kElizabethGateway = "07072";
constexpr const char* kJacksonvilleGateway = "32254";
constexpr std::array<const char*, 4> kHawaiiGateways = {"90744", "94606", "97203", "98124"};
constexpr const char* kAlaskaGateway = "98424";
// Military-base places in Alaska, by the first eight letters of the city.
constexpr std::array<const char*, 5> kAlaskaBases = {"NORTHWAY", "FT WAINW", "FAIRBANK", "FT RICHA",
                                                     "ANCHORAG"};

// Must run while the destination still holds the user's own ZIP, because the ZIP saved here is
// what the later zone and military checks use. All three area flags are assigned, so the flag of a
// previous destination is cleared.
void markArea(RatingContext& rating, const std::string& stateCode, const char* placeName) {
    OffshoreState& offshore = rating.Offshore;
    offshore.ToPuertoRico = stateCode == "PR";
    offshore.ToHawaii = stateCode == "HI";
    offshore.ToAlaska = stateCode == "AK";
    offshore.PlaceName = placeName;
    offshore.BeyondZip = rating.Dest.PostalCode;
    offshore.StateCode = stateCode;
}

// Records the military-base answer: the question is disarmed until the
// destination text changes, and the answer decides the delivery charge.
bool askMilitary(OffshoreState& offshore, OffshorePrompter& questions) {
    const bool yes = questions.askMilitaryBase();
    offshore.MilitaryCheckEnabled = false;
    offshore.MilitaryAnswer = yes;
    offshore.MilitaryDelivery = offshore.MilitaryAnswer;
    return offshore.MilitaryDelivery;
}

// With no ZIP to look up, the zone stays as it was, but the gateway is still set.
void setUpPuertoRico(AppState& state, OffshorePrompter& questions) {
    RatingContext& rating = state.rating;
    OffshoreState& offshore = rating.Offshore;
    markArea(rating, "PR", "Puerto Rico");
    // The zone first: a ZIP the zone table lacks is refused before the
    // exit-port question is asked for it.
    if (!offshore.BeyondZip.empty()) {
        offshore.Zone = zoneField(
            seekOffshoreRow(state, state.db().rsPRDelvyZones, "byzip", Value{offshore.BeyondZip}));
    }
    if (rating.Dest.State == "PR" && offshore.AskPuertoRicoPort) {
        // Origins served from the southern regions ship through Jacksonville.
        const std::string centre = GetServiceCenter(state, rating.Origin.PostalCode);
        // The first letter of the service centre decides which port is offered first: a centre
        // starting with N or L preselects Jacksonville. An empty centre is tested for before its
        // first letter is read and falls to Elizabeth.
        const bool southern = !centre.empty() && (centre[0] == 'N' || centre[0] == 'L');
        const ExitPort port =
            questions.askExitPort(southern ? ExitPort::Jacksonville : ExitPort::Elizabeth);
        offshore.PuertoRicoPort =
            port == ExitPort::Elizabeth ? kElizabethGateway : kJacksonvilleGateway;
        offshore.AskPuertoRicoPort = false;
    }
    // Runs even when no question was asked, so an earlier choice of port still sets the gateway. A
    // stored port other than the Elizabeth ZIP, an empty one included, leads to Jacksonville.
    rating.Dest.PostalCode =
        offshore.PuertoRicoPort == kElizabethGateway ? kElizabethGateway : kJacksonvilleGateway;
}

bool setUpHawaii(AppState& state, OffshoreDialogs dialogs) {
    RatingContext& rating = state.rating;
    OffshoreState& offshore = rating.Offshore;
    markArea(rating, "HI", "Hawaii");
    // A shipment within Hawaii keeps its own ZIP: no gateway, zone or question.
    if (rating.Origin.State == "HI") return true;
    // The military check gets the saved ZIP, not the destination's, which becomes a gateway on the
    // next line.
    CheckHawaiiMilitaryZip(state, dialogs.questions, offshore.BeyondZip);
    rating.Dest.PostalCode = NearestHawaiiGateway(state, rating.Origin.PostalCode);
    if (offshore.BeyondZip.empty()) return true;
    offshore.HawaiiCity = dialogs.view.pointBoxText(kDestination);
    const OffshoreRow* zones =
        findOffshoreRow(state, state.db().rsHIZones2, "bycity", Value{offshore.HawaiiCity});
    // An unlisted city is reported to the user and not thrown: the box is emptied and focused for
    // a new entry, and false tells the caller to stop.
    if (!zones) {
        dialogs.prompter.ShowMessage(
            "Please contact your Halvorn Service Center about this shipment", kStyleOk,
            "Special Service");
        dialogs.view.setPointBoxText(kDestination, "");
        dialogs.view.setCityStateLabel(kDestination, "");
        dialogs.view.focusPointBox(kDestination);
        return false;
    }
    offshore.Zone = zoneField(*zones);
    // The three flags are set together from the new zone. Zone 5 sets only the middle one, and
    // zones 0 and 9 to 11 set none.
    offshore.HawaiiZone1To3 = offshore.Zone >= 1 && offshore.Zone <= 3;
    offshore.HawaiiZone4To8 = offshore.Zone >= 4 && offshore.Zone <= 8;
    offshore.HawaiiZoneOver11 = offshore.Zone > 11;
    return true;
}

// The box holds the city, a comma and the state; a city typed without its
// state is taken whole.
std::string alaskaCity(const std::string& boxText) {
    // "NOME, AK" gives "NOME". Without a comma the outer blanks are trimmed: for "  NOME " the
    // first letter is at 2 and the last at 5, so four characters are taken.
    const std::size_t comma = boxText.find(',');
    if (comma != std::string::npos) return boxText.substr(0, comma);
    const std::size_t first = boxText.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return boxText.substr(first, boxText.find_last_not_of(' ') - first + 1);
}

void setUpAlaska(AppState& state, OffshoreDialogs dialogs) {
    RatingContext& rating = state.rating;
    OffshoreState& offshore = rating.Offshore;
    markArea(rating, "AK", "Alaska");
    rating.Dest.PostalCode = kAlaskaGateway;
    offshore.AlaskaCity = alaskaCity(dialogs.view.pointBoxText(kDestination));
    if (!offshore.BeyondZip.empty()) {
        offshore.Zone = zoneField(
            seekOffshoreRow(state, state.db().rsAKZones2, "city", Value{offshore.AlaskaCity}));
    }
    AskMilitaryDelivery(state, dialogs.questions, offshore.AlaskaCity);
}

}  // namespace

// Returns false only when the Hawaii city was refused with a message; a state code other than the
// three changes nothing and returns true.
bool SetOffshoreDestination(AppState& state, OffshoreDialogs dialogs,
                            const std::string& stateCode) {
    // A lookup that fails part-way must not leave a gateway, port or area
    // behind: the destination goes back to what it was, not verified, so
    // no later Rate quotes the lane of a destination that was refused.
    RatingContext& rating = state.rating;
    const ShipmentPoint destBefore = rating.Dest;
    const OffshoreState offshoreBefore = rating.Offshore;
    const LaneInfo laneBefore = rating.Lane;
    try {
        if (stateCode == "PR") {
            setUpPuertoRico(state, dialogs.questions);
        } else if (stateCode == "HI") {
            return setUpHawaii(state, dialogs);
        } else if (stateCode == "AK") {
            setUpAlaska(state, dialogs);
        }
    } catch (const DbError&) {
        rating.Dest = destBefore;
        // Must follow the restore of the destination, which would otherwise bring back the old
        // country and make the refused destination look verified.
        rating.Dest.Country = kCountryNotChosen;
        rating.Offshore = offshoreBefore;
        rating.Lane = laneBefore;
        throw;
    }
    return true;
}

// False can also mean that the question was already answered; the earlier delivery choice is then
// left untouched. When the check is armed, that choice is cleared first, so a yes given for
// another ZIP does not carry over. The list is searched from index 1, and ZIPs are compared as
// numbers.
bool CheckHawaiiMilitaryZip(AppState& state, OffshorePrompter& questions, const std::string& zip) {
    OffshoreState& offshore = state.rating.Offshore;
    if (!offshore.MilitaryCheckEnabled) return false;
    offshore.MilitaryDelivery = false;
    const double value = LeadingNumber(zip);
    for (std::size_t i = 1; i < state.lists.HawaiiMilitaryZips.size(); ++i) {
        if (LeadingNumber(state.lists.HawaiiMilitaryZips[i]) == value)
            return askMilitary(offshore, questions);
    }
    return false;
}

bool AskMilitaryDelivery(AppState& state, OffshorePrompter& questions, const std::string& city) {
    OffshoreState& offshore = state.rating.Offshore;
    if (!offshore.MilitaryCheckEnabled) return false;
    offshore.MilitaryDelivery = false;
    // The city is cut to eight characters to match the table, so "ANCHORAGE" is compared as
    // "ANCHORAG". The match is exact, including case.
    const std::string place = city.substr(0, 8);
    for (const char* base : kAlaskaBases) {
        if (place == base) return askMilitary(offshore, questions);
    }
    return false;
}

// Picks the served gateway with the lowest grid row, which is the rate base's last three digits:
// with rate bases 2350 and 3120 the rows are 350 and 120, and the second wins. A tie keeps the
// gateway listed first. If none is served, the first in the list is returned.
std::string NearestHawaiiGateway(AppState& state, const std::string& /*originZip*/) {
    RatingContext& rating = state.rating;
    std::string best = kHawaiiGateways[0];
    // Higher than any remainder of 1000, so the first served gateway is always taken.
    std::int32_t bestRow = 9999;
    for (const char* gateway : kHawaiiGateways) {
        const std::optional<std::int16_t> subscript =
            GetZip3Subscript(state, std::string(gateway, 3));
        if (!subscript)
            throw DbError(kErrNoCurrentRecord,
                          std::string("ziplist does not list the Hawaii gateway ") + gateway + ".");
        const std::string rateBase =
            ReadRateBase(state, LaneRecordNumber(rating.Origin.GridIndex, *subscript));
        // Each pass overwrites the lane's rate base, so after the loop it belongs to the last
        // gateway tried, not necessarily to the one returned.
        rating.Lane.RateBase = static_cast<std::int32_t>(LeadingNumber(rateBase));
        // An unserved lane is no way to Hawaii, however low its grid row.
        if (rating.Lane.RateBase == kNotServedRateBase) continue;
        const std::int32_t gridRow = rating.Lane.RateBase % 1000;
        if (gridRow < bestRow) {
            bestRow = gridRow;
            best = gateway;
        }
    }
    return best;
}

}  // namespace tw
