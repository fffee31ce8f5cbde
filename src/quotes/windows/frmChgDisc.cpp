/*
 * Builds a fixed-size dialog around one masked percentage box and ends it with accept() on Done or
 * Enter. It neither checks nor stores the figure: the caller reads typedDiscount() while the
 * dialog object still exists, because the text lives in the box.
 */
#include "quotes/windows/frmChgDisc.h"

#include "engine/AppState.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "platform/widgets/WindowLook.h"

namespace tw {

frmChgDisc::frmChgDisc(AppState& state, QWidget* parent) : QDialog(parent) {
    PrepareSmallDialog(this, "frmChgDisc", "Discount");
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(state.paths.appDir)));
    PlaceLabel(this, "Label1", "Enter new discount %", 24, 20, 12);
    PlaceLabel(this, "Label2", "Discount", 24, 64);
    mskChgDisc = new NumericMaskEdit("##.#", this);
    mskChgDisc->setObjectName("mskChgDisc");
    mskChgDisc->setFont(VerdanaBold(12));
    mskChgDisc->setGeometry(110, 58, 70, 28);
    lblDone = PlaceCommand(this, "lblDone", "Done", 220, 100);
    PlacePicture(this, "Image1", state.paths.appDir, "truck.png", QRect(24, 100, 160, 36));
    setFixedSize(300, 144);
    connect(lblDone, &ClickableLabel::clicked, this, &frmChgDisc::lblDone_Click);
    RunOnEnter(*this, *lblDone);  // Enter is Done; Esc closes without storing
}

// Reads the box at the time of the call and gives its text after Esc too, so the dialog's result
// has to tell whether to use it.
QString frmChgDisc::typedDiscount() const {
    return mskChgDisc->maskedText();
}

void frmChgDisc::lblDone_Click() {
    accept();
}

void frmChgDisc::mouseMoveEvent(QMouseEvent* event) {
    PointerOverBackground(*this);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw
