/*
 * Builds the set of services, either the desktop backends configured from the options or test
 * doubles. Both start with the overlay queue and return the set by value. Services that depend on
 * others are given references to them, so the order of construction matters. Those references stay
 * good when the set is moved, since each object lives on the heap behind a unique_ptr.
 */
#include "engine/services/ServiceFactory.h"

#include "engine/services/DesktopAdverts.h"
#include "engine/services/DesktopAnalytics.h"
#include "engine/services/DesktopAppInfo.h"
#include "engine/services/DesktopCrashReports.h"
#include "engine/services/DesktopGameServices.h"
#include "engine/services/DesktopNativeAlert.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/DesktopPrivacyConsent.h"
#include "engine/services/DesktopSavedGames.h"
#include "engine/services/DesktopUrlOpener.h"

namespace eng {
namespace {

// Gives ownership to the interface slot and returns a typed pointer to the same object, so a test
// can reach what the interface does not offer. The pointer owns nothing and is valid only while
// the slot keeps this object.
template <typename T, typename Interface>
T* Install(std::unique_ptr<Interface>& slot) {
    auto backend = std::make_unique<T>();
    // Taken before the move, which leaves backend null.
    T* typed = backend.get();
    slot = std::move(backend);
    return typed;
}

}  // namespace

Services ServiceFactory::MakeDesktop(const DesktopServiceOptions& options) {
    Services s;
    const std::filesystem::path& storage = options.storageDir;
    // Comes first because several constructors below dereference it.
    s.overlays = std::make_unique<ServiceOverlayQueue>();
    s.gameServices = std::make_unique<DesktopGameServices>(
        storage, *s.overlays,
        DesktopGameServices::Options{options.offline, options.signInSeconds, options.playerName});
    // Needs gameServices to exist already, as it keeps a reference to that account. With
    // storageDir "/s" and no cloudDir, saves go to "/s/cloud".
    s.savedGames =
        std::make_unique<DesktopSavedGames>(options.cloudDir.empty() ? storage / "cloud" : options.cloudDir,
                                            *s.gameServices, *s.overlays, options.clock);
    s.adverts = std::make_unique<DesktopAdverts>(
        *s.overlays, DesktopAdverts::Options{options.adsUnavailable, options.adsDefaultUnavailable,
                                             options.adsSlowSeconds, options.advertSeconds});
    s.consent = std::make_unique<DesktopPrivacyConsent>(storage);
    s.notifications = std::make_unique<DesktopNotifications>(storage, options.clock);
    s.crashReports = std::make_unique<DesktopCrashReports>(storage);
    s.analytics = std::make_unique<DesktopAnalytics>(storage, options.clock);
    s.nativeAlert = std::make_unique<DesktopNativeAlert>(*s.overlays);
    // Without an argument the opener uses its SDL launcher.
    s.urlOpener = std::make_unique<DesktopUrlOpener>();
    s.appInfo = std::make_unique<DesktopAppInfo>(options.language);
    return s;
}

TestServices ServiceFactory::MakeTest() {
    TestServices t;
    // An alias into the result, so the services installed through it are the ones the typed
    // pointers in t refer to.
    Services& s = t.services;
    s.overlays = std::make_unique<ServiceOverlayQueue>();
    t.gameServices = Install<TestGameServices>(s.gameServices);
    t.savedGames = Install<TestSavedGames>(s.savedGames);
    t.adverts = Install<TestAdverts>(s.adverts);
    t.consent = Install<TestPrivacyConsent>(s.consent);
    t.notifications = Install<TestNotifications>(s.notifications);
    t.crashReports = Install<TestCrashReports>(s.crashReports);
    t.analytics = Install<TestAnalytics>(s.analytics);
    t.nativeAlert = Install<TestNativeAlert>(s.nativeAlert);
    t.urlOpener = Install<TestUrlOpener>(s.urlOpener);
    t.appInfo = Install<TestAppInfo>(s.appInfo);
    return t;
}

}  // namespace eng
