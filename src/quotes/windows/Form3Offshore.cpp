// Alaska, Hawaii and Puerto Rico destinations on the main window: the
// offshore set-up and the entry controls it calls for (the ocean volume for
// Hawaii and Puerto Rico, the Hawaii delivery options).

#include <QCheckBox>
#include <QLineEdit>

#include "engine/AppState.h"
#include "engine/OffshoreSetup.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "engine/ServiceAreas.h"
#include "quotes/windows/Form3.h"
#include "ui_Form3.h"

namespace tw {

namespace {

constexpr std::uint8_t kDest = 1;
const char* const kSpecialService =
    "Please contact your Halvorn Service Center about this shipment";

}  // namespace

void Form3::showOceanEntry() {
    m_ui->lblDensity->show();
    m_ui->lblClickHere->show();
    m_ui->txtOceanDensity->show();
}

void Form3::showHawaiiOptions() {
    for (QCheckBox* option : m_hawaiiOptions) option->show();
    m_ui->Picture2->hide();
}

bool Form3::offshoreSetUp() {
    return SetOffshoreDestination(m_state, OffshoreDialogs{*this, m_prompter, m_questions},
                                  m_state.rating.Dest.State);
}

// The set-up accepted the destination: the entry controls it needs, and the
// point looked up again as its gateway (the label keeps the real place).
void Form3::acceptOffshoreDestination() {
    const OffshoreState& offshore = m_state.rating.Offshore;
    if (offshore.StateCode != "AK") showOceanEntry();
    if (offshore.ToHawaii) showHawaiiOptions();
    LookupZip(m_state, *this, m_state.rating.Dest.PostalCode, kDest);
}

// A destination served only by arrangement: the message, and the point must
// be entered again.
void Form3::refuseSpecialService(bool emptyBox) {
    m_state.rating.Dest.Country = kCountryNotChosen;
    if (m_state.message.Showing) return;
    message(kSpecialService, kStyleOk, "Special Service");
    if (emptyBox) {
        m_ui->txtdzip->clear();
        m_ui->lblDestCityState->clear();
    }
    m_ui->txtdzip->setFocus(Qt::OtherFocusReason);
}

bool Form3::isSpecialServiceZip(const std::string& zip) {
    return IsHawaiiSpecialServiceZip(zip) || IsAlaskaSpecialZone(m_state, zip);
}

bool Form3::setUpOffshoreDestination(bool typedAsCity, bool withComma) {
    AppState& s = m_state;
    OffshoreState& offshore = s.rating.Offshore;
    if (!typedAsCity) {
        // A ZIP: Hawaii is rated by city and island, Alaska by city; the
        // destination stays to be entered again.
        if (offshore.StateCode == "HI" || offshore.StateCode == "AK") {
            s.rating.Dest.Country = kCountryNotChosen;
            if (offshore.StateCode == "AK" && IsAlaskaSpecialZone(s, s.rating.Dest.PostalCode)) {
                refuseSpecialService(false);
                return false;
            }
            if (s.message.Showing) return false;
            message(offshore.StateCode == "HI" ? "Hawaii can only be rated by city space island"
                                               : "Alaska can only be rated by city",
                    kStyleOk, "Zip entry error");
            m_ui->txtdzip->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (!offshoreSetUp()) return false;
        if (offshore.ToPuertoRico) m_ui->chkHIOffshoreOnly->show();
        acceptOffshoreDestination();
        return true;
    }
    if (!offshoreSetUp()) return false;
    // Hawaii and Alaska places served only by arrangement are refused
    // however the place was typed.
    if (isSpecialServiceZip(offshore.BeyondZip)) {
        if (!withComma && offshore.ToAlaska) m_ui->chkHIOffshoreOnly->show();
        refuseSpecialService(true);
        return false;
    }
    const std::string typed = m_ui->txtdzip->text().toStdString();
    if (!withComma && offshore.StateCode == "AK" && !IsNumericCode(typed))
        m_ui->lblDestCityState->setText(QString::fromStdString(typed));
    if (!withComma && offshore.ToAlaska) m_ui->chkHIOffshoreOnly->show();
    acceptOffshoreDestination();
    return true;
}

bool Form3::pickOffshoreDestination(bool byClick) {
    AppState& s = m_state;
    OffshoreState& offshore = s.rating.Offshore;
    if (!IsOffshoreZip(s, s.rating.Dest.PostalCode)) {
        offshore.PlaceName.clear();
        offshore.BeyondZip.clear();
        offshore.StateCode.clear();
        return true;
    }
    if (byClick) m_ui->chkHIOffshoreOnly->show();
    const bool accepted = offshoreSetUp();
    if (!accepted || isSpecialServiceZip(offshore.BeyondZip)) {
        s.rating.Dest.Country = kCountryNotChosen;
        if (accepted) message(kSpecialService, kStyleOk, "Special Service");
        if (byClick) {
            hideCityPickList();
            offshore.PlaceName.clear();
            offshore.StateCode.clear();
            m_ui->txtdzip->clear();
            m_ui->lblDestCityState->clear();
        }
        m_ui->txtdzip->setFocus(Qt::OtherFocusReason);
        return false;
    }
    acceptOffshoreDestination();
    return true;
}

}  // namespace tw
