/*
 * Passes the frame step to the services in a fixed order, game services before saved games; the
 * overlay queue has no Tick and takes no part.
 */
#include "engine/services/Services.h"

namespace eng {

void Services::Tick(float unscaledDt) {
    Service* const all[] = {gameServices.get(),  savedGames.get(),   adverts.get(),   consent.get(),
                            notifications.get(), crashReports.get(), analytics.get(), nativeAlert.get(),
                            urlOpener.get(),     appInfo.get()};
    for (Service* service : all)
        if (service) service->Tick(unscaledDt);
}

}  // namespace eng
