// Alaska, Hawaii and Puerto Rico destinations on the main window: the
// offshore set-up and the entry controls it calls for (the ocean volume for
// Hawaii and Puerto Rico, the Hawaii delivery options).

#include <QCheckBox>
#include <QLineEdit>

#include "engine/AppState.h"
#include "engine/Points.h"
#include "quotes/windows/Form3.h"
#include "ui_Form3.h"

namespace tw {

void Form3::showOceanEntry() {
    m_ui->lblDensity->show();
    m_ui->lblClickHere->show();
    m_ui->txtOceanDensity->show();
}

// Until the offshore set-up is part of the program, an offshore destination
// stays not chosen, so the Rate command sends the cursor back to it.
bool Form3::setUpOffshoreDestination(bool, bool) {
    m_state.rating.Dest.Country = kCountryNotChosen;
    return false;
}

bool Form3::pickOffshoreDestination(bool) {
    if (!IsOffshoreZip(m_state, m_state.rating.Dest.PostalCode)) {
        OffshoreState& offshore = m_state.rating.Offshore;
        offshore.PlaceName.clear();
        offshore.BeyondZip.clear();
        offshore.StateCode.clear();
        return true;
    }
    m_state.rating.Dest.Country = kCountryNotChosen;
    hideCityPickList();
    return false;
}

}  // namespace tw
