#pragma once
// The main window's point boxes: what happens when the origin or the
// destination box is left (its text checked in its three forms: a ZIP or
// postal code, a city name, a city with its state after a comma), when a
// city is taken from the pick list, and the lane steps that follow a
// verified point (shipping locations, class or density entry, the service
// standard). The Alaska, Hawaii and Puerto Rico destinations get their
// offshore set-up and their refusals here. The main window calls these
// from its focus events; tw-quote calls the same ones for a shipment typed
// in, so the two cannot drift apart.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/EntryView.h"

namespace tw {

struct AppState;
class OffshorePrompter;
class Prompter;

// What the point boxes' steps show on the main window beyond what the city
// search reads and writes.
class PointBoxesView : public EntryView {
public:
    // The five lines switch to density entry (a lane within Canada) or to
    // class entry; the other kind's values are kept.
    virtual void showLineEntry(bool density) = 0;
    // The service-standard caption of the entry area.
    virtual void showServiceCaption(const std::string& text) = 0;
    // The ocean volume (lblDensity, lblClickHere, txtOceanDensity) shown.
    virtual void showOceanEntry() = 0;
    // The three Hawaii delivery options and "Offshore Charges Only" shown,
    // the picture in their place hidden.
    virtual void showHawaiiOptions() = 0;
    // "Offshore Charges Only" shown alone.
    virtual void showOffshoreOnlyOption() = 0;
    // The four Hawaii options unticked and hidden.
    virtual void clearHawaiiOptions() = 0;
    // The pick list's selected entry; none while nothing is selected.
    virtual std::optional<std::string> pickedCity() const = 0;
    virtual void focusCityPickList() = 0;
    // The pick list and its caption hidden.
    virtual void hideCityPickList() = 0;
};

// The point boxes with no window to show them (a shipment typed in from a
// file): the boxes' texts, their city labels and the pick list are kept, the
// rest of what the steps show goes nowhere. A box's text that changes is
// reported as the window's box reports it. The class boxes are the caller's.
class UnseenPointBoxes : public PointBoxesView {
public:
    explicit UnseenPointBoxes(AppState& state) : m_state(state) {}

    std::array<std::string, 2> boxes, labels;  // origin, destination
    std::vector<std::string> pickList;
    std::string toPick;  // the entry picked when the pick list offers it

    std::string pointBoxText(std::uint8_t pointFlag) const override;
    void setPointBoxText(std::uint8_t pointFlag, const std::string& text) override;
    void setCityStateLabel(std::uint8_t pointFlag, const std::string& text) override;
    void showCityPickList(const std::vector<std::string>& entries) override;
    void clearCityPickList() override;
    std::optional<std::string> pickedCity() const override;
    void focusPointBox(std::uint8_t) override {}
    void focusFirstWeight() override {}
    void setBusy(bool) override {}
    void showLineEntry(bool) override {}
    void showServiceCaption(const std::string&) override {}
    void showOceanEntry() override {}
    void showHawaiiOptions() override {}
    void showOffshoreOnlyOption() override {}
    void clearHawaiiOptions() override {}
    void focusCityPickList() override {}
    void hideCityPickList() override {}

private:
    AppState& m_state;
};

// What the steps talk to: the shared state, the window, its messages and
// the two offshore questions.
struct PointBoxes {
    AppState& state;
    PointBoxesView& view;
    Prompter& prompter;
    OffshorePrompter& questions;
};

// The text of a point's box changed: the point is to be verified again,
// and a changed destination asks the offshore questions again.
void PointBoxChanged(AppState& state, std::uint8_t pointFlag);

// The three checks of a point below leave the point not chosen when one of
// its steps throws (the error goes on to the caller): a point is chosen
// only with all its steps done.
//
// The origin box was left (also run by the Rate command and, with a saved
// default origin, when the main window becomes active).
void CheckOriginBox(const PointBoxes& boxes);
// The destination box was left.
void CheckDestinationBox(const PointBoxes& boxes);
// The pick list's choice: byClick for a click (or Enter, or Tab on the
// highlighted city), false when the list lost the focus.
void TakeCityPick(const PointBoxes& boxes, bool byClick);
// A weight box got the focus: with both points verified, their shipping
// locations, the line entry of the lane and the service standard.
void WeightBoxLaneStep(const PointBoxes& boxes);

}  // namespace tw
