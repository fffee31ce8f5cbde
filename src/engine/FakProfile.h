#pragma once
// Freight-all-kinds profiles: a customer may have freight of one class
// rated as another. A profile is 36 digits, two per freight class in the
// order of the class list, each the index of the class to rate at; the
// identity "000102...17" (or an empty profile) changes nothing.

#include <array>
#include <cstdint>
#include <string>

namespace tw {

struct AppState;

inline constexpr const char* kIdentityProfile = "000102030405060708091011121314151617";

// Finds the profile that prices the shipment (the default profile first,
// then the origin location's outbound, then the destination location's
// inbound one) and, when it is not the identity, keeps the classes as
// entered in EnteredClass and rates each line with a weight at its mapped
// class. enteredClasses are the classes as the caller has them before any
// mapping: the class boxes, a bill's classes, the classes derived from
// densities. FakApplied tells whether such a profile applies.
void ApplyFAKProfile(AppState& state, const std::array<std::string, 5>& enteredClasses);

// The class to rate a class at through the profile rsFAKTable stands on; a
// text that is none of the freight classes maps as the first (50). Throws
// DbError when the profile names no freight class there.
float GetFAKClass(AppState& state, const std::string& classText);

// Positions rsFAKTable on the profile with these keys, looking only at the
// zip's own rows; false when it has none.
bool FindFAKRecord(AppState& state, const std::string& zip, std::uint8_t ibob, std::uint8_t region);

// The class a quote line shows: the class as entered while a profile
// applies, else the rated class.
std::string DisplayLineClass(const AppState& state, const std::string& classText,
                             std::uint8_t line);

}  // namespace tw
