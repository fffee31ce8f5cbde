/*
 * Shows and edits the FAK profile of one location and region, both taken from profileEdit when the
 * window is built. Each direction has a strip pair, an actual class list with a FAK list, kept in
 * m_strips under its direction number: 1 inbound, 0 outbound. The first show loads both pairs; a
 * press in an actual class list then unlocks that direction's FAK list along with Apply and
 * Cancel. Apply writes the picks and loads again, Cancel only loads again, and Done closes without
 * writing.
 */
#include "pricing/windows/frmFAK.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "engine/AppState.h"
#include "engine/FakProfile.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"
#include "pricing/RegionColors.h"
#include "pricing/windows/frmFAKSigns.h"

namespace tw {

// Only builds and connects the controls; the profiles are loaded by activate() at the first show.
frmFAK::frmFAK(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_dialogs(dialogs),
      m_key(state.profileEdit.ShipLocZip),
      m_region(state.profileEdit.Region) {
    setObjectName("frmFAK");
    setWindowTitle(QString());
    setModal(true);
    // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent
    // could not set the arrow cursor on a plain move.
    setMouseTracking(true);
    const QCursor finger = LoadFingerCursor(QString::fromStdString(state.paths.appDir));

    lblFAKTitle = PlaceWhiteLabel(this, "lblFAKTitle", QString(), 12, 8, 11);
    PlaceWhiteLabel(this, "Label1", "(Click on the Actual Class list to make changes)", 12, 34);
    PlaceWhiteLabel(this, "Label2", "Inbound", 12, 60);
    Text1 = PlaceSign(this, "Text1", "Actual Class", QRect(12, 84, 110, 24), finger);
    PlaceSign(this, "Text2", "FAK Class", QRect(12, 114, 110, 24), {});
    m_strips[1] = std::make_unique<FakStripPair>(this, 1, state, QPoint(130, 84));
    PlaceWhiteLabel(this, "Label3", "Outbound", 12, 150);
    Text4 = PlaceSign(this, "Text4", "Actual Class", QRect(12, 174, 110, 24), finger);
    PlaceSign(this, "Text3", "FAK Class", QRect(12, 204, 110, 24), {});
    m_strips[0] = std::make_unique<FakStripPair>(this, 0, state, QPoint(130, 174));
    PlaceWhiteLabel(this, "Label4", "Click on the Actual Class sign to use actual classes.", 12,
                    244);

    PlaceFakButtons(this, 240, cmdCancel, cmdApply, cmdDone);
    setFixedSize(940, 284);

    connect(cmdApply, &QPushButton::clicked, this, &frmFAK::cmdApply_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFAK::cmdCancel_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmFAK::cmdDone_Click);
    connect(Text1, &ClickableLabel::clicked, this, &frmFAK::Text1_Click);
    connect(Text4, &ClickableLabel::clicked, this, &frmFAK::Text4_Click);
    // The direction is captured by value, so each list's handler keeps its own number after the
    // loop ends.
    for (int direction : {0, 1}) {
        connect(m_strips[direction]->actual(), &QListWidget::itemPressed, this,
                [this, direction] { lstActualClass_Click(direction); });
    }
}

// Defined here because deleting the strip pairs needs the complete FakStripPair type.
frmFAK::~frmFAK() = default;

void frmFAK::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once; the flag keeps a later show from loading over picks
    // not yet applied.
    if (!m_activated) {
        m_activated = true;
        activate();
    }
}

void frmFAK::activate() {
    m_state.rating.Fak.ResetToActual = false;
    // Must come before the next line, which reads the colour this call sets for the region.
    SetRegionColor(m_state, m_region);
    const RegionRgb colour = m_state.profileEdit.RegionColor;
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(colour.red, colour.green, colour.blue));
    setPalette(background);
    setAutoFillBackground(true);
    lblFAKTitle->setText(QString("FAK Profile for shipments between %1 and Region %2")
                             .arg(QString::fromStdString(m_key))
                             .arg(m_region));
    // The label was placed with no text, so it has to grow to fit the title.
    lblFAKTitle->adjustSize();
    loadBoth();
    m_strips[0]->fak()->setEnabled(false);
    m_strips[1]->fak()->setEnabled(false);
    cmdCancel->setEnabled(false);
}

void frmFAK::loadBoth() {
    for (std::uint8_t direction : {1, 0}) {
        m_strips[direction]->load(m_state, m_dialogs, this, m_key, direction, m_region);
    }
}

// The state after Apply or Cancel: nothing can be picked or written until an actual class is
// pressed again.
void frmFAK::setViewing() {
    m_strips[0]->fak()->setEnabled(false);
    m_strips[1]->fak()->setEnabled(false);
    cmdApply->setEnabled(false);
    cmdCancel->setEnabled(false);
}

// Unlocks the FAK list of the pressed direction only; the other one stays as it is.
void frmFAK::lstActualClass_Click(int direction) {
    cmdApply->setEnabled(true);
    cmdCancel->setEnabled(true);
    m_strips[direction]->fak()->setEnabled(true);
}

void frmFAK::cmdApply_Click() {
    // SaveFAKProfiles: both directions written, then shown as stored.
    for (std::uint8_t direction : {1, 0}) {
        const FakStripPair& strips = *m_strips[direction];
        // An unusable pair is passed over, and the other direction is still written.
        if (!strips.usable()) continue;
        std::string error;
        // WriteFAKProfile is given neither location, direction nor region, so the record has to be
        // found first; when it is not found, nothing is written for this direction.
        if (FindFAKRecord(m_state, m_key, direction, m_region)) {
            WriteFAKProfile(m_state, strips.picks(), error);
        }
    }
    loadBoth();
    setViewing();
}

// Loading from the stored profiles is what discards the picks.
void frmFAK::cmdCancel_Click() {
    loadBoth();
    setViewing();
}

void frmFAK::cmdDone_Click() {
    accept();
}

void frmFAK::keyPressEvent(QKeyEvent* event) {
    if (!FakWindowKey(
            *event, cmdCancel->isEnabled(), [this] { cmdCancel_Click(); },
            [this] { cmdDone_Click(); }))
        QDialog::keyPressEvent(event);
}

// Resets one direction but locks both FAK lists, so the other direction also needs a new press on
// its actual class list. Unlike setViewing, it leaves Apply as it was.
void frmFAK::reset(std::uint8_t direction) {
    m_strips[direction]->reset(m_state, m_dialogs, this, m_key, direction, m_region);
    m_strips[0]->fak()->setEnabled(false);
    m_strips[1]->fak()->setEnabled(false);
    cmdCancel->setEnabled(false);
}

void frmFAK::Text1_Click() {
    reset(1);
}

void frmFAK::Text4_Click() {
    reset(0);
}

void frmFAK::mouseMoveEvent(QMouseEvent* event) {
    SetWindowArrowCursor(*this);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw
