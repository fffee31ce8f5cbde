#pragma once
// What one run of the quote builder works with: the shared state, the sheet
// it fills, the main window's entries it reads, and the user, who may be
// asked for a C.O.D. amount or shown a message while the quote is built.

#include <array>
#include <optional>
#include <string>

#include "engine/Prompter.h"

namespace tw {

struct AppState;
class QuoteSheet;

// The main window's entries as they stood when Rate was pressed.
struct ShipmentEntries {
    std::array<std::string, 5> classes;    // cmbclass(0-4), as entered
    std::array<std::string, 5> densities;  // txtDensity(0-4)
    std::string oceanCube;                 // txtOceanDensity, cubic feet as typed
    bool hawaiiOffshoreOnly = false;       // chkHIOffshoreOnly
    bool hawaiiDockDrop = false;           // chkHawaiiDockDrop
    bool hawaiiBargeService = false;       // chkHawaiiBargeService
    bool hawaiiWillCall = false;           // chkHawaiiWillCall
    std::string destCityLabel;             // lblDestCityState
    // A bill printed with its rates at the special bill discount: the
    // discount every break is rated at, in place of the loaded ones.
    std::optional<std::string> everyBreakDiscount;
};

// The C.O.D. amount dialog; the quote window answers it with frmCOD.
class CodAmountSource {
public:
    virtual ~CodAmountSource() = default;
    // The amount the user enters, whole dollars (0 when nothing is typed).
    // The amount last entered, when there is one, is offered so that Enter
    // keeps it.
    virtual float AskCodAmount(std::optional<float> lastAmount) = 0;
};

struct QuoteContext {
    AppState& state;
    QuoteSheet& sheet;
    const ShipmentEntries& entries;
    Prompter& prompter;
    CodAmountSource& cod;
};

}  // namespace tw
