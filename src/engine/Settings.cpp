#include "engine/Settings.h"

#include <fstream>

#include "engine/AppState.h"
#include "platform/binfile/BinaryFile.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldNumber.h"
#include "platform/db/ReadTransaction.h"
#include "platform/numtext/NumText.h"

namespace tw {

std::string GetConfigValue(AppState& state, const std::string& key,
                           const std::string& defaultValue) {
    TableCursor& config = *state.db().rsConfig;
    if (!config.seek("bykeyf", {key})) return defaultValue;
    return config.text("valuef");
}

double GetConfigNumber(AppState& state, const std::string& key, const std::string& defaultValue,
                       double limit) {
    return BoundedFieldNumber(Value{GetConfigValue(state, key, defaultValue)}, limit, "tblConfig",
                              key);
}

void SetConfigValue(AppState& state, const std::string& key, const std::string& value) {
    TableCursor& config = *state.db().rsConfig;
    if (config.seek("bykeyf", {key})) {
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
    if (!std::getline(in, line))
        throw DbError(kErrSubscript, "Input past end of file: '" + path + "'.");
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

namespace {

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
    checked.resize(std::size(kFloorsAndDiscounts));
    for (std::size_t i = 0; i < checked.size(); ++i) {
        const CachedKey& k = kFloorsAndDiscounts[i];
        const std::string& text = state.settings.*k.field;
        // Unchecked entries start empty, which reads as 0: good too.
        if (text == checked[i]) continue;
        const bool floor = std::string_view(k.key).rfind("FLOOR_", 0) == 0;
        BoundedFieldNumber(Value{text}, floor ? kLargestAmount : kLargestPercent, "tblConfig",
                           k.key);
        checked[i] = text;
    }
}

void LoadSettings(AppState& state) {
    SettingsCache& s = state.settings;
    for (const CachedKey& k : kFloorsAndDiscounts)
        s.*k.field = GetConfigValue(state, k.key, k.defaultValue);
    s.EffectiveDate = ReadFirstLine(AppPath(state) + "data/effdate.dat");
    s.DefaultDensity = GetConfigValue(state, "DC_density", "9.9");
    s.GuaranteedPct =
        static_cast<float>(GetConfigNumber(state, "G!_percentage", "0.20", kLargestPercent));
    s.ExchangeRate = GetConfigValue(state, "CDN_ExchangeRate", "1");
}

SettingsOverride::SettingsOverride(AppState& state,
                                   const std::vector<std::pair<std::string, std::string>>& values)
    : m_state(state) {
    if (values.empty()) return;
    ReadTransaction oneCommit(*state.db().dbTariff);
    for (const auto& [key, value] : values) {
        m_saved.emplace_back(key, GetConfigValue(state, key, ""));
        SetConfigValue(state, key, value);
    }
    LoadSettings(state);
    oneCommit.commit();
}

SettingsOverride::~SettingsOverride() {
    if (m_saved.empty()) return;
    try {
        ReadTransaction oneCommit(*m_state.db().dbTariff);
        for (const auto& [key, value] : m_saved) SetConfigValue(m_state, key, value);
        LoadSettings(m_state);
    } catch (...) {
        // What follows starts from whatever could be put back.
    }
}

}  // namespace tw
