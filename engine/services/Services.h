#pragma once
// The set of phone services the app and the game use, as interface pointers. The owner calls
// Tick once per frame with the unscaled step; every service answer arrives there. The
// overlay queue is what the app draws on top of the game and routes taps to.
#include <memory>

#include "engine/services/Adverts.h"
#include "engine/services/Analytics.h"
#include "engine/services/AppInfo.h"
#include "engine/services/CrashReports.h"
#include "engine/services/GameServices.h"
#include "engine/services/NativeAlert.h"
#include "engine/services/Notifications.h"
#include "engine/services/PrivacyConsent.h"
#include "engine/services/SavedGames.h"
#include "engine/services/ServiceOverlayQueue.h"
#include "engine/services/UrlOpener.h"

namespace eng {

struct Services {
    // Declared first so it outlives the backends that put overlays on it; saved games rely
    // on the game services' sign-in, so they come after them.
    std::unique_ptr<ServiceOverlayQueue> overlays;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<SavedGames> savedGames;
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<PrivacyConsent> consent;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<CrashReports> crashReports;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<NativeAlert> nativeAlert;
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<AppInfo> appInfo;

    // Ticks every service in the order above; a missing one is skipped.
    void Tick(float unscaledDt);
};

}  // namespace eng
