/*
 * Reads and writes the settings in tblConfig through the copy held in db.config, and fills
 * state.settings from them at start-up. Text and number look-ups both go through configEntry,
 * which turns to the shared rsConfig cursor for a key not yet held. The tariff database must
 * therefore be open first. A SettingsOverride saves temporary values by the same calls, then
 * reloads the table's part of the cache, and does both again in its destructor to put the old
 * values back.
 */
#include "engine/Settings.h"

#include <fstream>

#include "engine/AppState.h"
#include "platform/binfile/BinaryFile.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldNumber.h"
#include "platform/db/ReadTransaction.h"
#include "platform/db/WriteTransaction.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

// The key's setting as held, read from the table when it is not.
ConfigRows::Entry& configEntry(AppState& state, const std::string& key) {
    TariffDatabase& db = state.db();
    return db.config.find(*db.dbTariff, key, [&]() -> std::optional<std::string> {
        TableCursor& config = *db.rsConfig;
        // An absent key gives nullopt rather than an empty text, since an empty value may really
        // be stored.
        if (!config.seek("bykeyf", {key})) return std::nullopt;
        return config.text("valuef");
    });
}

}  // namespace

std::string GetConfigValue(AppState& state, const std::string& key,
                           const std::string& defaultValue) {
    const ConfigRows::Entry& entry = configEntry(state, key);
    // The default stands in for a missing key only; a key stored with an empty text gives that
    // empty text.
    return entry.found ? entry.value : defaultValue;
}

double GetConfigNumber(AppState& state, const std::string& key, const std::string& defaultValue,
                       double limit, ConfigRows::TextCheck check) {
    // The check sees the text before it is converted, so its own error comes ahead of the range
    // error.
    const auto read = [&](const std::string& text) {
        if (check) check(key, text);
        return BoundedFieldNumber(Value{text}, limit, "tblConfig", key);
    };
    ConfigRows::Entry& entry = configEntry(state, key);
    // A default is read and checked at each call and never kept, because another caller may pass a
    // different one for the same key.
    if (!entry.found) return read(defaultValue);
    for (const ConfigRows::Entry::Number& n : entry.numbers) {
        // Limit and check must both match: 150 accepted under a limit of 1000 must not answer a
        // call whose limit is 100.
        if (n.limit == limit && n.check == check) return n.number;
    }
    const double number = read(entry.value);
    // Reached only when read did not throw, so a bad text is never kept and fails again at the
    // next call.
    entry.numbers.push_back({limit, check, number});
    return number;
}

void SetConfigValue(AppState& state, const std::string& key, const std::string& value) {
    TariffDatabase& db = state.db();
    // A true result ends the work here; otherwise the row is written through the cursor below.
    if (db.config.save(*db.dbTariff, key, value)) return;
    TableCursor& config = *db.rsConfig;
    if (config.seek("bykeyf", {key})) {
        // The seek has placed the cursor on the key's row, so only valuef needs setting; a new row
        // needs keyf as well.
        config.edit();
    } else {
        config.addNew();
        config.set("keyf", key);
    }
    config.set("valuef", value);
    config.update();
}

std::string ReadFirstLine(const std::string& path) {
    RegularFileSize(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DbError(kErrFileNotFound, "File not found: '" + path + "'.");
    std::string line;
    // Fails only when there is nothing to read: a file that begins with a blank line gives an
    // empty text and no error.
    if (!std::getline(in, line))
        throw DbError(kErrSubscript, "Input past end of file: '" + path + "'.");
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    // Binary mode leaves the "\r" of a CRLF line end in place. The empty test comes first because
    // back() needs a character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

namespace {

// Ties a cache field to its key and default, so that loading and checking can loop over one table.
// The field is a pointer to member, applied to state.settings when used.
struct CachedKey {
    std::string SettingsCache::*field;
    const char* key;
    const char* defaultValue;
};

// The floors and default discounts, in the order they are read.
const CachedKey kFloorsAndDiscounts[] = {
    {&SettingsCache::FloorPmdInter, "FLOOR_pmdinter", "00.00"},
    {&SettingsCache::FloorPmdIntra, "FLOOR_pmdintra", "00.00"},
    {&SettingsCache::FloorPltInter, "FLOOR_pltinter", "00.00"},
    {&SettingsCache::FloorPltIntra, "FLOOR_pltintra", "00.00"},
    {&SettingsCache::FloorPkrCalif, "FLOOR_pkrcalif", "00.00"},
    {&SettingsCache::FloorPkrInter, "FLOOR_pkrinter", "00.00"},
    {&SettingsCache::FloorPkrIntra, "FLOOR_pkrintra", "00.00"},
    {&SettingsCache::FloorCanadaUs, "FLOOR_canadaus", "00.00"},
    {&SettingsCache::FloorBcUs, "FLOOR_bcus", "00.00"},
    {&SettingsCache::FloorYtntUs, "FLOOR_YTNT_us", "00.00"},
    {&SettingsCache::FloorPnqIntra, "FLOOR_pnqintra", "00.00"},
    {&SettingsCache::FloorFlaKeys, "FLOOR_flakeys", "00.00"},
    {&SettingsCache::FloorJointLine, "FLOOR_jointline", "00.00"},
    {&SettingsCache::DiscUsaDefault, "DISC_USADefault", "00.0"},
    {&SettingsCache::DiscCanadaUs, "DISC_Canada_US", "00.0"},
    {&SettingsCache::DiscUsaCanada, "DISC_USA_Canada", "00.0"},
    {&SettingsCache::DiscCanadaDefault, "DISC_CanadaDefault", "00.0"},
};

}  // namespace

void CheckCachedFloorsAndDiscounts(AppState& state) {
    std::vector<std::string>& checked = state.settings.CheckedFloorsAndDiscounts;
    // Entry i belongs to row i of kFloorsAndDiscounts; the first call adds the entries, later
    // calls keep what they hold.
    checked.resize(std::size(kFloorsAndDiscounts));
    for (std::size_t i = 0; i < checked.size(); ++i) {
        const CachedKey& k = kFloorsAndDiscounts[i];
        const std::string& text = state.settings.*k.field;
        // Unchecked entries start empty, which reads as 0: good too.
        if (text == checked[i]) continue;
        // The key's prefix picks the limit: "FLOOR_bcus" is held to kLargestAmount,
        // "DISC_USADefault" to kLargestPercent.
        const bool floor = std::string_view(k.key).rfind("FLOOR_", 0) == 0;
        BoundedFieldNumber(Value{text}, floor ? kLargestAmount : kLargestPercent, "tblConfig",
                           k.key);
        // Recorded only after the number was accepted, so a bad text throws at each call until it
        // changes.
        checked[i] = text;
    }
}

namespace {

void loadFloorsAndDiscounts(AppState& state) {
    for (const CachedKey& k : kFloorsAndDiscounts)
        state.settings.*k.field = GetConfigValue(state, k.key, k.defaultValue);
}

void loadOtherSettings(AppState& state) {
    SettingsCache& s = state.settings;
    s.DefaultDensity = GetConfigValue(state, "DC_density", "9.9");
    s.GuaranteedPct =
        static_cast<float>(GetConfigNumber(state, "G!_percentage", "0.20", kLargestPercent));
    // Kept as text, like the density, and not range-checked here; only the guaranteed percentage
    // is converted while loading.
    s.ExchangeRate = GetConfigValue(state, "CDN_ExchangeRate", "1");
}

// The settings the cache holds from the settings table.
void loadTableSettings(AppState& state) {
    loadFloorsAndDiscounts(state);
    loadOtherSettings(state);
}

}  // namespace

void LoadSettings(AppState& state) {
    // The settings not yet held are read under one lock rather than one
    // each.
    ReadTransaction read(*state.db().dbTariff);
    loadFloorsAndDiscounts(state);
    // If this throws, the floors and discounts are already in the cache but the settings after it
    // are not.
    state.settings.EffectiveDate = ReadFirstLine(AppPath(state) + "data/effdate.dat");
    loadOtherSettings(state);
    read.commit();
}

SettingsOverride::SettingsOverride(AppState& state,
                                   const std::vector<std::pair<std::string, std::string>>& values)
    : m_state(state) {
    // With m_saved left empty too, the destructor then does nothing.
    if (values.empty()) return;
    // The values are saved in one transaction, and the settings held in
    // memory take each in as it is saved; the rates-effective date is the
    // application folder's and does not change with them.
    WriteTransaction saving(*state.db().dbTariff);
    for (const auto& [key, value] : values) {
        // The old value must be taken before SetConfigValue replaces it.
        m_saved.emplace_back(key, GetConfigValue(state, key, ""));
        SetConfigValue(state, key, value);
    }
    saving.commit();
    loadTableSettings(state);
}

SettingsOverride::~SettingsOverride() {
    if (m_saved.empty()) return;
    // An exception leaving a destructor would end the program, so a failure to put back stops
    // here.
    try {
        WriteTransaction putting(*m_state.db().dbTariff);
        for (const auto& [key, value] : m_saved) SetConfigValue(m_state, key, value);
        // Committed before the cache is reloaded, so a failing reload cannot undo the values put
        // back.
        putting.commit();
        loadTableSettings(m_state);
    } catch (...) {
        // What follows starts from whatever could be put back.
    }
}

}  // namespace tw
