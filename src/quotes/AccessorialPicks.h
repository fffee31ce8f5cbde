#pragma once
// Picking accessorial services. The main window's list holds the standing
// picks (field apply of table accessorials, charged on every quote); the
// quote window's list adds a service to the quote on screen only (field
// "temp on"), until the quote window's Done clears them. Both lists keep the
// guaranteed service apart from liftgate and hazardous-materials service.

#include <optional>
#include <string>
#include <vector>

namespace tw {

struct AppState;
struct AccessorialPicks;
class Prompter;

// Names with rules of their own.
inline constexpr const char* kGuaranteedName = "Halvorn GUARANTEED!";
inline constexpr const char* kLiftgateName = "Liftgate service";
inline constexpr const char* kHazardousName = "Hazardous materials";
inline constexpr const char* kInsideName = "Inside pickup and delivery";
inline constexpr const char* kResidentialName = "Residential delivery";

// The pick flag of the main window a service name stands for (liftgate,
// guaranteed, hazardous, inside or residential delivery), if any.
bool* MainPickFlag(AccessorialPicks& picks, const std::string& name);

struct PickEntry {
    std::string name;
    bool checked = false;
};

// The main window's list was clicked: saves apply for every entry (in one
// transaction) and sets the main window's pick flags. A refused entry is
// reported (the message shown) and returned, so the window unchecks it and
// ignores the click that unchecking raises; the entries after it are left
// as they were.
std::optional<std::size_t> MainListClick(AppState& state, const std::vector<PickEntry>& entries,
                                         Prompter& prompter);

// The services the main window's list shows, in the list's order, each
// checked when it is a standing pick. The services the tariff applies by
// itself are never listed.
std::vector<PickEntry> MainListServices(AppState& state);

// Sets the main window's pick flags to the entries' check marks.
void SetMainPickFlags(AccessorialPicks& picks, const std::vector<PickEntry>& entries);

// The entry is ticked in the main window's list: checked, the pick rules run
// over the list (MainListClick), a refused entry left unchecked, then every
// pick flag set to its entry's check mark. Returns the refused entry.
std::optional<std::size_t> TickMainPick(AppState& state, std::vector<PickEntry>& entries,
                                        std::size_t entry, Prompter& prompter);

// What saving the main window's picks does to the quote window's picks.
enum class QuotePicksOnSave { Cleared, Kept };

// The main window's picks saved: each entry's service has its "apply" flag
// set to the entry's check mark, and its "temp on" flag cleared or kept as
// asked. Only rows that change are written, in one transaction; an entry
// without a row is passed over.
void SaveMainPicks(AppState& state, const std::vector<PickEntry>& entries,
                   QuotePicksOnSave quotePicks = QuotePicksOnSave::Cleared);

// The entries the quote window's list offers, in name order. Nothing, after
// the system message, for an Alaska or Hawaii destination.
std::optional<std::vector<std::string>> QuoteListEntries(AppState& state, Prompter& prompter);

// An entry of the quote window's list was picked. Returns true when the
// pick was taken ("temp on" saved) and the shipment is to be rated again;
// false when it was refused with its message.
bool QuoteListPick(AppState& state, const std::vector<std::string>& entries, std::size_t picked,
                   Prompter& prompter);

// The quote window's Done: every "temp on" cleared, the quote window's
// picks and the kept bill lines dropped.
void QuoteDone(AppState& state);

}  // namespace tw
