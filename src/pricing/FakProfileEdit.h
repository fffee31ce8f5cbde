#pragma once
// Editing a freight-all-kinds profile: the user picks actual classes and
// one column of the FAK class strip, and every picked class is then rated
// as the class at the head of that column. Classes not picked keep their
// stored entries. A reset writes the identity profile.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

struct AppState;

inline constexpr std::size_t kFreightClassCount = 18;
using FakEntries = std::array<std::uint8_t, kFreightClassCount>;

// What the user picked on one pair of strips.
struct FakPicks {
    std::array<bool, kFreightClassCount> selected{};  // actual classes picked
    std::optional<std::uint8_t> column;               // the FAK class column picked
};

// The class index each actual class is rated at. An empty profile is the
// identity, as rating takes it. A profile of another length, or with an
// entry outside "00" to "17", gives none and error names the first fault.
std::optional<FakEntries> ParseFAKProfile(std::string_view profile, std::string& error);

// The profile the picks make of the stored one; the identity on a reset.
// None when nothing is to be written: no column picked, or a stored profile
// that does not parse (error says why), which is never written back.
std::optional<std::string> BuildFAKProfile(std::string_view stored, const FakPicks& picks,
                                           bool resetToActual, std::string& error);

// Builds the profile from the picks (FakState.ResetToActual asks for the
// identity) and writes it into the row rsFAKTable stands on, which the
// caller positioned with FindFAKRecord. Returns whether a profile was
// written; false with error set when the stored profile is broken.
bool WriteFAKProfile(AppState& state, const FakPicks& picks, std::string& error);

// Reads the profile of the row with these keys; none with error set when
// the row is missing or its profile broken. Leaves rsFAKTable on the row.
std::optional<FakEntries> LoadFAKEntries(AppState& state, const std::string& zip, std::uint8_t ibob,
                                         std::uint8_t region, std::string& error);

// Writes the identity profile into the row with these keys at once, with
// FakState.ResetToActual set around the write. False with error set when
// the row is missing.
bool ResetFAKProfile(AppState& state, const std::string& zip, std::uint8_t ibob,
                     std::uint8_t region, std::string& error);

// The default profile a choice of the default-profile window names: its
// first digit the region, its last the direction (10 U.S. domestic, 40 U.S.
// to Canada, 41 Canada to U.S.).
struct SimpleFakRow {
    std::uint8_t region = 0;
    std::uint8_t ibob = 0;
};
SimpleFakRow SplitSimpleFakChoice(std::uint8_t choice);

}  // namespace tw
