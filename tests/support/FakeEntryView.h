#pragma once
// A stand-in for the main window's entry area in engine tests. It keeps the
// box texts, labels, pick list, class boxes and focus, records every call in
// order (so a test can check that the point was stored before the box was
// written), and, when given the AppState, runs the boxes' change handling
// as the main window does: writing a text that differs from the box's makes
// that point not chosen again (country 99), and for the destination also
// sets OffshoreState.MilitaryCheckEnabled and AskPuertoRicoPort.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/EntryView.h"

namespace tw {
struct AppState;
}

namespace tw::test {

class FakeEntryView : public EntryView {
public:
    explicit FakeEntryView(AppState* state = nullptr) : m_state(state) {}

    std::string pointBoxText(std::uint8_t pointFlag) const override;
    void setPointBoxText(std::uint8_t pointFlag, const std::string& text) override;
    void setCityStateLabel(std::uint8_t pointFlag, const std::string& text) override;
    void showCityPickList(const std::vector<std::string>& entries) override;
    void clearCityPickList() override;
    std::string classBoxText(int box) const override;
    void focusPointBox(std::uint8_t pointFlag) override;
    void focusFirstWeight() override;
    void setBusy(bool busy) override;

    // What the window shows now.
    std::array<std::string, 2> boxes;   // 0 txtozip, 1 txtdzip
    std::array<std::string, 2> labels;  // 0 lblOrigCityState, 1 lblDestCityState
    std::vector<std::string> pickList;
    bool pickListShown = false;
    std::array<std::string, 5> classBoxes{"100", "100", "100", "100", "100"};
    std::string focus;  // "txtozip", "txtdzip", "txtweight(0)", "lstCities" or ""
    bool busy = false;
    // Every call, in order: "box 1 = KINGSTON, ON", "label 0 = ...",
    // "pick list 2", "pick list cleared", "focus txtdzip", "busy on".
    std::vector<std::string> calls;

private:
    AppState* m_state;
};

}  // namespace tw::test
