#pragma once
// Prepares a verified Alaska, Hawaii or Puerto Rico destination: which area
// it is in, its real ZIP kept in OffshoreState.BeyondZip, the mainland
// gateway ZIP put in its place for the linehaul, its delivery zone, and the
// exit-port and military-base questions (each asked once per destination
// entry: the main window re-arms them when the destination text changes).

#include <string>

namespace tw {

struct AppState;
class EntryView;
class OffshorePrompter;
class Prompter;

// What the offshore set-up talks to: the destination box, the message
// window and the two questions.
struct OffshoreDialogs {
    EntryView& view;
    Prompter& prompter;
    OffshorePrompter& questions;
};

// The set-up for the state code "PR", "HI" or "AK" (any other code does
// nothing). Returns false when it refused the destination: a Hawaii city
// with no delivery zone gets the "Special Service" message, and the
// destination box and its label are emptied with the focus back in the box.
// A Puerto Rico ZIP or an Alaska city missing from its zone table, or a
// lane the gateway choice cannot read, throws DbError naming it; the
// destination and the offshore state are then as they were before the call,
// except that the destination is left not verified.
bool SetOffshoreDestination(AppState& state, OffshoreDialogs dialogs, const std::string& stateCode);

// For a listed Hawaii military-base ZIP, while the question is armed: asks
// it and returns the answer, also kept in OffshoreState.MilitaryDelivery.
// Any other ZIP gives false; an armed question clears the delivery flag, a
// disarmed one leaves the earlier answer standing.
bool CheckHawaiiMilitaryZip(AppState& state, OffshorePrompter& questions, const std::string& zip);

// The same for an Alaska city, by its first eight letters (exact case).
bool AskMilitaryDelivery(AppState& state, OffshorePrompter& questions, const std::string& city);

// The Hawaii gateway whose lane from the origin has the lowest grid row;
// the earlier gateway wins a tie, and unserved lanes are skipped (when none
// is served the first gateway is given, and rating it says "No Service").
// Leaves LaneInfo.RateBase holding the lane to the last gateway.
std::string NearestHawaiiGateway(AppState& state, const std::string& originZip);

}  // namespace tw
