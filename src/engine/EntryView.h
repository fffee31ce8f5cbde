#pragma once
// What the engine reads and writes of the main window's entry area: the
// point boxes and their city labels, the city pick list, the class boxes,
// the focus and the busy pointer. The main window implements it; tests use
// a scripted fake, so the engine never touches a widget.

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// Point flag as the engine passes it: 0 the origin, any other value the
// destination.
inline bool isDestination(std::uint8_t pointFlag) {
    return pointFlag != 0;
}

class EntryView {
public:
    virtual ~EntryView() = default;

    // txtozip / txtdzip. Writing a text that differs from the box's runs the
    // box's change handling (the point becomes not chosen again).
    virtual std::string pointBoxText(std::uint8_t pointFlag) const = 0;
    virtual void setPointBoxText(std::uint8_t pointFlag, const std::string& text) = 0;
    // lblOrigCityState / lblDestCityState.
    virtual void setCityStateLabel(std::uint8_t pointFlag, const std::string& text) = 0;
    // lstCities emptied and filled with the entries, shown with
    // lblChooseCity, and given the focus.
    virtual void showCityPickList(const std::vector<std::string>& entries) = 0;
    // lstCities emptied (a new city search starts), its visibility unchanged.
    virtual void clearCityPickList() = 0;
    // The texts of the five class boxes cmbclass(0-4).
    virtual std::string classBoxText(int box) const = 0;
    // Focus moves: a point's box, or the first weight box txtweight(0).
    virtual void focusPointBox(std::uint8_t pointFlag) = 0;
    virtual void focusFirstWeight() = 0;
    // The busy (hourglass) pointer during a lookup.
    virtual void setBusy(bool busy) = 0;
};

}  // namespace tw
