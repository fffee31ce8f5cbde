#pragma once
// The tariff constants of the Alaska, Hawaii and Puerto Rico charges. They
// live in the settings table; each is read and checked once and again
// after the table changes, so a value changed while the program runs prices
// the next quote.

#include <string>

namespace tw {

struct AppState;

// The setting's value as a single; a key that is missing counts as "0".
// Throws DbError naming the key and its text when the text is not a number
// (blanks around it allowed), so no charge is priced from a broken constant.
float OffshoreSetting(AppState& state, const std::string& key);

}  // namespace tw
