#pragma once
// "Your custom discount profiles...": the discount profile of one of the
// customer's shipping locations. For the location and region chosen it shows
// the inbound and outbound discount ("tier" when the row's breaks differ)
// and floor; typed values are checked and written when a box is left, a
// double click on a discount box opens its weight-break editor, "FAKs for
// this region" the location FAK window, "Create a new Region" adds a region
// (13 at most). The map assigns the clicked state to the current region.
// Choosing "ALL" hands over to the default-profile window.
//
// The window refreshes itself when it is first shown (first location,
// region 1) and when an editor opened from it closes (the location and
// region being edited stay); a message closing is no refresh. Done, Enter,
// Esc and the frame's close all keep a value typed in the focused box.

#include <QDialog>
#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;
class RegionMapWidget;

class frmDiscounts : public QDialog {
    Q_OBJECT
public:
    frmDiscounts(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);

    // Takes the location list's entry as the location being edited, sets
    // the captions and builds the map.
    void NewShipLoc();
    // Refills the region list: one region more than before after a region
    // was created (and that one selected), else the location's regions.
    void FillRegionCombo(const std::string& key, bool selectNew);
    // The four boxes from the region's rows (created first when missing).
    void ShowDiscountSummary(const std::string& key, std::uint8_t region);
    // The map for the location: every state of the polygon file in its
    // region's colour.
    void BuildUSMap();

    void cboShipLoc_Click();
    void imgcboRegions_Click();
    void lblCreateNewRegion_Click();
    void lblFAKs_Click();
    void lblExit_Click();
    void Rose1_ButtonPress(const QString& name, int index);
    void txtDisc_DblClick(std::uint8_t ibob);

    // A discount box was double-clicked: the focus loss that follows
    // writes no row.
    bool blnDblClick = false;
    // The floor box's text when it took the focus.
    std::string strOldFloor;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildControls();
    void placeSentences();
    void Form_Activate();
    // The location list anew, then this location and region (the first
    // location and region 1 when the location is no longer listed).
    void refresh(const std::string& location, std::uint8_t region);
    void chooseLocation(std::uint8_t region);
    std::string locationText() const;
    bool boxEvent(QLineEdit* box, QEvent* event);
    // The checks and writes of a box being left; false when its entry was
    // refused.
    bool discountLostFocus(QLineEdit* box, std::uint8_t ibob);
    bool floorLostFocus(QLineEdit* box, std::uint8_t ibob);
    void restoreDiscountBoxes();
    // Checks and writes the box that has the focus, as leaving it would;
    // false when its entry was refused.
    bool leaveFocusedBox();
    void showError(const std::string& text);

    AppState& m_state;
    DialogSeam& m_dialogs;
    bool m_shown = false;

    QLabel* lblShipLoc = nullptr;
    QComboBox* cboShipLoc = nullptr;
    QLabel* lblZIPZone = nullptr;
    QComboBox* imgcboRegions = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblIBZone = nullptr;
    QLabel* lblOBZone = nullptr;
    QLineEdit* txtShipments = nullptr;
    QLineEdit* txtDiscount = nullptr;
    QLineEdit* txtABSMC = nullptr;
    QLineEdit* txtMC = nullptr;
    QLineEdit* txtIBDisc = nullptr;
    QLineEdit* txtOBDisc = nullptr;
    QLineEdit* txtIBFloor = nullptr;
    QLineEdit* txtOBFloor = nullptr;
    QLabel* imgTieredIB = nullptr;
    QLabel* imgTieredOB = nullptr;
    ClickableLabel* lblFAKs = nullptr;
    ClickableLabel* lblCreateNewRegion = nullptr;
    ClickableLabel* lblExit = nullptr;
    RegionMapWidget* Rose1 = nullptr;
};

}  // namespace tw
