/*
 * Plays the entry area in memory: writes land in public fields and in one shared log, calls, whose
 * order tests can compare. With an AppState attached, a changed point box also resets that point's
 * country, so code that stores a country must do so after writing the box.
 */
#include "support/FakeEntryView.h"

#include "engine/AppState.h"

namespace tw::test {

namespace {

std::size_t slot(std::uint8_t pointFlag) {
    return isDestination(pointFlag) ? 1 : 0;
}

}  // namespace

std::string FakeEntryView::pointBoxText(std::uint8_t pointFlag) const {
    return boxes[slot(pointFlag)];
}

void FakeEntryView::setPointBoxText(std::uint8_t pointFlag, const std::string& text) {
    calls.push_back("box " + std::to_string(slot(pointFlag)) + " = " + text);
    std::string& box = boxes[slot(pointFlag)];
    // Rewriting the same text is logged but leaves the state alone, so a country already chosen
    // survives it.
    if (box == text) return;
    box = text;
    if (!m_state) return;
    if (isDestination(pointFlag)) {
        m_state->rating.Dest.Country = kCountryNotChosen;
        m_state->rating.Offshore.MilitaryCheckEnabled = true;
        m_state->rating.Offshore.AskPuertoRicoPort = true;
    } else {
        m_state->rating.Origin.Country = kCountryNotChosen;
    }
}

void FakeEntryView::setCityStateLabel(std::uint8_t pointFlag, const std::string& text) {
    calls.push_back("label " + std::to_string(slot(pointFlag)) + " = " + text);
    labels[slot(pointFlag)] = text;
}

void FakeEntryView::showCityPickList(const std::vector<std::string>& entries) {
    calls.push_back("pick list " + std::to_string(entries.size()));
    pickList = entries;
    pickListShown = true;
    focus = "lstCities";
}

// Empties the entries but leaves pickListShown and focus as showCityPickList set them.
void FakeEntryView::clearCityPickList() {
    calls.push_back("pick list cleared");
    pickList.clear();
}

std::string FakeEntryView::classBoxText(int box) const {
    // The boxes are 0 to 4; at() throws for any other number, a negative one included, since the
    // cast makes it huge.
    return classBoxes.at(static_cast<std::size_t>(box));
}

void FakeEntryView::focusPointBox(std::uint8_t pointFlag) {
    focus = isDestination(pointFlag) ? "txtdzip" : "txtozip";
    calls.push_back("focus " + focus);
}

void FakeEntryView::focusFirstWeight() {
    focus = "txtweight(0)";
    calls.push_back("focus " + focus);
}

void FakeEntryView::setBusy(bool on) {
    busy = on;
    calls.push_back(on ? "busy on" : "busy off");
}

}  // namespace tw::test
