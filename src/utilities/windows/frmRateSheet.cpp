/*
 * Gathers an origin, destinations, a density and the truckload choice, and turns them into a
 * printed rate sheet by way of rows in the database. printSheet builds the rows, asks for a
 * printer, reads the rows back as pages and prints them; lblRate_Click then empties them whether
 * or not anything was printed. The constructor fills the city lists once, whereas Form_Activate
 * runs at each showing. Presses on the two lists come in through eventFilter, which opens the list
 * of points and closes it again.
 */
#include "utilities/windows/frmRateSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>

#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/db/DbError.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "platform/widgets/WindowLook.h"
#include "utilities/RateSheet.h"
#include "utilities/RateSheetLayout.h"
#include "utilities/windows/BusyPointer.h"
#include "utilities/windows/RateSheetPrinting.h"

namespace tw {

namespace {

const char* const kRightClickHint =
    "Right click on any of these cities to see a list of all the points included therein";

QListWidget* placeList(QWidget* parent, const char* name, const QRect& area) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(area);
    list->setFont(VerdanaBold(8));
    return list;
}

}  // namespace

frmRateSheet::frmRateSheet(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_ratingFound(state), m_dialogs(dialogs) {
    PrepareSmallDialog(this, "frmRateSheet", "Rate Sheets");
    hdllBuild = PlaceLabel(this, "hdllBuild", "Build your own custom rate sheets", 24, 16, 14);
    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->setGeometry(24, 48, 560, 3);
    // The line has no frame shape and shows only as a filled background, in the colour
    // Form_Activate puts in its palette.
    Line1->setAutoFillBackground(true);
    lblFrom = PlaceLabel(this, "lblFrom", "From", 24, 68);
    cmbFrom = new QComboBox(this);
    cmbFrom->setObjectName("cmbFrom");
    cmbFrom->setGeometry(24, 90, 260, 26);
    lblTo = PlaceLabel(this, "lblTo", "To these cities", 24, 128);
    lstTo = placeList(this, "lstTo", QRect(24, 150, 260, 230));
    // Ctrl and Shift clicks pick several destinations for one sheet.
    lstTo->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Item views receive mouse presses on their viewport, so a filter on the list itself would
    // miss them. The press position is then also in the coordinates itemAt expects.
    lstTo->viewport()->installEventFilter(this);
    hdlRightClick = PlaceLabel(this, "hdlRightClick", kRightClickHint, 24, 386, 8);
    hdlRightClick->setWordWrap(true);
    // The width is fixed first, so that adjustSize works out the height the wrapped text needs.
    hdlRightClick->setFixedWidth(260);
    hdlRightClick->adjustSize();
    lstCities = placeList(this, "lstCities", QRect(300, 150, 284, 230));
    // Points added by several right presses are merged into one sorted list instead of standing
    // city by city.
    lstCities->setSortingEnabled(true);
    lstCities->viewport()->installEventFilter(this);
    lstCities->hide();
    lblDensity = PlaceLabel(this, "lblDensity", "Density", 300, 68);
    mskDensity = new NumericMaskEdit("##.#", this);
    mskDensity->setObjectName("mskDensity");
    mskDensity->setFont(VerdanaBold(10));
    mskDensity->setGeometry(380, 64, 60, 26);
    chkTruckLoadRates = new QCheckBox("Show truckload rates on the sheet", this);
    chkTruckLoadRates->setObjectName("chkTruckLoadRates");
    chkTruckLoadRates->setFont(VerdanaBold(8));
    chkTruckLoadRates->setGeometry(300, 100, 284, 24);
    lblRate = PlaceCommand(this, "lblRate", "Print ", 300, 440);
    lblDone = PlaceCommand(this, "lblDone", "Done", 520, 440);
    Image1 = PlacePicture(this, "Image1", AppPath(state), "truck.png", QRect(24, 430, 240, 90));
    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    // A picture that cannot be loaded gives a null pixmap and no error, and the printing step then
    // receives an empty image.
    Picture1->setPixmap(QPixmap(QString::fromStdString(AppPath(state)) + "graphics/logo.png"));
    Picture1->hide();  // printed at the top of every page, never shown here
    setFixedSize(608, 530);

    connect(lblRate, &ClickableLabel::clicked, this, &frmRateSheet::lblRate_Click);
    connect(lblDone, &ClickableLabel::clicked, this, &frmRateSheet::lblDone_Click);
    // Comes last because it fills controls made above. Its error message can appear before the
    // window itself does.
    Form_Load();
}

void frmRateSheet::Form_Load() {
    mskDensity->setMaskedText(QString::fromStdString(m_state.settings.DefaultDensity));
    // After a failed read the window still opens. With no city in cmbFrom its index is -1, and
    // Print then answers that no origin was given.
    try {
        for (const std::string& city : RateSheetCities(m_state)) {
            cmbFrom->addItem(QString::fromStdString(city));
            lstTo->addItem(QString::fromStdString(city));
        }
    } catch (const DbError& error) {
        message(error.what(), kStyleOk, "Error");
    }
    if (cmbFrom->count() > 0) cmbFrom->setCurrentIndex(0);
}

void frmRateSheet::Form_Activate() {
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(AppPath(m_state))));
    // Works on a copy of the palette, so every other colour role of the line is kept.
    QPalette palette = Line1->palette();
    palette.setColor(QPalette::Window, QColor(50, 70, 132));
    Line1->setPalette(palette);
}

void frmRateSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmRateSheet::mouseMoveEvent(QMouseEvent* event) {
    PointerOverBackground(*this);
    QDialog::mouseMoveEvent(event);
}

bool frmRateSheet::eventFilter(QObject* watched, QEvent* event) {
    // Only presses matter here; everything else goes straight to the base class.
    if (event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    if (watched == lstTo->viewport() && press->button() == Qt::RightButton) {
        lstTo_MouseDown(press->position().toPoint());
        return true;  // a right press leaves the selection as it is
    }
    // Any button closes the list. The press is swallowed because lstCities_Click has just deleted
    // the items it was aimed at.
    if (watched == lstCities->viewport()) {
        lstCities_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmRateSheet::lstTo_MouseDown(const QPoint& at) {
    const QListWidgetItem* item = lstTo->itemAt(at);
    // A press on the empty space below the last city has no item.
    if (item == nullptr) return;
    BusyPointer busy;
    FillCanadaDestinations(item->text().toStdString());
}

// Shares its name with the free function it calls; without the tw:: prefix below, the call would
// find this member instead. After a failure it returns before showing the list, so a hidden list
// stays hidden.
void frmRateSheet::FillCanadaDestinations(const std::string& entry) {
    try {
        // The list is not emptied: the points of several cities can be shown together.
        for (const std::string& point : tw::FillCanadaDestinations(m_state, entry))
            lstCities->addItem(QString::fromStdString(point));
    } catch (const DbError& error) {
        message(error.what(), kStyleOk, "Error");
        return;
    }
    lstCities->show();
    lstCities->raise();
    hdlRightClick->setText("Click anywhere on this list when you're done");
}

void frmRateSheet::lstCities_Click() {
    hdlRightClick->setText(kRightClickHint);
    // FillCanadaDestinations only appends, so this is what makes the next right press start from
    // an empty list.
    lstCities->clear();
    lstCities->hide();
}

// Walks the rows instead of asking for the selected items, which gives list order whatever the
// order of the clicks: choosing row 5 and then row 2 yields 2, 5.
std::vector<std::string> frmRateSheet::selectedDestinations() const {
    std::vector<std::string> destinations;
    for (int row = 0; row < lstTo->count(); ++row) {
        if (lstTo->item(row)->isSelected())
            destinations.push_back(lstTo->item(row)->text().toStdString());
    }
    return destinations;
}

void frmRateSheet::lblRate_Click() {
    // An index of -1 means that no city is in the list. Nothing has been built yet, so there is
    // nothing to empty.
    if (cmbFrom->currentIndex() < 0) {
        message("You did not specify an Origin City.  Please try again.", kStyleOk,
                "Data Entry Error");
        return;
    }
    try {
        printSheet(cmbFrom->currentText().toStdString());
    } catch (const DbError& error) {
        // Broken tariff data: said, and nothing more is printed.
        message(error.what(), kStyleOk, "Error");
    }
    // The sheet's rows live only for one print request, a cancelled one too.
    try {
        // Has its own try so that a failed print does not skip the emptying, and a failed emptying
        // is reported separately.
        EmptyRateSheet(m_state);
    } catch (const DbError& error) {
        message(error.what(), kStyleOk, "Error");
    }
}

void frmRateSheet::printSheet(const std::string& origin) {
    const std::vector<std::string> destinations = selectedDestinations();
    if (destinations.empty()) {
        message("You did not specify any destination cities.  Please try again.", kStyleOk,
                "Data Entry Error");
        return;
    }
    // Read once and used for both the rows and the page text, so the sheet states the density it
    // was built with.
    const std::string density = mskDensity->maskedText().toStdString();
    {
        // The inner block ends the busy pointer before the printer dialog opens.
        BusyPointer busy;
        BuildCanadaRateSheet(m_state, origin, destinations, density);
    }
    // One value goes to both the page layout and the printing, so the two agree on the truckload
    // part.
    const bool truckload = chkTruckLoadRates->isChecked();
    const std::unique_ptr<QPrinter> printer = m_dialogs.choosePrinter(this);
    // A cancelled dialog gives no printer. The rows already built are left to the caller, which
    // empties them.
    if (!printer) return;
    BusyPointer busy;
    const std::vector<SheetPage> pages =
        RateSheetPages(RateSheetRows(m_state), truckload, m_state.settings.EffectiveDate, density);
    PrintRateSheet(*printer, pages, truckload, Picture1->pixmap().toImage());
}

void frmRateSheet::lblDone_Click() {
    accept();
}

// accept, reject and the frame's close button all end up here, so one restore covers each of them.
void frmRateSheet::done(int result) {
    m_ratingFound.restore();
    QDialog::done(result);
}

// Enter and Esc both do what Done does.
void frmRateSheet::keyPressEvent(QKeyEvent* event) {
    // Return is the main key and Enter the one on the number pad. Esc is caught before QDialog
    // would turn it into a reject, so it too closes the window as accepted.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Escape) {
        lblDone_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

int frmRateSheet::message(const std::string& text, int style, const std::string& title) {
    return ShowMessage(m_state, m_dialogs, parentWidget(), text, style, title);
}

}  // namespace tw
