/*
 * Edits one stored FAK profile, fixed when the window is built, through a pair of strips that show
 * the stored classes and hold the picks. Every load, lookup and reset passes the same default key,
 * direction and region, so they all address one row. The first show loads the strips. After that
 * Apply and Cancel both end by loading again, so the strips show what is stored, not what was
 * picked.
 */
#include "pricing/windows/frmSimpleFAK.h"

#include <QFrame>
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
#include "pricing/windows/frmFAKSigns.h"

namespace tw {

namespace {

const char* const kDefaultKey = kDefaultProfileKey;

QFrame* placeLine(QWidget* parent, const char* name, const QRect& area) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setLineWidth(1);
    line->setGeometry(area);
    return line;
}

// Changes one role in a copy of the widget's palette, so its other colours stay. Labels draw their
// text and plain frames their line in WindowText, so this serves both.
void setForeground(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

}  // namespace

frmSimpleFAK::frmSimpleFAK(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_dialogs(dialogs),
      m_row(SplitSimpleFakChoice(state.profileEdit.SimpleFakChoice)) {
    // The window's own loads and lookups use m_row, not these shared copies, so a later change to
    // profileEdit does not move it to another row.
    state.profileEdit.SimpleFakRegion = m_row.region;
    state.profileEdit.SimpleFakIbob = m_row.ibob;
    setObjectName("frmSimpleFAK");
    setWindowTitle(QString());
    setModal(true);
    // Without tracking, moves arrive only while a button is held, and the sign would stay black
    // after the pointer left it.
    setMouseTracking(true);
    QPalette blue = palette();
    blue.setColor(QPalette::Window, QColor(27, 86, 167));
    setPalette(blue);
    setAutoFillBackground(true);

    PlaceWhiteLabel(this, "lblFAKTitle",
                    "FAK Profile for shipments with no defined shipping location", 12, 8, 11);
    PlaceWhiteLabel(this, "Label1", "(Click on the Actual Class list to make changes)", 12, 34);
    lblActual = new ClickableLabel(this);
    lblActual->setObjectName("lblActual");
    lblActual->setText("Actual Class");
    lblActual->setGeometry(12, 62, 110, 22);
    lblActual->setCursor(LoadFingerCursor(QString::fromStdString(state.paths.appDir)));
    Line1 = placeLine(this, "Line1", QRect(12, 58, 110, 2));
    Line2 = placeLine(this, "Line2", QRect(12, 86, 110, 2));
    m_strips = std::make_unique<FakStripPair>(this, 0, state, QPoint(130, 60));
    PlaceWhiteLabel(this, "Label2", "FAK Class", 12, 94);
    lblUse = PlaceWhiteLabel(this, "lblUse", "Click here to use actual classes.", 12, 130);

    // Sets the three button pointers, null until here; the connects below need them.
    PlaceFakButtons(this, 126, cmdCancel, cmdApply, cmdDone);
    signsLit(false);
    setFixedSize(940, 170);

    connect(cmdApply, &QPushButton::clicked, this, &frmSimpleFAK::cmdApply_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSimpleFAK::cmdCancel_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmSimpleFAK::cmdDone_Click);
    connect(lblActual, &ClickableLabel::clicked, this, &frmSimpleFAK::lblActual_Click);
    connect(lblActual, &ClickableLabel::hovered, this, [this] { signsLit(true); });
    connect(m_strips->actual(), &QListWidget::itemPressed, this,
            &frmSimpleFAK::lstActualClass_Click);
}

frmSimpleFAK::~frmSimpleFAK() = default;

void frmSimpleFAK::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog can be shown more than once; a second load would drop picks not yet applied. The
    // flag is set first, so a show during loading does not load again.
    if (!m_loaded) {
        m_loaded = true;
        load();
        m_strips->fak()->setEnabled(false);
        cmdCancel->setEnabled(false);
    }
}

void frmSimpleFAK::load() {
    m_strips->load(m_state, m_dialogs, this, kDefaultKey, m_row.ibob, m_row.region);
}

void frmSimpleFAK::lstActualClass_Click() {
    cmdApply->setEnabled(true);
    cmdCancel->setEnabled(true);
    m_strips->fak()->setEnabled(true);
}

void frmSimpleFAK::cmdApply_Click() {
    // SaveFAKProfiles for the one default profile.
    if (m_strips->usable() && FindFAKRecord(m_state, kDefaultKey, m_row.ibob, m_row.region)) {
        std::string error;
        WriteFAKProfile(m_state, m_strips->picks(), error);
    }
    showStored();
}

void frmSimpleFAK::cmdCancel_Click() {
    showStored();
}

void frmSimpleFAK::showStored() {
    load();
    m_strips->fak()->setEnabled(false);
    cmdApply->setEnabled(false);
    cmdCancel->setEnabled(false);
}

void frmSimpleFAK::cmdDone_Click() {
    accept();
}

void frmSimpleFAK::keyPressEvent(QKeyEvent* event) {
    // Escape and other keys the helper does not take go on to QDialog.
    if (!FakWindowKey(
            *event, cmdCancel->isEnabled(), [this] { cmdCancel_Click(); },
            [this] { cmdDone_Click(); }))
        QDialog::keyPressEvent(event);
}

// The reset does not wait for Apply, so Cancel has nothing to take back and is turned off.
void frmSimpleFAK::lblActual_Click() {
    m_strips->reset(m_state, m_dialogs, this, kDefaultKey, m_row.ibob, m_row.region);
    m_strips->fak()->setEnabled(false);
    cmdCancel->setEnabled(false);
}

// Over the sign (which shows the finger) its caption and lines turn black;
// elsewhere they are white.
void frmSimpleFAK::signsLit(bool overSign) {
    const QColor colour = overSign ? Qt::black : Qt::white;
    for (QWidget* w : std::initializer_list<QWidget*>{lblActual, lblUse, Line1, Line2}) {
        setForeground(w, colour);
    }
}

// Undoes the black that the sign's hovered signal sets.
void frmSimpleFAK::mouseMoveEvent(QMouseEvent* event) {
    signsLit(false);
    SetWindowArrowCursor(*this);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw
