// The location window's region map: built for the location from the
// polygon file, a click moving the state into the current region.

#include <QComboBox>
#include <exception>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/RegionMapShapes.h"
#include "platform/widgets/RegionMapWidget.h"
#include "pricing/RegionMap.h"
#include "pricing/windows/frmDiscounts.h"

namespace tw {

// Everything is put on the map between startForm and endForm, and openForm then shows it. Failures
// on the way are only remembered, so their messages come when the map already stands.
void frmDiscounts::BuildUSMap() {
    ProfileEditContext& edit = m_state.profileEdit;
    // Regions count from 1 and list entries from 0, so region 3 selects entry 2. A region of 0 or
    // beyond the list leaves the selection alone.
    if (edit.Region >= 1 && int(edit.Region) <= imgcboRegions->count()) {
        imgcboRegions->setCurrentIndex(int(edit.Region) - 1);
    }
    Rose1->setPolygonBorder(0);
    Rose1->setButtonPolygonBorder(0);
    Rose1->setPolygonFill(1);
    Rose1->setPolygonColor(QColor(255, 255, 0));
    Rose1->setPolygonBorderColor(QColor(255, 0, 0));
    Rose1->startForm("Form1");

    const std::string graphics = AppPath(m_state) + "graphics";
    // With no polygon lines there are no states to place: the form is opened empty and the method
    // ends here.
    if (!ReadLinesIntoCollection(graphics + "/usa_poly.txt", edit.MapPolygonLines)) {
        Rose1->openForm("Form1");
        showError("The map's polygon file " + graphics + "/usa_poly.txt cannot be read");
        return;
    }
    Rose1->setBitmapPath(QString::fromStdString(graphics));
    const bool picture = Rose1->setWallpaper("usa.bmp");

    // Collects one line per failure, so that several bad polygon lines give one message instead of
    // one each.
    std::string badLines;
    try {
        for (const MapState& s : MapStatesFor(m_state, edit.ShipLocZip, edit.MapPolygonLines)) {
            const QString name = QString::fromStdString(s.name);
            QString error;
            // A refused line costs only its own state; the loop goes on with the next.
            if (!Rose1->addButton(name, "12," + QString::fromStdString(s.line), &error)) {
                badLines += "\n" + error.toStdString();
                continue;
            }
            Rose1->setButtonStatusbar(QString(), name);
            Rose1->setButtonColor(name, s.colour.red, s.colour.green, s.colour.blue);
            Rose1->setButtonFrame(name, 1, 0);
        }
    } catch (const std::exception& e) {
        // An exception ends the loop, but the states added before it stay on the map and its text
        // joins the list.
        badLines += std::string("\n") + e.what();
    }
    Rose1->endForm();
    Rose1->openForm("Form1");
    // A missing picture does not stop the build: the states are placed all the same.
    if (!picture) showError("The map picture " + graphics + "/usa.bmp cannot be read");
    if (!badLines.empty()) {
        showError("These lines of the map's polygon file " + graphics +
                  "/usa_poly.txt do not give a state:" + badLines);
    }
}

void frmDiscounts::Rose1_ButtonPress(const QString& name, int /*index*/) {
    // The map takes no focus: a value typed in the focused box is kept
    // before the click may show the region's rows again.
    if (!leaveFocusedBox()) return;
    const ProfileEditContext& edit = m_state.profileEdit;
    const std::string state = name.toStdString();
    const std::string key = edit.ShipLocZip;
    const RegionRgb now = MapColorOf(edit.Region);
    // The state takes the current region's colour before the change is stored; the catch below
    // puts the colour back when storing throws.
    Rose1->setButtonColor(name, now.red, now.green, now.blue);
    Rose1->setButtonFrame(name, 1, 0);
    try {
        // The four boxes are filled again only when ApplyMapClick returns true.
        if (ApplyMapClick(m_state, state, edit.Region, key)) ShowDiscountSummary(key, edit.Region);
    } catch (const std::exception& e) {
        // Nothing was written: the state shows its stored region again.
        const RegionRgb stored = MapColorOf(RegionForStateZip(m_state, state, key));
        Rose1->setButtonColor(name, stored.red, stored.green, stored.blue);
        showError(e.what());
    }
}

}  // namespace tw
