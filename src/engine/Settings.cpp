#include "engine/Settings.h"

#include <fstream>

#include "engine/AppState.h"
#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"

namespace tw {

std::string GetConfigValue(AppState& state, const std::string& key,
                           const std::string& defaultValue) {
    TableCursor& config = *state.db().rsConfig;
    if (!config.seek("bykeyf", {key})) return defaultValue;
    return config.text("valuef");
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
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DbError(kErrFileNotFound, "File not found: '" + path + "'.");
    std::string line;
    if (!std::getline(in, line))
        throw DbError(kErrSubscript, "Input past end of file: '" + path + "'.");
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void LoadSettings(AppState& state) {
    SettingsCache& s = state.settings;
    const std::string floor = "00.00";
    s.FloorPmdInter = GetConfigValue(state, "FLOOR_pmdinter", floor);
    s.FloorPmdIntra = GetConfigValue(state, "FLOOR_pmdintra", floor);
    s.FloorPltInter = GetConfigValue(state, "FLOOR_pltinter", floor);
    s.FloorPltIntra = GetConfigValue(state, "FLOOR_pltintra", floor);
    s.FloorPkrCalif = GetConfigValue(state, "FLOOR_pkrcalif", floor);
    s.FloorPkrInter = GetConfigValue(state, "FLOOR_pkrinter", floor);
    s.FloorPkrIntra = GetConfigValue(state, "FLOOR_pkrintra", floor);
    s.FloorCanadaUs = GetConfigValue(state, "FLOOR_canadaus", floor);
    s.FloorBcUs = GetConfigValue(state, "FLOOR_bcus", floor);
    s.FloorYtntUs = GetConfigValue(state, "FLOOR_YTNT_us", floor);
    s.FloorPnqIntra = GetConfigValue(state, "FLOOR_pnqintra", floor);
    s.FloorFlaKeys = GetConfigValue(state, "FLOOR_flakeys", floor);
    s.FloorJointLine = GetConfigValue(state, "FLOOR_jointline", floor);
    const std::string discount = "00.0";
    s.DiscUsaDefault = GetConfigValue(state, "DISC_USADefault", discount);
    s.DiscCanadaUs = GetConfigValue(state, "DISC_Canada_US", discount);
    s.DiscUsaCanada = GetConfigValue(state, "DISC_USA_Canada", discount);
    s.DiscCanadaDefault = GetConfigValue(state, "DISC_CanadaDefault", discount);
    s.EffectiveDate = ReadFirstLine(AppPath(state) + "data/effdate.dat");
    s.DefaultDensity = GetConfigValue(state, "DC_density", "9.9");
    s.GuaranteedPct =
        static_cast<float>(LeadingNumber(GetConfigValue(state, "G!_percentage", "0.20")));
    s.ExchangeRate = GetConfigValue(state, "CDN_ExchangeRate", "1");
}

}  // namespace tw
