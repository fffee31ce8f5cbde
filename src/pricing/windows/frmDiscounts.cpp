/*
 * Shows and edits the discount profile of one shipping location, region by region, beside a map of
 * the states. The first show runs refresh, which fills the location list and hands over to
 * chooseLocation; that sets the location, the region list, the colour and the discount boxes, in
 * that order. The choice lives in the shared profileEdit context, which the steps both read and
 * correct. Commands that leave a region first call leaveFocusedBox and stop if it refuses.
 * Choosing the default profile replaces this window with another.
 */
#include "pricing/windows/frmDiscounts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <exception>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/RegionMapWidget.h"
#include "platform/widgets/WindowLook.h"
#include "pricing/LocationDiscounts.h"
#include "pricing/RegionColors.h"
#include "pricing/ShippingLocations.h"
#include "pricing/windows/ProfileWindows.h"
#include "pricing/windows/frmFAK.h"

namespace tw {

namespace {

// Turns twip measures into whole pixels by integer division: 120 gives 8, and 4700 gives 313.
constexpr int kTwipsPerPixel = 15;

QIcon regionSwatch(int region) {
    QPixmap swatch(16, 16);
    // MapColorOf has a colour for any number, so a swatch is never left unfilled.
    const RegionRgb c = MapColorOf(region);
    swatch.fill(QColor(c.red, c.green, c.blue));
    return QIcon(swatch);
}

// A text box used as a column heading: white text on blue, not editable.
QLineEdit* placeHeading(QWidget* form, const char* name, const QString& text, const QRect& area) {
    auto* heading = new QLineEdit(text, form);
    heading->setObjectName(name);
    heading->setReadOnly(true);
    // Keeps the headings out of the tab order and stops a click on one from taking the focus from
    // an entry box.
    heading->setFocusPolicy(Qt::NoFocus);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(VerdanaBold(8.25));
    heading->setStyleSheet("QLineEdit { color: white; background: rgb(50, 70, 132); }");
    heading->setGeometry(area);
    return heading;
}

// The length limit is the caller's: 4 characters hold "12.5" or the word "tier", and the floor
// boxes take 5.
QLineEdit* placeEntry(QWidget* form, const char* name, int maxLength, const QRect& area) {
    auto* box = new QLineEdit(form);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setFont(VerdanaBold(9.75));
    box->setAlignment(Qt::AlignCenter);
    QPalette blue = box->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    box->setPalette(blue);
    box->setGeometry(area);
    return box;
}

// The picture gets the same rectangle as a discount box, so it is raised to lie over the box and
// stays hidden until it is wanted.
QLabel* placeTieredPicture(QWidget* form, const char* name, const std::string& appDir,
                           const QRect& area) {
    QLabel* picture = PlacePicture(form, name, appDir, "arrow_down.png", area);
    picture->setAlignment(Qt::AlignCenter);
    picture->raise();
    picture->hide();
    return picture;
}

}  // namespace

// Only the controls are built here. The location data waits for the first showEvent, when an error
// message has a window to belong to.
frmDiscounts::frmDiscounts(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs) {
    PrepareSmallDialog(this, "frmDiscounts", "Your custom discount profiles...");
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(AppPath(state))));
    buildControls();
}

// Order matters in three places: the tiered pictures come after the boxes they cover, the tab
// order after the four entries exist, and the signal connections after their senders are made.
void frmDiscounts::buildControls() {
    Rose1 = new RegionMapWidget(this);
    Rose1->setObjectName("Rose1");
    Rose1->move(120 / kTwipsPerPixel, 120 / kTwipsPerPixel);

    lblShipLoc = PlaceLabel(this, "lblShipLoc", QString(), 8, 346, 9);
    cboShipLoc = new QComboBox(this);
    cboShipLoc->setObjectName("cboShipLoc");
    cboShipLoc->setEditable(false);
    cboShipLoc->setGeometry(440, 342, 80, 24);

    lblZIPZone = PlaceLabel(this, "lblZIPZone", QString(), 8, 378, 9);
    imgcboRegions = new QComboBox(this);
    imgcboRegions->setObjectName("imgcboRegions");
    imgcboRegions->setEditable(false);
    imgcboRegions->setGeometry(330, 374, 110, 24);
    Label2 = PlaceLabel(this, "Label2", "will use these discounts", 446, 378, 9);

    txtShipments = placeHeading(this, "txtShipments", "Shipments...", QRect(8, 408, 300, 22));
    txtDiscount = placeHeading(this, "txtDiscount", "Discount", QRect(312, 408, 80, 22));
    txtABSMC = placeHeading(this, "txtABSMC", "ABS M/C", QRect(396, 408, 80, 22));
    // Takes the place of the two headings it overlaps: it starts at 312 and ends at 476, just
    // where the ABS M/C heading ends (396 + 80). It starts hidden, so the pair shows.
    txtMC = placeHeading(this, "txtMC", "M/C", QRect(312, 408, 164, 22));
    txtMC->hide();

    lblIBZone = PlaceLabel(this, "lblIBZone", QString(), 12, 438, 9);
    lblOBZone = PlaceLabel(this, "lblOBZone", QString(), 12, 468, 9);
    txtIBDisc = placeEntry(this, "txtIBDisc", 4, QRect(312, 434, 80, 24));
    txtOBDisc = placeEntry(this, "txtOBDisc", 4, QRect(312, 464, 80, 24));
    txtIBFloor = placeEntry(this, "txtIBFloor", 5, QRect(396, 434, 80, 24));
    txtOBFloor = placeEntry(this, "txtOBFloor", 5, QRect(396, 464, 80, 24));
    // Tab goes from the location list down the two discounts and then down the two floors. Each
    // call moves its second widget to just after its first, so the region list comes later in the
    // chain.
    setTabOrder(cboShipLoc, txtIBDisc);
    setTabOrder(txtIBDisc, txtOBDisc);
    setTabOrder(txtOBDisc, txtIBFloor);
    setTabOrder(txtIBFloor, txtOBFloor);
    const std::string appDir = AppPath(m_state);
    imgTieredIB = placeTieredPicture(this, "imgTieredIB", appDir, QRect(312, 434, 80, 24));
    imgTieredOB = placeTieredPicture(this, "imgTieredOB", appDir, QRect(312, 464, 80, 24));

    lblFAKs = PlaceCommand(this, "lblFAKs", "FAKs for this region", 612, 436, 9);
    lblCreateNewRegion =
        PlaceCommand(this, "lblCreateNewRegion", "Create a new Region", 612, 466, 9);
    lblExit = PlaceCommand(this, "lblExit", "Click here to close", 8, 504, 10);
    PlacePicture(this, "Image1", appDir, "truck.png", QRect(612, 16, 170, 60));
    setFixedSize(800, 544);

    for (QLineEdit* box : {txtIBDisc, txtOBDisc, txtIBFloor, txtOBFloor})
        box->installEventFilter(this);
    cboShipLoc->installEventFilter(this);
    // The activated signal comes from a choice by the user and not from setCurrentIndex. This is
    // why refresh and FillRegionCombo can fill and set the lists without starting these handlers.
    connect(cboShipLoc, &QComboBox::activated, this, &frmDiscounts::cboShipLoc_Click);
    connect(imgcboRegions, &QComboBox::activated, this, &frmDiscounts::imgcboRegions_Click);
    connect(lblCreateNewRegion, &ClickableLabel::clicked, this,
            &frmDiscounts::lblCreateNewRegion_Click);
    connect(lblFAKs, &ClickableLabel::clicked, this, &frmDiscounts::lblFAKs_Click);
    connect(lblExit, &ClickableLabel::clicked, this, &frmDiscounts::lblExit_Click);
    connect(Rose1, &RegionMapWidget::buttonPress, this, &frmDiscounts::Rose1_ButtonPress);
}

void frmDiscounts::showError(const std::string& text) {
    ShowMessage(m_state, m_dialogs, this, text, kStyleOk, "Error");
}

void frmDiscounts::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show event comes each time the dialog is shown again. The flag limits the first fill to
    // one run, so a later show does not throw the user back to region 1.
    if (!m_shown) {
        m_shown = true;
        Form_Activate();
    }
}

// Reads the key from the list itself, so it follows the selection even before NewShipLoc has
// copied it to profileEdit.
std::string frmDiscounts::locationText() const {
    return cboShipLoc->currentText().toStdString();
}

// The refresh when the window is first shown: its first location, region 1.
void frmDiscounts::Form_Activate() {
    // An empty location matches no entry on purpose, which makes refresh take the first one.
    refresh(std::string(), 1);
}

// Rebuilds the location list and selects the given location again. If "303" is still listed, it
// and the region passed are restored; if it is gone, or the text is empty, the first entry and
// region 1 are used.
void frmDiscounts::refresh(const std::string& location, std::uint8_t region) {
    // Qt stacks override cursors, so each way out of this function needs exactly one restore.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ProfileEditContext& edit = m_state.profileEdit;
    edit.Region = 1;
    blnDblClick = false;
    cboShipLoc->clear();
    try {
        const bool any = HasShippingLocations(m_state);
        lblShipLoc->setText(
            any ? "This discount program applies to your shipping location at ZIP/postal zone:"
                : "This discount program applies to all shipments");
        lblShipLoc->adjustSize();
        // Follows adjustSize, because the location list is placed from the caption's new right
        // edge.
        placeSentences();
        for (const std::string& key : ShippingLocationList(m_state)) {
            // Entries are cut to three characters, and locationText later hands back this cut text
            // as the key.
            cboShipLoc->addItem(QString::fromStdString(key.substr(0, 3)));
        }
        // With no location, ShippingLocationList has already returned the default key as its one
        // entry. Adding it only when locations exist keeps it from appearing twice.
        if (any) cboShipLoc->addItem(kDefaultProfileKey);
    } catch (const std::exception& e) {
        // Restored before the message, so the user does not answer it under a wait cursor.
        QGuiApplication::restoreOverrideCursor();
        showError(e.what());
        return;
    }
    // findText gives -1 for a text that is not listed, the same value used here for no location,
    // so one test below covers both.
    const int listed =
        location.empty() ? -1 : cboShipLoc->findText(QString::fromStdString(location));
    cboShipLoc->setCurrentIndex(listed < 0 ? 0 : listed);
    // Has to come before chooseLocation, which may run another window and would keep the wait
    // cursor up until that closed.
    QGuiApplication::restoreOverrideCursor();
    chooseLocation(listed < 0 ? 1 : region);
}

void frmDiscounts::cboShipLoc_Click() {
    // Region numbers belong to a location, so the one shown for the previous location is not
    // carried over.
    chooseLocation(1);
}

// Makes the listed location and the given region current. NewShipLoc must run before the rest,
// because it stores the ShipLocZip that the region list and the summary are read with.
void frmDiscounts::chooseLocation(std::uint8_t region) {
    if (locationText() == kDefaultProfileKey) {
        // The default profile has its own window; this one closes behind it.
        hide();
        // The parent is this window's own parent, since this window is hidden by now. The call
        // returns when the default profile closes, and only then does reject end this dialog.
        OpenDefaultProfile(m_state, m_dialogs, parentWidget());
        reject();
        return;
    }
    m_state.profileEdit.Region = region;
    NewShipLoc();
    m_state.profileEdit.SelectNewRegion = false;
    FillRegionCombo(m_state.profileEdit.ShipLocZip, false);
    // The region is read back from profileEdit and not from the parameter, because FillRegionCombo
    // may have replaced it. Asked for region 7 where the location has 4, it falls back to 1, and
    // colour and summary must follow.
    SetRegionColor(m_state, m_state.profileEdit.Region);
    ShowDiscountSummary(m_state.profileEdit.ShipLocZip, m_state.profileEdit.Region);
}

// Copies the chosen key into profileEdit and into the three captions that name it. Each caption is
// resized at once, so that placeSentences measures its new width.
void frmDiscounts::NewShipLoc() {
    const std::string key = locationText();
    m_state.profileEdit.ShipLocZip = key;
    const QString k = QString::fromStdString(key);
    lblZIPZone->setText("Shipments between ZIP/Postal zone " + k + " and");
    lblZIPZone->adjustSize();
    lblIBZone->setText("I/B to ZIP/Postal zone " + k);
    lblIBZone->adjustSize();
    lblOBZone->setText("O/B from ZIP/Postal zone " + k);
    lblOBZone->adjustSize();
    placeSentences();
    BuildUSMap();
}

// The location list and the region list stand right after the captions
// that lead to them, whatever their length.
void frmDiscounts::placeSentences() {
    // The right edge of a Qt rectangle is left + width - 1: a caption at 8 that is 300 wide ends
    // at 307, and the list goes to 315.
    cboShipLoc->move(lblShipLoc->geometry().right() + 8, cboShipLoc->y());
    imgcboRegions->move(lblZIPZone->geometry().right() + 8, imgcboRegions->y());
    // Must stay after the region list has moved, because it is placed from that list's new
    // position.
    Label2->move(imgcboRegions->geometry().right() + 8, Label2->y());
}

// Fills the region list and settles which region is current. With selectNew the count is raised by
// one in memory and the last region is chosen: a count of 5 becomes 6, the list runs from 1 to 6,
// and Region is 6. Otherwise the count is read from the tables and Region is kept if it is listed.
void frmDiscounts::FillRegionCombo(const std::string& key, bool selectNew) {
    ProfileEditContext& edit = m_state.profileEdit;
    try {
        edit.RegionCount =
            selectNew ? std::uint8_t(edit.RegionCount + 1) : LocationRegionCount(m_state, key);
    } catch (const std::exception& e) {
        showError(e.what());
        return;
    }
    // Cleared only after the count is known, so a failed read leaves the old list standing.
    imgcboRegions->clear();
    for (int n = 1; n <= edit.RegionCount; ++n) {
        imgcboRegions->addItem(regionSwatch(n), QString("Region%1").arg(n),
                               QString("key%1").arg(n));
    }
    // A created region is the one shown and edited next; region 1 stands
    // for a region the location does not list.
    if (selectNew) edit.Region = edit.RegionCount;
    if (edit.Region < 1 || edit.Region > edit.RegionCount) edit.Region = 1;
    // Entries count from 0, so region 6 is entry 5. imgcboRegions_Click makes the opposite step.
    imgcboRegions->setCurrentIndex(int(edit.Region) - 1);
}

// Fills the four discount and floor boxes from the region's inbound and outbound rows. Missing
// rows are created once and read again; if the second read also finds nothing, an error is shown
// instead of a further try.
void frmDiscounts::ShowDiscountSummary(const std::string& key, std::uint8_t region) {
    try {
        auto summary = ReadDiscountSummary(m_state, key, region);
        if (!summary) {
            // A region without its rows gets them, with their defaults.
            EnsureRegionRows(m_state, key, region);
            summary = ReadDiscountSummary(m_state, key, region);
        }
        if (!summary) {
            showError("The discount rows of " + key + ", region " + std::to_string(region) +
                      " are missing");
            return;
        }
        txtIBDisc->setText(QString::fromStdString(summary->inboundDiscount));
        txtIBFloor->setText(QString::fromStdString(summary->inboundFloor));
        txtOBDisc->setText(QString::fromStdString(summary->outboundDiscount));
        txtOBFloor->setText(QString::fromStdString(summary->outboundFloor));
    } catch (const std::exception& e) {
        showError(e.what());
    }
}

void frmDiscounts::imgcboRegions_Click() {
    ProfileEditContext& edit = m_state.profileEdit;
    // Entry 0 is region 1. The region must be stored before the colour and the summary, which are
    // both fetched for it.
    edit.Region = std::uint8_t(imgcboRegions->currentIndex() + 1);
    SetRegionColor(m_state, edit.Region);
    ShowDiscountSummary(locationText(), edit.Region);
}

void frmDiscounts::lblCreateNewRegion_Click() {
    // The label takes no focus: a value typed in the box that has it goes
    // into the region it was typed for before the new region is shown.
    if (!leaveFocusedBox()) return;
    ProfileEditContext& edit = m_state.profileEdit;
    const std::string key = locationText();
    std::optional<std::uint8_t> created;
    try {
        // Counted before the region is created, because FillRegionCombo adds one to this count. A
        // count taken afterwards could include the new region twice, making 5 regions 7 instead of
        // 6.
        edit.RegionCount = LocationRegionCount(m_state, key);
        created = CreateRegion(m_state, key);
    } catch (const std::exception& e) {
        showError(e.what());
        return;
    }
    // Having no free region is an ordinary answer and gets its own message; a failure arrives as
    // an exception above.
    if (!created) {
        ShowMessage(m_state, m_dialogs, this,
                    "The maximum number of discount regions has been reached.", kStyleOk,
                    "No regions available");
        return;
    }
    edit.SelectNewRegion = true;
    // Sets Region to the created one, so the colour and summary calls that follow read it from
    // profileEdit.
    FillRegionCombo(key, true);
    SetRegionColor(m_state, edit.Region);
    ShowDiscountSummary(key, edit.Region);
}

// The region's FAK window. A region whose rows are missing (a location
// carried over from an earlier edition may lack them) gets them first, all
// or nothing, so that its profiles can be edited. The window then stays on
// the location and region edited.
void frmDiscounts::lblFAKs_Click() {
    if (!leaveFocusedBox()) return;
    const ProfileEditContext& edit = m_state.profileEdit;
    // Key and region are copied before the FAK window runs. That window shares profileEdit, and
    // refresh resets Region to 1, so reading them from edit afterwards could give another region.
    const std::string key = edit.ShipLocZip;
    const std::uint8_t region = edit.Region;
    try {
        EnsureRegionRows(m_state, key, region);
    } catch (const std::exception& e) {
        showError(e.what());
        return;
    }
    {
        frmFAK window(m_state, m_dialogs, this);
        // A top-level window moves in screen coordinates, so the point 4 pixels in and 313 down is
        // mapped from this dialog first.
        window.move(mapToGlobal(QPoint(60 / kTwipsPerPixel, 4700 / kTwipsPerPixel)));
        m_dialogs.exec(window);
    }
    // The FAK window has been destroyed by the inner scope before everything here is read again.
    refresh(key, region);
}

void frmDiscounts::lblExit_Click() {
    // The label takes no focus: a value typed in the box that has it is
    // checked and kept first.
    if (!leaveFocusedBox()) return;
    hide();
    // Ends the modal run with the accepted result. The close label, the frame's close button and
    // the Enter and Esc keys all come through here, so the check above applies to each of them.
    accept();
}

// The frame's close is Done too, so a typed value is never dropped.
void frmDiscounts::closeEvent(QCloseEvent* event) {
    // Done closes the window, or keeps it open for a refused entry.
    event->ignore();
    lblExit_Click();
}

// Enter and Esc close the window as its close label does.
void frmDiscounts::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handling of Esc would reject the dialog without the focused box being checked,
    // so these keys are not passed on to the base class.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            lblExit_Click();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void frmDiscounts::mouseMoveEvent(QMouseEvent* event) {
    PointerOverBackground(*this);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw
