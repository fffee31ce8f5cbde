#pragma once
// The program's settings: text keys and text values in table tblConfig, and
// the cache of those read once at start-up.

#include <string>
#include <utility>
#include <vector>

#include "engine/ConfigRows.h"

namespace tw {

struct AppState;

// The value of the key, or the default when the table has no such key.
// Answered from the settings held in memory, read again after a change.
std::string GetConfigValue(AppState& state, const std::string& key,
                           const std::string& defaultValue);
// The value of the key as a number within -limit..limit (a text read by its
// leading number), after the check when one is given. Throws DbError naming
// tblConfig, the key and the value when it is no finite number or lies
// beyond the limit. A stored value is read and checked once, until it
// changes.
double GetConfigNumber(AppState& state, const std::string& key, const std::string& defaultValue,
                       double limit, ConfigRows::TextCheck check = nullptr);
// Checks the floors and default discounts the cache holds: each must read
// as an amount (a floor) or a percentage (a discount). Throws DbError naming
// the setting otherwise. Texts found good before and unchanged since are
// not read again.
void CheckCachedFloorsAndDiscounts(AppState& state);
// Saves the value of the key at once; a key missing from the table is added,
// so a setting the user changes is never lost. A value that already stands
// is not written again.
void SetConfigValue(AppState& state, const std::string& key, const std::string& value);
// Reads the start-up settings and the rates-effective date into the cache.
// Throws DbError when data/effdate.dat is missing or empty.
void LoadSettings(AppState& state);
// The first line of a text file, without a byte-order mark or line end.
// Throws DbError when the file is missing or has no first line.
std::string ReadFirstLine(const std::string& path);

// Settings changed for a while (one shipment of a run, say) and put back
// when it ends, the cache read again each time. The values are saved in one
// transaction and put back in another, and the settings held in memory take
// each value in as it is saved.
class SettingsOverride {
public:
    SettingsOverride(AppState& state,
                     const std::vector<std::pair<std::string, std::string>>& values);
    ~SettingsOverride();
    SettingsOverride(const SettingsOverride&) = delete;
    SettingsOverride& operator=(const SettingsOverride&) = delete;

private:
    AppState& m_state;
    std::vector<std::pair<std::string, std::string>> m_saved;
};

}  // namespace tw
