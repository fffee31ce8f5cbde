#include "quotes/windows/frmCdnRate.h"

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

frmCdnRate::frmCdnRate(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs) {
    PrepareSmallDialog(this, "frmCdnRate", "Canadian Exchange Rate");

    PlaceLabel(this, "Label1", "One U.S. dollar equals", 24, 28, 12);
    mskCdnRate = new NumericMaskEdit("#.####", this);
    mskCdnRate->setObjectName("mskCdnRate");
    mskCdnRate->setFont(VerdanaBold(12));
    mskCdnRate->setGeometry(250, 24, 90, 28);
    KeepTypedNumber(*mskCdnRate);
    PlaceLabel(this, "Label2", "Canadian dollars", 350, 28, 12);
    lblExchFromWeb =
        PlaceCommand(this, "lblExchFromWeb", "Click here to get the exchange rate from our Website",
                     24, 76, 9.75);
    lblDone = PlaceCommand(this, "lblDone", "Done", 450, 116);
    PlacePicture(this, "imgUSFlag", state.paths.appDir, "flag_us.png", QRect(24, 110, 60, 32));
    PlacePicture(this, "imgCdnFlag", state.paths.appDir, "flag_ca.png", QRect(96, 110, 64, 32));
    setFixedSize(540, 160);

    connect(lblDone, &ClickableLabel::clicked, this, &frmCdnRate::lblDone_Click);
    RunOnEnter(*this, *lblDone);  // Enter is Done; Esc closes without storing
    connect(lblExchFromWeb, &ClickableLabel::clicked, this, &frmCdnRate::lblExchFromWeb_Click);
    // Tab reaches the web link, and Enter or Space on it opens the page.
    lblExchFromWeb->setFocusPolicy(Qt::TabFocus);
    setTabOrder(mskCdnRate, lblExchFromWeb);
}

void frmCdnRate::Form_Activate() {
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(m_state.paths.appDir)));
    m_state.settings.ExchangeRate = GetConfigValue(m_state, "CDN_ExchangeRate", "1");
    mskCdnRate->setMaskedText(QString::fromStdString(m_state.settings.ExchangeRate));
    mskCdnRate->setFocus();
    mskCdnRate->selectAll();
}

void frmCdnRate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmCdnRate::lblDone_Click() {
    // A rate of zero, or a text that is no number, would show every
    // Canadian total as $0.00: refused, and nothing is stored.
    const auto rate =
        CheckedSettingNumber(m_state, m_dialogs, this, *mskCdnRate, true, kExchangeRateRefused);
    if (!rate) return;
    m_state.settings.ExchangeRate = *rate;
    SetConfigValue(m_state, "CDN_ExchangeRate", m_state.settings.ExchangeRate);
    accept();
}

void frmCdnRate::lblExchFromWeb_Click() {
    m_state.mainWindow.BrowserPage = kBrowserExchangeRatePage;
    frmBrowser browser(m_state, m_dialogs, this);
    m_dialogs.exec(browser);
    // Coming back to this window shows the stored rate again, not what was
    // typed before the page was opened.
    Form_Activate();
}

void frmCdnRate::mouseMoveEvent(QMouseEvent* event) {
    PointerOverBackground(*this);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw
