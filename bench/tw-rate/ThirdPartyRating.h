#pragma once
// Rates one shipment from its two codes and its lines, as a third party (no
// shipping location), through the same steps as the Rate command and the
// rating orchestrator, and writes the result as one JSON object. Shared by
// the tw-rate harness and the rating benchmark.

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw {

struct AppState;

// The tariff of an application folder, started, with the user's database a
// scratch copy removed at the end, so nothing rated here reaches a real one.
class ScratchTariff {
public:
    explicit ScratchTariff(const std::string& appDir);
    ~ScratchTariff();
    ScratchTariff(const ScratchTariff&) = delete;
    ScratchTariff& operator=(const ScratchTariff&) = delete;
    AppState& state() { return *m_state; }

private:
    std::filesystem::path m_userDir;
    std::unique_ptr<AppState> m_state;
};

// TOLLWISE_APP_DIR when set, else the build's application folder.
std::string ChosenAppDir(const char* buildDefault);

struct ShipmentInput {
    std::string origin, dest;            // ZIPs or postal codes as typed
    std::array<std::string, 5> classes;  // as entered
    std::array<std::string, 5> weights;  // pounds as typed; "" ends the lines
};

// A shipment the program would refuse before rating it.
class RatingRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Rates the shipment into state.rating and returns the row it is charged
// at. Throws RatingRefused (points not found, lane not served, bad weights)
// or DbError (broken tariff data).
int RateThirdParty(AppState& state, const ShipmentInput& shipment);

// A text as a JSON string, quotes and escapes included.
std::string JsonText(const std::string& text);

// The rated shipment (after RateThirdParty) as one line of JSON.
std::string ResultJson(const AppState& state, const ShipmentInput& shipment, int bestRow);
// A shipment that could not be rated, with the message.
std::string ErrorJson(const ShipmentInput& shipment, const std::string& message);

// One shipment per line: origin,dest,class1,weight1,...,class5,weight5;
// missing pairs are empty. A first line beginning "origin" is a header.
// Throws std::runtime_error naming a line with fewer than two fields.
std::vector<ShipmentInput> ReadShipments(const std::string& csvText);

}  // namespace tw
