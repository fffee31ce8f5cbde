// Point codes and city texts as a clerk types them, on the sample tariff:
// the look-ups of a ZIP or postal code, the service centre and days, and the
// city search and resolution. Broken or odd input is "not found" or a
// DbError, never another exception or a crash.

#include "FuzzTariff.h"
#include "engine/AppState.h"
#include "engine/CitySearch.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "platform/db/DbError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tw::fuzz::Input input(data, size);
    const std::uint8_t choice = input.byte();
    const std::uint8_t flag = choice & 1;
    const std::string text = input.rest();
    tw::AppState& state = tw::fuzz::SampleState();
    try {
        switch ((choice >> 1) % 6) {
            case 0:
                tw::LookupZip(state, text, flag);
                break;
            case 1:
                tw::LookupZip(state, tw::CanonicalPostalCode(text), flag);
                tw::IsOffshoreZip(state, text);
                break;
            case 2:
                tw::GetServiceCenter(state, text);
                tw::GetServiceDays(state, flag ? text : "60601", flag ? "60601" : text);
                break;
            case 3:
                tw::FindCityMatches(state, text, flag);
                break;
            case 4:
                tw::ResolveCityEntry(state, text);
                break;
            default:
                tw::GetBaseZone(state, text);
                tw::FirstZipForZip3(state, text);
                tw::GetZip3Subscript(state, text);
                break;
        }
    } catch (const tw::DbError&) {
        // Broken data or a refused code, shown as "Error" by the windows.
    }
    return 0;
}
