/*
 * Closes the tariff database when the shared state is destroyed, and makes db() throw while none
 * is open.
 */
#include "engine/AppState.h"

#include "platform/db/DbError.h"

namespace tw {

AppState::~AppState() {
    CloseTariffDatabase(*this);
}

TariffDatabase& AppState::db() const {
    if (!tariff || !tariff->dbTariff)
        throw DbError(kErrDatabase, "The tariff database is not open.");
    return *tariff;
}

}  // namespace tw
