/*
 * Shows the product's heading, version and notice in a small window of fixed size. The constructor
 * places everything at absolute positions, reading the version and the effective date once, and
 * Done or Enter both close through lblDone_Click.
 */
#include "utilities/windows/frmAbout.h"

#include <QKeyEvent>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/WindowLook.h"
#include "utilities/AboutNotice.h"
#include "utilities/windows/ReferenceLook.h"

namespace tw {

frmAbout::frmAbout(AppState& state, QWidget* parent) : QDialog(parent) {
    PrepareSmallDialog(this, "frmAbout", "");
    PlaceLabel(this, "hdlDrelin", "Halvorn Freight", 24, 16, 18);
    PlaceLabel(this, "hdlTW2001", "Tollwise2008", 24, 50, 14);
    lblVersion =
        PlaceLabel(this, "lblVersion", QString::fromStdString(AboutVersion(state)), 24, 80);
    PlaceLabel(this, "Label6", "NOTICE TO USER", 24, 112);
    // Made directly because the notice needs wrapping inside a set box. The box ends at 136 + 140
    // = 276, above the next label at 290, so a longer notice needs more room here and lower
    // positions below.
    lblAbout = new QLabel(QString::fromStdString(AboutNotice(state.settings.EffectiveDate)), this);
    lblAbout->setObjectName("lblAbout");
    lblAbout->setWordWrap(true);
    lblAbout->setGeometry(24, 136, 492, 140);
    lblAbout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceLabel(this, "Label7", "Tariff HLVN 599", 24, 290);
    // The line runs from 24 to 516, which leaves the same margin of 24 on the right of the 540
    // wide window.
    PlaceBlueLine(this, "Line1", QRect(24, 316, 492, 3));
    PlaceLabel(this, "Label8", "Thank you for choosing Halvorn Freight!", 24, 330);
    lblDone = PlaceCommand(this, "lblDone", "Done", 440, 366);
    PlacePicture(this, "Image1", AppPath(state), "truck.png", QRect(24, 360, 160, 40));
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(AppPath(state))));
    // Nothing here is in a layout, so the contents would not follow a change of size.
    setFixedSize(540, 412);
    connect(lblDone, &ClickableLabel::clicked, this, &frmAbout::lblDone_Click);
}

void frmAbout::lblDone_Click() {
    accept();
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // Enter ends here and is not passed on to QDialog; other keys are, so Escape still closes the
    // window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        lblDone_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::mouseMoveEvent(QMouseEvent* event) {
    PointerOverBackground(*this);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw
