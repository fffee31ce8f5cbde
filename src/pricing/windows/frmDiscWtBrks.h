#pragma once
// The weight-break discount editor: the eleven break discounts of one
// discount row, one box each. A box is brought to "99.9" when it is left
// and, on Done, every box is, the one with the focus included; Done then
// writes the row and closes, and the opener shows what the editor hands
// back ("tier" or the one discount). Enter moves to the next box; in the
// last box it does what Done does.

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "engine/Discounts.h"
#include "pricing/WeightBreakDiscounts.h"

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;
class NumericMaskEdit;

class frmDiscWtBrks : public QDialog {
    Q_OBJECT
public:
    // Shows the row the opener chose in profileEdit (ShipLocZip, Region,
    // Ibob). A missing row, or a stored discount not of the form "99.9", is
    // reported at once; without a row Done writes nothing.
    frmDiscWtBrks(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);

    // After Done: what the opener's discount box shows for the row.
    std::optional<QString> openerText() const { return m_openerText; }

    void lblDone_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void load();
    void mskWtBrks_LostFocus(int index);
    void mskWtBrks_Enter(int index);
    void showError(const std::string& text);

    AppState& m_state;
    DialogSeam& m_dialogs;
    PricingKey m_row;
    bool m_rowFound = false;
    std::optional<QString> m_openerText;
    std::array<NumericMaskEdit*, kWeightBreaks> mskWtBrks{};
    ClickableLabel* lblDone = nullptr;
};

}  // namespace tw
