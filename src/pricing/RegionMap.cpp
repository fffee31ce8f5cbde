/*
 * Works out what the region map shows for a location and stores what a click changes. MapStatesFor
 * turns each polygon line into a name, region and colour. ApplyMapClick stores the state's new
 * region and, when MapClickFloor yields a floor, writes it into the region's two discount rows
 * within the same change. StateCodeForName links the map's full names to the codes the rows hold.
 */
#include "pricing/RegionMap.h"

#include "engine/AppState.h"
#include "engine/DiscountRow.h"
#include "engine/Points.h"
#include "platform/RegionMapShapes.h"
#include "platform/db/DbError.h"
#include "pricing/PricingChange.h"
#include "pricing/PricingTables.h"

namespace tw {

std::string StateCodeForName(const AppState& state, const std::string& name) {
    for (int i = 0; i < kLocationStates; ++i) {
        const StateRow& row = state.lists.StateTable[std::size_t(i)];
        if (row.Name == name) return row.Code;
    }
    return {};
}

void SetStateRegion(AppState& state, const std::string& name, std::uint8_t region,
                    const std::string& key) {
    const std::string code = StateCodeForName(state, name);
    state.db().dbTariff->execute(
        "UPDATE \"states\" SET \"region\" = ? WHERE \"zip\" = ? AND \"state\" = ?",
        {std::int64_t{region}, key, code});
}

std::vector<MapState> MapStatesFor(AppState& state, const std::string& key,
                                   const std::vector<std::string>& lines) {
    std::vector<MapState> states;
    for (const std::string& line : lines) {
        MapState s;
        s.name = TextBeforeComma(line);
        s.line = line;
        s.region = RegionForStateZip(state, s.name, key);
        s.colour = MapColorOf(s.region);
        states.push_back(std::move(s));
    }
    return states;
}

std::optional<std::string> MapClickFloor(AppState& state, const std::string& name,
                                         std::uint8_t region, const std::string& key) {
    if (region <= 4) return std::nullopt;
    const std::string code = StateCodeForName(state, name);
    // The empty check keeps a name outside the state list from being compared at all, and spares
    // the StateForZip lookup, which can throw.
    if (code.empty() || code != StateForZip(state, key)) return std::nullopt;
    const std::string operating = GetRegionCode(state, key);
    const SettingsCache& floors = state.settings;
    if (operating == "PLT") return floors.FloorPltIntra;
    // A location whose own state is CA, operating in PKR, gets FloorPkrCalif for region 5, and no
    // floor for region 4.
    if (operating == "PKR") return code == "CA" ? floors.FloorPkrCalif : floors.FloorPkrIntra;
    return std::nullopt;
}

bool ApplyMapClick(AppState& state, const std::string& name, std::uint8_t region,
                   const std::string& key) {
    // Opened before the first write, so an exception on the way to commit takes back the state's
    // region too.
    PricingChange change(*state.db().dbTariff);
    SetStateRegion(state, name, region, key);
    const auto floor = MapClickFloor(state, name, region, key);
    if (floor) {
        for (std::uint8_t ibob : {kInbound, kOutbound}) {
            const PricingKey row{key, region, ibob};
            // WriteDiscountFloor is given no key, so the row has to be found first on each pass.
            requireDiscountRecord(state, row);
            WriteDiscountFloor(state, *floor);
        }
    }
    change.commit();
    return floor.has_value();
}

}  // namespace tw
