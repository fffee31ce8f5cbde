#include "quotes/windows/frmFuelSurcharge.h"

#include <QFrame>

#include "engine/AppState.h"
#include "engine/Settings.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "platform/widgets/WindowLook.h"
#include "quotes/BrowserPages.h"
#include "quotes/SettingNumbers.h"
#include "quotes/windows/SettingNumberBox.h"
#include "quotes/windows/frmBrowser.h"

namespace tw {

namespace {

// A stored "5.5" is the same figure as "05.5", the shape the box shows.
std::string fitTwoDigitWhole(std::string value) {
    if (value.size() == 3) value = "0" + value;
    return value;
}

}  // namespace

frmFuelSurcharge::frmFuelSurcharge(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs) {
    PrepareSmallDialog(this, "frmFuelSurcharge", "Fuel Surcharge");
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(state.paths.appDir)));

    PlaceLabel(this, "Label1", "Halvorn Fuel Surcharge %", 24, 24, 12);
    mskFSC = new NumericMaskEdit("##.#", this);
    mskFSC->setObjectName("mskFSC");
    mskFSC->setFont(VerdanaBold(12));
    mskFSC->setGeometry(300, 20, 70, 28);
    lblFSConWeb = PlaceCommand(this, "lblFSConWeb",
                               "Get the current Fuel Surcharge from our Website", 24, 64, 9.75);

    auto* line = new QFrame(this);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(24, 96, 520, 3);
    QPalette lineColour = line->palette();
    lineColour.setColor(QPalette::WindowText, QColor(50, 70, 132));
    line->setPalette(lineColour);

    const struct {
        const char* label;
        const char* caption;
        const char* name;
        const char* mask;
        NumericMaskEdit** box;
    } small[] = {
        {"Label2", "AK AIR FSC", "mskAkAir", "##.#", &mskAkAir},
        {"Label3", "AK FSC", "mskAkFsc", "##.#", &mskAkFsc},
        {"Label4", "AK SOUTH FSC", "mskAkSpec", "##.#", &mskAkSpec},
        {"Label5", "HI FSC", "mskHiFsc", "##.##", &mskHiFsc},
    };
    int x = 24;
    for (const auto& s : small) {
        PlaceLabel(this, s.label, s.caption, x, 116, 8.25);
        *s.box = new NumericMaskEdit(s.mask, this);
        (*s.box)->setObjectName(s.name);
        (*s.box)->setGeometry(x, 138, 64, 24);
        x += 132;
    }
    lblDone = PlaceCommand(this, "lblDone", "Done", 470, 184);
    PlacePicture(this, "Image1", state.paths.appDir, "truck.png", QRect(24, 176, 160, 40));
    setFixedSize(560, 224);

    // Read, and written on Done, in this order.
    m_boxes = {{"FSC_fsc", mskFSC},
               {"AK_AIR_FSC", mskAkAir},
               {"AK_FSC", mskAkFsc},
               {"AK_SPECIAL_FSC", mskAkSpec},
               {"HI_FSC", mskHiFsc}};
    for (const auto& [key, box] : m_boxes) {
        KeepTypedNumber(*box);
        box->setMaskedText(
            QString::fromStdString(fitTwoDigitWhole(GetConfigValue(m_state, key, "00.0"))));
    }

    connect(lblDone, &ClickableLabel::clicked, this, &frmFuelSurcharge::lblDone_Click);
    RunOnEnter(*this, *lblDone);  // Enter is Done; Esc closes without storing
    connect(lblFSConWeb, &ClickableLabel::clicked, this, &frmFuelSurcharge::lblFSConWeb_Click);
    // Tab reaches the web link after the fuel surcharge box, and Enter or
    // Space on it opens the page.
    lblFSConWeb->setFocusPolicy(Qt::TabFocus);
    setTabOrder(mskFSC, lblFSConWeb);
    setTabOrder(lblFSConWeb, mskAkAir);
}

void frmFuelSurcharge::lblDone_Click() {
    // Every box is checked before any is stored: one figure that is no
    // number leaves all the stored ones as they were.
    std::vector<std::string> figures;
    for (const auto& [key, box] : m_boxes) {
        const auto figure =
            CheckedSettingNumber(m_state, m_dialogs, this, *box, false, kFuelSurchargeRefused);
        if (!figure) return;
        figures.push_back(*figure);
    }
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        SetConfigValue(m_state, m_boxes[i].first, figures[i]);
    accept();
}

void frmFuelSurcharge::lblFSConWeb_Click() {
    // The boxes keep what was typed while the page is open.
    m_state.mainWindow.BrowserPage = kBrowserFuelSurchargePage;
    frmBrowser browser(m_state, m_dialogs, this);
    m_dialogs.exec(browser);
}

void frmFuelSurcharge::mouseMoveEvent(QMouseEvent* event) {
    PointerOverBackground(*this);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw
