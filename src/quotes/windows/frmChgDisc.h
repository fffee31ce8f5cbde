#pragma once
// The small dialog in which the user types another discount percentage for
// the quote shown. Done closes it with the typed text; the quote window then
// applies the discount (ApplyQuoteDiscount).

#include <QDialog>
#include <QString>

namespace tw {

struct AppState;
class ClickableLabel;
class NumericMaskEdit;

class frmChgDisc : public QDialog {
    Q_OBJECT
public:
    explicit frmChgDisc(AppState& state, QWidget* parent = nullptr);

    // The percentage as typed, in the box's shape ("##.#": 25 is "25.0").
    QString typedDiscount() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void lblDone_Click();

    NumericMaskEdit* mskChgDisc = nullptr;
    ClickableLabel* lblDone = nullptr;
};

}  // namespace tw
