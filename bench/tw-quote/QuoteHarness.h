#pragma once
// Builds the quote of one shipment as the main window's Rate command would,
// without a window: the point boxes' look-ups, the standing accessorial
// picks, the Rate command's checks, the rating and the quote builder, and
// optionally the Canadian-funds view. The questions a window would ask are
// answered from the request. Shared by the tw-quote harness and its test.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quotes/AccessorialPicks.h"

namespace tw {

struct AppState;

struct QuoteLineRequest {
    std::string weight;
    std::optional<std::string> cls;  // the class box's text; the saved default when absent
    std::string density;
};

struct QuoteRequest {
    std::string origin, dest;  // as typed into the point boxes
    std::array<QuoteLineRequest, 5> lines;
    std::vector<std::string> picks;  // services ticked in the main window's list
    std::string codAmount = "0";     // typed into the C.O.D. dialog
    std::vector<std::pair<std::string, std::string>> settings;  // tblConfig values
    bool canadianFunds = false;
    std::string oceanCube;
    bool hawaiiOffshoreOnly = false, hawaiiDockDrop = false, hawaiiBarge = false,
         hawaiiWillCall = false;
    bool military = false;  // the answer to the military-base question
    // The exit port: "Jacksonville" or "32254", "Elizabeth" or "07072"; empty
    // takes the port the window preselects.
    std::string puertoRicoPort;
};

// Builds the quotes of one run on one state, as one main window would: the
// services it lists are read once.
class QuoteHarness {
public:
    explicit QuoteHarness(AppState& state);

    // The quote as one line of JSON: every cell's text up to the last row
    // holding text, the discount box, the offer lines, the service standard;
    // or the message that refused the shipment. Each request is a shipment
    // typed into the window at a fresh start: its settings are put back
    // afterwards, and the picks, points and questions start as at the
    // run's start, so requests do not leak into each other.
    std::string quote(const QuoteRequest& request);

private:
    std::string quoteShipment(const QuoteRequest& request);

    AppState& m_state;
    std::optional<std::vector<PickEntry>> m_services;
    // Whether the table holds the standing picks as the run found them.
    bool m_standingSaved = true;
    std::array<std::optional<std::string>, 5> m_defaultClasses;
};

}  // namespace tw
