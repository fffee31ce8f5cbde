/*
 * Converts between the 36-digit profile text of a faktable row and eighteen class indexes, and
 * stores the text an edit or a reset makes. Loading finds the row by its keys and parses its text.
 * Writing parses the stored text again, lays the picks over it and saves through the same cursor,
 * so rsFAKTable must already stand on the right row. The ResetToActual flag in the shared state
 * switches the write to the identity profile.
 */
#include "pricing/FakProfileEdit.h"

#include "engine/AppState.h"
#include "engine/FakProfile.h"

namespace tw {

namespace {

// Holds for values below 100 only: 7 gives "07" and 17 gives "17".
std::string twoDigits(unsigned value) {
    return std::string(1, char('0' + value / 10)) + char('0' + value % 10);
}

std::string describeRow(const std::string& zip, std::uint8_t ibob, std::uint8_t region) {
    return zip + ", region " + std::to_string(region) + ", IBOB " + std::to_string(ibob);
}

// Clears the reset flag however the write ends.
class ResetToActualScope {
public:
    // The destructor sets the flag to false instead of restoring its earlier value, so a reset
    // requested beforehand ends here too.
    explicit ResetToActualScope(FakState& fak) : m_fak(fak) { m_fak.ResetToActual = true; }
    ~ResetToActualScope() { m_fak.ResetToActual = false; }
    ResetToActualScope(const ResetToActualScope&) = delete;
    ResetToActualScope& operator=(const ResetToActualScope&) = delete;

private:
    FakState& m_fak;
};

}  // namespace

std::optional<FakEntries> ParseFAKProfile(std::string_view profile, std::string& error) {
    if (profile.empty()) profile = kIdentityProfile;
    if (profile.size() != 2 * kFreightClassCount) {
        error = "the FAK profile '" + std::string(profile) + "' does not have 36 digits";
        return std::nullopt;
    }
    FakEntries entries{};
    for (std::size_t i = 0; i < kFreightClassCount; ++i) {
        const char tens = profile[2 * i];
        const char units = profile[2 * i + 1];
        const bool digits = tens >= '0' && tens <= '9' && units >= '0' && units <= '9';
        // The -1 lets one range test refuse both faults: "1x" becomes -1 and "18" stays 18, and
        // neither passes.
        const int value = digits ? (tens - '0') * 10 + (units - '0') : -1;
        if (value < 0 || value >= int(kFreightClassCount)) {
            error = "position " + std::to_string(i + 1) + " of the FAK profile '" +
                    std::string(profile) + "' holds '" + std::string(profile.substr(2 * i, 2)) +
                    "', which is no class from 00 to 17";
            return std::nullopt;
        }
        entries[i] = std::uint8_t(value);
    }
    return entries;
}

std::optional<std::string> BuildFAKProfile(std::string_view stored, const FakPicks& picks,
                                           bool resetToActual, std::string& error) {
    // Comes before the picks and the parse, so a reset needs no column and also replaces a stored
    // profile that does not parse.
    if (resetToActual) return std::string(kIdentityProfile);
    // Leaves error untouched, which is how a caller tells nothing to write from a broken stored
    // profile.
    if (!picks.column || *picks.column >= kFreightClassCount) return std::nullopt;
    const auto entries = ParseFAKProfile(stored, error);
    if (!entries) return std::nullopt;
    std::string profile;
    for (std::size_t i = 0; i < kFreightClassCount; ++i) {
        // With column 5 picked and only index 3 selected, digits 6 and 7 become "05" and the other
        // pairs keep their values.
        profile += twoDigits(picks.selected[i] ? *picks.column : (*entries)[i]);
    }
    return profile;
}

bool WriteFAKProfile(AppState& state, const FakPicks& picks, std::string& error) {
    TableCursor& row = *state.db().rsFAKTable;
    const bool reset = state.rating.Fak.ResetToActual;
    const auto profile =
        BuildFAKProfile(reset ? std::string() : row.text("profil"), picks, reset, error);
    // Returning before edit() leaves the row untouched when there is nothing to write.
    if (!profile) return false;
    row.edit();
    row.set("profil", *profile);
    row.update();
    return true;
}

std::optional<FakEntries> LoadFAKEntries(AppState& state, const std::string& zip, std::uint8_t ibob,
                                         std::uint8_t region, std::string& error) {
    if (!FindFAKRecord(state, zip, ibob, region)) {
        error = "The FAK profile row " + describeRow(zip, ibob, region) + " is missing";
        return std::nullopt;
    }
    std::string why;
    auto entries = ParseFAKProfile(state.db().rsFAKTable->text("profil"), why);
    if (!entries) error = "In the FAK profile row " + describeRow(zip, ibob, region) + ", " + why;
    return entries;
}

bool ResetFAKProfile(AppState& state, const std::string& zip, std::uint8_t ibob,
                     std::uint8_t region, std::string& error) {
    if (!FindFAKRecord(state, zip, ibob, region)) {
        error = "The FAK profile row " + describeRow(zip, ibob, region) + " is missing";
        return false;
    }
    // The empty picks below name no column, so without the flag nothing would be written.
    ResetToActualScope scope(state.rating.Fak);
    return WriteFAKProfile(state, {}, error);
}

// 41 gives region 4 and direction 1; a single digit such as 7 would serve as both.
SimpleFakRow SplitSimpleFakChoice(std::uint8_t choice) {
    const std::string digits = std::to_string(choice);
    return {std::uint8_t(digits.front() - '0'), std::uint8_t(digits.back() - '0')};
}

}  // namespace tw
